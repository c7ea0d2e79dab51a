/*
 * Turns the text of a recording into a ReplayFormat::Recording, or throws ReplayFormat::Error at
 * the first thing that does not fit. Load looks at the path and opens the stream; Read takes the
 * header fields in their fixed order, then the body line by line, through a Parser that holds one
 * current line. A running hash, frame count and delta are kept along the way. The recording is
 * returned only when the 'end' line agrees with the count and the hash and nothing follows it.
 */
#include "sim/ReplayReader.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include "game/core/DailyLane.hpp"
#include "game/level/LevelGeneration.hpp"

namespace {
// Next replaces the words in place, so a reference taken from Words shows the new line after the
// next call. Bytes come straight from the stream's buffer, which must outlive the parser.
class Parser {
public:
    Parser(std::istream& in, std::string source, std::uint64_t largestFile)
        : in_(*in.rdbuf()), source_(std::move(source)), largestFile_(largestFile) {}

    // While line_ is 0 no line has been begun, so an empty file is reported without a line number.
    // Next counts a line before failing on it, so that the message names that line and not the one
    // before.
    [[noreturn]] void Fail(const std::string& what) const {
        throw ReplayFormat::Error("replay " + source_ + (line_ ? " line " + std::to_string(line_) : "") + ": " + what);
    }

    // The next line split into words; false at the end of the file. A line is read a byte at a
    // time up to its bound, never whole before its length is known.
    bool Next() {
        text_.clear();
        for (int c = in_.sbumpc();; c = in_.sbumpc()) {
            // The end of the file is accepted only between lines. A last line without its newline
            // is refused even when its words look complete, as a number in it may have been cut
            // short.
            if (c == std::char_traits<char>::eof()) {
                if (text_.empty()) return false;
                ++line_;
                Fail("the last line has no newline (truncated?)");
            }
            // Counts the whole file's bytes, newlines included: a file of exactly largestFile_
            // bytes passes, one byte more fails. The shift by 20 turns bytes into MiB for the
            // message.
            if (++read_ > largestFile_) {
                ++line_;
                Fail("the file goes on past " + std::to_string(largestFile_ >> 20) +
                     " MiB, more than a recording holds");
            }
            if (c == '\n') break;
            // Tested after the newline, so a line of exactly kLongestLine bytes still passes.
            if (text_.size() == ReplayReader::kLongestLine) {
                ++line_;
                Fail("a line longer than " + std::to_string(ReplayReader::kLongestLine) + " bytes: not a recording");
            }
            text_.push_back(static_cast<char>(c));
        }
        ++line_;
        words_.clear();
        std::istringstream split(text_);
        for (std::string word; split >> word;) words_.push_back(word);
        // With empty lines refused here, the first word can be read without a check wherever Next
        // has returned true.
        if (words_.empty()) Fail("empty line");
        return true;
    }
    void Expect(bool more, const char* what) {
        if (!more) Fail(std::string("the file ends before ") + what + " (truncated?)");
    }

    const std::string& Text() const { return text_; }
    const std::vector<std::string>& Words() const { return words_; }
    // The count includes the line's own name: "click 0.4.2" is 2 words and takes 1 value. Call it
    // before indexing Words() past the first.
    void Arity(std::size_t count) const {
        if (words_.size() != count) Fail("'" + words_[0] + "' takes " + std::to_string(count - 1) + " value(s)");
    }

    // The whole word must be the number, so "12x" fails. Floating-point values go through strtod,
    // which also reads the hexadecimal form of the delta lines, and are checked as a double
    // against T's range before the cast. Whole numbers out of T's range fail instead of wrapping,
    // and an unsigned T refuses a minus sign.
    template <class T>
    T Number(std::size_t index) const {
        const std::string& word = words_.at(index);
        T value{};
        if constexpr (std::is_floating_point_v<T>) {
            char* end = nullptr;
            const double parsed = std::strtod(word.c_str(), &end);
            if (*end != '\0' || !std::isfinite(parsed) || std::abs(parsed) > std::numeric_limits<T>::max())
                Fail("'" + word + "' is not a number");
            value = static_cast<T>(parsed);
        } else {
            const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
            if (ec != std::errc() || end != word.data() + word.size()) Fail("'" + word + "' is not a whole number");
        }
        return value;
    }

    // A frame's length in seconds: 0 or more, as a window may see two frames within the
    // resolution of its clock (the scene caps a long one as it did when it was played).
    float Delta() const {
        const auto delta = Number<float>(1);
        if (delta < 0.0f) Fail("a negative frame delta");
        return delta;
    }

