#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <tuple>

#include <gmock/gmock.h>

#include "GameFixture.hpp"
#include "game/content/GameSession.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/save/SaveManager.hpp"
#include "game/save/SavedGame.hpp"
#include "game/services/ServicesInitializer.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/render/Camera.hpp"
#include "platform/save/MemoryMedium.hpp"
#include "platform/save/SaveFolderMedium.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

using ::testing::HasSubstr;

namespace {
// The eleven saved fields of the player record, and curCar, which is not saved.
auto Fields(const PlayerInfoRecord& p) {
    // The tuple holds copies, so it stays a snapshot when PlayerInfo changes later. curCar comes
    // last, at index 11, where the round trip replaces it.
    return std::make_tuple(p.totalMoney, p.totalUpgradeCores, p.totalSpaceMans, p.tutorialWas, p.carsTutorialWas,
                           p.asterUnlocked, p.warpUnlocked, p.battleUnlocked, p.curRecord, p.lastDailyRewShowTime,
                           p.lastTimePrivacyPolicyAcepted, p.curCar);
}

// Owned flags of all nine tracks of a game, ship tracks first.
std::vector<std::vector<bool>> OwnedFlags(Scene& scene) {
    // Indexes 0 to 5 are the ship tracks and 6 to 8 the power-ups. Expected values throughout
    // these tests rely on that order.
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
    // Call it before Build, since the launch is what reads the record. The first call opens the
    // store and later ones add to the same one.
    void Store(const char* key, const nlohmann::json& record) {
        if (!store) store = std::make_unique<SaveStore>(folder.Path(), *clock);
        store->Save(key, record);
    }
    int GameLoadedSent() const { return gameLoaded_; }
    // Needs the canvas, so it can only follow Build. Nothing is missed by that, because the event
    // comes seconds after the load.
    void ListenForGameLoaded() {
        subscription_ = game().UiCanvas().Events().Listen("GameLoaded", [this] { ++gameLoaded_; });
    }

private:
    Connection subscription_;
    int gameLoaded_ = 0;
};
}  // namespace

TEST_F(SaveGame, RoundTripKeepsAllNineTracksAndTheElevenPlayerFields) {
    Build();
    // The highest owned level of each track: 3 means levels 0 to 3 are owned, and -1 means not
    // even the first one is.
    const std::array<int, 9> highest{3, 0, 1, 2, 3, 1, -1, 2, 1};
    int i = 0;
    // The counter runs on from one table to the next, so the ship tracks have to be handled first.
    auto own = [&](Upgrade* track) {
        // Compared as signed numbers: as an unsigned one, -1 would be the largest value and the
        // track would own every level.
        for (std::size_t level = 0; level < track->specs.size(); ++level)
            track->specs[level].unlocked = static_cast<int>(level) <= highest[static_cast<std::size_t>(i)];
        ++i;
    };
    for (Upgrade* track : scene().FindComponent<UpgradesControl>()->GetUpgrades()) own(track);
    for (Upgrade* track : GameUpgradesControl::instance->GetUpgrades()) own(track);
    // The counts all differ from each other, and so do the dates, so two fields swapped on the way
    // through the file would show.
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

    // A new store reads the folder again, so the comparison rests on what was written and not on
    // what the first store still holds.
    const std::unique_ptr<SaveStore> reread = Reread();
    // A new session begins with fresh records, so whatever PlayerInfo holds after the start has
    // come from the file.
    GameSession relaunch;
    Game& relaunched = relaunch.Start(GameServices{device, *reread}, 1);
    EXPECT_EQ(OwnedFlags(relaunched.scene()), flags);
    auto expected = saved;
    // curCar is not in the save, so the relaunched game has it back at its start value.
    std::get<11>(expected) = PlayerInfoRecord{}.curCar;
    EXPECT_EQ(Fields(PlayerInfo), expected);
}

TEST_F(SaveGame, FirstLaunchSetsUpBothTablesKeepsTheStartValuesAndLeavesTheLoadScreenAfterFiveSeconds) {
    Build();
    ListenForGameLoaded();
    EXPECT_EQ(Fields(PlayerInfo), Fields(PlayerInfoRecord{}));
    EXPECT_EQ(game().Ui().totalCashCount->Text(), "1,000,000");  // the start bank, grouped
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
    EXPECT_EQ(game().Ui().totalCashCount->Text(), "4,242");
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
    // Despite the list's name, its objects are expected to be switched on here.
    for (const GameObject* hint : CarsTutorial::instance->disableObjects) EXPECT_TRUE(hint->ActiveSelf());
}

