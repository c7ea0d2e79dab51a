#include "game/save/SaveManager.hpp"

#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/InputSnapshot.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace {
UpgradesSave Snapshot(const std::vector<const Upgrade*>& tracks) {
    UpgradesSave save;
    for (const Upgrade* track : tracks) {
        UpgradeSpecsSave& specs = save.upgrade.emplace_back();
        for (const Upgrade::UpgradeSpecs& level : track->specs) specs.specUnlocked.push_back(level.unlocked);
    }
    return save;
}
}  // namespace

void SaveManager::OnStart() { uim = scene().FindComponent<UIManager>(); }

void SaveManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SaveManager::FrameStep() {
    if (!developerKeys) return;
    if (Input().KeyPressed(Key::C)) Clear();
    if (Input().KeyPressed(Key::S)) SaveGame();
}

void SaveManager::LoadGame() {
    if (std::optional<UpgradesSave> upgrades = store->Load<UpgradesSave>("GameUpgrades")) guc->LoadSave(*upgrades);
    if (std::optional<PlayerInfoSave> loaded = store->Load<PlayerInfoSave>("PlayerInfo")) {
        playerInfoSave = *loaded;
        PlayerInfo.totalMoney = loaded->totalMoney;
        PlayerInfo.totalUpgradeCores = loaded->totalUpgradeCores;
        PlayerInfo.totalSpaceMans = loaded->totalSpaceMans;
        PlayerInfo.tutorialWas = loaded->tutorialWas;
        PlayerInfo.carsTutorialWas = loaded->carsTutorialWas;
        PlayerInfo.asterUnlocked = loaded->asterUnlocked;
        PlayerInfo.warpUnlocked = loaded->warpUnlocked;
        PlayerInfo.battleUnlocked = loaded->battleUnlocked;
        PlayerInfo.curRecord = loaded->curRecord;
        PlayerInfo.lastDailyRewShowTime = loaded->lastDailyRedShowTime;
        PlayerInfo.lastTimePrivacyPolicyAcepted = loaded->lastTimePrivacyPolicyAcepted;
        if (uim) uim->ChangeCashCount();
    }
    LevelGeneration::instance->Init();
    Schedule("EndLoadScreen", 5.0f, [this] { EndLoadScreen(); });
}

void SaveManager::SaveGame() {
    gameUpgradesSave = Snapshot(guc->GetUpgrades());
    store->Save("GameUpgrades", gameUpgradesSave);
    playerInfoSave = PlayerInfoSave{PlayerInfo.totalMoney,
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
    store->Save("PlayerInfo", playerInfoSave);
}

void SaveManager::Clear() {
    store->Delete("Taxi");
    store->Delete("PlayerInfo");
    store->Delete("GameUpgrades");
}

void SaveManager::EndLoadScreen() {
    if (Canvas* canvas = scene().FindComponent<Canvas>()) canvas->Events().Send("GameLoaded");
}
