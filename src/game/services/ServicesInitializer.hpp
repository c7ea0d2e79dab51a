#pragma once

#include "platform/scene/Component.hpp"

class SaveManager;

// Starts the game up: loads the save as soon as it exists. Game services would sign in here;
// none is connected, so signing in never succeeds.
class ServicesInitializer : public Component {
public:
    static inline ServicesInitializer* instance = nullptr;

    void OnCreate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    bool GSInit() const { return false; }

    SaveManager* saveManager = nullptr;
};