namespace {
// What a launch takes from a save: the player record and the highest owned level of every track
// (ship tracks first).
struct Progress {
    PlayerInfoRecord player;
    std::vector<int> highest;
};

// Finds the first level not owned and steps back one: true, true, false gives 1, a fully owned
// track of three gives 2, and one with nothing owned gives -1. Anything owned above a gap is not
// seen.
std::vector<int> HighestLevels(Scene& scene) {
    std::vector<int> levels;
    for (const std::vector<bool>& track : OwnedFlags(scene))
        levels.push_back(static_cast<int>(std::find(track.begin(), track.end(), false) - track.begin()) - 1);
    return levels;
}

// A player well into the game: every saved field away from its start value, both tables partly bought.
Progress Seasoned() {
    PlayerInfoRecord player;
    player.totalMoney = 4242;
    player.totalSpaceMans = 40;
    player.totalUpgradeCores = 3;
    player.tutorialWas = true;
    player.carsTutorialWas = false;
    player.asterUnlocked = true;
    player.battleUnlocked = true;
    player.curRecord = 2500;
    player.lastDailyRewShowTime = DateTime(2026, 12, 22, 8, 30, 15);
    player.lastTimePrivacyPolicyAcepted = DateTime(2025, 1, 2, 3, 4, 5);
    // Six ship tracks of four levels, then three power-ups of three. Ship track 3 and the last
    // power-up are fully bought.
    return {player, {1, 2, 0, 3, 0, 1, 1, 0, 2}};
}

// The tracks with these highest owned levels, as the save holds them.
nlohmann::json Tracks(std::vector<int> highest, int levels) {
    // With a top of 1 and four levels the track becomes true, true, false, false. A top of 0
    // leaves just the first level owned.
    nlohmann::json tracks = nlohmann::json::array();
    for (int top : highest) {
        nlohmann::json owned = nlohmann::json::array();
        for (int level = 0; level < levels; ++level) owned.push_back(level <= top);
        tracks.push_back({{"specUnlocked", owned}});
    }
    return tracks;
}

// The seasoned player's save as the game wrote it before its upgrade tracks had names (version 1 of
// the upgrade records, still read), changed by `change`.
std::string SaveText(const std::function<void(nlohmann::json& records)>& change = {}) {
    const Progress seasoned = Seasoned();
    const PlayerInfoRecord& p = seasoned.player;
    // Filled by position, in the order the save type declares its fields. Two counts in the wrong
    // order would still compile.
    const PlayerInfoSave player{p.totalMoney,
                                p.totalSpaceMans,
                                p.totalUpgradeCores,
                                p.tutorialWas,
                                p.carsTutorialWas,
                                p.asterUnlocked,
                                p.warpUnlocked,
                                p.battleUnlocked,
                                p.curRecord,
                                p.lastDailyRewShowTime,
                                p.lastTimePrivacyPolicyAcepted};
    // Splits the nine levels between the two records: those before this point go to the ship
    // table, the rest to the power-ups.
    const auto powerUps = seasoned.highest.begin() + UpgradesControl::kTracks;
    nlohmann::json records = {
        {"PlayerInfo", player},
        {"Taxi", {{"taxiUpgrades", {{"upgrade", Tracks({seasoned.highest.begin(), powerUps}, 4)}}}}},
        {"GameUpgrades", {{"upgrade", Tracks({powerUps, seasoned.highest.end()}, 3)}}}};
    // The change sees only the records, before the version is wrapped around them, so a case made
    // this way always has a valid version. An empty function means no change.
    if (change) change(records);
    return nlohmann::json{{"version", 1}, {"records", records}}.dump();
}

// The seasoned player's save with the first `from` in its text replaced by `to`.
std::string SaveTextWith(const std::string& from, const std::string& to) {
    // Works on the text for damage that a JSON value cannot hold, such as a number that overflows.
    // The text is dumped without spaces, so `from` must be written that way too; if it does not
    // occur, replace throws.
    std::string text = SaveText();
    text.replace(text.find(from), from.size(), to);
    return text;
}

// What is left when the file cannot be parsed at all: a new player and nine tracks with only their
// first level owned.
void StartValues(Progress& progress) { progress = {PlayerInfoRecord{}, std::vector<int>(9, 0)}; }

struct Damage {
    // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string bytes;
    const char* fault;                 // in a line that names the save
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*kept)(Progress& progress);  // from the seasoned player to what the launch keeps
};
// The test framework finds this by the argument's type and reports a failing case by name, not by
// its raw contents.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSave : public SaveGame, public ::testing::WithParamInterface<Damage> {};
}  // namespace

