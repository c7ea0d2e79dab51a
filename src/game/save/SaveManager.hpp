#pragma once

#include "game/core/PlayerInfo.hpp"
#include "game/save/PlayerInfoSave.hpp"
#include "game/save/PlayerRecords.hpp"
#include "game/save/StoredProgress.hpp"
#include "game/shop/UpgradeSave.hpp"
#include "platform/core/Connection.hpp"
#include "platform/scene/Component.hpp"

class Cars;
class GameEvents;
class GameUpgradesControl;
class Popup;
class SaveStore;

// Loads the player's progress at start-up (and then initialises the level) and writes it back
// whenever the game announces changed progress (after every run and every purchase), and when the player leaves (the
// window closes, the page is hidden). With developer keys on, C deletes the save and S writes it at once. Records:
// "Taxi" the ship upgrades, "GameUpgrades" the power-up upgrades, "PlayerInfo" the player,
// "Settings" the player's settings (GameSettings), and the player's records (PlayerRecords).
class SaveManager : public Component {
public:
    static inline SaveManager* instance = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void FrameStep() override;
    void OnDestroy() override;

    // Waits for the garage holder (retrying every 0.1 s), applies what can be read of the
    // records (SavedGame) or sets up the defaults, sends settingsChanged, initialises the level,
    // shows a due shop tutorial and, 5 s later, sends "GameLoaded".
    void LoadGame();
    // Writes every record whole, in one write of the save; does nothing before LoadGame has
    // read them.
    void SaveGame();
    // Deletes every record, in one write; the progress and settings in memory stay.
    void Clear();
    // The settings screen's reset, after the player has confirmed it: clears the save, puts the
    // progress back as this launch found it before the load (bank, upgrades, tutorial, rewards)
    // and writes that with the settings, which stay the player's. Does nothing before LoadGame.
    void ResetProgress();
    // From now on the progress is `other`'s: the game takes up what it holds (or a fresh save's
    // progress where it holds nothing) as a launch would, and writes there. What was played on
    // the store before stays in it. A demo plays on a scratch store and hands the player theirs.
    void UseStore(SaveStore& other);
    void EndLoadScreen();
    // The player's choice when another game holds the save: this game takes it over (the other
    // stops at its next save), takes in what the other saved meanwhile, and saves.
    void TakeOverSave();

    Cars* cars = nullptr;
    PlayerInfoSave playerInfoSave;
    CarUpgradesSave carUpgradesSave;
    UpgradesSave gameUpgradesSave;
    GameUpgradesControl* guc = nullptr;
    // The best and latest runs and the achievements, kept beside the progress and written with it.
    PlayerRecords records;
    SaveStore* store = nullptr;
    // Asks the player, as the hold screen comes up, whether to take over a save another game holds;
    // none: a notice says so instead.
    Popup* heldPopup = nullptr;
    // The C and S keys wipe or write a player's progress with one press: developers only.
    bool developerKeys = false;

private:
    // Reads the store's records over the progress in memory, or sets up what it lacks.
    void ApplySaved();
    StoredProgress Collect() const;
    // The progress into the game (a merge with another game's save): the player, the upgrades,
    // the records and the settings, with the events that show them.
    void Apply(const StoredProgress& progress);
    // One write of every record; true when it is stored (and then the progress is stored_).
    bool Write(const StoredProgress& progress);
    // A notice for the player after a save that did not reach the store.
    void TellWhyNotSaved();
    // Another game's save into the game, with `now` (this game's progress) on top of it; `now`
    // becomes what both have earned.
    void TakeInOtherGame(StoredProgress& now);

    bool loaded_ = false;
    // The progress as this game last read or wrote it: what its own changes since are measured
    // against when another game has written the save meanwhile.
    StoredProgress stored_;
    bool toldOwner_ = false;  // the player has been told that another game holds the save
    // The progress before the load: a fresh save's.
    PlayerInfoRecord startPlayer_;
    CarUpgradesSave startShip_;
    UpgradesSave startPowerUps_;
    // The upgrade records as loaded: the tracks they hold that this game does not know are written back.
    CarUpgradesSave loadedShip_;
    UpgradesSave loadedPowerUps_;
    GameEvents* events_ = nullptr;
    Connection saveOnProgress_;
};
