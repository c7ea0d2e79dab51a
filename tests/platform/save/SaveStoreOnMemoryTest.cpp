#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/save/MemoryMedium.hpp"
#include "platform/save/SaveStore.hpp"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;

namespace {
constexpr char kAside[] = "memory/save.json.damaged-20261223-063012";

// `depth` arrays, one inside the other, around a zero.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + "0" + std::string(depth, ']'); }

// A save of this game's format holding `records`, a JSON object's members as text.
std::string SaveWith(const std::string& records) { return R"({"version": 1, "records": {)" + records + "}}"; }

class SaveStoreOnMemory : public ::testing::Test {
protected:
    SaveStore Open() { return SaveStore(std::move(owned), clock); }
    nlohmann::json WrittenRecords(std::size_t write) const {
        return nlohmann::json::parse(medium.writes.at(write)).at("records");
    }

    std::unique_ptr<MemoryMedium> owned = std::make_unique<MemoryMedium>();
    MemoryMedium& medium = *owned;
    const SettableClock clock{DateTime(2026, 12, 23, 6, 30, 12)};
    Log::Capture log;
};
}  // namespace

TEST_F(SaveStoreOnMemory, EverySaveAndDeleteReplacesTheWholeSaveOnce) {
    SaveStore store = Open();
    EXPECT_TRUE(store.Save("PlayerInfo", 1));
    EXPECT_TRUE(store.Save({{"Taxi", 2}, {"GameUpgrades", 3}, {"PlayerInfo", 4}}));
    EXPECT_TRUE(store.Delete({"PlayerInfo", "GameUpgrades"}));
    ASSERT_EQ(medium.writes.size(), 3u);
    EXPECT_EQ(WrittenRecords(0), (nlohmann::json{{"PlayerInfo", 1}}));
    EXPECT_EQ(WrittenRecords(1), (nlohmann::json{{"PlayerInfo", 4}, {"Taxi", 2}, {"GameUpgrades", 3}}));
    EXPECT_EQ(WrittenRecords(2), (nlohmann::json{{"Taxi", 2}}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveStoreOnMemory, ADamagedSaveThatCannotBeSetAsideIsNeverWrittenOverAndTheNextWriteRetries) {
    medium.content = "damaged bytes";
    medium.shelfFailures = 2;
    SaveStore store = Open();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("memory/save.json is damaged"));
    EXPECT_THAT(log.Lines()[0], HasSubstr("the shelf is out of order, so it stays in place"));

    EXPECT_FALSE(store.Save("PlayerInfo", 1));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[1], HasSubstr("could not write memory/save.json (the shelf is out of order)"));
    EXPECT_EQ(medium.content, "damaged bytes");
    EXPECT_TRUE(medium.writes.empty());

    EXPECT_TRUE(store.Save("Taxi", 2));
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_THAT(log.Lines()[2], HasSubstr(std::string("moved the damaged memory/save.json aside to ") + kAside));
    EXPECT_THAT(medium.aside, ElementsAre(Pair(kAside, "damaged bytes")));
    ASSERT_EQ(medium.writes.size(), 1u);
    EXPECT_EQ(WrittenRecords(0), (nlohmann::json{{"PlayerInfo", 1}, {"Taxi", 2}}));
}

// A loader that could not take a record whole has said so and noted the repair: the save as it
// was read is copied aside before the first write, and only then; a copy that cannot be made
// holds the write back.
TEST_F(SaveStoreOnMemory, ASaveReadWithRepairsIsCopiedAsItWasReadBeforeTheFirstWriteOnly) {
    const std::string bytes = SaveWith(R"("PlayerInfo": {"cash": "lots"}, "Taxi": 7)");
    medium.content = bytes;
    medium.shelfFailures = 1;
    SaveStore store = Open();
    EXPECT_FALSE(store.Load<int>("PlayerInfo"));
    EXPECT_EQ(store.Load<int>("Taxi"), 7);
    ASSERT_EQ(log.Lines().size(), 1u);  // the wrong shape

    EXPECT_FALSE(store.Save("PlayerInfo", 1));
    EXPECT_THAT(log.Lines().back(), HasSubstr("could not write memory/save.json (the shelf is out of order)"));
    EXPECT_TRUE(medium.writes.empty());

    EXPECT_TRUE(store.Save("PlayerInfo", 2));
    EXPECT_THAT(log.Lines().back(),
                HasSubstr(std::string("kept memory/save.json as it was read") + ", before its repairs, in " + kAside));
    EXPECT_THAT(medium.aside, ElementsAre(Pair(kAside, bytes)));
    EXPECT_TRUE(store.Save("PlayerInfo", 3));
    EXPECT_EQ(medium.aside.size(), 1u);
    ASSERT_EQ(medium.writes.size(), 2u);
    EXPECT_EQ(WrittenRecords(1), (nlohmann::json{{"PlayerInfo", 3}, {"Taxi", 7}}));
}

TEST_F(SaveStoreOnMemory, ASaveWithoutRepairsIsReplacedWithoutACopy) {
    medium.content = SaveWith(R"("Taxi": 7)");
    SaveStore store = Open();
    EXPECT_TRUE(store.Save("PlayerInfo", 1));
    EXPECT_THAT(medium.aside, IsEmpty());
    EXPECT_TRUE(log.Lines().empty());
}

