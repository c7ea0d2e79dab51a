#pragma once

#include <gtest/gtest.h>

#include "game/content/GameSession.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"

// A bare scene for the small UI components, with fresh run and player records, ticked at 1/8 s
// so that fades land on exact values.
class UiScene : public ::testing::Test {
protected:
    static constexpr float kDelta = 0.125f;

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(kDelta);
    }
    // A label on an object that is not shown yet, as on a screen waiting for its event.
    Label& HiddenLabel(const char* name = "label", GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.SetActive(false);
        return object.AddComponent<Label>();
    }
    // Hides and shows the label's object again: the screen shown for the next run.
    static void Reshow(Label& label) {
        label.gameObject().SetActive(false);
        label.gameObject().SetActive(true);
    }

    GameSession records;  // never started: only the fresh records, the scene is the test's own
    Scene scene;
};
