#pragma once

#include <string>
#include <string_view>

class GameObject;
class Scene;

// Names an object by the child indices leading to it from the scene's root, e.g. "4.0.12":
// the same in every scene built by the same code, so a recording can point at a button.
namespace ObjectPath {

std::string Of(const GameObject& object);
// Null when the path is malformed or leads nowhere.
GameObject* Find(const Scene& scene, std::string_view path);

}  // namespace ObjectPath