// A save this process may not read is the player's progress all the same: nothing is written over
// it for as long as the store lives, and that is said once.
TEST_F(SaveStoreOnMemory, ASaveThatMayNotBeReadIsSaidOnceAndNeverWritten) {
    medium.content = SaveWith(R"("Taxi": 7)");
    medium.denied = "cannot open: Permission denied";
    SaveStore store = Open();
    EXPECT_FALSE(store.HasKey("Taxi"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("memory/save.json may not be read (cannot open: Permission denied)"));
    EXPECT_THAT(log.Lines()[0], HasSubstr("saving nothing"));
    EXPECT_THAT(log.Lines()[0], Not(HasSubstr("damaged")));
    EXPECT_FALSE(store.Save("PlayerInfo", 1));
    EXPECT_FALSE(store.Delete({"Taxi"}));
    EXPECT_TRUE(medium.writes.empty());
    EXPECT_THAT(medium.aside, IsEmpty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

namespace {
struct Outsize {
    const char* name;
    std::string records;               // the members of "records"
    std::vector<std::string> dropped;  // the records said to be dropped at the first write, in the order said
    std::vector<std::string> kept;
    bool cut;  // a value of the save cannot be read: said at the read, and the save kept aside
};
void PrintTo(const Outsize& outsize, std::ostream* out) { *out << outsize.name; }

const std::string kTaxi = R"("Taxi": {"taxiUpgrades": {"upgrade": [{"specUnlocked": [true, false]}]}})";
}  // namespace

class OutsizeRecords : public SaveStoreOnMemory, public ::testing::WithParamInterface<Outsize> {};

// A value too deep costs only itself, and the game's own records are written anew; at the first
// write, the records left as read that hold such a value or are too large are dropped one by one,
// with a line each, and the save is then kept as it was read; nothing recursive ever sees the deep
// values.
TEST_P(OutsizeRecords, AreDroppedAtTheFirstWriteWithALineEachAndTheOthersKept) {
    const std::string bytes = SaveWith(GetParam().records);
    medium.content = bytes;
    SaveStore store = Open();
    ASSERT_EQ(log.Lines().size(), GetParam().cut ? 1u : 0u) << ::testing::PrintToString(log.Lines());
    if (GetParam().cut) {
        EXPECT_THAT(log.Lines()[0], HasSubstr("nested deeper than 64 levels"));
    }

    const Log::Capture written;
    EXPECT_TRUE(store.Save("PlayerInfo", 1));
    const std::vector<std::string>& lines = written.Lines();
    std::vector<std::string> drops;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(drops),
                 [](const std::string& line) { return line.find("dropped it") != std::string::npos; });
    ASSERT_EQ(drops.size(), GetParam().dropped.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < GetParam().dropped.size(); ++i) {
        EXPECT_THAT(drops[i], HasSubstr("record \"" + GetParam().dropped[i] + "\" in memory/save.json"));
        EXPECT_FALSE(store.HasKey(GetParam().dropped[i]));
    }
    for (const std::string& key : GetParam().kept) EXPECT_TRUE(store.HasKey(key)) << key;
    if (GetParam().dropped.empty() && !GetParam().cut)
        EXPECT_THAT(medium.aside, IsEmpty());
    else
        EXPECT_THAT(medium.aside, ElementsAre(Pair(kAside, bytes)));
    EXPECT_LE(medium.writes.at(0).size(), SaveStore::kMaxRecordsBytes + 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, OutsizeRecords,
    ::testing::Values(
        // Inside "records", a record of 62 arrays sits 64 deep: the most that is kept.
        Outsize{"DeepestKept", kTaxi + R"(, "Later": )" + Nested(62), {}, {"Taxi", "Later"}, false},
        Outsize{"OneLevelTooDeep", kTaxi + R"(, "Later": )" + Nested(63), {"Later"}, {"Taxi"}, true},
        // A megabyte of brackets: the recursive dump of its writer used to overflow the stack.
        Outsize{"AMillionLevels", kTaxi + R"(, "Later": )" + Nested(500000), {"Later"}, {"Taxi"}, true},
        // The game writes its own record anew: only the deep field is gone.
        Outsize{"DeepInsideAKnownRecord",
                R"("PlayerInfo": {"totalMoney": 5, "more": )" + Nested(100) + "}, " + kTaxi,
                {},
                {"Taxi", "PlayerInfo"},
                true},
        Outsize{"TooLargeAlone",
                kTaxi + R"(, "Later": ")" + std::string(SaveStore::kMaxRecordsBytes - 100, 'x') + R"(", "More": ")" +
                    std::string(1000, 'x') + "\"",
                {"Later"},
                {"Taxi", "More"},
                false},
        // Together too large: the larger goes, and what is left fits.
        Outsize{"TooLargeTogether",
                kTaxi + R"(, "Early": ")" + std::string(SaveStore::kMaxRecordsBytes / 2, 'x') + R"(", "Later": ")" +
                    std::string(SaveStore::kMaxRecordsBytes / 2 + 100, 'x') + "\"",
                {"Later"},
                {"Taxi", "Early"},
                false}),
    [](const ::testing::TestParamInfo<Outsize>& test) { return std::string(test.param.name); });
