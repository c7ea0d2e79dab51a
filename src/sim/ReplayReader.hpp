#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>

#include "sim/ReplayFormat.hpp"

// Reads a whole recording and checks it before anything is played: a damaged, truncated or
// foreign file is refused with the line at fault. A line or a file past its bound is refused as
// soon as the bound is read, so that /dev/zero or a pipe that never ends cannot fill the memory.
namespace ReplayReader {

// No line of a recording comes near this.
inline constexpr std::size_t kLongestLine = 4096;
// About 30 hours of headless autopilot flight, a hundred runs and more, or 9 hours in a window,
// whose frames each have a delta line: a file past it is not read on, as the recording it holds
// would take some hundreds of MB.
inline constexpr std::uint64_t kLargestFile = std::uint64_t{64} << 20;

// Throws ReplayFormat::Error.
ReplayFormat::Recording Load(const std::filesystem::path& path);
// The recording read from `in`, which the errors call `source`. Throws ReplayFormat::Error.
ReplayFormat::Recording Read(std::istream& in, const std::string& source, std::uint64_t largestFile = kLargestFile);

}  // namespace ReplayReader
