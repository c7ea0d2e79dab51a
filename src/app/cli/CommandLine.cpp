/*
 * Turns the program's arguments into a CommandLine, or into a message about the one refused.
 * Declare binds every option to one CommandLine, Parse runs that table over the arguments, and
 * Usage prints the help from the same table. A value arrives as raw text, a Taker checks and
 * stores it, and AddValue turns a false from the Taker into a CLI11 error that Parse catches. The
 * options hold references into the CommandLine, so it has to outlive the parsing and stay where it
 * is until then.
 */
#include "app/cli/CommandLine.hpp"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include <CLI/CLI.hpp>

#include "game/core/DailyLane.hpp"
#include "game/level/LevelGeneration.hpp"

namespace {
// Both bounds are inclusive and hold for width and height alike. The texts of --size spell the two
// numbers out by hand, so they change together with these.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

// The whole text as a T, written plainly: a sign, digits, a point and an exponent. What strtod
// and CLI11's own conversion also take (spaces, hexadecimal, infinity, NaN, a value cut short)
// is refused, so that a typing slip never runs the game with a number nobody meant.
template <class T>
std::optional<T> StrictNumber(const std::string& text) {
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        // Of the letters only e and E get through, so "inf", "nan" and "0x10" end here, before
        // strtod could take them. A leading plus is refused to match the whole numbers below,
        // where from_chars takes none.
        if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos || text[0] == '+')
            return std::nullopt;
        char* end = nullptr;
        const double parsed = std::strtod(text.c_str(), &end);
        // "1e" or "1-2" passes the character test, but strtod stops early and the end pointer
        // shows it. "1e999" comes back infinite, and "1e39" fits a double but not a float, where
        // the cast below would be undefined.
        if (end != text.c_str() + text.size() || !std::isfinite(parsed) ||
            std::abs(parsed) > std::numeric_limits<T>::max())
            return std::nullopt;
        value = static_cast<T>(parsed);
    } else {
        // from_chars skips no spaces and takes a minus for signed types only, so "-1" for the
        // unsigned seed is refused, not wrapped to a huge number. "1.5" stops at the point and
        // fails the end test; a number too large for T sets ec.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    }
    return value;
}

template <class T>
std::optional<T> NumberIn(const std::string& text, T least, T most) {
    // Both bounds belong to the range, and text that is no number gives the same null as one
    // outside it.
    const std::optional<T> value = StrictNumber<T>(text);
    if (!value || *value < least || *value > most) return std::nullopt;
    return value;
}

// Two numbers from `least` to `most` on either side of `separator`, as in 540x960 or 0.5,0.2.
template <class T>
std::optional<std::pair<T, T>> PairIn(const std::string& text, char separator, T least, T most) {
    // The split is at the first separator: "540x960x2" leaves "960x2" for the second number, which
    // is refused, as is the empty half of "x960".
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) return std::nullopt;
    const std::optional<T> first = NumberIn(text.substr(0, at), least, most);
    const std::optional<T> second = NumberIn(text.substr(at + 1), least, most);
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

// CLI11 gathers options under one heading by the group's exact text. The options declared further
// down that belong to both modes name this same string to land beside the shared ones.
const std::string kEither = "In either mode";

// "Space, Asters, Warp or Battle".
std::string StageNames() {
    std::string names;
    const auto& stages = LevelGeneration::kRunStages;
    // Nothing goes before the first name, " or " before the last and ", " before those between:
    // with four stages, i = 1 and 2 get the comma and i = 3 the "or".
    for (std::size_t i = 0; i < stages.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 < stages.size() ? ", " : " or ") + std::string(stages[i]);
    return names;
}

// Keeps a value it accepts; false for one it refuses.
using Taker = std::function<bool(const std::string&)>;

template <class T>
Taker Into(T& out, T least, T most = std::numeric_limits<T>::max()) {
    // Holds a reference to the field, not a copy, and writes it only for an accepted value, so a
    // refused one leaves the default standing.
    return [&out, least, most](const std::string& text) {
        const std::optional<T> value = NumberIn(text, least, most);
        if (value) out = *value;
        return value.has_value();
    };
}

