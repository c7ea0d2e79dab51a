/*
 * Holds the command-line parser to its rules in tables: lines that must parse, with checks of the
 * options read, lines that must be refused, with a piece of the expected error, and spellings of
 * the stage names. Each row runs as a test of its own through Parse, which gives either a result
 * or an error text. The refusals cover badly written values, values out of range, and options that
 * need or exclude one another, so a change to which options go together usually means a change to
 * a row here. A last test looks through the help and version texts.
 */
#include <gtest/gtest.h>

#include "app/cli/CommandLine.hpp"

namespace {
// An argument list that must parse, and what to expect of the result.
struct Accepted {
    // Becomes the end of the gtest name, so it may hold only letters, digits and underscores and
    // must differ from the other rows of its table.
    const char* name;
    // Handed to Parse as it stands, with no shell in between: spaces and empty strings reach the
    // parser untouched, and the program name is not among them.
    std::vector<std::string> args;
    // Takes lambdas without captures only; whatever a check compares against has to be written
    // inside it.
    void (*check)(const CommandLine&);
};

// Lets gtest print a row by its name in failures and test listings. It is found through the
// namespace of its argument, so it must stay beside Accepted.
void PrintTo(const Accepted& c, std::ostream* out) { *out << c.name; }

class AcceptedLines : public ::testing::TestWithParam<Accepted> {};

// An argument list that must be refused, and what the refusal has to say.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    // Matched as a part of the error, so a row can give just the option and the value at fault and
    // leave the rest of the wording free.
    const char* message;
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class RefusedLines : public ::testing::TestWithParam<Refused> {};
}  // namespace

// Rows whose check reads only some of the options still test the rest of their line: every option
// in it has to be accepted in that combination.
TEST_P(AcceptedLines, ParseTo) {
    std::string error;
    const auto line = CommandLine::Parse(GetParam().args, error);
    // Must be an ASSERT: the next line dereferences the result, which a refused line doesn't have.
    ASSERT_TRUE(line) << error;
    GetParam().check(*line);
}

