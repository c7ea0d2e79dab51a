#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "sim/ReplayFormat.hpp"

// Writes a session as it is played: the header first, then each frame's actions and input. A
// session that stops before Finish leaves a file without its closing line, which no replay takes.
class ReplayWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    ReplayWriter(const std::filesystem::path& path, const ReplayFormat::Header& header);
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    void Action(const SessionAction& action);
    // A frame's input, and how long it lasted.
    void Frame(const InputSnapshot& snapshot, float delta);
    // Writes the closing line; the file is complete only after it.
    void Finish();

private:
    void Body(const std::string& line);
    void FlushRepeats();

    std::ofstream out_;
    std::filesystem::path path_;
    std::string last_;
    std::optional<float> delta_;  // of the frames written last
    std::uint64_t repeats_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t hash_ = ReplayFormat::kHashStart;
};
