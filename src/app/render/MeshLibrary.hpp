#pragma once

#include <array>
#include <cstddef>

#include <glm/vec3.hpp>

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
    // The box the shape's vertices lie in, in its own units: lowest and highest corner.
    glm::vec3 Low(MeshShape shape) const { return meshes_[static_cast<std::size_t>(shape)].low; }
    glm::vec3 High(MeshShape shape) const { return meshes_[static_cast<std::size_t>(shape)].high; }

private:
    struct Mesh {
        GLuint vertexArray = 0;
        GLsizei indexCount = 0;
        std::size_t indexOffset = 0;  // bytes
        glm::vec3 low{0.0f};
        glm::vec3 high{0.0f};
    };

    std::array<Mesh, ShapeMeshes::kShapeCount> meshes_{};
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};
