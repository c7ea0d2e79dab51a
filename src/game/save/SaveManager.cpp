#include "game/save/SaveManager.hpp"

#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "game/core/GameEvents.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/save/SavedGame.hpp"
#include "game/save/StoredProgress.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/Shop.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/core/Log.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// The counterpart of Record: a field added to PlayerInfoSave has to be copied in both, or it is
// lost on one of the two ways.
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
    // The values are matched by position, so they must follow the order of PlayerInfoSave's
    // fields. Swapping two of the same type, such as totalMoney and totalSpaceMans, would still
    // compile and save each under the other's name.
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
    // If another manager has already taken over the pointer, it must not be cleared.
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
    ApplySaved();
    loaded_ = true;
    if (LevelGeneration::instance) LevelGeneration::instance->Init();
    if (!PlayerInfo.carsTutorialWas && CarsTutorial::instance) CarsTutorial::instance->EnableShopTutorial();
    Schedule("EndLoadScreen", 5.0f, [this] { EndLoadScreen(); });
}

void SaveManager::UseStore(SaveStore& other) {
    store = &other;
    toldOwner_ = false;    // what the player was told was about the store left behind
    if (!loaded_) return;  // the load to come reads it
    // The shop's hints of the progress left behind go first; they come back below if this one
    // has not seen them.
    if (CarsTutorial::instance) CarsTutorial::instance->DisableShopTutorial();
    PlayerInfo = startPlayer_;
    records = PlayerRecords{};
    cars->taxi->LoadSave(startShip_);
    guc->LoadSave(startPowerUps_);
    // What the store left behind held beside the known upgrades is not this one's to keep.
    loadedShip_ = startShip_;
    loadedPowerUps_ = startPowerUps_;
    ApplySaved();
    if (LevelGeneration::instance) LevelGeneration::instance->StartOver();
    if (!PlayerInfo.carsTutorialWas && CarsTutorial::instance) CarsTutorial::instance->EnableShopTutorial();
    if (store->Ownership() == SaveStore::Owner::Another) TellWhyNotSaved();
}

void SaveManager::ApplySaved() {
    const SavedGame saved =
        SavedGame::Read(*store, std::as_const(*cars->taxi).GetUpgrades(), std::as_const(*guc).GetUpgrades());
    if (saved.ship) loadedShip_ = *saved.ship;
    if (saved.powerUps) loadedPowerUps_ = *saved.powerUps;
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
        ::Apply(playerInfoSave);
    }
    if (saved.board) records.board = *saved.board;
    if (saved.history) records.history = *saved.history;
    if (saved.achievements) records.achievements = *saved.achievements;
    if (saved.daily) records.daily = *saved.daily;
    if (saved.settings) GameSettings = *saved.settings;
    stored_ = Collect();
    // The defaults of a save from before the settings need applying as much as stored ones.
    if (events_) events_->settingsChanged.Send(GameSettings);
    // A first launch has no record to apply, yet its bank is the start value and the hold screen
    // and the shop show it from the start.
    if (events_) events_->cashChanged.Send(PlayerInfo.totalMoney);
}

void SaveManager::SaveGame() {
    // Before the load, memory holds the start values: writing them would wipe the progress.
    if (!loaded_) {
        Log::Line("save: not written, the saved game has not been loaded yet");
        return;
    }
    StoredProgress now = Collect();
    if (Write(now)) return;
    if (!store->TakeChangedOutside()) return TellWhyNotSaved();
    TakeInOtherGame(now);
    if (!Write(now)) TellWhyNotSaved();
}

void SaveManager::TakeOverSave() {
    if (!loaded_ || !store->TakeOver()) return;
    if (store->TakeChangedOutside()) {
        StoredProgress now = Collect();
        TakeInOtherGame(now);
    }
    SaveGame();
}

