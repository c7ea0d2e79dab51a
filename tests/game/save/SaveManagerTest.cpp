#include <fstream>
#include <tuple>

#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/save/SaveManager.hpp"
#include "game/services/ServicesInitializer.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Label.hpp"

using ::testing::HasSubstr;

namespace {
// The eleven saved fields of the player record, and curCar, which is not saved.
auto Fields(const PlayerInfoRecord& p) {
    return std::make_tuple(p.totalMoney, p.totalUpgradeCores, p.totalSpaceMans, p.tutorialWas, p.carsTutorialWas,
                           p.asterUnlocked, p.warpUnlocked, p.battleUnlocked, p.curRecord, p.lastDailyRewShowTime,
                           p.lastTimePrivacyPolicyAcepted, p.curCar);
}

// Owned flags of all nine tracks of a game, ship tracks first.
std::vector<std::vector<bool>> OwnedFlags(Scene& scene) {
    std::vector<std::vector<bool>> flags;
    auto add = [&](const Upgrade* track) {
        std::vector<bool>& owned = flags.emplace_back();
        for (const Upgrade::UpgradeSpecs& level : track->specs) owned.push_back(level.unlocked);
    };
    for (const Upgrade* track : std::as_const(*scene.FindComponent<UpgradesControl>()).GetUpgrades()) add(track);
    for (const Upgrade* track : std::as_const(*scene.FindComponent<GameUpgradesControl>()).GetUpgrades()) add(track);
    return flags;
}

class SaveGame : public GameFixture {
protected:
    SaveManager& saves() { return *SaveManager::instance; }
    // The records as the file on disk holds them now.
    std::unique_ptr<SaveStore> Reread() { return std::make_unique<SaveStore>(folder.Path(), *clock); }
    void Store(const char* key, const nlohmann::json& record) {
        if (!store) store = std::make_unique<SaveStore>(folder.Path(), *clock);
        store->Save(key, record);
    }
    int GameLoadedSent() const { return gameLoaded_; }
    void ListenForGameLoaded() {
        subscription_ = game().UiCanvas().Events().Listen("GameLoaded", [this] { ++gameLoaded_; });
    }

private:
    UiSubscription subscription_;
    int gameLoaded_ = 0;
};
}  // namespace

TEST_F(SaveGame, RoundTripKeepsAllNineTracksAndTheElevenPlayerFields) {
    Build();
    const std::array<int, 9> highest{3, 0, 1, 2, 3, 1, -1, 2, 1};
    int i = 0;
    auto own = [&](Upgrade* track) {
        for (std::size_t level = 0; level < track->specs.size(); ++level)
            track->specs[level].unlocked = static_cast<int>(level) <= highest[static_cast<std::size_t>(i)];
        ++i;
    };
    for (Upgrade* track : scene().FindComponent<UpgradesControl>()->GetUpgrades()) own(track);
    for (Upgrade* track : GameUpgradesControl::instance->GetUpgrades()) own(track);
    PlayerInfo = {12345,
                  7,
                  3,
                  321,
                  true,
                  false,
                  true,
                  false,
                  true,
                  98765,
                  DateTime(2026, 12, 22, 8, 30, 15),
                  DateTime(2025, 1, 2, 3, 4, 5)};
    const auto saved = Fields(PlayerInfo);
    const std::vector<std::vector<bool>> flags = OwnedFlags(scene());
    saves().SaveGame();

    PlayerInfo = PlayerInfoRecord{};
    const std::unique_ptr<SaveStore> reread = Reread();
    Game relaunched(GameServices{device, *reread}, 1);
    EXPECT_EQ(OwnedFlags(relaunched.scene()), flags);
    auto expected = saved;
    std::get<11>(expected) = PlayerInfoRecord{}.curCar;
    EXPECT_EQ(Fields(PlayerInfo), expected);
}

TEST_F(SaveGame, FirstLaunchSetsUpBothTablesKeepsTheStartValuesAndLeavesTheLoadScreenAfterFiveSeconds) {
    Build();
    ListenForGameLoaded();
    EXPECT_EQ(Fields(PlayerInfo), Fields(PlayerInfoRecord{}));
    EXPECT_EQ(game().Ui().totalCashCount->Text(), "0");  // not refreshed by the load
    EXPECT_TRUE(game().Level().inited);
    EXPECT_EQ(game().Level().curStage, game().Level().tutorialLogick.get());
    const GameUpgradesControl& powerUps = *GameUpgradesControl::instance;
    EXPECT_EQ(powerUps.shieldItem.cost->Text(), std::to_string(powerUps.shield.GetCost()));
    RunFor(4.9f);
    EXPECT_EQ(GameLoadedSent(), 0);
    const UpgradesControl& ship = *scene().FindComponent<UpgradesControl>();
    EXPECT_EQ(ship.bottomLineItem.cost->Text(), std::to_string(ship.bottomLine.GetCost()));
    RunFor(0.2f);
    EXPECT_EQ(GameLoadedSent(), 1);
}