// Whatever the damage, the game starts, keeps what it can read, clamps what is out of range, says
// what it could not take, and keeps the save as it was before its first write replaces it.
TEST_P(DamagedSave, StartsKeepsWhatCanBeReadAndKeepsTheOriginalAside) {
    const std::filesystem::path file = folder.Path() / "save.json";
    // Binary mode keeps the bytes exactly as given for the comparison further down. The unnamed
    // stream closes at the end of the statement, so the file is complete before the game is built.
    std::ofstream(file, std::ios::binary) << GetParam().bytes;
    Build();
    EXPECT_TRUE(game().Level().inited);
    RunFor(0.2f);
    // Starts from the undamaged player and lets the case change only what its damage costs, so
    // losing anything else fails the test.
    Progress expected = Seasoned();
    GetParam().kept(expected);
    EXPECT_EQ(Fields(PlayerInfo), Fields(expected.player));
    EXPECT_EQ(HighestLevels(scene()), expected.highest);
    // One line must hold both the fault and the file's path; the two spread over separate lines do
    // not count.
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
        return line.find(GetParam().fault) != std::string::npos && line.find(file.string()) != std::string::npos;
    })) << ::testing::PrintToString(log.Lines());

    // The first save after a damaged load sets the old file aside before replacing it. The name
    // ends in the date and time of the fixture's clock.
    saves().SaveGame();
    const std::filesystem::path aside = folder.Path() / "save.json.damaged-20261223-120000";
    std::ifstream kept(aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), GetParam().bytes);
    // Started before the file is opened again, so complaints from opening it and from reading its
    // records are both caught, apart from those of the damaged load.
    const Log::Capture quiet;
    const std::unique_ptr<SaveStore> reread = Reread();
    SavedGame::Read(*reread, std::as_const(*scene().FindComponent<UpgradesControl>()).GetUpgrades(),
                    std::as_const(*GameUpgradesControl::instance).GetUpgrades());
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(quiet.Lines().empty()) << "the save written reads whole: " << quiet.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    ::testing::Values(
        Damage{"Truncated", SaveText().substr(0, 200), "is damaged (not valid JSON", StartValues},
        // An unreadable token costs only the value it stands in.
        Damage{"NumberOverflow", SaveTextWith("4242", "1e00400"), "the number 1e00400, beyond the range",
               [](Progress& p) { p.player.totalMoney = PlayerInfoRecord{}.totalMoney; }},
        Damage{"WrongType", SaveText([](nlohmann::json& r) { r["PlayerInfo"]["totalMoney"] = "lots"; }),
               "PlayerInfo.totalMoney in", [](Progress& p) { p.player.totalMoney = PlayerInfoRecord{}.totalMoney; }},
        Damage{"MissingField", SaveText([](nlohmann::json& r) { r["PlayerInfo"].erase("curRecord"); }),
               "PlayerInfo.curRecord in", [](Progress& p) { p.player.curRecord = 0; }},
        Damage{"BankOf1e300", SaveText([](nlohmann::json& r) { r["PlayerInfo"]["totalMoney"] = 1e300; }),
               "outside 0 to 2147483647; taking 2147483647", [](Progress& p) { p.player.totalMoney = INT32_MAX; }},
        Damage{"BankOf2To32", SaveText([](nlohmann::json& r) { r["PlayerInfo"]["totalMoney"] = 4294967296LL; }),
               "is 4294967296, outside", [](Progress& p) { p.player.totalMoney = INT32_MAX; }},
        Damage{"NegativeCount", SaveText([](nlohmann::json& r) { r["PlayerInfo"]["totalSpaceMans"] = -1; }),
               "PlayerInfo.totalSpaceMans in", [](Progress& p) { p.player.totalSpaceMans = 0; }},
        // A fraction in a whole-number field is rounded down, so a repair never adds to a bank.
        Damage{"Fraction", SaveText([](nlohmann::json& r) { r["PlayerInfo"]["curRecord"] = 12.7; }),
               "is 12.7, not a whole number; taking 12", [](Progress& p) { p.player.curRecord = 12; }},
        Damage{"DateThatDoesNotExist",
               SaveText([](nlohmann::json& r) { r["PlayerInfo"]["lastDailyRedShowTime"] = "2026-02-30T00:00:00"; }),
               "not a date and time", [](Progress& p) { p.player.lastDailyRewShowTime = PlayerInfoRecord::kNever; }},
        Damage{"FlagOfWrongType", SaveText([](nlohmann::json& r) { r["PlayerInfo"]["tutorialWas"] = 1; }),
               "PlayerInfo.tutorialWas in", [](Progress& p) { p.player.tutorialWas = false; }},
        Damage{"UnknownField", SaveText([](nlohmann::json& r) { r["PlayerInfo"]["nickname"] = "Ace"; }),
               "field \"nickname\"", [](Progress&) {}},
        Damage{"RecordOfWrongType", SaveText([](nlohmann::json& r) {
                   r["PlayerInfo"] = {1, 2};
               }),
               "PlayerInfo in", [](Progress& p) { p.player = PlayerInfoRecord{}; }},
        Damage{"TableOfWrongType", SaveText([](nlohmann::json& r) { r["Taxi"]["taxiUpgrades"] = 7; }),
               "Taxi.taxiUpgrades in", [](Progress& p) { std::fill_n(p.highest.begin(), 6, 0); }},
        Damage{"FewerTracks", SaveText([](nlohmann::json& r) { r["GameUpgrades"]["upgrade"].erase(2); }),
               "holds 2 tracks where the table has 3", [](Progress& p) { p.highest[8] = 0; }},
        Damage{"MoreLevelsThanTheTable",
               SaveText([](nlohmann::json& r) { r["GameUpgrades"]["upgrade"][2]["specUnlocked"].push_back(true); }),
               "holds 4 levels where the table has 3", [](Progress&) {}},
        Damage{"OwnedAboveAGap", SaveText([](nlohmann::json& r) {
                   r["Taxi"]["taxiUpgrades"]["upgrade"][3]["specUnlocked"] = {true, false, true, true};
               }),
               "owns a level above one it does not own; keeping the first 1", [](Progress& p) { p.highest[3] = 0; }},
        Damage{"LevelOfWrongType",
               SaveText([](nlohmann::json& r) { r["Taxi"]["taxiUpgrades"]["upgrade"][1]["specUnlocked"][2] = "yes"; }),
               "Taxi.taxiUpgrades.upgrade[1].specUnlocked[2] in", [](Progress& p) { p.highest[1] = 1; }},
        // 20 KB of nesting, which the writer used to grow into hundreds of megabytes.
        Damage{"DeepUnknownRecord",
               SaveTextWith(R"("records":{)",
                            R"("records":{"Later":)" + std::string(10000, '[') + std::string(10000, ']') + ","),
               "nested deeper than 64 levels", [](Progress&) {}},
        // An over-deep or oversized value costs only its own field.
        Damage{"DeepField", SaveTextWith("4242", std::string(10000, '[') + std::string(10000, ']')),
               "PlayerInfo.totalMoney in", [](Progress& p) { p.player.totalMoney = PlayerInfoRecord{}.totalMoney; }},
        Damage{"SeventyDeepField", SaveTextWith("4242", std::string(70, '[') + std::string(70, ']')),
               "PlayerInfo.totalMoney in", [](Progress& p) { p.player.totalMoney = PlayerInfoRecord{}.totalMoney; }},
        Damage{"TenMegabyteString",
               SaveText([](nlohmann::json& r) { r["PlayerInfo"]["nickname"] = std::string(10u << 20, 'x'); }),
               "a string of more than", [](Progress&) {}},
        Damage{"HugeNumberInAnUnknownRecord",
               SaveTextWith(R"("records":{)", R"("records":{"Later":{"big":1e400,"fine":[1,2]},)"), "the number 1e400",
               [](Progress&) {}},
        Damage{"LoneSurrogate", SaveTextWith(R"("lastDailyRedShowTime":")", R"("lastDailyRedShowTime":"\ud800)"),
               "lone surrogate", [](Progress& p) { p.player.lastDailyRewShowTime = PlayerInfoRecord::kNever; }},
        Damage{"ControlByteInAString",
               SaveTextWith(R"("lastDailyRedShowTime":")", std::string(R"("lastDailyRedShowTime":")") + '\x01'),
               "a control byte", [](Progress& p) { p.player.lastDailyRewShowTime = PlayerInfoRecord::kNever; }}),
    [](const ::testing::TestParamInfo<Damage>& test) { return std::string(test.param.name); });

namespace {
auto Fields(const GameSettingsRecord& s) {
    return std::make_tuple(s.musicVolume, s.effectsVolume, s.reducedMotion, s.vibration, s.language);
}

// The mix the game gives the output for the music and for the effects, before any run.
std::pair<float, float> HeardVolumes(Scene& scene) {
    const MixLevels heard = scene.FindComponent<SoundMixer>()->Heard();
    return {heard.Group(SoundGroup::Music), heard.Group(SoundGroup::Effects)};
}
}  // namespace

TEST_F(SaveGame, TheSettingsComeBackAtTheNextLaunchAndSetTheMix) {
    Build();
    EXPECT_EQ(Fields(GameSettings), std::make_tuple(60, 100, false, true, std::nullopt))
        << "the defaults of a first launch";
    EXPECT_EQ(HeardVolumes(scene()), std::make_pair(0.6f, 1.0f));
    GameSettings = {25, 80, true, false, Language::Russian};
    Relaunch();
    EXPECT_EQ(Fields(GameSettings), std::make_tuple(25, 80, true, false, Language::Russian));
    EXPECT_EQ(HeardVolumes(scene()), std::make_pair(0.25f, 0.8f));
    EXPECT_EQ(Reread()->Record("Settings")->at("version"), GameSettingsRecord::kVersion);
}

