/*
 * Turns game events into achievement progress. Handlers connected in Listen pass each event to
 * Reach, which keeps a best value, or to Add, which accumulates; both end in Set, the one place
 * that writes the book and announces an unlock. Two pieces of state follow the run under way: the
 * last stage entered and a timer task for the long-run achievement. Without a book, progress calls
 * do nothing.
 */
#include "game/services/AchivementsManager.hpp"

#include <algorithm>
#include <cassert>

#include "game/core/AchievementList.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/save/AchievementsSave.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/Upgrade.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace AL = AchievementList;

namespace {
// The achievement for reaching each stage, by the stage's place in LevelGeneration::stages.
constexpr int kStageAchievement[] = {-1, AL::kAsteroids, AL::kWarp, AL::kBattle, -1};

// True for an empty list of tracks, and a track without levels counts as owned.
template <class Tracks>
bool AllOwned(const Tracks& tracks) {
    return std::all_of(tracks.begin(), tracks.end(), [](const Upgrade* track) {
        return std::all_of(track->specs.begin(), track->specs.end(),
                           [](const Upgrade::UpgradeSpecs& level) { return level.unlocked; });
    });
}
}  // namespace

void AchivementsManager::OnCreate() {
    instance = this;
    events_ = scene().FindComponent<GameEvents>();
    if (events_) Listen(*events_);
}

void AchivementsManager::OnDestroy() {
    // Cleared only while it still points here, so a manager created later keeps its place.
    if (instance == this) instance = nullptr;
}

void AchivementsManager::Listen(GameEvents& events) {
    Connection* next = connections_;
    *next++ = events.runStarted.Connect([this] {
        // Forgetting the last stage keeps a tutorial from an earlier run from counting as finished
        // in this one.
        lastStage_ = -1;
        // A wait left over from an earlier run would otherwise end early in this one and earn the
        // achievement too soon.
        StopTask(longRun_);
        longRun_ = StartTask(LongRun());
    });
    *next++ = events.shipLost.Connect([this] { StopTask(longRun_); });
    *next++ = events.stageBegun.Connect([this](std::string_view name) {
        const int stage = LevelGeneration::StageNamed(name).value_or(-1);
        // Has to run before `lastStage_` is overwritten below. A tutorial stage announced twice
        // does not count as leaving it, while any other stage does, even an unknown name, which
        // arrives as -1.
        if (lastStage_ == LevelGeneration::kTutorialStage && stage != lastStage_) Reach(AL::kGraduate, 1);
        lastStage_ = stage;
        UnlockStage(stage);
    });
    *next++ = events.spaceManPicked.Connect([this] { Reach(AL::kFullHouse, GameInfo.curSpaceMans); });
    *next++ = events.spaceMansDelivered.Connect([this](int men, int cash) {
        Reach(AL::kFirstFare, 1);
        Reach(AL::kBigFare, cash);
        Add(AL::kFerryman, men);
    });
    *next++ = events.scoreChanged.Connect([this](int score) {
        Reach(AL::kTenThousand, score);
        Reach(AL::kHundredThousand, score);
    });
    *next++ = events.shieldSaved.Connect([this] { Reach(AL::kCloseCall, 1); });
    *next++ = events.upgradeBought.Connect([this] {
        Reach(AL::kTuneUp, 1);
        if (EveryUpgradeOwned()) Reach(AL::kTopOfTheLine, 1);
    });
    *next++ = events.runSettled.Connect([this](const RunOutcome& run) {
        // Records the length of runs that ended short of the target; when LongRun has already
        // reached it, the repeat changes nothing.
        Reach(AL::kLongHaul, run.seconds);
        Add(AL::kRegular, 1);
    });
    assert(next == std::end(connections_) && "one connection slot per event");
}

// Earns the achievement in mid-flight, without waiting for the run to settle. It relies on being
// stopped when the ship is lost.
Task AchivementsManager::LongRun() {
    co_await WaitSeconds{static_cast<float>(AL::kAll[AL::kLongHaul].target)};
    Reach(AL::kLongHaul, AL::kAll[AL::kLongHaul].target);
}

void AchivementsManager::UnlockStage(int id) {
    if (!instance || id < 0 || id >= static_cast<int>(std::size(kStageAchievement))) return;
    if (const int achievement = kStageAchievement[id]; achievement >= 0) instance->Reach(achievement, 1);
}

bool AchivementsManager::ShowAchivements() {
    if (!instance || !instance->screen) return false;
    instance->screen->SetActive(true);
    return true;
}

void AchivementsManager::Reach(int index, int value) {
    // Only a strictly greater value goes through, so frequent events such as score changes rarely
    // write. `index` is not range-checked and must be a valid achievement.
    if (book && value > book->entries[static_cast<std::size_t>(index)].progress) Set(index, value);
}

void AchivementsManager::Add(int index, int amount) {
    if (book && amount > 0)
        Set(index, static_cast<long long>(book->entries[static_cast<std::size_t>(index)].progress) + amount);
}

void AchivementsManager::Set(int index, long long value) {
    const Achievement& achievement = AL::kAll[static_cast<std::size_t>(index)];
    AchievementsSave::Entry& entry = book->entries[static_cast<std::size_t>(index)];
    // Progress stops at the target: with a target of 10 and 8 on the book, adding 5 arrives as 13
    // and is stored as 10. The `long long` keeps Add's sum from overflowing before this cut.
    entry.progress = static_cast<std::int32_t>(std::min<long long>(value, achievement.target));
    // An entry already unlocked leaves here, so its first date stands and the event is sent once.
    if (entry.Unlocked() || entry.progress < achievement.target) return;
    entry.unlocked = device->Now();
    if (events_) events_->achievementUnlocked.Send(index);
}

bool AchivementsManager::EveryUpgradeOwned() const {
    return ship && powerUps && AllOwned(ship->GetUpgrades()) && AllOwned(powerUps->GetUpgrades());
}
