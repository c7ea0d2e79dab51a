#pragma once

#include "game/save/PlayerInfoSave.hpp"
#include "game/save/UpgradeSave.hpp"
#include "platform/scene/Component.hpp"

class GameUpgradesControl;
class SaveStore;
class UIManager;

// Loads the player's progress at start-up (and then initialises the level) and writes it back
// after every run. With developer keys on, C deletes the save and S writes it at once.
class SaveManager : public Component {
public:
    static inline SaveManager* instance = nullptr;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void FrameStep() override;
    void OnDestroy() override;

    void LoadGame();
    void SaveGame();
    void Clear();
    void EndLoadScreen();

    UIManager* uim = nullptr;
    PlayerInfoSave playerInfoSave;
    UpgradesSave gameUpgradesSave;
    GameUpgradesControl* guc = nullptr;
    SaveStore* store = nullptr;
    // The C and S keys wipe or write a player's progress with one press: developers only.
    bool developerKeys = false;
};