// A player's save from before the settings were kept: the defaults, no word of a repair, no copy
// aside, and the progress as it was.
TEST_F(SaveGame, ASaveFromBeforeTheSettingsLoadsWithTheDefaultsAndNothingElseChanges) {
    const std::filesystem::path file = folder.Path() / "save.json";
    std::ofstream(file, std::ios::binary) << SaveText();
    Build();
    RunFor(0.2f);
    EXPECT_EQ(Fields(GameSettings), Fields(GameSettingsRecord{}));
    EXPECT_EQ(Fields(PlayerInfo), Fields(Seasoned().player));
    EXPECT_EQ(HighestLevels(scene()), Seasoned().highest);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    saves().SaveGame();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.json.damaged-20261223-120000"));
    EXPECT_TRUE(Reread()->HasKey("Settings"));
}

// The first settings record had no language: the system's stands, and nothing is said.
TEST_F(SaveGame, SettingsFromBeforeTheLanguageFollowTheSystem) {
    nlohmann::json first = GameSettingsRecord{35, 90, true, false, Language::German};
    first["version"] = 1;
    first.erase("language");
    first.erase("ghost");
    std::ofstream(folder.Path() / "save.json", std::ios::binary)
        << SaveText([&](nlohmann::json& r) { r["Settings"] = first; });
    Build();
    RunFor(0.2f);
    EXPECT_EQ(Fields(GameSettings), std::make_tuple(35, 90, true, false, std::nullopt));
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

namespace {
struct SettingsDamage {
    const char* name;
    nlohmann::json settings;
    const char* fault;
    GameSettingsRecord kept;
};
void PrintTo(const SettingsDamage& damage, std::ostream* out) { *out << damage.name; }

class DamagedSettings : public SaveGame, public ::testing::WithParamInterface<SettingsDamage> {};

nlohmann::json StoredSettings(const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json settings = GameSettingsRecord{40, 70, true, false, {}};
    change(settings);
    return settings;
}
}  // namespace

// Damaged settings are read field by field like the progress: the rest of the record is kept,
// the repair named, the save kept aside before the first write, and the progress untouched.
TEST_P(DamagedSettings, KeepWhatCanBeReadAndLeaveTheProgressAlone) {
    const std::filesystem::path file = folder.Path() / "save.json";
    const std::string bytes = SaveText([](nlohmann::json& r) { r["Settings"] = GetParam().settings; });
    std::ofstream(file, std::ios::binary) << bytes;
    Build();
    RunFor(0.2f);
    EXPECT_EQ(Fields(GameSettings), Fields(GetParam().kept));
    EXPECT_EQ(Fields(PlayerInfo), Fields(Seasoned().player));
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
        return line.find(GetParam().fault) != std::string::npos && line.find(file.string()) != std::string::npos;
    })) << ::testing::PrintToString(log.Lines());
    saves().SaveGame();
    std::ifstream kept(folder.Path() / "save.json.damaged-20261223-120000", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Records, DamagedSettings,
    ::testing::Values(
        SettingsDamage{"NotAnObject", "loud", "Settings in", GameSettingsRecord{}},
        SettingsDamage{"LouderThanFull", StoredSettings([](nlohmann::json& s) { s["musicVolume"] = 250; }),
                       "Settings.musicVolume in", GameSettingsRecord{100, 70, true, false, {}}},
        SettingsDamage{"NegativeVolume", StoredSettings([](nlohmann::json& s) { s["effectsVolume"] = -5; }),
                       "Settings.effectsVolume in", GameSettingsRecord{40, 0, true, false, {}}},
        SettingsDamage{"VolumeOfWrongType", StoredSettings([](nlohmann::json& s) { s["musicVolume"] = "high"; }),
                       "not a whole number", GameSettingsRecord{60, 70, true, false, {}}},
        SettingsDamage{"FlagMissing", StoredSettings([](nlohmann::json& s) { s.erase("reducedMotion"); }),
                       "Settings.reducedMotion in", GameSettingsRecord{40, 70, false, false, {}}},
        SettingsDamage{"FlagOfWrongType", StoredSettings([](nlohmann::json& s) { s["vibration"] = 0; }),
                       "Settings.vibration in", GameSettingsRecord{40, 70, true, true, {}}},
        SettingsDamage{"LanguageUnknown", StoredSettings([](nlohmann::json& s) { s["language"] = "pt"; }),
                       "Settings.language in", GameSettingsRecord{40, 70, true, false, {}}},
        SettingsDamage{"LanguageOfWrongType", StoredSettings([](nlohmann::json& s) { s["language"] = 3; }),
                       "Settings.language in", GameSettingsRecord{40, 70, true, false, {}}},
        SettingsDamage{"TenMegabyteField",
                       StoredSettings([](nlohmann::json& s) { s["subtitles"] = std::string(10u << 20, 'x'); }),
                       "a string of more than", GameSettingsRecord{40, 70, true, false, {}}},
        SettingsDamage{"ALaterVersion", StoredSettings([](nlohmann::json& s) {
                           s["version"] = GameSettingsRecord::kVersion + 1;
                           s["subtitles"] = true;
                       }),
                       "field \"subtitles\"", GameSettingsRecord{40, 70, true, false, {}}}),
    [](const ::testing::TestParamInfo<SettingsDamage>& test) { return std::string(test.param.name); });

namespace {
// Presses the buy button of the ship's first row, as the player does, with the shop open.
void BuyMainEngine(Game& game) {
    // Goes through the real buttons, so the purchase takes the same path as in play, saving
    // included. The buy button is found beside the row's cost label. Run a few frames after Build
    // first, so that the ship table is set up.
    game.HoldButton().FindChild("shop")->GetComponent<Button>()->Click();
    const UpgradesControl& ship = *game.scene().FindComponent<UpgradesControl>();
    ship.mainSpeedItem.cost->gameObject().Parent()->FindChild("buy")->GetComponent<Button>()->Click();
}
}  // namespace

