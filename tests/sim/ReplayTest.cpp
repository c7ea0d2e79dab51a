/*
 * Records a short headless session, plays it back, and checks that the output matches and that
 * damaged recordings are refused with a telling error. A recording is text: a header, a "frames"
 * line, the frame lines, and a closing "end" line with the frame count and a hash. ReplayTest
 * records one session for a whole suite; the damage cases edit that text, write it to a file and
 * replay it. The helpers that edit the text differ in which part they touch and whether they redo
 * the closing line. The last group feeds the reader streams that never end and measures how much
 * it takes before giving up.
 */
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/core/DailyLane.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "sim/HeadlessRunner.hpp"
#include "sim/ReplayFormat.hpp"
#include "sim/ReplayReader.hpp"

namespace {
// Read in binary, since the hash and the edits below work on exact bytes and line ends must not be
// translated.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller replays the file.
    std::ofstream(path, std::ios::binary) << text;
}

// Sets nothing but the path, so the seed, the run count and the time limit have to come from the
// recording itself.
std::string Replay(const std::filesystem::path& path) {
    HeadlessRunner::Options options;
    options.replay = path;
    return HeadlessRunner(options).Run();
}

// A short session with everything a recording holds: the bot's steering, shop taps, the offer
// declined, runs ended at their limit.
class ReplayTest : public ::testing::Test {
protected:
    // GoogleTest calls this once per suite, not per test. The suites built on ReplayDamage inherit
    // it, so each of them records the session anew.
    static void SetUpTestSuite() {
        folder_ = new ScratchFolder;
        HeadlessRunner::Options options;
        options.seed = 21;
        options.seconds = 45.0;
        options.autopilot = true;
        options.runs = 2;
        options.shop = true;
        options.record = folder_->Path() / "session.rec";
        // The run has to finish before the next line reads the recording it writes.
        lines_ = new std::string(HeadlessRunner(options).Run());
        text_ = new std::string(Read(options.record));
    }
    static void TearDownTestSuite() {
        delete text_;
        delete lines_;
        delete folder_;
    }

    // Each call writes over the same file, so a test can hold just one damaged recording at a
    // time. The good session.rec stays untouched.
    std::filesystem::path Damaged(const std::string& text) const {
        const std::filesystem::path path = folder_->Path() / "damaged.rec";
        Write(path, text);
        return path;
    }

    static inline ScratchFolder* folder_ = nullptr;
    // What the recorded session printed; a faithful replay must print the same.
    static inline std::string* lines_ = nullptr;
    static inline std::string* text_ = nullptr;
};

// The same text with the first occurrence of `from` in the header replaced.
std::string Replaced0(std::string text, const std::string& from, const std::string& to) {
    // A missing `from` gives npos, which is not below the header's end, so the text comes back
    // unchanged, as it does when the first match lies among the frames. The hash starts at the
    // frames line, so an edit here needs no new closing line.
    const std::size_t at = text.find(from);
    if (at < text.find("frames\n")) text.replace(at, from.size(), to);
    return text;
}

// The same text with the first occurrence of `from` (after the header) replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search starts at the "frames" line itself, so `from` may include that line. Without a
    // match the text comes back unchanged.
    const std::size_t at = text.find(from, text.find("frames\n"));
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The closing line redone (the count changed by `frames`), so that a damage the count and the
// hash would catch reaches the checks behind them.
std::string Rehashed(const std::string& text, long long frames = 0) {
    // The hash covers the text from the "frames" line up to, but not including, the closing line.
    const std::size_t body = text.find("frames\n");
    const std::size_t end = text.rfind("end ");
    const std::uint64_t hash =
        ReplayFormat::Hash(ReplayFormat::kHashStart, std::string_view(text).substr(body, end - body));
    std::istringstream last(text.substr(end));
    std::string word;
    long long count = 0;
    // The old count is read back and only shifted by `frames`; the old hash after it is dropped.
    // With a count of 2700 and `frames` of -39 the new line says 2661.
    last >> word >> count;
    // Long enough for the longest line: 4 characters of "end ", up to 20 for the count, a space,
    // 16 hex digits, the newline and the final zero make 43.
    char line[64];
    std::snprintf(line, sizeof line, "end %lld %016llx\n", count + frames, static_cast<unsigned long long>(hash));
    return text.substr(0, end) + line;
}
}  // namespace

