/*
 * Turns an object into a path of child indices by climbing to the root, and walks such a path back
 * down.
 */
#include "sim/ObjectPath.hpp"

#include <charconv>

#include "platform/scene/Scene.hpp"

namespace ObjectPath {

std::string Of(const GameObject& object) {
    const GameObject* parent = object.Parent();
    const GameObject& above = parent ? *parent : object.scene().Root();
    // An object without a parent is counted among the root's children, and ends the recursion.
    std::size_t index = 0;
    while (index < above.ChildCount() && &above.Child(index) != &object) ++index;
    const std::string own = std::to_string(index);
    return parent ? Of(*parent) + "." + own : own;
}

GameObject* Find(const Scene& scene, std::string_view path) {
    GameObject* at = &scene.Root();
    while (true) {
        std::size_t index = 0;
        const auto [end, ec] = std::from_chars(path.data(), path.data() + path.size(), index);
        // Text without leading digits is an error to from_chars, so "", ".0" and the end of "4."
        // give null.
        if (ec != std::errc() || index >= at->ChildCount()) return nullptr;
        at = &at->Child(index);
        const std::size_t used = static_cast<std::size_t>(end - path.data());
        if (used == path.size()) return at;
        if (path[used] != '.') return nullptr;
        path.remove_prefix(used + 1);
    }
}

}  // namespace ObjectPath
