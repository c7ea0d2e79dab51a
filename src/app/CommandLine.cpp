#include "CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(value)) return false;
        out = static_cast<T>(value);
        return true;
    } else {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}
}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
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
        } else if (arg == "--seed") {
            const std::string* v = value("a whole number");
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, line.seed)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--steer") {
            const std::string* v = value("a point X,Y in fractions of the screen");
            if (!v) return std::nullopt;
            const std::size_t comma = v->find(',');
            glm::vec2 point;
            if (comma == std::string::npos || !ParseNumber(v->substr(0, comma), point.x) ||
                !ParseNumber(v->substr(comma + 1), point.y) || point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1) {
                error = "--steer needs X,Y with both between 0 and 1, not '" + *v + "'";
                return std::nullopt;
            }
            line.steer = point;
        } else if (arg == "--save-dir") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            line.saveDir = *v;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return line;
}

const char* CommandLine::Usage() {
    return "usage: starlane [options]\n"
           "  --headless        run without a window at a fixed frame delta, print one JSON line\n"
           "  --seconds N       game seconds to run headless (default 60)\n"
           "  --seed S          seed of the random numbers (default 1)\n"
           "  --save-dir DIR    keep the save here instead of the user's data folder\n"
           "  --steer X,Y       headless: hold the pointer at X,Y (fractions of the screen, 0,0 at the\n"
           "                    bottom left) for the whole run\n"
           "  --help            this text\n";
}