TEST_F(ReplayTest, PlaysTheSessionBackLineForLine) {
    EXPECT_NE(text_->find("\nclick "), std::string::npos);  // the shop and the offer were tapped
    EXPECT_NE(text_->find("\nstop\n"), std::string::npos);
    EXPECT_EQ(Replay(folder_->Path() / "session.rec"), *lines_);
}

namespace {
// The same recording as version 1 wrote it: its one delta in the header, no stage line.
std::string AsVersion1(std::string text) {
    // A lambda because ASSERT_NE returns without a value, which a function returning a string
    // cannot do. A failed assert leaves only the lambda: the test is marked failed and the
    // remaining replacements still run.
    auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("starlane-replay 3\n", "starlane-replay 1\n");
    // The delta is 1/60 s written as a hexadecimal float, which keeps its exact bits. It takes the
    // place of the two lines dropped from the header.
    replace("stage -\nlane -\n", "delta 0x1.111112p-6\n");
    // The pattern begins with the "frames" line, so it matches the delta among the frames and not
    // the one just put in the header.
    replace("frames\ndelta 0x1.111112p-6\n", "frames\n");
    // Removing a delta line changes the hash but not the number of frames, so the count stays.
    return Rehashed(text);
}
}  // namespace

// The same frames at the same delta must give the same output, whichever version of the format
// carries them.
TEST_F(ReplayTest, AVersion1RecordingStillPlays) { EXPECT_EQ(Replay(Damaged(AsVersion1(*text_))), *lines_); }

// Covers what the shared session does not: steering held at one point instead of the bot's, with
// neither a run count nor the shop asked for.
TEST_F(ReplayTest, ASingleRunIsReplayedToo) {
    HeadlessRunner::Options options;
    options.seed = 4;
    options.seconds = 20.0;
    options.steer = glm::vec2(0.3f, 0.4f);
    options.record = folder_->Path() / "single.rec";
    const std::string line = HeadlessRunner(options).Run();
    EXPECT_EQ(Replay(options.record), line);
}

// The lane of a day is flown from the day's seed on a fresh stock ship, whatever seed the call
// names, and its recording says which day it was, so it replays anywhere as that day's lane.
TEST_F(ReplayTest, ADailyRunRecordsItsLaneAndReplays) {
    HeadlessRunner::Options options;
    options.seed = 99;
    options.seconds = 30.0;
    options.autopilot = true;
    options.daily = "2027-01-04";
    options.record = folder_->Path() / "daily.rec";
    const std::string line = HeadlessRunner(options).Run();
    // The printed seed must be the one derived from the day, not the 99 asked for above.
    EXPECT_NE(line.find("\"seed\":" + std::to_string(DailyLane::Seed(*DailyLane::ParseDay("2027-01-04")))),
              std::string::npos)
        << line;
    options.seed = 5;
    // Cleared so that the second run does not write over daily.rec, which is loaded and replayed
    // below.
    options.record.clear();
    EXPECT_EQ(HeadlessRunner(options).Run(), line);
    const ReplayFormat::Recording recording = ReplayReader::Load(folder_->Path() / "daily.rec");
    EXPECT_EQ(recording.header.lane, "2027-01-04");
    EXPECT_EQ(Replay(folder_->Path() / "daily.rec"), line);
}

