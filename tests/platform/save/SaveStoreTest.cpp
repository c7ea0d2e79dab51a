/*
 * Tests a save store against real files: records must come back equal from a newly opened store,
 * and trouble on disk must be logged without costing the player a save. The shared fixture gives
 * each test a temporary root and a log capture; tests write or break save.json by hand, act
 * through one store, then usually open another on the same folder, because only that shows what
 * reached the disk. Parameterised suites run one body over kinds of damage, causes of failed
 * writes and kinds of links. Log lines are counted as strictly as files, so an extra message fails
 * a test as well.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/device/SettableClock.hpp"
#include "platform/save/DiskFile.hpp"
#include "platform/save/SaveStore.hpp"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
// A record shaped like the game's: numbers, a flag and a date.
struct PilotRecord {
    int cash = 0;
    bool tutorialWas = false;
    DateTime lastReward;
    bool operator==(const PilotRecord&) const = default;
};

void to_json(nlohmann::json& json, const PilotRecord& record) {
    json = {{"cash", record.cash}, {"tutorialWas", record.tutorialWas}, {"lastReward", record.lastReward}};
}

// Both a missing key and a value of the wrong type throw here, since at() and get_to() do not fall
// back to defaults. The wrong-shape test relies on that: "lots" for cash must not quietly become
// 0.
void from_json(const nlohmann::json& json, PilotRecord& record) {
    json.at("cash").get_to(record.cash);
    json.at("tutorialWas").get_to(record.tutorialWas);
    json.at("lastReward").get_to(record.lastReward);
}

// The same moment is written out as "2026-12-23T06:30:12" in the hand-made JSON below and as
// 20261223-063012 in the names of files moved aside, so a change here has to be made there too.
const PilotRecord kPilot{1250, true, DateTime(2026, 12, 23, 6, 30, 12)};
const PilotRecord kRichPilot{99000, true, DateTime(2027, 1, 1)};

// The stream is a temporary, so it is flushed and closed at the end of the statement and the bytes
// can be read back by the very next line.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces make a default iterator, which marks the end of the stream. A file that
    // cannot be opened gives an empty string instead of an error, so compare the result with known
    // bytes.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, while ElementsAre compares position by position.
    std::sort(names.begin(), names.end());
    return names;
}

template <class Case>
std::string NameOfCase(const ::testing::TestParamInfo<Case>& test) {
    // The name becomes the suffix of the test's name, so within one suite the names must be unique
    // and made of letters, digits or underscores.
    return test.param.name;
}

// A fresh, empty folder per test; the store's folder lies two levels below it and does not
// exist yet.
class SaveStoreTest : public ::testing::Test {
protected:
    SaveStoreTest() {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer and not a
        // literal.
        std::string pattern = ::testing::TempDir() + "starlane-save-XXXXXX";
        root = mkdtemp(pattern.data());
        folder = root / "data" / "starlane";
    }
    ~SaveStoreTest() override {
        // Errors are swallowed because a destructor must not throw, and the folder may not exist
        // at all if nothing was saved.
        std::error_code ignored;
        // A test that stops early can leave the folder read-only, and then its entries could not
        // be removed. Ownership rights come back first for that reason.
        fs::permissions(folder, fs::perms::owner_all, ignored);
        fs::remove_all(root, ignored);
    }

    fs::path SaveFile() const { return folder / "save.json"; }
    void WriteSave(const std::string& bytes) {
        fs::create_directories(folder);
        WriteBytes(SaveFile(), bytes);
    }

    fs::path root;
    fs::path folder;
    // Starts capturing before the test body runs, so messages logged while a store is being opened
    // are counted too.
    Log::Capture log;
};
}  // namespace

TEST_F(SaveStoreTest, RecordsSurviveIntoTheNextStore) {
    {
        // The inner scope ends this store before the next one opens, so what the second store
        // knows can only have come from the file.
        SaveStore store(folder);
        EXPECT_TRUE(store.Save("PlayerInfo", kPilot));
        // The nested braces build an object with one key whose value is an array of arrays,
        // [[true,false],[true]], which checks that rows of unequal length survive.
        EXPECT_TRUE(store.Save("Taxi", nlohmann::json{{"upgrade", {{true, false}, {true}}}}));
        EXPECT_TRUE(store.Save("GameUpgrades", nlohmann::json::array()));
        EXPECT_TRUE(store.Delete({"GameUpgrades"}));
        EXPECT_TRUE(store.Save("PlayerInfo", kRichPilot));  // the last value wins
    }
    SaveStore next(folder);
    EXPECT_EQ(next.Load<PilotRecord>("PlayerInfo"), kRichPilot);
    EXPECT_EQ(next.Load<nlohmann::json>("Taxi"), (nlohmann::json{{"upgrade", {{true, false}, {true}}}}));
    EXPECT_FALSE(next.HasKey("GameUpgrades"));
    // A deleted key gives an empty optional, not the empty array that was saved under it before.
    EXPECT_FALSE(next.Load<nlohmann::json>("GameUpgrades"));
    EXPECT_TRUE(log.Lines().empty());

    const nlohmann::json onDisk = nlohmann::json::parse(ReadBytes(SaveFile()));
    EXPECT_EQ(onDisk["version"], SaveStore::kFormatVersion);
    // Pins the text form of a date on disk. The record was given only a year, month and day, so
    // the time is written as midnight.
    EXPECT_EQ(onDisk["records"]["PlayerInfo"]["lastReward"], "2027-01-01T00:00:00");
}

TEST_F(SaveStoreTest, NoFileIsAnEmptyStoreAndTheFirstWriteMakesTheFolder) {
    SaveStore store(folder);
    EXPECT_FALSE(store.HasKey("PlayerInfo"));
    EXPECT_FALSE(fs::exists(root / "data"));  // reading makes nothing
    EXPECT_TRUE(store.Save("PlayerInfo", kPilot));
    EXPECT_THAT(Names(folder), ElementsAre("save.json"));
    EXPECT_TRUE(log.Lines().empty());
}

// Damage inside one record stays with that record: the file is valid as a whole, so it is not
// moved aside. PlayerInfo fails on the type of cash, GameUpgrades on a date that cannot be parsed,
// and each failed load logs one line naming its key.
TEST_F(SaveStoreTest, ARecordOfTheWrongShapeLoadsAsMissingAndTheOthersLoad) {
    WriteSave(R"({"version": 1, "records": {
        "PlayerInfo": {"cash": "lots", "tutorialWas": true, "lastReward": "2026-12-23T06:30:12"},
        "GameUpgrades": {"cash": 5, "tutorialWas": true, "lastReward": "last tuesday"},
        "Taxi": {"cash": 1250, "tutorialWas": true, "lastReward": "2026-12-23T06:30:12"}}})");
    SaveStore store(folder);
    EXPECT_FALSE(store.Load<PilotRecord>("PlayerInfo"));
    EXPECT_FALSE(store.Load<PilotRecord>("GameUpgrades"));
    EXPECT_EQ(store.Load<PilotRecord>("Taxi"), kPilot);
    // An ASSERT, not an EXPECT, because the lines below index into the list and must not run if it
    // is shorter.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[0], HasSubstr("\"PlayerInfo\""));
    EXPECT_THAT(log.Lines()[1], HasSubstr("\"GameUpgrades\""));
    EXPECT_TRUE(store.HasKey("PlayerInfo"));  // kept as it is until the game saves over it
}

namespace {
struct Damage {
    const char* name;
    // A std::string and not a C string, because one case contains a zero byte and others are built
    // at run time.
    std::string bytes;
    // Text that the single log line has to contain.
    const char* reason;
};
constexpr char kGarbage[] = "\x7f\x45LF\0\x01\xff\xfe garbage \x80";
// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as Damage. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
}  // namespace

class DamagedSave : public SaveStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, IsLoggedMovedAsideWholeAndTheStoreStartsEmpty) {
    WriteSave(GetParam().bytes);
    // A fixed clock makes the time stamp in the moved file's name predictable.
    const SettableClock clock(DateTime(2026, 12, 23, 6, 30, 12));
    SaveStore store(folder, clock);
    EXPECT_FALSE(store.HasKey("Taxi"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr(SaveFile().string()));
    EXPECT_THAT(log.Lines()[0], HasSubstr(GetParam().reason));
    // Exactly one name is left: the damaged file was renamed, not copied, and no new save.json
    // appears until something is saved.
    EXPECT_THAT(Names(folder), ElementsAre("save.json.damaged-20261223-063012"));
    EXPECT_EQ(ReadBytes(folder / "save.json.damaged-20261223-063012"), GetParam().bytes);

    EXPECT_TRUE(store.Save("Taxi", kPilot));
    EXPECT_EQ(SaveStore(folder).Load<PilotRecord>("Taxi"), kPilot);
    // Saving again must leave the copy alone, as it may be all that remains of the player's
    // progress.
    EXPECT_EQ(ReadBytes(folder / "save.json.damaged-20261223-063012"), GetParam().bytes);
}

// The reasons tell apart inputs that look alike. 50000 opening and 50000 closing brackets are
// valid JSON, but an array, so the message is "not a JSON object"; 100000 opening brackets alone
// do not parse. Oversized is 16 * 1048576 + 1 = 16777217 spaces, one byte over the limit named in
// its message. GarbageBytes passes an explicit length, less the closing zero, because the zero
// inside the array would otherwise end the string early.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSave,
    ::testing::Values(Damage{"Empty", "", "empty"},
                      Damage{"TruncatedJson", R"({"version": 1, "records": {"Taxi": {"cash": 12)", "not valid JSON"},
                      Damage{"GarbageBytes", std::string(kGarbage, sizeof kGarbage - 1), "not valid JSON"},
                      Damage{"JsonArray", R"([{"version": 1, "records": {"Taxi": {}}}])", "not a JSON object"},
                      Damage{"NoVersion", R"({"records": {"Taxi": {}}})", "no format version"},
                      Damage{"OtherVersion", R"({"version": 2, "records": {"Taxi": {}}})", "format version 2"},
                      Damage{"RecordsOfWrongType", R"({"version": 1, "records": [{"Taxi": {}}]})",
                             "records are not an object"},
                      // One flipped byte in a bank: a number too large for a double.
                      // 100 KB of nested arrays: a recursive parser or writer runs out of stack.
                      Damage{"DeepNesting", std::string(50000, '[') + std::string(50000, ']'), "not a JSON object"},
                      Damage{"DeepNestingUnclosed", std::string(100000, '['), "not valid JSON"},
                      Damage{"Oversized", std::string((16u << 20) + 1, ' '), "larger than 16777216 bytes"}),
    NameOfCase<Damage>);

TEST_F(SaveStoreTest, MovingAsideNeverOverwritesAnEarlierCopy) {
    const SettableClock clock(DateTime(2026, 12, 23, 6, 30, 12));
    WriteSave("first damage");
    // Opening the store is enough to move the file aside; the temporary object is gone at the
    // semicolon. With the clock standing still both copies want the same name, so the second one
    // gets the suffix -2.
    SaveStore{folder, clock};
    WriteSave("second damage");
    SaveStore{folder, clock};
    EXPECT_THAT(Names(folder), ElementsAre("save.json.damaged-20261223-063012", "save.json.damaged-20261223-063012-2"));
    EXPECT_EQ(ReadBytes(folder / "save.json.damaged-20261223-063012"), "first damage");
    EXPECT_EQ(ReadBytes(folder / "save.json.damaged-20261223-063012-2"), "second damage");
}

TEST_F(SaveStoreTest, ALeftoverTemporaryFileLeavesThePreviousSaveWhole) {
    SaveStore(folder).Save("PlayerInfo", kPilot);
    // Imitates a writer that stopped halfway: the temporary file holds cut-off JSON while
    // save.json is still the complete earlier version. The half-written file must be ignored
    // without a log line, and be gone after the next successful save.
    WriteBytes(DiskFile::TemporaryFor(SaveFile()), R"({"version": 1, "records": {"PlayerInfo": {"ca)");
    SaveStore store(folder);
    EXPECT_EQ(store.Load<PilotRecord>("PlayerInfo"), kPilot);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(store.Save("PlayerInfo", kRichPilot));
    EXPECT_THAT(Names(folder), ElementsAre("save.json"));
    EXPECT_EQ(SaveStore(folder).Load<PilotRecord>("PlayerInfo"), kRichPilot);
}

TEST_F(SaveStoreTest, AWriterKilledAtAnyMomentLeavesOneWholeSave) {
    const nlohmann::json before = {{"cash", 1}};
    // The padding makes the write long enough for a kill to land inside it, yet stays at half the
    // size limit for records.
    const nlohmann::json after = {{"cash", 2}, {"padding", std::string(SaveStore::kMaxRecordsBytes / 2, 'x')}};
    SaveStore(folder).Save("PlayerInfo", before);
    // A writer in a child process, stopped by SIGKILL after `stopAfter` (never, when null); it
    // returns how long the child lived.
    const auto runWriter = [&](std::optional<std::chrono::microseconds> stopAfter) {
        const auto start = std::chrono::steady_clock::now();
        const pid_t writer = fork();
        // An EXPECT, because the ASSERT macros return without a value and this lambda returns a
        // duration.
        EXPECT_GE(writer, 0) << "cannot fork";
        if (writer == 0) {
            SaveStore(folder).Save("PlayerInfo", after);
            // _exit skips destructors and exit handlers. A normal return would let the child run
            // on through the test and delete the folder its parent is still using.
            _exit(0);
        }
        if (writer > 0 && stopAfter) {
            std::this_thread::sleep_for(*stopAfter);
            kill(writer, SIGKILL);
        }
        // Waiting makes sure that the child can no longer write when the parent opens the store.
        // Until this call the process id stays reserved, so the kill above cannot hit another
        // process even if the child has already finished.
        if (writer > 0) waitpid(writer, nullptr, 0);
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    };
    // Stop points spread over one whole write on this machine, so that some fall inside it.
    const std::chrono::microseconds whole = runWriter(std::nullopt);
    for (int step = 0; step <= 16; ++step) {
        SaveStore(folder).Save("PlayerInfo", before);
        // Multiplies before dividing, as step / 16 alone would be 0 for all but the last step.
        // With a whole write of 8000 microseconds, step 4 kills after 2000; step 0 kills at once.
        runWriter(whole * step / 16);
        SaveStore store(folder);
        const std::optional<nlohmann::json> loaded = store.Load<nlohmann::json>("PlayerInfo");
        ASSERT_TRUE(loaded) << "killed at " << step << "/16";
        EXPECT_TRUE(*loaded == before || *loaded == after) << "killed at " << step << "/16";
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }
}

namespace {
struct Blocker {
    const char* name;
    // Applied after the store is open, so that the save fails and not the first read; lift undoes
    // it so that the same store can try again.
    void (*block)(const fs::path& folder);
    void (*lift)(const fs::path& folder);
    const char* reason;    // the errno text
    bool heldBackForRoot;  // permissions do not stop root
};

const Blocker kBlockers[] = {
    {"ReadOnlyFolder",
     [](const fs::path& folder) {
         // Nothing has been saved yet, so the folder has to be made before its write permission
         // can be taken away. Read and search rights stay, which still allows looking up names in
         // it.
         fs::create_directories(folder);
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_all); }, "Permission denied", true},
    {"ParentIsARegularFile", [](const fs::path& folder) { WriteBytes(folder.parent_path(), "not a folder"); },
     [](const fs::path& folder) { fs::remove(folder.parent_path()); }, "Not a directory", false},
    {"FileIsAFolder", [](const fs::path& folder) { fs::create_directories(folder / "save.json" / "inside"); },
     [](const fs::path& folder) { fs::remove_all(folder / "save.json"); }, "a folder, not a file", false},
};
void PrintTo(const Blocker& blocker, std::ostream* out) { *out << blocker.name; }
}  // namespace

class FailedWrite : public SaveStoreTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(FailedWrite, IsLoggedKeepsTheRecordsInMemoryAndTheNextWriteTriesAgain) {
    const Blocker& blocker = GetParam();
    if (blocker.heldBackForRoot && geteuid() == 0) GTEST_SKIP() << "root writes through permissions";
    SaveStore store(folder);
    blocker.block(folder);

    EXPECT_FALSE(store.Save("PlayerInfo", kPilot));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], HasSubstr(store.Name()));
    EXPECT_THAT(log.Lines()[0], HasSubstr(blocker.reason));
    // The failed save still counts in memory, so the game can go on with the new value.
    EXPECT_EQ(store.Load<PilotRecord>("PlayerInfo"), kPilot);
    EXPECT_FALSE(fs::exists(DiskFile::TemporaryFor(store.Name())));

    blocker.lift(folder);
    // Only Taxi is saved here, yet PlayerInfo must reach the disk as well: each write carries all
    // records, including those whose own write failed.
    EXPECT_TRUE(store.Save("Taxi", kRichPilot));
    SaveStore next(folder);
    EXPECT_EQ(next.Load<PilotRecord>("PlayerInfo"), kPilot);
    EXPECT_EQ(next.Load<PilotRecord>("Taxi"), kRichPilot);
    EXPECT_THAT(Names(folder), ElementsAre("save.json"));
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedWrite, ::testing::ValuesIn(kBlockers), NameOfCase<Blocker>);

TEST_F(SaveStoreTest, ASaveWithoutReadPermissionIsNoDamageAndNothingIsWrittenOverIt) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads through permissions";
    SaveStore(folder).Save("PlayerInfo", kPilot);
    const std::string before = ReadBytes(SaveFile());
    // Only the file is closed off; its folder stays writable, so the system would still allow a
    // rename or replacement. That the file stays put is therefore the store's own doing.
    fs::permissions(SaveFile(), fs::perms::none);
    {
        SaveStore store(folder);
        EXPECT_FALSE(store.HasKey("PlayerInfo"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0], HasSubstr(SaveFile().string() + " may not be read"));
        EXPECT_THAT(log.Lines()[0], HasSubstr("Permission denied"));
        EXPECT_FALSE(store.Save("PlayerInfo", kRichPilot));
        // The refused save adds no second line; the one from opening the store has already told.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // Rights must return before the comparison, or ReadBytes would give an empty string.
    fs::permissions(SaveFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(Names(folder), ElementsAre("save.json"));
    EXPECT_EQ(ReadBytes(SaveFile()), before);
}

namespace {
struct Link {
    const char* name;
    // Makes `link` lead to `target`.
    void (*make)(const fs::path& link, const fs::path& target);
};
void PrintTo(const Link& link, std::ostream* out) { *out << link.name; }
}  // namespace

class LinkedSave : public SaveStoreTest, public ::testing::WithParamInterface<Link> {
protected:
    LinkedSave() {
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        // The target does not exist yet, so the link dangles until the test body writes the first
        // save.
        GetParam().make(SaveFile(), elsewhere / "save.json");
    }
    // Initialised after the base constructor has set root and before this class's constructor body
    // uses it.
    const fs::path elsewhere = root / "synced";
};

// A player who keeps the save elsewhere (a synced folder, say) and links save.json to it: the
// link stays a link, and the file it leads to is read, replaced and set aside in its own folder.
TEST_P(LinkedSave, IsReadAndWrittenThroughTheLinkWhichStays) {
    SaveStore(elsewhere).Save("PlayerInfo", kPilot);
    {
        SaveStore store(folder);
        EXPECT_EQ(store.Load<PilotRecord>("PlayerInfo"), kPilot);
        EXPECT_TRUE(store.Save("PlayerInfo", kRichPilot));
    }
    EXPECT_TRUE(fs::is_symlink(SaveFile()));
    EXPECT_EQ(SaveStore(elsewhere).Load<PilotRecord>("PlayerInfo"), kRichPilot);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    WriteBytes(elsewhere / "save.json", "damaged");
    const SettableClock clock(DateTime(2026, 12, 23, 6, 30, 12));
    SaveStore store(folder, clock);
    EXPECT_THAT(log.Lines().back(), HasSubstr("synced/save.json.damaged-20261223-063012"));
    // The damaged target has just been moved away, so the link leads to nothing; saving has to
    // create the target again and not replace the link by a file.
    EXPECT_TRUE(store.Save("PlayerInfo", kPilot));
    EXPECT_TRUE(fs::is_symlink(SaveFile()));
    EXPECT_EQ(SaveStore(elsewhere).Load<PilotRecord>("PlayerInfo"), kPilot);
    EXPECT_EQ(ReadBytes(elsewhere / "save.json.damaged-20261223-063012"), "damaged");
    EXPECT_THAT(Names(elsewhere), ElementsAre("save.json", "save.json.damaged-20261223-063012"));
    EXPECT_THAT(Names(folder), ElementsAre("save.json"));  // no temporary file left beside the link either
}

// A relative link is resolved from the folder that holds it: from data/starlane, two levels up is
// the root, and synced lies there.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LinkedSave,
    ::testing::Values(Link{"Relative", [](const fs::path& link,
                                          const fs::path&) { fs::create_symlink("../../synced/save.json", link); }},
                      Link{"Absolute",
                           [](const fs::path& link, const fs::path& target) { fs::create_symlink(target, link); }},
                      Link{"ToALink",
                           [](const fs::path& link, const fs::path& target) {
                               // Three parents up from data/starlane/save.json is the test's root,
                               // so the middle link lies outside both folders whose contents the
                               // test lists.
                               const fs::path hop = link.parent_path().parent_path().parent_path() / "hop.json";
                               fs::create_symlink(target, hop);
                               fs::create_symlink(hop, link);
                           }}),
    NameOfCase<Link>);