TEST_F(SaveGame, AStoreWithOnlyThePlayerRecordAppliesItAndSetsUpBothTables) {
    PlayerInfoSave player;
    player.totalMoney = 4242;
    player.tutorialWas = true;
    player.curRecord = 77;
    Store("PlayerInfo", player);
    Build();
    EXPECT_EQ(PlayerInfo.totalMoney, 4242);
    EXPECT_EQ(PlayerInfo.curRecord, 77);
    EXPECT_EQ(game().Ui().totalCashCount->Text(), "4242");
    EXPECT_EQ(game().Level().curStage, game().Level().spaceLogick.get());
    RunFor(0.2f);
    const UpgradesControl& ship = *scene().FindComponent<UpgradesControl>();
    EXPECT_EQ(ship.mainSpeedItem.cost->Text(), std::to_string(ship.mainSpeed.GetCost()));
    EXPECT_EQ(GameUpgradesControl::instance->magnetItem.cost->Text(),
              std::to_string(GameUpgradesControl::instance->magnet.GetCost()));
}

TEST_F(SaveGame, ASavedShopTutorialThatIsDueIsShownAtLoad) {
    PlayerInfoSave player;
    player.carsTutorialWas = false;
    Store("PlayerInfo", player);
    Build();
    EXPECT_FALSE(PlayerInfo.carsTutorialWas);
    for (const GameObject* hint : CarsTutorial::instance->disableObjects) EXPECT_TRUE(hint->ActiveSelf());
}

namespace {
class DamagedSave : public SaveGame, public ::testing::WithParamInterface<const char*> {};
}  // namespace