// One way to spoil a good recording: `apply` gets the session's text and returns the spoiled one.
// The name becomes part of the test's name, so it holds letters and digits only.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
    const char* message;  // part of the error
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one ReplayTest already has.
class ReplayDamage : public ReplayTest, public ::testing::WithParamInterface<Damage> {};

// Passes only if the replay throws ReplayFormat::Error with the expected words in it. Another
// exception type is not caught here and fails the test.
TEST_P(ReplayDamage, IsRefusedWithAClearError) {
    const std::filesystem::path path = Damaged(GetParam().apply(*text_));
    try {
        Replay(path);
        FAIL() << "played a damaged recording";
    } catch (const ReplayFormat::Error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Cases wrapped in Rehashed need a matching hash to reach the check they aim at. The others aim at
// the closing line's own checks, change only the header, or are refused while the lines are still
// being read. AFrameMore redoes the hash but keeps the old count, so the count alone gives it
// away.
INSTANTIATE_TEST_SUITE_P(
    Files, ReplayDamage,
    ::testing::Values(
        Damage{"Empty", [](const std::string&) { return std::string(); }, "truncated"},
        Damage{"CutMidLine", [](const std::string& rec) { return rec.substr(0, rec.size() / 2 + 3); }, "truncated"},
        Damage{"CutAtALineEnd", [](const std::string& rec) { return rec.substr(0, rec.rfind("end ")); }, "truncated"},
        Damage{"ANumberChanged", [](const std::string& rec) { return Replaced(rec, "H 540", "H 541"); }, "damaged"},
        Damage{"AFrameMore", [](const std::string& rec) { return Rehashed(Replaced(rec, "\nH ", "\nH 1 1\nH ")); },
               "frames, the file holds"},
        Damage{"NotOurs", [](const std::string& rec) { return "P1\n" + rec; }, "not a Starlane recording"},
        Damage{"LaterVersion", [](const std::string& rec) { return "starlane-replay 9" + rec.substr(rec.find('\n')); },
               "version 9"},
        Damage{"BadFlags", [](const std::string& rec) { return Rehashed(Replaced(rec, "\nH ", "\nHX ")); },
               "frame flags"},
        Damage{"BadNumber", [](const std::string& rec) { return Rehashed(Replaced(rec, "\nH 540", "\nH 5x0")); },
               "not a number"},
        Damage{"ALongLine",
               [](const std::string& rec) {
                   return Replaced(rec, "frames\n",
                                   "frames\nH " + std::string(ReplayReader::kLongestLine, '5') + " 1\n");
               },
               "line 9: a line longer than 4096 bytes"},
        Damage{"EndlessRepeats",
               [](const std::string& rec) {
                   // Counts that add up past what a frame counter holds; each alone is a number.
                   return Replaced(rec, "\n* ", "\n* 18446744073709551615\n* 18446744073709551615\n* ");
               },
               "would not reach its end"},
        Damage{"UnknownStage", [](const std::string& rec) { return Replaced0(rec, "stage -", "stage Moon"); },
               "'Moon' is not a stage"},
        Damage{"NotADay", [](const std::string& rec) { return Replaced0(rec, "lane -", "lane 2027-02-30"); },
               "'2027-02-30' is not a day"},
        // The seed recorded is this session's, not the day's: a lane claimed with another seed.
        Damage{"NotTheDaysSeed", [](const std::string& rec) { return Replaced0(rec, "lane -", "lane 2027-01-04"); },
               "is not the lane of 2027-01-04"},
        Damage{"OpenInVersion1",
               [](const std::string& rec) { return Replaced0(AsVersion1(rec), "runs 2", "runs open"); },
               "'open' is not a whole number"},
        Damage{
            "AFrameBeforeAnyDelta",
            [](const std::string& rec) { return Rehashed(Replaced(rec, "frames\ndelta 0x1.111112p-6\n", "frames\n")); },
            "a frame before any delta line"},
        Damage{"ARepeatAfterADelta",
               [](const std::string& rec) { return Rehashed(Replaced(rec, "\n* ", "\ndelta 0x1p-6\n* ")); },
               "a repeat takes the delta of the frame before it"},
        Damage{"NegativeDelta",
               [](const std::string& rec) { return Rehashed(Replaced(rec, "delta 0x1.111112p-6", "delta -0x1p-6")); },
               "a negative frame delta"},
        Damage{"ClickOnNothing",
               [](const std::string& rec) { return Rehashed(Replaced(rec, "\nclick ", "\nclick 999.")); }, "no button"},
        Damage{"FramesCut",
               [](const std::string& rec) {
                   // The last repeat cut short, the file still whole: the session outlasts it.
                   const std::size_t at = rec.rfind("\n* ") + 3;
                   const std::size_t eol = rec.find('\n', at);
                   // The count must drop by as much as the cut removes. If the last line is "* 40"
                   // it becomes "* 1", and Rehashed gets 1 - 40 = -39, so the file agrees with
                   // itself and only the session's length can refuse it.
                   const long long repeats = std::stoll(rec.substr(at, eol - at));
                   return Rehashed(rec.substr(0, at) + "1" + rec.substr(eol), 1 - repeats);
               },
               "ends before the session does"}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

// A replay always reaches its end: frames too short to move the game on are few, and the frames
// fit in the header's time at the shortest frame; refused at the line that passes the bound.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ReplayDamage,
    ::testing::Values(Damage{"ZeroDeltaForEver",
                             [](const std::string& rec) {
                                 // The "- 1 1" frame is needed because a repeat may not follow a
                                 // delta line directly; without it the case would meet that error
                                 // instead.
                                 return Replaced(rec, "\n* ", "\ndelta 0\n- 1 1\n* 18446744073709551614\n* ");
                             },
                             "frames shorter than 0.0001 s: the replay would not reach its end"},
                      Damage{"TinyDeltaForEver",
                             [](const std::string& rec) {
                                 // Above zero, yet still under the 0.0001 s limit, so a check for
                                 // zero alone would let it through.
                                 return Replaced(rec, "\n* ", "\ndelta 1e-30\n- 1 1\n* 18446744073709551614\n* ");
                             },
                             "frames shorter than 0.0001 s"},
                      Damage{"ManyZeroFrames",
                             [](const std::string& rec) {
                                 std::string frames;
                                 // Each round is one frame and 60000 repeats, 60001 in all. One
                                 // round stays under the limit of 100000 and two make 120002, so
                                 // the short frames have to be added up across lines.
                                 for (int i = 0; i < 2; ++i) frames += "- 1 1\n* 60000\n";
                                 return Replaced(rec, "\n* ", "\ndelta 0\n" + frames + "* ");
                             },
                             "more than 100000 frames shorter"},
                      Damage{"FairFramesPastTheHeadersTime",
                             [](const std::string& rec) { return Replaced(rec, "\n* ", "\n* 9000000000000\n* "); },
                             "more frames than the header's time holds"},
                      Damage{"NoTimeLimitStillBounded",
                             [](const std::string& rec) {
                                 // Zero seconds in the header must not lift the bound. At 1/60 s a
                                 // frame, the inserted repeats alone would last 150 billion
                                 // seconds.
                                 return Replaced(Replaced0(rec, "\nseconds 45\n", "\nseconds 0\n"), "\n* ",
                                                 "\n* 9000000000000\n* ");
                             },
                             "more frames than the header's time holds"}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

// A folder named as the recording is refused with the game's own words, before any read.
TEST_F(ReplayTest, AFolderIsRefusedAsNoRecording) {
    try {
        Replay(folder_->Path());
        FAIL();
    } catch (const ReplayFormat::Error& error) {
        EXPECT_NE(std::string(error.what()).find("a folder, not a recording"), std::string::npos) << error.what();
    }
}

TEST_F(ReplayTest, AMissingFileIsNamed) {
    try {
        Replay(folder_->Path() / "nothing.rec");
        FAIL();
    } catch (const ReplayFormat::Error& error) {
        // The file's name and the reason are matched as one piece, so the message has to say which
        // file it was.
        EXPECT_NE(std::string(error.what()).find("nothing.rec: cannot be opened"), std::string::npos) << error.what();
    }
}

namespace {
// Hands out `start`, then `repeated` again and again: a pipe that never ends. Counts what it gave.
class EndlessBuffer : public std::streambuf {
public:
    // Repeats whole copies until there are at least 4096 bytes: the 12 bytes "- 1 2\nH 3 4\n" go
    // in 342 times, 4104 bytes. `repeated` must not be empty, or the loop would never end.
    EndlessBuffer(std::string start, const std::string& repeated) : chunk_(std::move(start)) {
        while (pattern_.size() < 4096) pattern_ += repeated;
    }
    // Counts whole chunks as they are handed over, so it can run ahead of what the reader has
    // looked at.
    std::uint64_t Given() const { return given_; }

private:
    // Called by the stream when its current chunk is used up. The first call hands out the start,
    // if there is one, and later calls the pattern; end of file is never returned.
    int_type underflow() override {
        if (startGiven_ || chunk_.empty()) chunk_ = pattern_;
        startGiven_ = true;
        given_ += chunk_.size();
        // The stream reads straight from chunk_, so chunk_ may change only here, once the previous
        // chunk is spent.
        setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
        // to_int_type keeps a byte of any value distinct from end of file.
        return traits_type::to_int_type(chunk_[0]);
    }

    std::string chunk_;
    std::string pattern_;
    bool startGiven_ = false;
    std::uint64_t given_ = 0;
};

struct Endless {
    const char* name;
    std::string start;
    std::string repeated;
    // Handed to the reader as its size limit, so a case can set a small one and stay quick.
    std::uint64_t largestFile;
    std::uint64_t readAtMost;  // bytes taken from the stream before the refusal
    const char* message;
};

// Keeps the zero byte and the long header out of the test output.
void PrintTo(const Endless& c, std::ostream* out) { *out << c.name; }

class EndlessReplay : public ::testing::TestWithParam<Endless> {};

const std::string kHeader =
    "starlane-replay 1\nseed 1\nruns 0\nseconds 60\ndelta 0x1.111112p-6\nscreen 1080 1920\nframes\n";
}  // namespace

// Refused once the bound is read, not after the end that never comes.
TEST_P(EndlessReplay, IsRefusedAtItsBound) {
    EndlessBuffer buffer(GetParam().start, GetParam().repeated);
    std::istream in(&buffer);
    try {
        ReplayReader::Read(in, "pipe", GetParam().largestFile);
        FAIL() << "read a stream without end";
    } catch (const ReplayFormat::Error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
    // The right error is not enough; it must also come early. A line of zeros passes 4096 bytes in
    // the second chunk of 4096, so 8192 bytes are enough to refuse it, and the case allows 12288.
    EXPECT_LE(buffer.Given(), GetParam().readAtMost);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, EndlessReplay,
    ::testing::Values(Endless{"Zeros", "", std::string(1, '\0'), ReplayReader::kLargestFile,
                              3 * ReplayReader::kLongestLine, "replay pipe line 1: a line longer than 4096 bytes"},
                      Endless{"ALineWithoutEnd", kHeader, "5", ReplayReader::kLargestFile,
                              kHeader.size() + 3 * ReplayReader::kLongestLine, "line 8: a line longer than 4096 bytes"},
                      Endless{"FramesWithoutEnd", kHeader + "H 1 2\n", "- 1 2\nH 3 4\n", 1 << 20,
                              (1 << 20) + 3 * ReplayReader::kLongestLine, "the file goes on past 1 MiB"}),
    [](const ::testing::TestParamInfo<Endless>& param) { return std::string(param.param.name); });
