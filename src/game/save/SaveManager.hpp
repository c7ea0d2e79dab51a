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
    void EndLoadScreen();

    Cars* cars = nullptr;
    PlayerInfoSave playerInfoSave;
    CarUpgradesSave carUpgradesSave;
    UpgradesSave gameUpgradesSave;
    GameUpgradesControl* guc = nullptr;
    // The best and latest runs and the achievements, kept beside the progress and written with it.
    PlayerRecords records;
    SaveStore* store = nullptr;
    // The C and S keys wipe or write a player's progress with one press: developers only.
    bool developerKeys = false;

private:
    StoredProgress Collect() const;
    // The progress into the game (a merge with another game's save): the player, the upgrades,
    // the records and the settings, with the events that show them.
    void Apply(const StoredProgress& progress);
    // One write of every record; true when it is stored (and then the progress is stored_).
    bool Write(const StoredProgress& progress);
    // A notice for the player after a save that did not reach the store.
    void TellWhyNotSaved();

    bool loaded_ = false;
    // The progress as this game last read or wrote it: what its own changes since are measured
    // against when another game has written the save meanwhile.
    StoredProgress stored_;
    bool toldOwner_ = false;  // the player has been told that another game holds the save
    // The progress before the load: a fresh save's.
    PlayerInfoRecord startPlayer_;
    CarUpgradesSave startShip_;
    UpgradesSave startPowerUps_;
    GameEvents* events_ = nullptr;
    Connection saveOnProgress_;
};