TEST_P(DamagedSave, StartsWithTheDefaultsAndSaysWhy) {
    std::filesystem::create_directories(folder.Path());
    std::ofstream(folder.Path() / "save.json") << GetParam();
    Build();
    EXPECT_EQ(Fields(PlayerInfo), Fields(PlayerInfoRecord{}));
    EXPECT_TRUE(log.Contains("save: ")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(game().Level().inited);
    RunFor(0.2f);
    const UpgradesControl& ship = *scene().FindComponent<UpgradesControl>();
    for (const Upgrade* track : ship.GetUpgrades()) EXPECT_EQ(track->GetElementNumber(), 0);
    EXPECT_EQ(ship.sideSpeedItem.cost->Text(), std::to_string(ship.sideSpeed.GetCost()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    ::testing::Values("{\"version\": 1, \"records\": {\"PlayerInfo\": {\"totalMo",
                      "{\"version\": 1, \"records\": {\"PlayerInfo\": {\"totalMoney\": \"lots\"}}}",
                      "{\"version\": 1, \"records\": {\"Taxi\": {\"taxiUpgrades\": 7}, \"GameUpgrades\": [1]}}",
                      "{\"version\": 1, \"records\": {\"PlayerInfo\": {\"totalMoney\": 5, \"totalSpaceMans\": 1, "
                      "\"totalUpgradeCores\": 0, \"tutorialWas\": true, \"carsTutorialWas\": true, "
                      "\"asterUnlocked\": false, \"warpUnlocked\": false, \"battleUnlocked\": false, "
                      "\"curRecord\": 9, \"lastDailyRedShowTime\": \"yesterday\", "
                      "\"lastTimePrivacyPolicyAcepted\": \"2026-01-01T00:00:00\"}}}"));

namespace {
struct KeysCase {
    bool developerKeys;
    bool c;
    bool s;
    bool stored;     // the three records are in the file afterwards
    int totalMoney;  // in the stored player record
};

class SaveKeys : public SaveGame, public ::testing::WithParamInterface<KeysCase> {};
}  // namespace

TEST_P(SaveKeys, ClearComesBeforeSaveAndBothNeedDeveloperKeys) {
    Build();
    Tick();
    saves().SaveGame();
    PlayerInfo.totalMoney = 4242;
    saves().developerKeys = GetParam().developerKeys;
    if (GetParam().c) input->PressKey(Key::C);
    if (GetParam().s) input->PressKey(Key::S);
    Tick();
    const std::unique_ptr<SaveStore> file = Reread();
    for (const char* key : {"Taxi", "GameUpgrades", "PlayerInfo"})
        EXPECT_EQ(file->HasKey(key), GetParam().stored) << key;
    if (GetParam().stored) {
        EXPECT_EQ(file->Load<PlayerInfoSave>("PlayerInfo")->totalMoney, GetParam().totalMoney);
    }
    EXPECT_EQ(PlayerInfo.totalMoney, 4242);  // clearing leaves the progress in memory
}

INSTANTIATE_TEST_SUITE_P(Keys, SaveKeys,
                         ::testing::Values(KeysCase{true, true, true, true, 4242},
                                           KeysCase{true, true, false, false, 0},
                                           KeysCase{true, false, true, true, 4242},
                                           KeysCase{false, true, true, true, 1000000}));

namespace {
// A scene where the garage holder is found only before the first frame, so the load has to
// wait for it: no lane and no HUD, just what the save touches.
class LateGarage : public ::testing::Test {
protected:
    LateGarage() {
        PlayerInfo = PlayerInfoRecord{};
        store = std::make_unique<SaveStore>(folder.Path(), clock);
    }
    void Launch() {
        GameObject& managers = scene.CreateObject("managers");
        Canvas& canvas = scene.CreateObject("canvas").AddComponent<Canvas>();
        loaded = canvas.Events().Listen("GameLoaded", [this] { ++gameLoaded; });
        GameUpgradesControl& powerUps = managers.AddComponent<GameUpgradesControl>();
        saves = &managers.AddComponent<SaveManager>();
        saves->store = store.get();
        saves->guc = &powerUps;
        GameObject& eye = scene.CreateObject("camera");
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
        GameObject& ship = scene.CreateObject("ship");
        PlayerControl& pc = ship.AddComponent<PlayerControl>();
        pc.taxi = &ship.AddComponent<ModelControls>();
        pc.limitLine = &scene.CreateObject("line", &canvas.gameObject()).AddComponent<ElementRect>();
        GameObject& garage = scene.CreateObject("garage");
        taxi = &garage.AddComponent<UpgradesControl>();
        taxi->mainSpeed.specs = {{true, 0, 2.0f}, {false, 10, 3.0f}};
        garage.AddComponent<Cars>().taxi = taxi;
        scene.CreateObject("startup").AddComponent<ServicesInitializer>();
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(1.0f / 60.0f);
    }
    int StoredMoney() const { return SaveStore(folder.Path(), clock).Load<PlayerInfoSave>("PlayerInfo")->totalMoney; }

    ScratchFolder folder;
    SettableClock clock{DateTime(2026, 12, 23, 12)};
    std::unique_ptr<SaveStore> store;
    Log::Capture log;
    Scene scene;
    SaveManager* saves = nullptr;
    UpgradesControl* taxi = nullptr;
    UiSubscription loaded;
    int gameLoaded = 0;
};
}  // namespace

TEST_F(LateGarage, LoadWaitsForTheGarageHolderRetryingEveryTenthOfASecond) {
    PlayerInfoSave player;
    player.totalMoney = 4242;
    store->Save("PlayerInfo", player);
    CarUpgradesSave ship;
    ship.taxiUpgrades.upgrade = {{{true, true}}};
    store->Save("Taxi", ship);
    Launch();
    EXPECT_TRUE(saves->IsScheduled("LoadGame"));
    Tick(5);  // the holder is found, the retry is not due yet
    EXPECT_EQ(PlayerInfo.totalMoney, PlayerInfoRecord{}.totalMoney);
    EXPECT_EQ(taxi->mainSpeed.GetElementNumber(), 0);
    Tick(2);
    EXPECT_EQ(PlayerInfo.totalMoney, 4242);
    EXPECT_EQ(taxi->mainSpeed.GetElementNumber(), 1);
    Tick(5 * 60 - 4);  // 5 s after the load that happened, not after the first try
    EXPECT_EQ(gameLoaded, 0);
    Tick(3);
    EXPECT_EQ(gameLoaded, 1);
}

// Until the load, memory holds the start values; writing them would wipe the player's progress.
TEST_F(LateGarage, ASaveBeforeTheLoadLeavesTheStoredProgressAlone) {
    PlayerInfoSave player;
    player.totalMoney = 4242;
    store->Save("PlayerInfo", player);
    Launch();
    saves->SaveGame();
    EXPECT_EQ(StoredMoney(), 4242);
    EXPECT_THAT(log.Lines().back(), HasSubstr("not written"));
    Tick(7);
    PlayerInfo.totalMoney += 8;
    saves->SaveGame();
    EXPECT_EQ(StoredMoney(), 4250);
}
