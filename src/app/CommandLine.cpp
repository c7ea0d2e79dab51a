/*
 * Turns the program's arguments into one CommandLine value, or into a message about the argument
 * that was wrong. Parse walks the list once, reads numbers through ParseNumber and ParseSize, and
 * stops at the first bad argument. Rules about which options go together wait until the whole list
 * is read, so options may come in any order and a repeated one keeps its last value.
 * HeadlessSeconds then settles the time limit from what was given.
 */
#include "CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// Succeeds only when the whole text is one number. After a failure a whole-number `out` may
// already hold the leading digits (12 for "12x"), so it must not be used then.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // strtod leaves `end` at the first character it cannot use. An empty text needs its own
        // test, because there `end` already points at the closing zero; isfinite refuses "inf",
        // "nan" and values too large for a double.
        if (text.empty() || *end != '\0' || !std::isfinite(value)) return false;
        out = static_cast<T>(value);
        return true;
    } else {
        // from_chars takes no leading space or plus sign, and a minus only for signed types; a
        // value that does not fit T comes back as an error in `ec`.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails on "960x2". Width
// and height keep their old values unless both numbers parse and lie within the limits, which are
// themselves allowed.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return false;
    width = w;
    height = h;
    return true;
}
}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    bool afterGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves `i` onto it, so the loop does not read it as an
        // option. It is taken whatever it looks like: in "--seconds -5" the "-5" is handed over
        // and the range test refuses it.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 < args.size()) return &args[++i];
            error = arg + " needs " + what;
            return nullptr;
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--autopilot") {
            line.autopilot = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--seconds") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, line.seconds) || line.seconds < 0) {
                error = "--seconds needs a number of seconds, not '" + *v + "'";
                return std::nullopt;
            }
            // Lets HeadlessSeconds tell a given 60 from the default 60.
            line.secondsGiven = true;
        } else if (arg == "--runs") {
            const std::string* v = value("a number of runs");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, line.runs) || line.runs < 1) {
                error = "--runs needs a number of runs from 1 up, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--shop") {
            line.shop = true;
        } else if (arg == "--record" || arg == "--replay") {
            // `arg` still refers to the option itself after value() has moved `i`, so the choice
            // between record and replay below reads the right text.
            const std::string* v = value("a file");
            if (!v) return std::nullopt;
            (arg == "--record" ? line.record : line.replay) = *v;
        } else if (arg == "--seed") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            // The seed is unsigned, so "-1" is refused, as is a number past 64 bits.
            if (!ParseNumber(*v, line.seed)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--steer") {
            const std::string* v = value("a point X,Y in fractions of the screen");
            if (!v) return std::nullopt;
            const std::size_t comma = v->find(',');
            glm::vec2 point;
            // The missing comma is tested first, since the halves mean nothing without one.
            // "0.5,0.25" gives x 0.5 and y 0.25, and `point` is compared only after both halves
            // have parsed.
            if (comma == std::string::npos || !ParseNumber(v->substr(0, comma), point.x) ||
                !ParseNumber(v->substr(comma + 1), point.y) || point.x < 0 || point.x > 1 || point.y < 0 ||
                point.y > 1) {
                error = "--steer needs X,Y with both between 0 and 1, not '" + *v + "'";
                return std::nullopt;
            }
            line.steer = point;
        } else if (arg == "--save-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            line.saveDir = *v;
        } else if (arg == "--fullscreen") {
            line.fullscreen = true;
        } else if (arg == "--size") {
            const std::string* v = value("a size such as 540x960");
            if (!v) return std::nullopt;
            if (!ParseSize(*v, line.width, line.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--dev") {
            line.developerKeys = true;
        } else if (arg == "--screenshot") {
            const std::string* v = value("a file name");
            if (!v) return std::nullopt;
            // An empty name would read as no screenshot at all in the checks after the loop.
            if (v->empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            line.screenshot = *v;
        } else if (arg == "--after") {
            const std::string* v = value("a number of seconds");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, line.after) || line.after < 0) {
                error = "--after needs a number of seconds, not '" + *v + "'";
                return std::nullopt;
            }
            afterGiven = true;
        } else if (arg == "--idle") {
            line.idle = true;
        } else if (arg == "--frame-stats") {
            line.frameStats = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    if (line.headless && !line.screenshot.empty()) {
        error = "--screenshot draws the game in a window; it cannot go with --headless";
        return std::nullopt;
    }
    // When both were given without a screenshot, the message names --after.
    if (line.screenshot.empty() && (afterGiven || line.idle)) {
        error = std::string(afterGiven ? "--after" : "--idle") + " goes with --screenshot";
        return std::nullopt;
    }
    if (!line.record.empty() && !line.replay.empty()) {
        error = "--record and --replay cannot be combined";
        return std::nullopt;
    }
    if ((!line.record.empty() || !line.replay.empty()) && !line.saveDir.empty()) {
        error = "recordings play from a fresh save: --save-dir cannot be combined with --record or --replay";
        return std::nullopt;
    }
    return line;
}

double CommandLine::HeadlessSeconds() const {
    // A given limit wins, even 0. Otherwise the `||` binds before the `?`: autopilot or a number
    // of runs gives 3600 seconds, anything else 60.
    if (secondsGiven) return seconds;
    return autopilot || runs > 0 ? 3600.0 : 60.0;
}

// The defaults and limits in this text are typed by hand and must change along with the values
// they describe. The caller frees nothing: the string lives as long as the program.
const char* CommandLine::Usage() {
    return "usage: starlane [options]\n"
           "  --headless        run without a window at a fixed frame delta, print one JSON line\n"
           "  --seconds N       game seconds to run headless (default 60)\n"
           "  --seed S          seed of the random numbers (default 1)\n"
           "  --save-dir DIR    keep the save here instead of the user's data folder\n"
           "  --steer X,Y       headless: hold the pointer at X,Y (fractions of the screen, 0,0 at the\n"
           "                    bottom left) for the whole run\n"
           "  --size WxH        window size in pixels (default 540x960)\n"
           "  --fullscreen      start in full screen (F11 toggles it)\n"
           "  --dev             developer keys: C deletes the save, S saves at once\n"
           "  --screenshot FILE play N game seconds (see --after), pressing the hold button after\n"
           "                    the first second, write the picture as PNG and exit\n"
           "  --after N         game seconds before the screenshot (default 8)\n"
           "  --idle            with --screenshot: never press the hold button\n"
           "  --frame-stats     print the frame times and draw calls as one JSON line at exit\n"
           "  --autopilot       headless: a bot flies the ship (default time limit: an hour a run)\n"
           "  --runs K          headless: play K runs in a row, one JSON line each and a summary;\n"
           "                    --seconds is then each run's limit\n"
           "  --shop            with --runs: spend the bank on upgrades between runs\n"
           "  --record FILE     headless: write the seed and every frame's input to FILE\n"
           "  --replay FILE     headless: play FILE back (it holds the seed, runs and time limit)\n"
           "  --help            this text\n";
}
