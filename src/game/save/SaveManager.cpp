#include "game/save/SaveManager.hpp"

#include <cassert>
#include <utility>

#include "game/core/GameEvents.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/save/SavedGame.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/Shop.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/core/Log.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace {
void Apply(const PlayerInfoSave& saved) {
    PlayerInfo.totalMoney = saved.totalMoney;
    PlayerInfo.totalUpgradeCores = saved.totalUpgradeCores;
    PlayerInfo.totalSpaceMans = saved.totalSpaceMans;
    PlayerInfo.tutorialWas = saved.tutorialWas;
    PlayerInfo.carsTutorialWas = saved.carsTutorialWas;
    PlayerInfo.asterUnlocked = saved.asterUnlocked;
    PlayerInfo.warpUnlocked = saved.warpUnlocked;
    PlayerInfo.battleUnlocked = saved.battleUnlocked;
    PlayerInfo.curRecord = saved.curRecord;
    PlayerInfo.lastDailyRewShowTime = saved.lastDailyRedShowTime;
    PlayerInfo.lastTimePrivacyPolicyAcepted = saved.lastTimePrivacyPolicyAcepted;
}

PlayerInfoSave Record() {
    return {PlayerInfo.totalMoney,
            PlayerInfo.totalSpaceMans,
            PlayerInfo.totalUpgradeCores,
            PlayerInfo.tutorialWas,
            PlayerInfo.carsTutorialWas,
            PlayerInfo.asterUnlocked,
            PlayerInfo.warpUnlocked,
            PlayerInfo.battleUnlocked,
            PlayerInfo.curRecord,
            PlayerInfo.lastDailyRewShowTime,
            PlayerInfo.lastTimePrivacyPolicyAcepted};
}
}  // namespace

void SaveManager::OnCreate() {
    instance = this;
    events_ = scene().FindComponent<GameEvents>();
    if (events_) saveOnProgress_ = events_->progressChanged.Connect([this] { SaveGame(); });
}

void SaveManager::OnStart() {
    if (!cars) cars = scene().FindComponent<Cars>();
}

void SaveManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SaveManager::FrameStep() {
    if (!developerKeys) return;
    if (Input().KeyPressed(Key::C)) Clear();
    if (Input().KeyPressed(Key::S)) SaveGame();
}

void SaveManager::LoadGame() {
    if (!cars) {
        Schedule("LoadGame", 0.1f, [this] { LoadGame(); });
        return;
    }
    assert(cars->taxi && guc && store && "the save manager needs the ship table, the power-up table and the store");
    startPlayer_ = PlayerInfo;
    startShip_.taxiUpgrades = Shop::Snapshot(std::as_const(*cars->taxi).GetUpgrades());
    static_cast<UpgradeSave&>(startPowerUps_) = Shop::Snapshot(std::as_const(*guc).GetUpgrades());
    const SavedGame saved =
        SavedGame::Read(*store, std::as_const(*cars->taxi).GetUpgrades(), std::as_const(*guc).GetUpgrades());
    if (saved.ship)
        cars->taxi->LoadSave(*saved.ship);
    else
        cars->taxi->Setup();
    if (saved.powerUps)
        guc->LoadSave(*saved.powerUps);
    else
        guc->Setup();
    if (saved.player) {
        playerInfoSave = *saved.player;
        Apply(playerInfoSave);
    }
    if (saved.board) records.board = *saved.board;
    if (saved.history) records.history = *saved.history;
    if (saved.achievements) records.achievements = *saved.achievements;
    if (saved.daily) records.daily = *saved.daily;
    if (saved.settings) GameSettings = *saved.settings;
    // The defaults of a save from before the settings need applying as much as stored ones.
    if (events_) events_->settingsChanged.Send();
    // A first launch has no record to apply, yet its bank is the start value and the hold screen
    // and the shop show it from the start.
    if (events_) events_->cashChanged.Send();
    loaded_ = true;
    if (LevelGeneration::instance) LevelGeneration::instance->Init();
    if (!PlayerInfo.carsTutorialWas && CarsTutorial::instance) CarsTutorial::instance->EnableShopTutorial();
    Schedule("EndLoadScreen", 5.0f, [this] { EndLoadScreen(); });
}

void SaveManager::SaveGame() {
    // Before the load, memory holds the start values: writing them would wipe the progress.
    if (!loaded_) {
        Log::Line("save: not written, the saved game has not been loaded yet");
        return;
    }
    carUpgradesSave.taxiUpgrades = Shop::Snapshot(std::as_const(*cars->taxi).GetUpgrades());
    static_cast<UpgradeSave&>(gameUpgradesSave) = Shop::Snapshot(std::as_const(*guc).GetUpgrades());
    playerInfoSave = Record();
    // One write: a crash leaves the records of before or those of now, never bought upgrades
    // beside the bank from before the purchase.
    store->Save({{"Taxi", carUpgradesSave},
                 {"GameUpgrades", gameUpgradesSave},
                 {"PlayerInfo", playerInfoSave},
                 {"Settings", GameSettings},
                 {PlayerRecords::kBoardKey, records.BoardRecord()},
                 {PlayerRecords::kHistoryKey, records.HistoryRecord()},
                 {PlayerRecords::kAchievementsKey, records.AchievementsRecord()},
                 {PlayerRecords::kDailyKey, records.daily.Record()}});
}

void SaveManager::Clear() {
    store->Delete({"Taxi", "PlayerInfo", "GameUpgrades", "Settings", PlayerRecords::kBoardKey,
                   PlayerRecords::kHistoryKey, PlayerRecords::kAchievementsKey, PlayerRecords::kDailyKey});
}

void SaveManager::ResetProgress() {
    // No delete first: the one write below replaces every record, and a crash between a delete
    // and the write would lose the settings and the records the reset keeps.
    if (!loaded_) return;
    PlayerInfo = startPlayer_;
    cars->taxi->LoadSave(startShip_);
    guc->LoadSave(startPowerUps_);
    if (LevelGeneration::instance) LevelGeneration::instance->StartOver();
    SaveGame();
    if (events_) events_->cashChanged.Send();
}

void SaveManager::EndLoadScreen() {
    if (Canvas* canvas = scene().FindComponent<Canvas>()) canvas->Events().Send("GameLoaded");
}