    // A header line "name value...": the values' words.
    void Field(const char* name, std::size_t values) {
        Expect(Next(), name);
        if (words_[0] != name) Fail(std::string("expected '") + name + "', found '" + words_[0] + "'");
        Arity(values + 1);
    }

private:
    std::streambuf& in_;
    std::string source_;
    std::uint64_t largestFile_;
    std::uint64_t read_ = 0;
    std::string text_;
    std::vector<std::string> words_;
    std::size_t line_ = 0;
};

// Read sends every body line here whose first word it does not know, so a misspelt keyword is
// reported as a bad frame.
InputSnapshot ParseFrame(const Parser& p) {
    const std::vector<std::string>& w = p.Words();
    if (w.size() != 3 && w.size() != 5) p.Fail("a frame is flags, x, y and optionally k and keys");
    InputSnapshot snapshot;
    const std::string& flags = w[0];
    if (flags != "-") {
        std::size_t at = 0;
        // Each letter is looked for once, at the current place, which enforces both order and
        // uniqueness: "PR" is used up, while "RP" stops after the R and "PP" after the first P,
        // leaving letters over for the check below.
        auto flag = [&](char letter, bool& out) {
            if (at < flags.size() && flags[at] == letter) {
                out = true;
                ++at;
            }
        };
        flag('P', snapshot.pointerPressed);
        flag('H', snapshot.pointerHeld);
        flag('R', snapshot.pointerReleased);
        if (at != flags.size()) p.Fail("'" + flags + "' are not frame flags");
    }
    snapshot.pointerPosition = {p.Number<float>(1), p.Number<float>(2)};
    if (w.size() == 5) {
        if (w[3] != "k") p.Fail("expected 'k' before the keys");
        unsigned long long keys = 0;
        const auto [end, ec] = std::from_chars(w[4].data(), w[4].data() + w[4].size(), keys, 16);
        // The shift refuses bits beyond the key set's size, which building the set from the number
        // would drop silently.
        if (ec != std::errc() || end != w[4].data() + w[4].size() || keys >> InputSnapshot::KeySet().size())
            p.Fail("'" + w[4] + "' is not a key set");
        snapshot.keysPressed = InputSnapshot::KeySet(keys);
    }
    return snapshot;
}
}  // namespace

namespace ReplayReader {

ReplayFormat::Recording Load(const std::filesystem::path& path) {
    // Looked at first: a folder reads as an error of the stream library's, and a FIFO or a device
    // may never give an end at all.
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(path, unknown);
    // A path that does not exist passes this check and fails at the open below, with its own
    // message.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw ReplayFormat::Error("replay " + path.string() + ": " +
                                  (std::filesystem::is_directory(status) ? "a folder" : "not a regular file") +
                                  ", not a recording");
    // Binary, so that no newline is translated and the hash is taken over the bytes as they were
    // written.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ReplayFormat::Error("replay " + path.string() + ": cannot be opened");
    return Read(in, path.string());
}

