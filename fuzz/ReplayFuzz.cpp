// The bytes of a recording through the replay reader, as `--replay FILE` reads them: a recording
// loads whole and consistent, or it is refused with a ReplayFormat::Error naming the fault.
// Anything else (another exception, a crash, a hang, memory without bound) is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "sim/ReplayReader.hpp"

namespace {
[[noreturn]] void Inconsistent(const char* what) {
    std::fprintf(stderr, "the reader took an inconsistent recording: %s\n", what);
    std::abort();
}

// What a loaded recording promises the player of it.
void Check(const ReplayFormat::Recording& recording) {
    const ReplayFormat::Header& header = recording.header;
    if (header.screen.width <= 0 || header.screen.height <= 0 || header.runs < 0 || !(header.seconds >= 0.0))
        Inconsistent("a header out of range");
    std::uint64_t frames = 0;
    for (const ReplayFormat::Repeat& repeat : recording.input) {
        if (repeat.count == 0) Inconsistent("an input held for no frame");
        if (!(repeat.delta >= 0.0f) || !std::isfinite(repeat.delta)) Inconsistent("a frame delta out of range");
        frames += repeat.count;
    }
    if (frames != recording.frames) Inconsistent("the frame count is not the input's");
    std::uint64_t last = 0;
    for (const ReplayFormat::Action& action : recording.actions) {
        if (action.frame < last || action.frame > recording.frames) Inconsistent("an action out of frame order");
        last = action.frame;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    try {
        Check(ReplayReader::Read(file, "fuzz input"));
    } catch (const ReplayFormat::Error&) {
        // Refused, with the line at fault: what a damaged recording should get.
    }
    return 0;
}