// Each row becomes a test such as Options/AcceptedLines.ParseTo/Session, which can be run alone
// with a gtest filter. The rows pair with the refusals below: --record, for one, is accepted both
// headless and in a window here, but refused there next to --screenshot or --replay.
INSTANTIATE_TEST_SUITE_P(
    Options, AcceptedLines,
    ::
        testing::
            Values(
                Accepted{"NothingOpensTheDefaultWindow",
                         {},
                         [](const CommandLine& l) {
                             // No argument at all is a valid line and gives the defaults: an
                             // upright window of 540 by 960, not fullscreen, and no picture taken.
                             EXPECT_FALSE(l.headless);
                             EXPECT_EQ(l.width, 540);
                             EXPECT_EQ(l.height, 960);
                             EXPECT_FALSE(l.fullscreen);
                             EXPECT_TRUE(l.screenshot.empty());
                         }},
                Accepted{"HeadlessAsBefore",
                         {"--headless", "--seconds", "900", "--seed", "3"},
                         [](const CommandLine& l) {
                             EXPECT_TRUE(l.headless);
                             // The values are exact in a double, so plain equality will do.
                             EXPECT_EQ(l.seconds, 900.0);
                             EXPECT_EQ(l.seed, 3u);
                         }},
                Accepted{"WindowOptions",
                         {"--size", "1080x1920", "--fullscreen", "--dev"},
                         [](const CommandLine& l) {
                             // Width comes before the x and height after it. Both numbers have to
                             // lie from 64 to 8192, as the refusals below show.
                             EXPECT_EQ(l.width, 1080);
                             EXPECT_EQ(l.height, 1920);
                             EXPECT_TRUE(l.fullscreen);
                             EXPECT_TRUE(l.developerKeys);
                         }},
                Accepted{"Screenshot",
                         {"--screenshot", "run.png", "--after", "2.5", "--idle", "--frame-stats"},
                         [](const CommandLine& l) {
                             EXPECT_EQ(l.screenshot, "run.png");
                             // 2.5 has an exact binary form, so the comparison needs no tolerance.
                             EXPECT_EQ(l.after, 2.5);
                             EXPECT_TRUE(l.idle);
                             EXPECT_TRUE(l.frameStats);
                         }},
                Accepted{"Session",
                         {"--headless", "--autopilot", "--runs", "5", "--shop", "--record", "s.rec", "--seed",
                          "18446744073709551615"},
                         [](const CommandLine& l) {
                             // --shop is accepted here because --runs stands beside it, and --runs
                             // because of --headless; taking either away gives one of the refusals
                             // below.
                             EXPECT_EQ(l.runs, 5);
                             EXPECT_TRUE(l.autopilot);
                             EXPECT_TRUE(l.shop);
                             EXPECT_EQ(l.record, "s.rec");
                             // The largest 64-bit unsigned number, 2^64 - 1. It proves that seeds
                             // are read as whole numbers over the full range: a detour through a
                             // double would round it up to 2^64, and a signed 64-bit type could
                             // not hold it. One more is refused as SeedTooLarge.
                             EXPECT_EQ(l.seed, 18446744073709551615u);
                             // Remembers whether --seconds was on the line, apart from the value
                             // itself.
                             EXPECT_FALSE(l.secondsGiven);
                             // Without --seconds a headless session gets a limit of 3600 seconds,
                             // one hour.
                             EXPECT_EQ(l.HeadlessSeconds(), 3600.0);
                         }},
                Accepted{"SteeredAndTimed",
                         {"--headless", "--steer=0.25,1", "--seconds", "1.5e1", "--save-dir", "saves"},
                         [](const CommandLine& l) {
                             // The steering point is optional and is read through -> below, so a
                             // missing one has to end the check here.
                             ASSERT_TRUE(l.steer);
                             // Also covers a value joined to its option by an equals sign,
                             // --steer=0.25,1, where the other rows give it as the next argument.
                             // Both ends of the range count as valid: 1 is accepted for Y, while
                             // 1.5 is refused below.
                             EXPECT_EQ(l.steer->x, 0.25f);
                             EXPECT_EQ(l.steer->y, 1.0f);
                             // An exponent is a valid way to write a number: 1.5e1 is 15. With
                             // --seconds given, this value takes the place of the hour used in the
                             // Session row.
                             EXPECT_EQ(l.HeadlessSeconds(), 15.0);
                             EXPECT_EQ(l.saveDir, "saves");
                         }},
                Accepted{"DemoInTheWindow",
                         {"--autopilot", "--size", "1080x1920"},
                         [](const CommandLine& l) {
                             // --autopilot needs no --headless: in a window it is accepted by
                             // itself, unlike --steer, --runs and --seconds.
                             EXPECT_TRUE(l.autopilot);
                             EXPECT_FALSE(l.headless);
                         }},
                Accepted{"RecordedInTheWindow",
                         {"--record", "s.rec", "--stage", "warp", "--seed", "4"},
                         [](const CommandLine& l) {
                             EXPECT_EQ(l.record, "s.rec");
                             // The stage is kept as an index, not as text: warp, in lower case
                             // here, is the third of Space, Asters, Warp and Battle, counted from
                             // 0.
                             EXPECT_EQ(l.stage, 2);
                         }},
                Accepted{"ReplayedInTheWindow",
                         {"--replay", "s.rec", "--fullscreen", "--frame-stats"},
                         [](const CommandLine& l) {
                             // A replay may be combined with options for the window, but not with
                             // those that would change the run, such as --seed, --stage or
                             // --autopilot.
                             EXPECT_EQ(l.replay, "s.rec");
                             EXPECT_TRUE(l.fullscreen);
                         }},
                Accepted{"ScreenshotOfTheBotsTenthMinute",
                         {"--screenshot", "x.png", "--autopilot", "--stage", "Warp", "--after", "600"},
                         [](const CommandLine& l) {
                             EXPECT_TRUE(l.autopilot);
                             EXPECT_EQ(l.stage, 2);
                             // The 600 seconds are the tenth minute of the row's name. --after is
                             // valid only because --screenshot is there.
                             EXPECT_EQ(l.after, 600.0);
                         }},
                Accepted{"ScreenshotOfAScreen",
                         {"--screenshot", "x.png", "--show", "double-cash", "--save-dir", "d", "--seed", "3"},
                         [](const CommandLine& l) {
                             // The hyphenated word on the line becomes an enumerator. The words
                             // accepted are listed in the refusal of UnknownScreen below, so a new
                             // screen changes that expected text too.
                             EXPECT_EQ(l.show, PicturedScreen::Name::DoubleCash);
                             // --save-dir and --seed may go with a pictured screen, whereas
                             // --after, --idle, --autopilot and --replay may not.
                             EXPECT_EQ(l.saveDir, "d");
                         }},
                Accepted{"ScreenshotOfTheNoVideoWord",
                         {"--screenshot", "x.png", "--show", "no-video"},
                         [](const CommandLine& l) { EXPECT_EQ(l.show, PicturedScreen::Name::NoVideo); }},
                Accepted{"ScreenshotOfAReplay",
                         {"--screenshot", "x.png", "--replay", "s.rec", "--after", "30"},
                         [](const CommandLine& l) { EXPECT_EQ(l.replay, "s.rec"); }},
                Accepted{"StageHeadless",
                         {"--headless", "--stage", "Battle", "--runs", "2"},
                         [](const CommandLine& l) { EXPECT_EQ(l.stage, 3); }},
                Accepted{"DailyLaneHeadless",
                         {"--headless", "--daily", "2027-01-04", "--autopilot", "--record", "d.rec"},
                         [](const CommandLine& l) { EXPECT_EQ(l.daily, "2027-01-04"); }},
                Accepted{"TodaysLane",
                         {"--headless", "--daily", "today"},
                         [](const CommandLine& l) { EXPECT_EQ(l.daily.size(), 10u); }},
                Accepted{"ReplayAlone",
                         {"--headless", "--replay", "s.rec"},
                         [](const CommandLine& l) { EXPECT_EQ(l.replay, "s.rec"); }},
                Accepted{"HelpWinsOverWhatFollowsAndWhatWentBefore",
                         {"--seconds", "x", "--help", "--window"},
                         [](const CommandLine& l) {
                             // Help is given even on a line with three faults: x is not a number,
                             // --seconds lacks its --headless, and --window is unknown. Somebody
                             // who got the options wrong can still ask for them.
                             EXPECT_TRUE(l.help);
                             EXPECT_FALSE(l.version);
                         }},
                Accepted{
                    "Version",
                    {"--headless", "--version"},
                    [](const CommandLine& l) {
                        EXPECT_TRUE(l.version);
                        // --headless was on the line, yet it doesn't show in the result: a request
                        // for the version stands alone, so callers should look at it before the
                        // mode.
                        EXPECT_FALSE(l.headless);
                    }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(RefusedLines, SayWhy) {
    std::string error;
    // Refusal shows as a result that tests false, with the reason left in error.
    EXPECT_FALSE(CommandLine::Parse(GetParam().args, error));
    // Searches for the fragment anywhere in the error and prints the whole text if it is missing.
    // Rewording a message in the parser therefore breaks the rows that quote the changed part, and
    // an empty error fails them all.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Every refusal names the option at fault; main exits with code 2 before any window opens.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedLines,
    ::testing::Values(
        // Values read strictly: what strtod or a lenient conversion would take is refused.
        Refused{"SizeWithoutX", {"--size", "540"}, "--size: '540' is not WIDTHxHEIGHT"},
        Refused{"SizeCutShort", {"--size", "540x"}, "--size: '540x' is not WIDTHxHEIGHT"},
        Refused{"SizeTooSmall", {"--size", "10x960"}, "each from 64 to 8192"},
        Refused{"SizeNotNumbers", {"--size", "axb"}, "--size: 'axb'"},
        Refused{"SizeMissing", {"--size"}, "--size: 1 required WxH missing"},
        Refused{"SecondsInHexadecimal", {"--headless", "--seconds", "0x10"}, "--seconds: '0x10' is not a number"},
        Refused{"SecondsAfterASpace", {"--headless", "--seconds", " 5"}, "--seconds: ' 5' is not"},
        Refused{"SecondsWithATail", {"--headless", "--seconds", "5x"}, "--seconds: '5x' is not"},
        Refused{"SecondsNaN", {"--headless", "--seconds", "nan"}, "--seconds: 'nan' is not"},
        Refused{"SecondsInfinite", {"--headless", "--seconds", "inf"}, "--seconds: 'inf' is not"},
        Refused{"SecondsOverflowing", {"--headless", "--seconds", "1e999"}, "--seconds: '1e999' is not"},
        Refused{"NegativeSeconds", {"--headless", "--seconds", "-1"}, "(0 or more)"},
        Refused{"NegativeSeed", {"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        Refused{"SeedTooLarge", {"--seed", "18446744073709551616"}, "--seed: '18446744073709551616'"},
        Refused{"FractionOfARun", {"--headless", "--runs", "1.5"}, "--runs: '1.5' is not a number of runs"},
        Refused{"NoRuns", {"--headless", "--runs", "0"}, "(1 or more)"},
        Refused{"SteerOffTheScreen", {"--headless", "--steer", "1.5,0"}, "--steer: '1.5,0' is not X,Y"},
        Refused{"NegativeAfter", {"--screenshot", "a.png", "--after", "-1"}, "--after: '-1' is not"},
        Refused{"GivenTwice", {"--headless", "--seconds", "5", "--seconds", "6"}, "--seconds: At Most 1"},
        Refused{"FlagWithAValue", {"--headless=false"}, "headless was given a disallowed flag override"},
        // An empty name is refused rather than read as "not given".
        Refused{"EmptyReplay", {"--headless", "--replay", ""}, "--replay: '' is not a file name"},
        Refused{"EmptyRecord", {"--headless", "--record", ""}, "--record: '' is not a file name"},
        Refused{"EmptySaveDir", {"--save-dir", ""}, "--save-dir: '' is not a folder name"},
        Refused{"EmptyStage", {"--stage", ""}, "--stage: '' is not a stage"},
        Refused{"EmptyScreenshot", {"--screenshot", ""}, "--screenshot: '' is not a file name"},
        // Options that mean nothing in the mode given.
        Refused{"ShopAlone", {"--shop"}, "--shop requires --runs"},
        Refused{"ShopWithoutRuns", {"--headless", "--shop"}, "--shop requires --runs"},
        Refused{"RunsInTheWindow", {"--runs", "3", "--shop"}, "--runs requires --headless"},
        Refused{"SteerWithTheAutopilot",
                {"--headless", "--steer", "0.5,0.5", "--autopilot"},
                "--steer excludes --autopilot"},
        Refused{"SteerInTheWindow", {"--steer", "0.5,0.5"}, "--steer requires --headless"},
        Refused{"SecondsInTheWindow", {"--seconds", "5"}, "--seconds requires --headless"},
        Refused{"SecondsInTheDemo", {"--autopilot", "--seconds", "5"}, "--seconds requires --headless"},
        Refused{"SizeHeadless", {"--headless", "--size", "540x960"}, "--size excludes --headless"},
        Refused{"FullscreenHeadless", {"--fullscreen", "--headless"}, "--fullscreen excludes --headless"},
        Refused{"DevHeadless", {"--headless", "--dev"}, "--dev excludes --headless"},
        Refused{"ScreenshotHeadless", {"--headless", "--screenshot", "a.png"}, "--screenshot excludes --headless"},
        Refused{"FrameStatsHeadless", {"--headless", "--frame-stats"}, "--frame-stats excludes --headless"},
        Refused{"AfterAlone", {"--after", "3"}, "--after requires --screenshot"},
        Refused{"IdleHeadless", {"--headless", "--idle"}, "--idle requires --screenshot"},
        // A picture of the hold screen has nobody flying; a recorded picture is a recording.
        Refused{
            "IdleWithTheAutopilot", {"--screenshot", "a.png", "--idle", "--autopilot"}, "--idle excludes --autopilot"},
        Refused{
            "IdleWithAReplay", {"--screenshot", "a.png", "--idle", "--replay", "a.rec"}, "--idle excludes --replay"},
        // A pictured screen has its own way there and its own moment.
        Refused{
            "UnknownScreen",
            {"--screenshot", "a.png", "--show", "garage"},
            "--show: 'garage' is not a screen: hold, shop, results, double-cash, daily-reward, no-video, reconnect, "
            "pause"},
        Refused{"ShowWithoutScreenshot", {"--show", "shop"}, "--show requires --screenshot"},
        Refused{"ShowAfter", {"--screenshot", "a.png", "--show", "shop", "--after", "3"}, "--after excludes --show"},
        Refused{"ShowIdle", {"--screenshot", "a.png", "--show", "hold", "--idle"}, "--idle excludes --show"},
        Refused{"ShowFlownByTheBot",
                {"--screenshot", "a.png", "--show", "pause", "--autopilot"},
                "--show excludes --autopilot"},
        Refused{"ShowOfAReplay",
                {"--screenshot", "a.png", "--show", "results", "--replay", "a.rec"},
                "--show excludes --replay"},
        Refused{"ScreenshotRecorded", {"--screenshot", "a.png", "--record", "a.rec"}, "--screenshot excludes --record"},
        Refused{"SaveDirWithRecord",
                {"--headless", "--record", "a.rec", "--save-dir", "d"},
                "--save-dir excludes --record"},
        Refused{"SaveDirWithReplay",
                {"--headless", "--replay", "a.rec", "--save-dir", "d"},
                "--save-dir excludes --replay"},
        Refused{
            "RecordWithReplay", {"--headless", "--replay", "a.rec", "--record", "b.rec"}, "--record excludes --replay"},
        // A recording holds its seed, runs and time limit and flies itself.
        Refused{"SeedWithReplay", {"--headless", "--replay", "a.rec", "--seed", "3"}, "--seed excludes --replay"},
        Refused{"StageWithReplay", {"--replay", "a.rec", "--stage", "Warp"}, "--stage excludes --replay"},
        // The day's lane has the day's seed and the stock ship of a fresh save.
        Refused{"DailyWithSeed", {"--headless", "--daily", "2027-01-04", "--seed", "3"}, "--seed excludes --daily"},
        Refused{"DailyWithSaveDir",
                {"--headless", "--daily", "2027-01-04", "--save-dir", "d"},
                "--save-dir excludes --daily"},
        Refused{
            "NotADay", {"--headless", "--daily", "2027-02-30"}, "--daily: '2027-02-30' is not a date as YYYY-MM-DD"},
        Refused{"DailyInTheWindow", {"--daily", "2027-01-04"}, "--daily requires --headless"},
        Refused{"RunsWithReplay", {"--headless", "--replay", "a.rec", "--runs", "3"}, "--runs excludes --replay"},
        Refused{
            "SecondsWithReplay", {"--headless", "--replay", "a.rec", "--seconds", "3"}, "--seconds excludes --replay"},
        Refused{
            "AutopilotWithReplay", {"--headless", "--replay", "a.rec", "--autopilot"}, "--autopilot excludes --replay"},
        Refused{"Unknown", {"--window"}, "not expected: --window"},
        Refused{"Stray", {"--headless", "run"}, "not expected: run"}),
    [](const auto& test) { return std::string(test.param.name); });

namespace {
// A spelling given to --stage and the index it must yield.
struct StageName {
    const char* text;
    int index;  // in LevelGeneration::kRunStages; -1: refused
};

// The quotes make a trailing space visible, as in "Warp ", which would otherwise look the same as
// the valid name.
void PrintTo(const StageName& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class StageNames : public ::testing::TestWithParam<StageName> {};
}  // namespace

// The names the game and the headless lines give the stages, in any case; a refusal lists them.
TEST_P(StageNames, AreTheGamesOwn) {
    // Stays empty in the accepted rows unless something goes wrong, and is printed then.
    std::string error;
    const auto line = CommandLine::Parse({"--stage", GetParam().text}, error);
    // One test body serves both kinds of row: a negative index asks for a refusal, and 0 to 3 for
    // that stage.
    if (GetParam().index < 0) {
        ASSERT_FALSE(line);
        // Compares the whole text, not a fragment as SayWhy does: it must repeat the spelling
        // exactly as typed and then name the four stages in order. Adding or renaming a stage
        // means changing this line.
        EXPECT_EQ(error,
                  std::string("--stage: '") + GetParam().text + "' is not a stage: Space, Asters, Warp or Battle");
    } else {
        ASSERT_TRUE(line) << error;
        // Case is ignored, so aSTERS gives 1 just as Asters does.
        EXPECT_EQ(line->stage, GetParam().index);
    }
}

// The refused rows set the limits of that leniency: no trimming of spaces ("Warp "), no beginnings
// of names ("War"), no index in place of a name ("2"), and Tutorial is not a choice. There is no
// name function here, so gtest numbers the tests from 0; a spelling with a space could not be part
// of a test name.
INSTANTIATE_TEST_SUITE_P(Names, StageNames,
                         ::testing::Values(StageName{"Space", 0}, StageName{"Asters", 1}, StageName{"Warp", 2},
                                           StageName{"Battle", 3}, StageName{"warp", 2}, StageName{"BATTLE", 3},
                                           StageName{"aSTERS", 1}, StageName{"Tutorial", -1},
                                           StageName{"Asteroids", -1}, StageName{"Warp ", -1}, StageName{"War", -1},
                                           StageName{"2", -1}));

TEST(CommandLineHelp, ListsEveryOptionByMode) {
    const std::string help = CommandLine::Usage();
    // Most entries carry the placeholder of their value, so the help must show what an option
    // takes and not just its name. EXPECT lets the loop go on, so one run reports all the entries
    // that are missing.
    for (const char* option :
         {"--size WxH",    "--fullscreen",  "--dev",       "--screenshot FILE", "--after N",    "--idle",
          "--show NAME",   "--frame-stats", "--seed S",    "--save-dir DIR",    "--stage NAME", "--headless",
          "--seconds N",   "--steer X,Y",   "--autopilot", "--runs K",          "--shop",       "--record FILE",
          "--replay FILE", "--help",        "--version"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The heading has to come before the first option of its group. A missing heading fails as
    // well: find then gives npos, the largest value, which is less than nothing. A missing option
    // would pass here, but the loop above catches it.
    EXPECT_LT(help.find("In a window"), help.find("--size"));
    EXPECT_LT(help.find("Without a window"), help.find("--seconds"));
    // rfind with position 0 can match only at the very start, so this tests for a prefix and
    // leaves the version number after it free to change.
    EXPECT_EQ(CommandLine::Version().rfind("starlane ", 0), 0u);
}