ReplayFormat::Recording Read(std::istream& in, const std::string& source, std::uint64_t largestFile) {
    Parser p(in, source, largestFile);
    ReplayFormat::Recording recording;
    ReplayFormat::Header& header = recording.header;

    p.Expect(p.Next(), "the header");
    if (p.Words()[0] != ReplayFormat::kMagic) p.Fail("not a Starlane recording");
    p.Arity(2);
    // The version comes first because it decides which lines follow: 1 has a delta line, 2 a stage
    // line, 3 a stage and a lane line.
    const int version = p.Number<int>(1);
    if (version < ReplayFormat::kFirstVersion || version > ReplayFormat::kVersion)
        p.Fail("version " + p.Words()[1] + " (this build plays versions " +
               std::to_string(ReplayFormat::kFirstVersion) + " to " + std::to_string(ReplayFormat::kVersion) + ")");
    p.Field("seed", 1);
    header.seed = p.Number<std::uint64_t>(1);
    p.Field("runs", 1);
    // In version 1 "open" is no keyword and fails as a number. For an open session header.runs
    // stays 0.
    header.open = version >= 2 && p.Words()[1] == "open";
    if (!header.open) header.runs = p.Number<int>(1);
    if (header.runs < 0) p.Fail("a negative number of runs");
    p.Field("seconds", 1);
    header.seconds = p.Number<double>(1);
    if (header.seconds < 0) p.Fail("a negative time limit");
    // Version 1 kept one delta for every frame in the header.
    float delta = -1.0f;
    if (version == 1) {
        p.Field("delta", 1);
        delta = p.Delta();
    } else {
        p.Field("stage", 1);
        if (p.Words()[1] != "-") {
            const std::optional<int> stage = LevelGeneration::RunStageNamed(p.Words()[1]);
            if (!stage) p.Fail("'" + p.Words()[1] + "' is not a stage");
            header.stage = *stage;
        }
    }
    if (version >= 3) {
        p.Field("lane", 1);
        if (p.Words()[1] != "-") {
            const std::optional<DateTime> day = DailyLane::ParseDay(p.Words()[1]);
            if (!day) p.Fail("'" + p.Words()[1] + "' is not a day (YYYY-MM-DD)");
            // The lane's seed is the day's: any other is not that day's lane.
            if (header.seed != DailyLane::Seed(*day))
                p.Fail("seed " + std::to_string(header.seed) + " is not the lane of " + p.Words()[1]);
            header.lane = p.Words()[1];
        }
    }
    p.Field("screen", 2);
    header.screen = {p.Number<int>(1), p.Number<int>(2)};
    if (header.screen.width <= 0 || header.screen.height <= 0) p.Fail("the screen needs a size above 0");
    p.Field("frames", 0);

    std::uint64_t hash = ReplayFormat::Hash(ReplayFormat::kHashStart, p.Text() + "\n");
    bool deltaSinceFrame = false;  // a delta line since the last frame line
    // A replay must reach its end: frames too short to move the game on (a delta of 0 repeated
    // for ever, say) are few, and the frames at least that long fit in the header's time.
    std::uint64_t shortFrames = 0;
    const double runTime =
        (header.seconds > 0.0 ? header.seconds : ReplayFormat::kUnlimitedRunSeconds) + ReplayFormat::kRestartSeconds;
    // With 3600 seconds and 5 runs this is 3660 * 5 / 0.0001 = 183,000,000 frames. A single run
    // and an open session both have runs at 0 and are given the time of one run.
    const double mostFrames = runTime * std::max(header.runs, 1) / ReplayFormat::kShortestFrame;
    // Must be called before the frames are added to the recording, and after delta is set for
    // them, as it reads both.
    const auto count = [&](std::uint64_t frames) {
        if (delta < ReplayFormat::kShortestFrame) {
            shortFrames += frames;
            if (shortFrames > ReplayFormat::kMostShortFrames)
                p.Fail("more than " + std::to_string(ReplayFormat::kMostShortFrames) +
                       " frames shorter than 0.0001 s: the replay would not reach its end");
        }
        // The first test catches a repeat count so large that the 64-bit sum wraps round to a
        // small number. The allowance for short frames is added to the bound because
        // recording.frames includes them.
        if (recording.frames + frames < recording.frames ||
            static_cast<double>(recording.frames + frames) > mostFrames + ReplayFormat::kMostShortFrames)
            p.Fail("more frames than the header's time holds at 0.0001 s a frame: the replay would not reach its end");
    };
    while (true) {
        p.Expect(p.Next(), "its 'end' line");
        const std::vector<std::string>& w = p.Words();
        // Handled before the line is hashed, since the stored hash does not cover the 'end' line
        // itself.
        if (w[0] == "end") {
            p.Arity(3);
            if (p.Number<std::uint64_t>(1) != recording.frames)
                p.Fail("says " + w[1] + " frames, the file holds " + std::to_string(recording.frames));
            std::uint64_t stored = 0;
            const auto [end, ec] = std::from_chars(w[2].data(), w[2].data() + w[2].size(), stored, 16);
            if (ec != std::errc() || end != w[2].data() + w[2].size() || stored != hash)
                p.Fail("the hash does not match: the file is damaged");
            // Trailing text without a newline fails inside Next, so it is refused either way.
            if (p.Next()) p.Fail("text after the 'end' line");
            return recording;
        }
        hash = ReplayFormat::Hash(hash, p.Text() + "\n");
        // The frames read so far are also the index of the frame to come: after 42 frames an
        // action is filed under 42, which is the 43rd frame counted from 0.
        const std::uint64_t frame = recording.frames;
        if (w[0] == "click") {
            p.Arity(2);
            recording.actions.push_back({frame, {SessionAction::Kind::Click, w[1]}});
        } else if (w[0] == "stop") {
            p.Arity(1);
            recording.actions.push_back({frame, {SessionAction::Kind::Stop, {}}});
        } else if (w[0] == "delta" && version >= 2) {
            // In version 1 such a line falls through to the frame branch and is refused there.
            p.Arity(2);
            delta = p.Delta();
            deltaSinceFrame = true;
        } else if (w[0] == "*") {
            // Lengthens the last Repeat instead of adding one: "H 540 960" followed by "* 41" is a
            // single entry with a count of 42.
            p.Arity(2);
            const auto repeats = p.Number<std::uint64_t>(1);
            if (recording.input.empty() || repeats == 0) p.Fail("a repeat needs a frame before it and a count above 0");
            // A Repeat holds one delta for all its frames, so a new delta has to be followed by a
            // frame line of its own.
            if (deltaSinceFrame) p.Fail("a repeat takes the delta of the frame before it, not a new one");
            count(repeats);
            recording.input.back().count += repeats;
            recording.frames += repeats;
        } else {
            // The starting value of -1 can only mean that no delta has been read, because Delta
            // refuses negative ones.
            if (delta < 0.0f) p.Fail("a frame before any delta line");
            count(1);
            recording.input.push_back({ParseFrame(p), delta, 1});
            deltaSinceFrame = false;
            ++recording.frames;
        }
    }
}

}  // namespace ReplayReader