// A player who shops and then closes the window keeps what was bought: the purchase is saved at
// once, and the close saves too, before the scene goes.
TEST_F(SaveGame, APurchaseFollowedByACloseIsThereAtTheNextLaunch) {
    Build();
    RunFor(0.2f);
    // Read before buying, as the cost afterwards is that of the next level.
    const int price = scene().FindComponent<UpgradesControl>()->mainSpeed.GetCost();
    BuyMainEngine(game());
    ASSERT_EQ(scene().FindComponent<UpgradesControl>()->mainSpeed.GetElementNumber(), 1);
    const int bank = PlayerInfoRecord{}.totalMoney - price;
    EXPECT_EQ(Reread()->Load<PlayerInfoSave>("PlayerInfo")->totalMoney, bank);  // before any close

    // The ship table and the bank are checked together, since one without the other would mean a
    // half-kept purchase.
    Relaunch();
    RunFor(0.2f);
    EXPECT_EQ(scene().FindComponent<UpgradesControl>()->mainSpeed.GetElementNumber(), 1);
    EXPECT_EQ(PlayerInfo.totalMoney, bank);
}

// Another game wrote the save while this one played (a run banked and a purchase there): this
// game's purchase is saved on top of that progress, not in place of it, and the game shows the two.
TEST_F(SaveGame, APurchaseAfterAnotherGameWroteKeepsBothGamesProgress) {
    Build();
    RunFor(0.2f);
    saves().SaveGame();
    const RunRecord theirRun{777, DateTime(2026, 12, 23, 11, 0, 0), 1, 300, 40};
    {
        SaveStore other(folder.Path(), *clock);
        nlohmann::json player = *other.Record("PlayerInfo");
        player["totalMoney"] = PlayerInfoRecord{}.totalMoney + 300;
        player["curRecord"] = 777;
        nlohmann::json history = *other.Record(PlayerRecords::kHistoryKey);
        history["runs"].push_back(theirRun);
        nlohmann::json ship = *other.Record("Taxi");
        ship["taxiUpgrades"]["tracks"]["sideSpeed"]["specUnlocked"][1] = true;  // they bought its first level
        ASSERT_TRUE(other.Save({{"PlayerInfo", player}, {PlayerRecords::kHistoryKey, history}, {"Taxi", ship}}));
    }
    const int price = scene().FindComponent<UpgradesControl>()->mainSpeed.GetCost();
    BuyMainEngine(game());
    EXPECT_TRUE(log.Contains("written by another game"));

    const std::unique_ptr<SaveStore> file = Reread();
    EXPECT_EQ(file->Record("PlayerInfo")->at("totalMoney"), PlayerInfoRecord{}.totalMoney + 300 - price);
    EXPECT_EQ(file->Record("PlayerInfo")->at("curRecord"), 777);
    EXPECT_EQ(file->Record(PlayerRecords::kHistoryKey)->at("runs").size(), 1u);
    const nlohmann::json& tracks = file->Record("Taxi")->at("taxiUpgrades").at("tracks");
    EXPECT_EQ(tracks["mainSpeed"]["specUnlocked"][1], true);  // this game's purchase
    EXPECT_EQ(tracks["sideSpeed"]["specUnlocked"][1], true);  // the other game's
    EXPECT_EQ(PlayerInfo.totalMoney, PlayerInfoRecord{}.totalMoney + 300 - price);
    ASSERT_EQ(saves().records.history.Runs().size(), 1u);
    EXPECT_EQ(saves().records.history.Runs()[0], theirRun);
}

// A second game on a held save asks as its hold screen comes up; taking the save over stops the
// first at its next save and brings in what the first saved meanwhile (a run banked there).
TEST_F(SaveGame, ASecondGameAsksAndTakingOverKeepsWhatTheFirstSaved) {
    const auto locked = [this] {
        return std::make_unique<SaveStore>(
            std::make_unique<SaveFolderMedium>(folder.Path(), SaveFolderMedium::Sharing::Locked), *clock);
    };
    PlayerInfoSave player;
    player.totalMoney = 5000;
    const std::unique_ptr<SaveStore> first = locked();
    ASSERT_TRUE(first->Save("PlayerInfo", player));
    store = locked();
    Build();
    RunFor(5.5f);
    ASSERT_TRUE(saves().heldPopup);
    EXPECT_TRUE(saves().heldPopup->gameObject().ActiveSelf());
    EXPECT_EQ(PlayerInfo.totalMoney, 5000);
    saves().SaveGame();  // playing without saving
    EXPECT_EQ(first->Ownership(), SaveStore::Owner::ThisGame);

    player.totalMoney = 6200;  // the first game banks a run
    ASSERT_TRUE(first->Save("PlayerInfo", player));
    scene().Find("takeOver")->GetComponent<Button>()->Click();
    EXPECT_FALSE(saves().heldPopup->gameObject().ActiveSelf());
    EXPECT_EQ(PlayerInfo.totalMoney, 6200);
    EXPECT_EQ(Reread()->Record("PlayerInfo")->at("totalMoney"), 6200);
    player.totalMoney = 1;
    EXPECT_FALSE(first->Save("PlayerInfo", player));
    EXPECT_EQ(first->Ownership(), SaveStore::Owner::TakenOver);
    EXPECT_EQ(Reread()->Record("PlayerInfo")->at("totalMoney"), 6200);
}

// A save is one write of all the records, so that no crash can leave bought upgrades beside the
// bank from before the purchase.
TEST_F(SaveGame, EverySaveIsOneWriteOfEveryRecord) {
    auto medium = std::make_unique<MemoryMedium>();
    const MemoryMedium& writes = *medium;
    store = std::make_unique<SaveStore>(std::move(medium), *clock);
    Build();
    RunFor(0.2f);
    const auto records = [&](std::size_t write) {
        return nlohmann::json::parse(writes.writes.at(write)).at("records");
    };
    saves().SaveGame();
    ASSERT_EQ(writes.writes.size(), 1u);
    EXPECT_EQ(records(0).size(), 8u);  // the progress, the settings and the player's records

    BuyMainEngine(game());
    ASSERT_EQ(writes.writes.size(), 2u);
    EXPECT_EQ(records(1)["Taxi"]["taxiUpgrades"]["tracks"]["mainSpeed"]["specUnlocked"][1], true);
    EXPECT_EQ(records(1)["PlayerInfo"]["totalMoney"], PlayerInfo.totalMoney);

    saves().Clear();
    ASSERT_EQ(writes.writes.size(), 3u);
    EXPECT_TRUE(records(2).empty());
}