void SaveManager::TakeInOtherGame(StoredProgress& now) {
    // Another game wrote the save since this one last did: its progress, with this game's own
    // since then on top, is what both have earned.
    const SavedGame saved =
        SavedGame::Read(*store, std::as_const(*cars->taxi).GetUpgrades(), std::as_const(*guc).GetUpgrades());
    StoredProgress theirs = stored_;
    if (saved.player) theirs.player = *saved.player;
    if (saved.ship) theirs.ship = *saved.ship;
    if (saved.powerUps) theirs.powerUps = *saved.powerUps;
    if (saved.board) theirs.records.board = *saved.board;
    if (saved.history) theirs.records.history = *saved.history;
    if (saved.achievements) theirs.records.achievements = *saved.achievements;
    if (saved.daily) theirs.records.daily = *saved.daily;
    if (saved.settings) theirs.settings = *saved.settings;
    now = StoredProgress::Merge(theirs, stored_, now);
    Apply(now);
}

void SaveManager::TellWhyNotSaved() {
    if (!events_) return;
    // Once for a save that is not this game's; at every failed write for one that is, since the
    // next write may succeed (space freed) and the player should know until then.
    const SaveStore::Owner owner = store->Ownership();
    if (owner != SaveStore::Owner::ThisGame) {
        if (std::exchange(toldOwner_, true)) return;
        events_->saveTrouble.Send(
            owner == SaveStore::Owner::Another ? TextKey::SaveHeldElsewhere : TextKey::SaveTakenOver, {});
        return;
    }
    if (const std::optional<std::string>& failure = store->LastFailure()) {
        // The medium's words: enough for the player to see why (a full storage, a full disk).
        constexpr std::size_t kShown = 90;
        events_->saveTrouble.Send(TextKey::SaveNotWritten,
                                  failure->size() > kShown ? failure->substr(0, kShown) + "…" : *failure);
    }
}

StoredProgress SaveManager::Collect() const {
    StoredProgress now;
    now.player = Record();
    now.ship.taxiUpgrades = Shop::Snapshot(std::as_const(*cars->taxi).GetUpgrades(), loadedShip_.taxiUpgrades);
    static_cast<UpgradeSave&>(now.powerUps) = Shop::Snapshot(std::as_const(*guc).GetUpgrades(), loadedPowerUps_);
    now.records = records;
    now.settings = GameSettings;
    return now;
}

void SaveManager::Apply(const StoredProgress& progress) {
    playerInfoSave = progress.player;
    ::Apply(playerInfoSave);
    loadedShip_ = progress.ship;
    loadedPowerUps_ = progress.powerUps;
    cars->taxi->LoadSave(progress.ship);
    guc->LoadSave(progress.powerUps);
    records = progress.records;
    GameSettings = progress.settings;
    if (events_) events_->settingsChanged.Send(GameSettings);
    if (events_) events_->cashChanged.Send(PlayerInfo.totalMoney);
}

bool SaveManager::Write(const StoredProgress& progress) {
    carUpgradesSave = progress.ship;
    gameUpgradesSave = progress.powerUps;
    playerInfoSave = progress.player;
    // One write: a crash leaves the records of before or those of now, never bought upgrades
    // beside the bank from before the purchase.
    const bool written = store->Save({{"Taxi", progress.ship},
                                      {"GameUpgrades", progress.powerUps},
                                      {"PlayerInfo", progress.player},
                                      {"Settings", progress.settings},
                                      {PlayerRecords::kBoardKey, progress.records.BoardRecord()},
                                      {PlayerRecords::kHistoryKey, progress.records.HistoryRecord()},
                                      {PlayerRecords::kAchievementsKey, progress.records.AchievementsRecord()},
                                      {PlayerRecords::kDailyKey, progress.records.daily.Record()}});
    if (written) stored_ = progress;
    return written;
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
    loadedShip_ = startShip_;
    loadedPowerUps_ = startPowerUps_;
    cars->taxi->LoadSave(startShip_);
    guc->LoadSave(startPowerUps_);
    if (LevelGeneration::instance) LevelGeneration::instance->StartOver();
    SaveGame();
    if (events_) events_->cashChanged.Send(PlayerInfo.totalMoney);
}

void SaveManager::EndLoadScreen() {
    if (Canvas* canvas = scene().FindComponent<Canvas>()) canvas->Events().Send("GameLoaded");
    // Asked as the hold screen comes up, where the player sees it.
    if (store->Ownership() != SaveStore::Owner::Another) return;
    if (heldPopup) {
        heldPopup->Show();
        toldOwner_ = true;
    } else {
        TellWhyNotSaved();
    }
}
