#pragma once

#include <vector>

#include "platform/scene/Component.hpp"

// The one-time shop tutorial: its hints show once the flight school is over (or a save says
// the shop tutorial is still due) and go for good when the player has been through the shop.
class CarsTutorial : public Component {
public:
    static inline CarsTutorial* instance = nullptr;

    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // Shows the hints unless the shop tutorial is done.
    void EnableShopTutorial();
    // Hides the hints and marks the shop tutorial done; nothing once it is done.
    void DisableShopTutorial();

    std::vector<GameObject*> disableObjects;

private:
    void SetHints(bool shown);
};