namespace {
struct KeysCase {
    bool developerKeys;
    bool c;
    bool s;
    // When false, totalMoney is not looked at, because there is no record to read it from.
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
    for (const char* key : {"Taxi", "GameUpgrades", "PlayerInfo", "Settings"})
        EXPECT_EQ(file->HasKey(key), GetParam().stored) << key;
    if (GetParam().stored) {
        EXPECT_EQ(file->Load<PlayerInfoSave>("PlayerInfo")->totalMoney, GetParam().totalMoney);
    }
    EXPECT_EQ(PlayerInfo.totalMoney, 4242);  // clearing leaves the progress in memory
}

// With both keys, clear and then save leaves the records with 4242; the other order would leave
// none. Without developer keys the file keeps its 1000000.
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
    LateGarage() { store = std::make_unique<SaveStore>(folder.Path(), clock); }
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
        taxi->mainSpeed.name = "mainSpeed";
        garage.AddComponent<Cars>().taxi = taxi;
        scene.CreateObject("startup").AddComponent<ServicesInitializer>();
    }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(1.0f / 60.0f);
    }
    int StoredMoney() const { return SaveStore(folder.Path(), clock).Load<PlayerInfoSave>("PlayerInfo")->totalMoney; }

    GameSession records;  // never started: only the fresh records
    // Members are destroyed in reverse order: the scene goes before the store its save manager
    // points to, and the store before its clock and folder.
    ScratchFolder folder;
    SettableClock clock{DateTime(2026, 12, 23, 12)};
    std::unique_ptr<SaveStore> store;
    Log::Capture log;
    Scene scene;
    SaveManager* saves = nullptr;
    UpgradesControl* taxi = nullptr;
    Connection loaded;
    int gameLoaded = 0;
};
}  // namespace

TEST_F(LateGarage, LoadWaitsForTheGarageHolderRetryingEveryTenthOfASecond) {
    PlayerInfoSave player;
    player.totalMoney = 4242;
    store->Save("PlayerInfo", player);
    CarUpgradesSave ship;
    ship.taxiUpgrades.upgrade = {{{true, true}, "mainSpeed"}};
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
    // The load is still waiting here, so the save has to be refused, and the log must say so.
    saves->SaveGame();
    EXPECT_EQ(StoredMoney(), 4242);
    EXPECT_THAT(log.Lines().back(), HasSubstr("not written"));
    Tick(7);
    // Adding to the bank instead of setting it shows that the save builds on the loaded 4242,
    // giving 4250, and not on the start value.
    PlayerInfo.totalMoney += 8;
    saves->SaveGame();
    EXPECT_EQ(StoredMoney(), 4250);
}

namespace {
// What the player's records hold, best runs first, then the latest runs, then the achievements.
auto Held(const PlayerRecords& records) {
    return std::make_tuple(records.board.Runs(), records.history.Runs(), records.achievements.entries);
}

// A crash that ends the run under way, and the restart and the report after it.
void FlyARun(Game& game, ScriptedInput& finger) {
    finger.SetPointer(true, game.HoldButton().GetComponent<ElementRect>()->ScreenPosition());
    game.scene().Tick(1.0f / 60.0f);
    finger.ReleasePointer();
    for (int frame = 0; frame < 120; ++frame) game.scene().Tick(1.0f / 60.0f);
    PlayerControl& ship = game.Ship();
    ship.ObstacleHit(ship.gameObject());
    for (int frame = 0; frame < 4 * 60; ++frame) game.scene().Tick(1.0f / 60.0f);
}

bool AnyKeptAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("save.json.damaged")) return true;
    return false;
}
}  // namespace

// A player's save from before the game kept their records, as the game wrote it then: the
// progress, the settings and nothing else (the game's own writers, with the records' keys taken
// out again). It loads with everything it had, with no word of repair; the records start empty
// and the next save adds them beside the rest.
TEST_F(SaveGame, ASaveFromBeforeThePlayersRecordsLoadsWithEverythingItHad) {
    std::tuple<decltype(Fields(PlayerInfo)), std::vector<std::vector<bool>>, int> before;
    nlohmann::json written;
    {
        SaveStore release(folder.Path(), *clock);
        GameSession session;
        Game& played = session.Start(GameServices{device, release}, 3);
        auto finger = std::make_unique<ScriptedInput>();
        ScriptedInput& pointer = *finger;
        played.scene().SetInputSource(std::move(finger));
        for (int frame = 0; frame < 6 * 60; ++frame) played.scene().Tick(1.0f / 60.0f);
        BuyMainEngine(played);
        GameSettings.musicVolume = 30;
        FlyARun(played, pointer);
        played.Saves().SaveGame();
        release.Delete({PlayerRecords::kBoardKey, PlayerRecords::kHistoryKey, PlayerRecords::kAchievementsKey,
                        PlayerRecords::kDailyKey});
        before = {Fields(PlayerInfo), OwnedFlags(played.scene()), GameSettings.musicVolume};
    }
    written = nlohmann::json::parse(std::ifstream(folder.Path() / "save.json")).at("records");
    ASSERT_EQ(written.size(), 4u);
    ASSERT_FALSE(written.contains(PlayerRecords::kBoardKey));
    GameInfo = GameInfoRecord{};
    PlayerInfo = PlayerInfoRecord{};
    GameSettings = GameSettingsRecord{};
    const std::size_t linesBefore = log.Lines().size();

    Build();
    EXPECT_EQ(Fields(PlayerInfo), std::get<0>(before));
    EXPECT_EQ(OwnedFlags(scene()), std::get<1>(before));
    EXPECT_EQ(GameSettings.musicVolume, std::get<2>(before));
    EXPECT_EQ(Held(saves().records), Held(PlayerRecords{}));
    for (std::size_t i = linesBefore; i < log.Lines().size(); ++i)
        EXPECT_THAT(log.Lines()[i], ::testing::Not(HasSubstr("save:")))
            << "a save from before the records needs no repair";

    RunFor(6.0f);
    FlyARun(game(), *input);
    const nlohmann::json now = nlohmann::json::parse(std::ifstream(folder.Path() / "save.json")).at("records");
    EXPECT_EQ(now.size(), 8u);
    for (std::string_view key : {PlayerRecords::kBoardKey, PlayerRecords::kHistoryKey, PlayerRecords::kAchievementsKey,
                                 PlayerRecords::kDailyKey})
        EXPECT_EQ(now.at(std::string(key)).at("version"), 1) << key;
    EXPECT_EQ(now.at("Taxi"), written.at("Taxi"));
    EXPECT_EQ(now.at("Settings"), written.at("Settings"));
    EXPECT_EQ(saves().records.history.Runs().size(), 1u);
    EXPECT_EQ(saves().records.board.Runs().size(), 1u);
    EXPECT_FALSE(AnyKeptAside(folder.Path()));

    const auto held = Held(saves().records);
    Relaunch();
    EXPECT_EQ(Held(saves().records), held);
}