// A name given empty is refused rather than read as "not given".
Taker Into(std::string& out) {
    // The field is written before the test, so an empty name does overwrite it; that never shows,
    // since the refusal makes Parse return null.
    return [&out](const std::string& text) {
        out = text;
        return !text.empty();
    };
}

// An option with a value; a refused value is named beside what the option expects.
CLI::Option* AddValue(CLI::App& app, const std::string& name, const std::string& label, const std::string& expects,
                      Taker take, const std::string& description) {
    // Asking CLI11 for a string keeps its own number conversion out of the way, so the Taker sees
    // the text as typed. The lambda runs during the parse, long after this call, and so owns
    // copies of the name and texts. "--size 10x10" is answered with "'10x10' is not WIDTHxHEIGHT
    // in pixels, each from 64 to 8192".
    return app
        .add_option_function<std::string>(
            name,
            [name, expects, take = std::move(take)](const std::string& text) {
                if (!take(text)) throw CLI::ValidationError(name, "'" + text + "' is not " + expects);
            },
            description)
        ->type_name(label);
}

// CLI11 lists every option's needs and exclusions beside its name, which pushes the texts onto
// lines of their own: the groups and the texts say them in words instead. One blank line apart.
class HelpLayout : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override {
        // A type size of 0 marks a flag, which has no value to show.
        return option->get_type_size() == 0 ? "" : " " + option->get_type_name();
    }
    std::string make_usage(const CLI::App* app, std::string name) const override {
        return CLI::Formatter::make_usage(app, std::move(name)) + "\n";
    }
    std::string make_group(std::string group, bool positional, std::vector<const CLI::Option*> options) const override {
        // The base class begins a group with a newline, which is cut here because the text before
        // it already ends in a blank line. substr(1) throws on an empty string, so this relies on
        // the base always writing that newline.
        return CLI::Formatter::make_group(std::move(group), positional, std::move(options)).substr(1);
    }
};

