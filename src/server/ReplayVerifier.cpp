#include "server/ReplayVerifier.hpp"

#include <sstream>

#include <nlohmann/json.hpp>

#include "sim/HeadlessRunner.hpp"
#include "sim/ReplayReader.hpp"

namespace {
// A window shows at most a few hundred frames a second: a recording with more than this many
// for its game time is not one a player flew, and its replay would take long for nothing.
constexpr double kMostFramesPerSecond = 1000.0;
}  // namespace

ReplayFormat::Recording ReplayVerifier::Check(const std::string& recording, double longestRun) {
    // The format is plain ASCII; anything else is refused before it reaches a text column.
    for (const char c : recording)
        if ((c < 0x20 || c > 0x7e) && c != '\n') throw ReplayFormat::Error("bytes that are not a recording's text");
    std::istringstream in(recording);
    ReplayFormat::Recording read = ReplayReader::Read(in, "of the run", kLargestRecording);
    // A repeat line plays any number of frames, so a small file can hold a run of years.
    double seconds = 0.0;
    for (const ReplayFormat::Repeat& repeat : read.input) seconds += double(repeat.delta) * double(repeat.count);
    if (seconds > longestRun)
        throw ReplayFormat::Error("the run lasts " + std::to_string(static_cast<long long>(seconds)) +
                                  " game seconds, more than the " + std::to_string(static_cast<long long>(longestRun)) +
                                  " a run may");
    if (double(read.frames) > (seconds + 1.0) * kMostFramesPerSecond)
        throw ReplayFormat::Error("more frames than a player's screen shows in the run's time");
    if (read.header.open || read.header.runs > 1)
        throw ReplayFormat::Error("a recording of one run is sent, not of a session");
    return read;
}

Verdict ReplayVerifier::Verify(const std::string& recording) {
    Verdict verdict;
    try {
        ReplayFormat::Recording read = Check(recording, longestRun_);
        verdict.stage = read.header.stage;
        verdict.lane = read.header.lane;
        HeadlessRunner runner(std::move(read), "of the run");
        nlohmann::json last;
        runner.Run([&last](const std::string& line) { last = nlohmann::json::parse(line); });
        // A single run's one line; a session of one run ends with its summary, whose mean is it.
        if (last.contains("score")) {
            verdict.score = last.at("score").get<int>();
            verdict.seconds = last.at("seconds").get<double>();
        } else {
            verdict.score = static_cast<int>(last.at("meanScore").get<double>());
            verdict.seconds = last.at("meanSeconds").get<double>();
        }
        verdict.played = true;
    } catch (const std::exception& failure) {
        verdict.played = false;
        verdict.reason = failure.what();
    }
    return verdict;
}
