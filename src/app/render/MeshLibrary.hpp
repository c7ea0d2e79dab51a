#pragma once

#include <array>
#include <cstddef>

#include "app/render/Gl.hpp"
#include "app/render/ShapeMeshes.hpp"

// The primitive solids on the GPU, one vertex array each, drawn many at a time: every instance
// brings its model matrix, colour and emission (a MeshInstance) from one shared instance buffer.
class MeshLibrary {
public:
    MeshLibrary();
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // Draws `count` instances of the shape, starting at instance `first` of `instances`.
    void Draw(MeshShape shape, GLuint instances, std::size_t first, std::size_t count) const;
    // How far the shape's farthest vertex lies from its origin, in its own units.
    float Reach(MeshShape shape) const { return meshes_[static_cast<std::size_t>(shape)].reach; }

private:
    struct Mesh {
        GLuint vertexArray = 0;
        GLsizei indexCount = 0;
        std::size_t indexOffset = 0;  // bytes
        float reach = 0.0f;
    };

    std::array<Mesh, ShapeMeshes::kShapeCount> meshes_{};
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};
