#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/InputSnapshot.hpp"
#include "platform/core/ScreenSize.hpp"
#include "sim/SessionAction.hpp"

// A recorded session, version 3, as text (see the README's "Replays"):
//
//   starlane-replay 3
//   seed 3                       the session's seed
//   runs 5                       0: a single run of a plain headless call; "open": a window's
//                                session, as many runs as were played until the window closed
//   seconds 3600                 the time limit (of the call, or of each run; 0: none)
//   stage Warp                   the stage every run begins with, "-" for the game's own draw
//   lane 2027-01-04              the daily lane of that UTC date (its seed is the date's, the
//                                ship the stock one, the tutorial done), "-" for none
//   screen 1080 1920
//   frames
//   delta 0x1.111112p-6          the frame delta from here on, as a hexadecimal float
//   click 0.4.2                  an action, taken before the frame that follows
//   stop
//   H 540 960                    one frame's input: flags, pointer x and y in pixels
//   * 41                         the frame before, 41 more times
//   end 12345 0123456789abcdef   the frame count and the FNV-1a hash of every line from
//                                "frames" on (each with its newline), this one excepted
//
// Flags are the letters P (pressed), H (held) and R (released) in that order, or "-" for none;
// pressed keys follow as "k" and their set in hexadecimal. A headless session keeps one delta; a
// window's frames each take their own, so a delta line comes before nearly every frame.
//
// Version 2, still read, had no lane line. Version 1 had no stage line and no delta lines either:
// a "delta" line between "seconds" and "screen" held the one delta of every frame.
namespace ReplayFormat {

inline constexpr std::string_view kMagic = "starlane-replay";
inline constexpr int kVersion = 3;
// What a replay may hold, so that it always reaches its end: at most kMostShortFrames frames
// shorter than kShortestFrame seconds, and no more frames than the header's time holds at
// kShortestFrame each (per run: its time limit, or kUnlimitedRunSeconds without one, and
// kRestartSeconds for the end of the run). A real session is far inside both.
inline constexpr double kShortestFrame = 1e-4;
inline constexpr std::uint64_t kMostShortFrames = 100000;
inline constexpr double kUnlimitedRunSeconds = 24.0 * 3600.0;
inline constexpr double kRestartSeconds = 60.0;
inline constexpr int kFirstVersion = 1;

struct Header {
    std::uint64_t seed = 1;
    int runs = 0;
    bool open = false;  // a window's session: runs says nothing
    double seconds = 0.0;
    int stage = -1;  // in LevelGeneration::kRunStages; -1: none
    ScreenSize screen;
    std::string lane;  // the daily lane's day, "2027-01-04"; empty: none
};

struct Action {
    std::uint64_t frame;  // taken before this frame
    SessionAction action;
};

// The same input and delta for `count` frames in a row: a recording takes the room its file takes.
struct Repeat {
    InputSnapshot snapshot;
    float delta;
    std::uint64_t count;
};

struct Recording {
    Header header;
    std::vector<Repeat> input;
    std::uint64_t frames = 0;
    std::vector<Action> actions;  // in frame order
};

// A file that cannot be played: what is wrong and where.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline std::uint64_t Hash(std::uint64_t hash, std::string_view text) {
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}
inline constexpr std::uint64_t kHashStart = 0xcbf29ce484222325ull;

}  // namespace ReplayFormat
