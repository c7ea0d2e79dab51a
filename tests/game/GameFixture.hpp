#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/Game.hpp"
#include "game/content/GameSession.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FixedReachability.hpp"
#include "platform/device/PictureShare.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"

// Stands in for the front end's sharing: counts the requests and keeps the last one's answer.
struct HeldPictureShare final : PictureShare {
    void ShareNextPicture(Done answer) override {
        ++asked;
        done = std::move(answer);
    }
    int asked = 0;
    Done done;
};

// The whole game, freshly built for each test: fresh run and player records, an empty save in a
// scratch folder, a clock set to a fixed date, a network that is there, numbers written with a
// decimal point and comma groups, and scripted input.
// Ticks at 1/60 s. Tests drive it as a player would: through the hold button, the pointer and
// the passing of game time.
class GameFixture : public ::testing::Test {
protected:
    static constexpr float kDelta = 1.0f / 60.0f;
    static inline const DateTime kToday{2026, 12, 23, 12, 0, 0};

    GameFixture();
    ~GameFixture() override;

    // Builds the game; tests that need a save or settings in place first call it themselves.
    void Build(std::uint64_t seed = 1);
    Game& game();
    // Closes the game as the window does (a save, then the scene torn down) and launches it again
    // on the same save folder, with the run and player records at their start values, as a new
    // process has them.
    void Relaunch();
    Scene& scene() { return game().scene(); }

    void Tick(int frames = 1);
    void RunFor(float seconds);
    // Presses the hold button, releases it in the next frame: starts a run.
    void PressHold();
    // Switches off the ship's volumes: nothing in the lane touches it, so a test of the lane can
    // run for minutes without a crash ending the run.
    void MakeShipUntouchable();
    // A lane object of its own, tagged `tag`, where the ship is: the next trigger pass meets it.
    GameObject& PlaceOnShip(const char* tag, bool destroyable = false);
    // Every later random draw returns these values in order (see ScriptedRandom).
    void ScriptRandom(std::vector<double> values);

    ScratchFolder folder;
    SettableClock* clock = nullptr;
    FixedReachability* network = nullptr;
    HeldPictureShare pictures;
    Device device;
    std::unique_ptr<SaveStore> store;
    ScriptedInput* input = nullptr;
    Log::Capture log;

private:
    std::optional<GameSession> session_{std::in_place};
};
