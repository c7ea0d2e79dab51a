/*
 * Keeps names unique by searching before each insertion.
 */
#include "platform/render/MaterialLibrary.hpp"

#include "platform/core/Log.hpp"

Material& MaterialLibrary::Add(std::string name) {
    if (Material* existing = Find(name)) {
        Log::Line("material " + name + " made twice; keeping the first");
        return *existing;
    }
    // A deque growing at its end leaves its elements in place, so pointers handed out earlier stay
    // valid.
    return materials_.emplace_back(std::move(name));
}

Material* MaterialLibrary::Find(std::string_view name) {
    for (Material& material : materials_)
        if (material.Name() == name) return &material;
    return nullptr;
}
