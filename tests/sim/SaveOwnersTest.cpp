/*
 * Opens several SaveStores on one scratch folder, as two windows of the game would, and checks who
 * may write and what ends up stored. Stores from Game() compete for the folder's lock, while a
 * plain SaveStore on the path serves as the outside reader or writer. Each ownership case starts
 * with a first game that owns the folder and has saved a bank of 100, then brings in a rival. The
 * final test plays two headless runs and checks that the run history and the bank in the save
 * agree.
 */
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/save/PlayerRecords.hpp"
#include "platform/core/Log.hpp"
#include "platform/save/SaveFolderMedium.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "sim/HeadlessRunner.hpp"

using ::testing::HasSubstr;

namespace {
// Ownership lasts as long as the returned store: destroying it frees the folder for the next game.
std::unique_ptr<SaveStore> Game(const ScratchFolder& folder) {
    return std::make_unique<SaveStore>(
        std::make_unique<SaveFolderMedium>(folder.Path(), SaveFolderMedium::Sharing::Locked));
}
nlohmann::json Bank(int money) { return {{"totalMoney", money}}; }
// Opens a new store on each call, so the figure comes from the folder and not from what a game
// under test holds in memory. The record must already exist.
int StoredBank(const ScratchFolder& folder) {
    return SaveStore(folder.Path()).Record("PlayerInfo")->at("totalMoney").get<int>();
}

// The case's body is a function, since the cases share only their opening steps and differ in all
// that follows.
struct Owners {
    const char* name;
    // Plays the case with a first game open on `folder`, which has saved a bank of 100.
    std::function<void(const ScratchFolder& folder, SaveStore& first, const Log::Capture& log)> play;
};
void PrintTo(const Owners& owners, std::ostream* out) { *out << owners.name; }
class TwoOwners : public ::testing::TestWithParam<Owners> {};
}  // namespace

