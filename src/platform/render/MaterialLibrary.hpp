#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/render/Material.hpp"

// Owns the game's materials, made when the content is built. A material keeps its address for
// the life of the library, so renderers and game code may hold pointers to it; keep the library
// alive as long as any scene that uses it.
class MaterialLibrary {
public:
    // A new material; a name already taken is logged and gives the existing material.
    Material& Add(std::string name);
    // Null for an unknown name.
    Material* Find(std::string_view name);

private:
    std::deque<Material> materials_;
};
