#pragma once

#include <functional>
#include <string>

class GameObject;

// A named recipe for an object tree. Scene::Instantiate builds the tree under an inactive
// root, so no hook runs while it is half made, then sets the root's active flag as given.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    bool rootActive = true;
};