// Every option, its value's checks and the mode it belongs to. The order counts: of a refused
// pair CLI11 names the option declared first, so the window's options come before --headless,
// and the shared ones before --record and --replay.
void Declare(CLI::App& app, CommandLine& line) {
    app.name("starlane");
    app.description("Starlane: an endless flight, in a window or, with --headless, without one.");
    app.formatter(std::make_shared<HelpLayout>());
    app.get_formatter()->column_width(22);
    app.footer(
        "An option of one mode given in the other is refused, as is one that means nothing beside\n"
        "the others: the program names it and exits with code 2.");
    // New options copy these defaults when they are added, so this has to precede the flags it is
    // meant for. It makes "--headless=false" an error.
    app.option_defaults()->disable_flag_override();
    // A CLI::App is born with its own -h,--help; that has to go first, or adding the names again
    // would throw. The replacement fires while the arguments are still being read, before needs
    // and exclusions are checked, so --help beside a forbidden pair still prints the help.
    app.set_help_flag();
    app.add_flag_callback(
           "-h,--help", [] { throw CLI::CallForHelp(); }, "this text")
        ->trigger_on_parse();
    app.set_version_flag("--version", CommandLine::Version(), "print the version and exit")->trigger_on_parse();

    // The group holds for every option added from here to the next such call, unless the option
    // names its own.
    app.option_defaults()->group("In a window (the default)");
    CLI::Option* size = AddValue(
        app, "--size", "WxH", "WIDTHxHEIGHT in pixels, each from 64 to 8192",
        [&line](const std::string& text) {
            const auto pair = PairIn(text, 'x', kMinSide, kMaxSide);
            // Both sides are assigned together or not at all: "800x10" leaves the size at 540x960.
            if (pair) std::tie(line.width, line.height) = *pair;
            return pair.has_value();
        },
        "window size in pixels (default 540x960)");
    CLI::Option* fullscreen = app.add_flag("--fullscreen", line.fullscreen, "start in full screen (F11 toggles it)");
    CLI::Option* dev = app.add_flag("--dev", line.developerKeys, "developer keys: C deletes the save, S saves at once");
    CLI::Option* screenshot =
        AddValue(app, "--screenshot", "FILE", "a file name", Into(line.screenshot),
                 "play the real game at a fixed step of 1/60 s (a recording at its own), press the\n"
                 "hold button after the first second (or let --autopilot fly), write the frame at\n"
                 "--after seconds as a PNG and exit");
    CLI::Option* after = AddValue(app, "--after", "N", "a number of seconds (0 or more)", Into(line.after, 0.0),
                                  "with --screenshot: game seconds before the picture (default 8)")
                             ->needs(screenshot);
    CLI::Option* idle =
        app.add_flag("--idle", line.idle, "with --screenshot: never press the hold button")->needs(screenshot);
    CLI::Option* show = AddValue(
                            app, "--show", "NAME", "a screen: " + PicturedScreen::Names(),
                            [&line](const std::string& text) {
                                line.show = PicturedScreen::Named(text);
                                return line.show.has_value();
                            },
                            "with --screenshot: open this screen as a player would and picture it once\n"
                            "it stands (" +
                                PicturedScreen::Names() + ")")
                            ->needs(screenshot);
    CLI::Option* frameStats =
        app.add_flag("--frame-stats", line.frameStats, "print the frame times and draw calls as one JSON line at exit");

    app.option_defaults()->group(kEither);
    CLI::Option* seed = AddValue(app, "--seed", "S", "a whole number (0 or more)", Into(line.seed, std::uint64_t{0}),
                                 "seed of the random numbers (default 1): the same seed plays the same run");
    CLI::Option* saveDir = AddValue(app, "--save-dir", "DIR", "a folder name", Into(line.saveDir),
                                    "keep the save in DIR instead of the user's data folder");
    CLI::Option* stage = AddValue(
        app, "--stage", "NAME", "a stage: " + StageNames(),
        [&line](const std::string& text) {
            // The name is kept as its index, which leaves -1 to mean that no stage was asked for.
            const std::optional<int> index = LevelGeneration::RunStageNamed(text);
            if (index) line.stage = *index;
            return index.has_value();
        },
        "begin every run with this stage (" + StageNames() +
            ", in any case),\n"
            "the tutorial counted as done");

    app.option_defaults()->group("Without a window (--headless)");
    CLI::Option* headless =
        app.add_flag("--headless", line.headless, "run at a fixed frame delta (1/60 s), print one JSON line a run");
    // An exclusion in CLI11 works both ways, so one call a pair is enough. --after, --idle and
    // --show are not listed because they need --screenshot, which is.
    for (CLI::Option* option : {size, fullscreen, dev, screenshot, frameStats}) option->excludes(headless);
    CLI::Option* seconds = AddValue(app, "--seconds", "N", "a number of seconds (0 or more)", Into(line.seconds, 0.0),
                                    "game seconds to run (default 60, or an hour a run with --autopilot or --runs);\n"
                                    "with --runs each run's limit, 0 for none");
    CLI::Option* steer = AddValue(
        app, "--steer", "X,Y", "X,Y with both from 0 to 1",
        [&line](const std::string& text) {
            const auto pair = PairIn(text, ',', 0.0f, 1.0f);
            if (pair) line.steer = glm::vec2(pair->first, pair->second);
            return pair.has_value();
        },
        "hold the pointer at X,Y for the whole run (fractions of the screen, 0,0 at the\n"
        "bottom left); not with --autopilot");
    CLI::Option* autopilot = app.add_flag("--autopilot", line.autopilot,
                                          "a bot flies the ship, through the pointer as a player would; in the\n"
                                          "window a demo, run after run, until a click or a key asks for the ship")
                                 ->group(kEither);
    steer->excludes(autopilot);
    CLI::Option* runs = AddValue(app, "--runs", "K", "a number of runs (1 or more)", Into(line.runs, 1),
                                 "play K runs in a row in one game, one JSON line each and a summary");
    CLI::Option* shop =
        app.add_flag("--shop", line.shop, "with --runs: spend the bank on upgrades between runs, cheapest first");
    shop->needs(runs);
    CLI::Option* daily = AddValue(
        app, "--daily", "DAY", "a date as YYYY-MM-DD, or today",
        [&line](const std::string& text) {
            const std::optional<DateTime> day = text == "today"
                                                    ? DateTime::UtcFromTimePoint(std::chrono::system_clock::now())
                                                    : DailyLane::ParseDay(text);
            // "today" is resolved once, here, and stored in the same form as a typed date, so a
            // session that passes midnight UTC keeps the day it started with.
            if (day) line.daily = DailyLane::Day(*day);
            return day.has_value();
        },
        "fly the daily lane of that UTC day (today: the clock's): its seed, the stock\n"
        "ship of a fresh save, the tutorial done; so not with --seed, --stage or --save-dir");
    for (CLI::Option* option : {seed, stage, saveDir}) daily->excludes(option);
    CLI::Option* record = AddValue(app, "--record", "FILE", "a file name", Into(line.record),
                                   "write the seed and every frame's input and length to FILE; the session\n"
                                   "starts from a fresh save, so not with --save-dir")
                              ->group(kEither);
    CLI::Option* replay = AddValue(app, "--replay", "FILE", "a file name", Into(line.replay),
                                   "play FILE back from a fresh save (in the window: keys 1, 2, 4 for its speed);\n"
                                   "it holds the seed, the stage, the runs and the time limit, so none of those\n"
                                   "options; a damaged file exits with code 2")
                              ->group(kEither);
    // --shop is covered without being listed, since it needs --runs.
    for (CLI::Option* option : {seed, saveDir, stage, seconds, steer, autopilot, runs, record, daily})
        option->excludes(replay);
    saveDir->excludes(record);
    // A picture of a run the player would fly has nobody to fly it, and one run is not a session.
    for (CLI::Option* option : {autopilot, replay}) idle->excludes(option);
    // A pictured screen has its own way there and its own moment.
    for (CLI::Option* option : {after, idle, autopilot, replay}) show->excludes(option);
    screenshot->excludes(record);
    // --shop needs --headless through --runs: CLI11 names the first need missing in no set order.
    for (CLI::Option* option : {seconds, steer, runs, daily}) option->needs(headless);
}
}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    CLI::App app;
    Declare(app, line);
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp and CallForVersion derive from ParseError, so their handlers have to stand
    // before its own, or asking for help would count as a failure.
    try {
        app.parse(reversed);
        // The value alone can't tell "--seconds 60" from the default of 60, and HeadlessSeconds
        // needs to know.
        line.secondsGiven = app.count("--seconds") > 0;
    } catch (const CLI::CallForHelp&) {
        // Drops whatever was stored before the help flag was reached, so that help is the only
        // thing set.
        line = {};
        line.help = true;
    } catch (const CLI::CallForVersion&) {
        line = {};
        line.version = true;
    } catch (const CLI::ParseError& failure) {
        error = failure.what();
        return std::nullopt;
    }
    return line;
}

double CommandLine::HeadlessSeconds() const {
    // A given 0 is passed on as it is, not replaced by a default. "--runs 3" alone gets 3600 for
    // each run, "--runs 3 --seconds 60" gets 60.
    if (secondsGiven) return seconds;
    return autopilot || runs > 0 ? 3600.0 : 60.0;
}

std::string CommandLine::Usage() {
    // Nothing is parsed into this one; Declare just needs fields to bind to.
    CommandLine line;
    CLI::App app;
    Declare(app, line);
    return app.help();
}

std::string CommandLine::Version() { return std::string("starlane ") + STARLANE_VERSION; }