// Two games on one save folder never write over each other: the second plays without saving
// until the player has it take over, the first then stops, and a write finds what another
// writer put there and takes it in rather than writing a stale copy.
TEST_P(TwoOwners, NeverWriteOverEachOther) {
    const ScratchFolder folder;
    // Capturing starts before any game opens, so messages logged on opening are caught too.
    const Log::Capture log;
    const std::unique_ptr<SaveStore> first = Game(folder);
    // An assert, because the cases mean nothing unless the first game holds the folder.
    ASSERT_EQ(first->Ownership(), SaveStore::Owner::ThisGame);
    ASSERT_TRUE(first->Save("PlayerInfo", Bank(100)));
    GetParam().play(folder, *first, log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoOwners,
    ::testing::Values(Owners{"ASecondWindowPlaysWithoutSaving",
                             [](const ScratchFolder& folder, SaveStore& first, const Log::Capture& log) {
                                 const std::unique_ptr<SaveStore> second = Game(folder);
                                 EXPECT_EQ(second->Ownership(), SaveStore::Owner::Another);
                                 EXPECT_FALSE(second->Save("PlayerInfo", Bank(1)));
                                 EXPECT_TRUE(log.Contains("held by another Starlane (process"));
                                 EXPECT_TRUE(log.Contains("playing without saving"));
                                 EXPECT_TRUE(first.Save("PlayerInfo", Bank(200)));
                                 // The second game's 1 must not be there, and the first must still
                                 // be able to save after the refusal.
                                 EXPECT_EQ(StoredBank(folder), 200);
                             }},
                      Owners{"AHeadlessRunOnAHeldFolderIsRefused",
                             [](const ScratchFolder& folder, SaveStore&, const Log::Capture&) {
                                 HeadlessRunner::Options options;
                                 options.saveDir = folder.Path();
                                 options.seconds = 1.0;
                                 try {
                                     HeadlessRunner(options).Run();
                                     // ADD_FAILURE carries on where FAIL would return, so the
                                     // stored bank is still checked below.
                                     ADD_FAILURE() << "played on a held folder";
                                 } catch (const HeadlessRunner::Refused& refused) {
                                     EXPECT_THAT(refused.what(), HasSubstr("in use by another Starlane"));
                                 }
                                 EXPECT_EQ(StoredBank(folder), 100);
                             }},
                      Owners{"TakingOverStopsTheFirstAndKeepsWhatItSaved",
                             [](const ScratchFolder& folder, SaveStore& first, const Log::Capture& log) {
                                 const std::unique_ptr<SaveStore> second = Game(folder);
                                 // Makes the second game's view out of date: it opened when the
                                 // bank was 100, and the folder now holds 300.
                                 ASSERT_TRUE(
                                     first.Save("PlayerInfo", Bank(300)));  // a run banked after the second opened
                                 ASSERT_TRUE(second->TakeOver());
                                 EXPECT_EQ(second->Ownership(), SaveStore::Owner::ThisGame);
                                 // Has to come before the second game saves, so that its next
                                 // write builds on the 300 and does not bring back the 100.
                                 EXPECT_TRUE(second->TakeChangedOutside());  // the first's run comes in
                                 EXPECT_EQ(second->Record("PlayerInfo")->at("totalMoney"), 300);
                                 // The first game is still open and is not told directly; its save
                                 // must fail, and it then reports that it was taken over.
                                 EXPECT_FALSE(first.Save("PlayerInfo", Bank(1)));
                                 EXPECT_EQ(first.Ownership(), SaveStore::Owner::TakenOver);
                                 EXPECT_TRUE(log.Contains("taken over by another Starlane"));
                                 EXPECT_TRUE(second->Save("PlayerInfo", Bank(400)));
                                 EXPECT_EQ(StoredBank(folder), 400);
                             }},
                      Owners{"AWriterWithoutTheLockIsTakenInNotOverwritten",
                             [](const ScratchFolder& folder, SaveStore& first, const Log::Capture& log) {
                                 // The unnamed store is gone after this statement, but its 500
                                 // stays in the folder, unknown to the first game.
                                 ASSERT_TRUE(SaveStore(folder.Path()).Save("PlayerInfo", Bank(500)));
                                 // The first game still counts from its own 100, plus 50 earned.
                                 // Writing 150 would wipe out the other's 500.
                                 EXPECT_FALSE(first.Save("PlayerInfo", Bank(150)));  // stale: not written
                                 EXPECT_TRUE(log.Contains("written by another game"));
                                 EXPECT_EQ(StoredBank(folder), 500);
                                 EXPECT_TRUE(first.TakeChangedOutside());
                                 EXPECT_EQ(first.Record("PlayerInfo")->at("totalMoney"), 500);
                                 // The same gain of 50, now on top of the 500 taken in, and this
                                 // time the write goes through.
                                 EXPECT_TRUE(
                                     first.Save("PlayerInfo", Bank(550)));  // the game's change on top of theirs
                                 EXPECT_EQ(StoredBank(folder), 550);
                             }}),
    [](const ::testing::TestParamInfo<Owners>& test) { return std::string(test.param.name); });

TEST(TwoOwners, AClosedGameLeavesTheFolderFree) {
    const ScratchFolder folder;
    // Opens a game and closes it at once; the capture starts only afterwards, so the log check
    // covers the second opening alone.
    Game(folder).reset();
    const Log::Capture log;
    EXPECT_EQ(Game(folder)->Ownership(), SaveStore::Owner::ThisGame);
    EXPECT_TRUE(log.Lines().empty());
}

// A run is on the records in the same write that banks it: a session that ends as the hold
// screen comes back (headless, or a window closed then) leaves no banked run off them.
TEST(BankedRun, IsOnTheRecordsOfTheSaveItsSessionLeaves) {
    const ScratchFolder folder;
    // Held at one point in mid-lane, the ship meets an obstacle well within the 1800 seconds, so
    // the runs end by a crash.
    HeadlessRunner::Options options{5, 1800.0, folder.Path(), glm::vec2(0.5f, 0.45f)};
    options.runs = 2;
    const std::string lines = HeadlessRunner(options).Run();
    SaveStore saved(folder.Path());
    const nlohmann::json& history = saved.Record(std::string(PlayerRecords::kHistoryKey))->at("runs");
    ASSERT_EQ(history.size(), 2u) << lines;
    // The summary is the last line of the output, after one line for each run.
    const nlohmann::json summary = nlohmann::json::parse(lines.substr(lines.rfind('\n') + 1));
    int recorded = 0;
    // Adds up the runs in the history, which must match what the session says it banked. A run
    // banked but not yet in the history would make the sum too small.
    for (const nlohmann::json& run : history) recorded += run.at("cash").get<int>();
    EXPECT_EQ(recorded, summary.at("totalBanked").get<int>());
    // A fresh save starts with 1000000, so runs that bank 120 and 80 must leave 1000200.
    EXPECT_EQ(saved.Record("PlayerInfo")->at("totalMoney"), 1000000 + summary.at("totalBanked").get<int>());
}
