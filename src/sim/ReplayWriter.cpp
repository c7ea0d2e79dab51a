/*
 * Writes a session as the text that ReplayReader::Read takes back. Lines from "frames" on go
 * through Body, which keeps the hash in step with the file. Equal frames are held back as a count,
 * so Action, Frame and Finish flush that count before writing a line of their own. A frame's
 * actions must be passed before the frame itself, as their place in the file is their time.
 */
#include "sim/ReplayWriter.hpp"

#include <cinttypes>
#include <cstdio>
#include <stdexcept>

#include "game/level/LevelGeneration.hpp"

namespace {
// Frame compares this text to find repeats, so it has to hold everything that is replayed. Nine
// significant digits bring a float back exactly, and the flags must stay in the order P, H, R,
// which the reader insists on.
std::string FrameLine(const InputSnapshot& snapshot) {
    std::string flags;
    if (snapshot.pointerPressed) flags += 'P';
    if (snapshot.pointerHeld) flags += 'H';
    if (snapshot.pointerReleased) flags += 'R';
    if (flags.empty()) flags = "-";
    char line[96];
    std::snprintf(line, sizeof line, "%s %.9g %.9g", flags.c_str(), static_cast<double>(snapshot.pointerPosition.x),
                  static_cast<double>(snapshot.pointerPosition.y));
    std::string text = line;
    if (snapshot.keysPressed.any()) {
        std::snprintf(line, sizeof line, " k %llx", static_cast<unsigned long long>(snapshot.keysPressed.to_ullong()));
        text += line;
    }
    return text;
}
}  // namespace

ReplayWriter::ReplayWriter(const std::filesystem::path& path, const ReplayFormat::Header& header)
    : out_(path, std::ios::binary | std::ios::trunc), path_(path) {
    if (!out_) throw std::runtime_error("cannot write the recording " + path.string());
    const std::string runs = header.open ? "open" : std::to_string(header.runs);
    const std::string_view stage =
        header.stage >= 0 ? LevelGeneration::kRunStages.at(static_cast<std::size_t>(header.stage)) : "-";
    const std::string lane = header.lane.empty() ? "-" : header.lane;
    char text[320];
    // %.17g brings the double back exactly. The stage is printed with its length, as a string_view
    // need not end in a null.
    std::snprintf(
        text, sizeof text, "%s %d\nseed %" PRIu64 "\nruns %s\nseconds %.17g\nstage %.*s\nlane %s\nscreen %d %d\n",
        ReplayFormat::kMagic.data(), ReplayFormat::kVersion, header.seed, runs.c_str(), header.seconds,
        static_cast<int>(stage.size()), stage.data(), lane.c_str(), header.screen.width, header.screen.height);
    // Written past Body, because the hash begins with the "frames" line.
    out_ << text;
    Body("frames");
}

void ReplayWriter::Action(const SessionAction& action) {
    FlushRepeats();
    last_.clear();  // an action between two equal frames breaks the run of repeats
    Body(action.kind == SessionAction::Kind::Stop ? "stop" : "click " + action.path);
}

// Three equal frames with one delta give a delta line and one frame line at once, and "* 2" at the
// next flush.
void ReplayWriter::Frame(const InputSnapshot& snapshot, float delta) {
    ++frames_;
    if (!delta_ || *delta_ != delta) {
        FlushRepeats();
        last_.clear();  // the frame after a new delta is written whole
        char line[48];
        // %a is exact, so playback gets the very same float.
        std::snprintf(line, sizeof line, "delta %a", static_cast<double>(delta));
        Body(line);
        delta_ = delta;
    }
    std::string line = FrameLine(snapshot);
    // A frame line is never empty, so a cleared last_ matches nothing and forces a full line.
    if (line == last_) {
        ++repeats_;
        return;
    }
    FlushRepeats();
    Body(line);
    last_ = std::move(line);
}

void ReplayWriter::Finish() {
    FlushRepeats();
    char text[64];
    std::snprintf(text, sizeof text, "end %" PRIu64 " %016" PRIx64 "\n", frames_, hash_);
    out_ << text;
    // Flushed before the check, since a failed write may show only when the buffer is emptied.
    out_.flush();
    if (!out_) throw std::runtime_error("cannot write the recording " + path_.string());
}

void ReplayWriter::Body(const std::string& line) {
    const std::string text = line + "\n";
    hash_ = ReplayFormat::Hash(hash_, text);
    out_ << text;
}

void ReplayWriter::FlushRepeats() {
    if (repeats_ == 0) return;
    Body("* " + std::to_string(repeats_));
    repeats_ = 0;
}
