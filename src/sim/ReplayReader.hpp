#pragma once

#include <filesystem>

#include "sim/ReplayFormat.hpp"

// Reads a whole recording and checks it before anything is played: a damaged, truncated or
// foreign file is refused with the line at fault.
namespace ReplayReader {

// Throws ReplayFormat::Error.
ReplayFormat::Recording Load(const std::filesystem::path& path);

}  // namespace ReplayReader
