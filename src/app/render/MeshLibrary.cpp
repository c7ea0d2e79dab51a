/*
 * Packs the vertices and indices of every shape into two shared buffers and draws batches of
 * instances from them. The constructor builds all shapes on the CPU, noting where each one starts
 * and the box it fills, then records one vertex array per shape. Those arrays hold the per-vertex
 * pointers for good, while the per-instance pointers are set anew by each Draw, because they
 * depend on the batch. A current GL context is needed from construction to destruction.
 */
#include "app/render/MeshLibrary.hpp"

#include <vector>

#include <glm/common.hpp>

#include "app/render/DrawList.hpp"

namespace {
// These must match the layout locations in the mesh vertex shader. The model matrix takes four of
// them, 2 to 5, one for each column, which is why colour starts at 6.
constexpr GLuint kPosition = 0, kNormal = 1, kModel = 2, kColor = 6, kEmission = 7;

// With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

MeshLibrary::MeshLibrary() {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::array<std::size_t, ShapeMeshes::kShapeCount> firstVertex{};
    for (int s = 0; s < ShapeMeshes::kShapeCount; ++s) {
        const MeshData mesh = ShapeMeshes::Build(static_cast<MeshShape>(s));
        // Taken before this shape's vertices are appended, so it is the index of its first one.
        firstVertex[static_cast<std::size_t>(s)] = vertices.size();
        Mesh& target = meshes_[static_cast<std::size_t>(s)];
        target.indexOffset = indices.size() * sizeof(std::uint16_t);
        target.indexCount = static_cast<GLsizei>(mesh.indices.size());
        for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
            const glm::vec3 at = mesh.vertices[v].position;
            // The first vertex starts the box; starting from the zero default would stretch it to
            // the origin for a shape that lies wholly to one side.
            target.low = v == 0 ? at : glm::min(target.low, at);
            target.high = v == 0 ? at : glm::max(target.high, at);
        }
        vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
        indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
    }
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &indices_);
    for (int s = 0; s < ShapeMeshes::kShapeCount; ++s) {
        Mesh& mesh = meshes_[static_cast<std::size_t>(s)];
        glGenVertexArrays(1, &mesh.vertexArray);
        glBindVertexArray(mesh.vertexArray);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        // The element buffer binding belongs to the vertex array, so each array binds it, but the
        // data is shared and goes up only once, while the first array is bound.
        if (s == 0)
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                         indices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        // Each shape's indices count from its own first vertex: there is no base vertex in ES 3.0.
        const std::size_t base = firstVertex[static_cast<std::size_t>(s)] * sizeof(MeshVertex);
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              Offset(base + offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              Offset(base + offsetof(MeshVertex, normal)));
        // Only enabled here, with a divisor of 1 so that they step once per instance and not per
        // vertex. They have no pointers until Draw sets them.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(kModel + column);
            glVertexAttribDivisor(kModel + column, 1);
        }
        for (GLuint attribute : {kColor, kEmission}) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribDivisor(attribute, 1);
        }
    }
    glBindVertexArray(0);
}

MeshLibrary::~MeshLibrary() {
    for (Mesh& mesh : meshes_) glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

// Changes the shape's vertex array even though the method is const: the instance pointers stay at
// the last batch drawn. The vertex array and `instances` are left bound.
void MeshLibrary::Draw(MeshShape shape, GLuint instances, std::size_t first, std::size_t count) const {
    const Mesh& mesh = meshes_[static_cast<std::size_t>(shape)];
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Without a base instance in ES 3.0 the instance attributes are pointed at the batch instead.
    const std::size_t base = first * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              Offset(base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(kEmission, 1, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          Offset(base + offsetof(MeshInstance, emission)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, Offset(mesh.indexOffset),
                            static_cast<GLsizei>(count));
}