namespace {
struct RecordRepair {
    const char* name;
    const char* key;
    const char* record;  // JSON
    const char* said;    // in the repair's log line
    std::size_t boardRuns;
    std::size_t historyRuns;
    int firstFare;  // the progress read for the first achievement
};

void PrintTo(const RecordRepair& c, std::ostream* out) { *out << c.name; }

std::string Runs(int count) {
    std::string runs = "[";
    for (int i = 0; i < count; ++i)
        runs += std::string(i ? "," : "") + R"({"score":)" + std::to_string(i) +
                R"(,"date":"2026-12-20T10:00:00","stages":1,"cash":5,"seconds":30})";
    return runs + "]";
}

const std::string kLongBoard = R"({"version":1,"runs":)" + Runs(25) + "}";
const std::string kLongHistory = R"({"version":1,"runs":)" + Runs(60) + "}";
// Far past the size the save keeps of a record it leaves as read: the game reads its own lists whole.
const std::string kHugeBoard = R"({"version":1,"runs":)" + Runs(100000) + "}";
const std::string kHugeHistory = R"({"version":1,"runs":)" + Runs(100000) + "}";
const std::string kManyUnknownAchievements = [] {
    std::string progress = R"({"version":1,"progress":{"firstFare":{"progress":1,"unlocked":"2026-12-20T10:00:00"})";
    for (int i = 0; i < 20000; ++i)
        progress += R"(,"later)" + std::to_string(i) + R"(":{"progress":3,"unlocked":"2026-12-20T10:00:00"})";
    return progress + "}}";
}();

class RecordRepairs : public SaveGame, public ::testing::WithParamInterface<RecordRepair> {};
}  // namespace

