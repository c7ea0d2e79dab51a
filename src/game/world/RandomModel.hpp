#pragma once

#include <vector>

#include "platform/scene/Component.hpp"

// Shows one of its alternative models, drawn anew at every activation.
class RandomModel : public Component {
public:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    GameObject* select = nullptr;  // its children are the models
    std::vector<GameObject*> objects;
    int count = 0;
};
