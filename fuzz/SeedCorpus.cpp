// Writes the fuzzers' first inputs into FOLDER/save and FOLDER/replay: saves and recordings as the
// game itself writes them, a few of each, so that the fuzzers start from the real formats.
//   fuzz_seeds FOLDER
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "GameOnSave.hpp"
#include "game/content/Game.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/save/SaveManager.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/Upgrade.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/core/Log.hpp"
#include "platform/save/MemoryMedium.hpp"
#include "platform/save/SaveStore.hpp"
#include "sim/HeadlessRunner.hpp"
#include "sim/ReplayWriter.hpp"

namespace fs = std::filesystem;

namespace {
// How deep the nested record of a later game goes: deeper than any record of this one.
constexpr int kUnknownDepth = 100;

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Owns the first `levels` levels of every track.
void Own(auto tracks, std::size_t levels) {
    for (Upgrade* track : tracks)
        for (std::size_t level = 0; level < track->specs.size(); ++level) track->specs[level].unlocked = level < levels;
}

// The saves of a first launch, of a player well on, of an older game without the upgrade records,
// and of later ones with records this game does not know (kept and written back), one of them
// nested deep.
void WriteSaves(const fs::path& folder) {
    auto medium = std::make_unique<MemoryMedium>();
    const MemoryMedium& file = *medium;
    SaveStore store(std::move(medium));
    GameOnSave launch(store);
    launch.Save();
    Write(folder / "first-launch.json", *file.content);

    PlayerInfo.totalMoney = 987654;
    PlayerInfo.totalSpaceMans = 321;
    PlayerInfo.totalUpgradeCores = 12;
    PlayerInfo.tutorialWas = true;
    PlayerInfo.asterUnlocked = true;
    PlayerInfo.warpUnlocked = true;
    PlayerInfo.curRecord = 45678;
    PlayerInfo.lastDailyRewShowTime = DateTime(2025, 12, 31, 23, 59, 58, 250);
    PlayerInfo.lastTimePrivacyPolicyAcepted = DateTime(2024, 2, 29, 8, 0, 0);
    Scene& scene = launch.game().scene();
    Own(scene.FindComponent<UpgradesControl>()->GetUpgrades(), 3);
    Own(scene.FindComponent<GameUpgradesControl>()->GetUpgrades(), 2);
    launch.game().Saves().records.daily.Attempt("2025-12-30", 4321);
    launch.game().Saves().records.daily.Attempt("2025-12-31", 987);
    launch.Save();
    Write(folder / "player-well-on.json", *file.content);

    store.Save("Extras", {{"music", 0.5}, {"lanes", {1, -2, 3.25e-3, "far", nullptr, {{"nested", {true}}}}}});
    Write(folder / "unknown-record.json", *file.content);
    nlohmann::json nested = {{"depth", kUnknownDepth}};
    for (int depth = 1; depth < kUnknownDepth; ++depth) nested = nlohmann::json::array({std::move(nested)});
    store.Save("Later", std::move(nested));
    Write(folder / "deep-unknown-record.json", *file.content);
    store.Delete({"Later"});

    store.Delete({"Taxi", "GameUpgrades"});
    Write(folder / "older-game.json", *file.content);
}

// Recordings of a single headless run, of a session of two runs flown by the autopilot (with its
// clicks and a stop), of a daily lane's run, and one by hand with keys, flags, repeats and a frame of its own length.
void WriteReplays(const fs::path& folder) {
    HeadlessRunner::Options steered;
    steered.seconds = 2.0;
    steered.steer = glm::vec2(0.3f, 0.6f);
    steered.record = folder / "steered-run.rec";
    HeadlessRunner(steered).Run();

    HeadlessRunner::Options session;
    session.seed = 7;
    session.runs = 2;
    session.seconds = 4.0;
    session.autopilot = true;
    session.record = folder / "autopilot-session.rec";
    HeadlessRunner(session).Run();

    HeadlessRunner::Options daily;
    daily.seconds = 2.0;
    daily.autopilot = true;
    daily.daily = "2027-01-04";
    daily.record = folder / "daily-lane.rec";
    HeadlessRunner(daily).Run();

    constexpr float kDelta = 1.0f / 30.0f;
    ReplayWriter writer(folder / "by-hand.rec", {3, 0, false, 1.0, -1, ScreenSize{720, 1280}, {}});
    InputSnapshot frame;
    writer.Frame(frame, kDelta);
    frame.pointerPressed = frame.pointerHeld = true;
    frame.pointerPosition = {360.5f, 100.25f};
    frame.keysPressed.set(static_cast<std::size_t>(Key::P));
    writer.Frame(frame, kDelta);
    frame.pointerPressed = false;
    frame.keysPressed.reset();
    for (int i = 0; i < 20; ++i) writer.Frame(frame, kDelta);
    writer.Action({SessionAction::Kind::Click, "0.1.2"});
    frame.pointerHeld = false;
    frame.pointerReleased = true;
    writer.Frame(frame, 0.4f);
    writer.Action({SessionAction::Kind::Stop, {}});
    writer.Finish();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    try {
        const Log::Capture quiet;
        const fs::path folder = argv[1];
        fs::create_directories(folder / "save");
        fs::create_directories(folder / "replay");
        WriteSaves(folder / "save");
        WriteReplays(folder / "replay");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