// The player's records are read field by field like the rest of the save: what can be read is
// kept, each repair is said, and the lists stay within their bounds.
TEST_P(RecordRepairs, KeepWhatCanBeReadAndSayTheRest) {
    const RecordRepair& c = GetParam();
    Store(c.key, nlohmann::json::parse(c.record));
    Build();
    EXPECT_TRUE(log.Contains(c.said)) << c.said << "\n" << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(saves().records.board.Runs().size(), c.boardRuns);
    EXPECT_EQ(saves().records.history.Runs().size(), c.historyRuns);
    EXPECT_EQ(saves().records.achievements.entries[0].progress, c.firstFare);
    const std::size_t stored = nlohmann::json::parse(c.record).value("runs", nlohmann::json::array()).size();
    for (const RunRecord& run : saves().records.board.Runs())  // the best 20 of 0 to 24, say
        EXPECT_GE(static_cast<std::size_t>(run.score), stored - RunBoard::kCapacity);
    if (c.historyRuns == RunHistory::kCapacity) {  // the latest 50 of 60, say
        EXPECT_EQ(static_cast<std::size_t>(saves().records.history.Runs().front().score),
                  stored - RunHistory::kCapacity);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordRepairs,
    ::testing::Values(
        RecordRepair{"boardTooLong", "Leaderboard", kLongBoard.c_str(), "holds 25 runs; keeping the best 20", 20, 0, 0},
        RecordRepair{"historyTooLong", "RunHistory", kLongHistory.c_str(), "holds 60 runs; keeping the latest 50", 0,
                     50, 0},
        RecordRepair{"boardOfAHundredThousand", "Leaderboard", kHugeBoard.c_str(),
                     "holds 100000 runs; keeping the best 20", 20, 0, 0},
        RecordRepair{"historyOfAHundredThousand", "RunHistory", kHugeHistory.c_str(),
                     "holds 100000 runs; keeping the latest 50", 0, 50, 0},
        RecordRepair{"twentyThousandUnknownAchievements", "Achievements", kManyUnknownAchievements.c_str(),
                     "field \"later19999\" in", 0, 0, 1},
        RecordRepair{"runOfAnotherShape", "RunHistory",
                     R"({"version":1,"runs":[{"score":"lots","date":"2026-12-20T10:00:00","stages":1,"cash":5,)"
                     R"("seconds":30}, 7]})",
                     "RunHistory.runs[1] in", 0, 1, 0},
        RecordRepair{"laterVersion", "Leaderboard", R"({"version":2,"runs":[]})", "Leaderboard.version", 0, 0, 0},
        RecordRepair{"unknownAchievement", "Achievements",
                     R"({"version":1,"progress":{"firstFare":{"progress":1,"unlocked":"2026-12-20T10:00:00"},)"
                     R"("moonWalk":{"progress":3,"unlocked":"1996-07-04T00:00:00"}}})",
                     "field \"moonWalk\" in", 0, 0, 1},
        RecordRepair{"progressPastItsTarget", "Achievements",
                     R"({"version":1,"progress":{"firstFare":{"progress":9,"unlocked":"2026-12-20T10:00:00"}}})",
                     "firstFare.progress", 0, 0, 1}),
    [](const auto& row) { return std::string(row.param.name); });

// The demo's hand-over: the game plays on a store of its own, then takes up the player's. What the
// bot earned stays in its store; the player's bank, record and lesson come back, the bot's upgrade
// and records go, and from then on the saves land in the player's store.
TEST_F(SaveGame, AnotherStoreTakesOverAndTheFirstKeepsWhatWasPlayedOnIt) {
    SaveStore player(std::make_unique<MemoryMedium>());
    PlayerInfoSave saved;
    saved.totalMoney = 4242;
    saved.curRecord = 77;
    player.Save("PlayerInfo", saved);
    Build();
    RunFor(0.2f);
    PlayerInfo.totalMoney = 999;
    PlayerInfo.tutorialWas = true;
    scene().FindComponent<UpgradesControl>()->mainSpeed.specs[1].unlocked = true;
    saves().records.history.Add({500, DateTime(2026, 12, 23, 12, 0, 0), 1, 10, 20});
    saves().SaveGame();

    saves().UseStore(player);
    EXPECT_EQ(PlayerInfo.totalMoney, 4242);
    EXPECT_EQ(PlayerInfo.curRecord, 77);
    EXPECT_FALSE(PlayerInfo.tutorialWas);
    EXPECT_EQ(game().Level().curStage, game().Level().tutorialLogick.get());
    EXPECT_FALSE(scene().FindComponent<UpgradesControl>()->mainSpeed.specs[1].unlocked);
    EXPECT_TRUE(saves().records.history.Runs().empty());
    EXPECT_EQ(game().Ui().totalCashCount->Text(), "4,242");

    EXPECT_EQ(Reread()->Record("PlayerInfo")->at("totalMoney"), 999) << "the first store keeps its own";
    PlayerInfo.totalMoney = 5000;
    saves().SaveGame();
    EXPECT_EQ(player.Record("PlayerInfo")->at("totalMoney"), 5000);
    EXPECT_EQ(Reread()->Record("PlayerInfo")->at("totalMoney"), 999);
}

namespace {
// The power-up record from version 2 on: these tracks by name, with these highest owned levels.
nlohmann::json NamedPowerUps(const std::vector<std::pair<std::string, int>>& highest) {
    nlohmann::json tracks = nlohmann::json::object();
    for (const auto& [name, top] : highest) tracks[name] = {{"specUnlocked", {true, top >= 1, top >= 2}}};
    return {{"version", 2}, {"tracks", tracks}};
}

// An upgrade record grows with the game: loaded, written back and loaded again, it says nothing.
class GrowingSave : public SaveGame {
protected:
    void Launch(const std::string& bytes) {
        std::ofstream(folder.Path() / "save.json", std::ios::binary) << bytes;
        Build();
        RunFor(0.2f);
    }
    nlohmann::json Written() const {
        return nlohmann::json::parse(std::ifstream(folder.Path() / "save.json")).at("records");
    }
    void ExpectNoRepair() {
        for (const std::string& line : log.Lines()) EXPECT_THAT(line, ::testing::Not(HasSubstr("save:")));
        EXPECT_FALSE(AnyKeptAside(folder.Path()));
    }
};
}  // namespace

TEST_F(GrowingSave, TodaysUnnamedTracksLoadAndAreWrittenBackByName) {
    Launch(SaveText());
    EXPECT_EQ(HighestLevels(scene()), Seasoned().highest);
    Relaunch();
    EXPECT_EQ(HighestLevels(scene()), Seasoned().highest);
    EXPECT_EQ(Written()["GameUpgrades"], NamedPowerUps({{"shield", 1}, {"magnet", 0}, {"scoreMult", 2}}));
    EXPECT_EQ(Written()["Taxi"]["taxiUpgrades"]["tracks"]["backSpeed"]["specUnlocked"],
              nlohmann::json({true, false, false, false}));
    ExpectNoRepair();
}

TEST_F(GrowingSave, ATrackOfALaterGameIsKeptThroughEveryWrite) {
    const nlohmann::json later = NamedPowerUps({{"shield", 1}, {"magnet", 0}, {"scoreMult", 2}, {"afterburner", 1}});
    Launch(SaveText([&](nlohmann::json& records) { records["GameUpgrades"] = later; }));
    EXPECT_EQ(HighestLevels(scene()), Seasoned().highest);
    Relaunch();
    EXPECT_EQ(Written()["GameUpgrades"], later);
    PlayerInfo.totalMoney = 1000000;
    GameUpgradesControl::instance->BuyUpgrade(1);  // a purchase writes the record anew
    EXPECT_EQ(Written()["GameUpgrades"]["tracks"]["afterburner"], later["tracks"]["afterburner"]);
    ExpectNoRepair();
}

TEST_F(GrowingSave, ATrackTheSaveLacksStartsAtItsFirstLevel) {
    Launch(SaveText([](nlohmann::json& records) {
        records["GameUpgrades"] = NamedPowerUps({{"shield", 1}, {"magnet", 0}});
    }));
    std::vector<int> expected = Seasoned().highest;
    expected.back() = 0;  // scoreMult, added since: its first level, owned from the start
    EXPECT_EQ(HighestLevels(scene()), expected);
    Relaunch();
    EXPECT_EQ(HighestLevels(scene()), expected);
    ExpectNoRepair();
}

TEST_F(GrowingSave, AMergeWithAnotherGamesWriteMatchesTheTracksByName) {
    Launch(SaveText([](nlohmann::json& records) {
        records["GameUpgrades"] = NamedPowerUps({{"shield", 1}, {"magnet", 0}, {"scoreMult", 2}, {"zoom", 1}});
    }));
    saves().SaveGame();
    // A later game on the same save meanwhile: the magnet's next level, and a track of its own
    // that sorts before the one both know.
    const nlohmann::json theirs =
        NamedPowerUps({{"shield", 1}, {"magnet", 1}, {"scoreMult", 2}, {"boost", 0}, {"zoom", 1}});
    {
        SaveStore other(folder.Path(), *clock);
        ASSERT_TRUE(other.Save("GameUpgrades", theirs));
    }
    PlayerInfo.totalMoney = 1000000;
    GameUpgradesControl::instance->BuyUpgrade(0);  // this game's shield, level 2
    EXPECT_TRUE(log.Contains("written by another game"));
    const nlohmann::json written = Written()["GameUpgrades"]["tracks"];
    EXPECT_EQ(written["shield"]["specUnlocked"], nlohmann::json({true, true, true}));
    for (const char* track : {"magnet", "boost", "zoom"}) EXPECT_EQ(written[track], theirs["tracks"][track]) << track;
}
