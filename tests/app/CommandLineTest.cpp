/*
 * Runs the command-line parser over two tables: argument lists it must accept, each with a check
 * of the options it read, and lists it must refuse, each with a piece of the error it must give.
 * gtest makes a separate test of each row and names it after the row, so one failure doesn't hide
 * the others. A new case is a new row; the two test bodies serve them all.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.hpp"

namespace {
// One argument list that must parse, with the expectations its result has to meet.
struct Accepted {
    const char* name;
    // The arguments without the program name, so an empty list stands for a bare start.
    std::vector<std::string> args;
    // A plain function pointer: the lambdas in the table convert to it only as long as they
    // capture nothing.
    void (*check)(const CommandLine&);
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Accepted;
// without it a failure would show the row as raw bytes.
void PrintTo(const Accepted& c, std::ostream* out) { *out << c.name; }

class AcceptedLines : public ::testing::TestWithParam<Accepted> {};

struct Refused {
    const char* name;
    std::vector<std::string> args;
    // A piece of the expected error, not the whole text.
    const char* message;
};

void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class RefusedLines : public ::testing::TestWithParam<Refused> {};
}  // namespace

TEST_P(AcceptedLines, ParseTo) {
    std::string error;
    const auto line = CommandLine::Parse(GetParam().args, error);
    // ASSERT leaves the test here on a refusal, with the parser's own error shown, before the
    // result is dereferenced below.
    ASSERT_TRUE(line) << error;
    GetParam().check(*line);
}

// The last argument turns the row's name into the test's suffix, as in
// Options/AcceptedLines.ParseTo/Screenshot. gtest takes only letters, digits and underscores
// there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Options, AcceptedLines,
                         ::testing::Values(Accepted{"NothingOpensTheDefaultWindow",
                                                    {},
                                                    [](const CommandLine& l) {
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
                                                        EXPECT_EQ(l.seconds, 900.0);
                                                        EXPECT_EQ(l.seed, 3u);
                                                    }},
                                           Accepted{"WindowOptions",
                                                    {"--size", "1080x1920", "--fullscreen", "--dev"},
                                                    [](const CommandLine& l) {
                                                        // The text 1080x1920 is split at the x, width first.
                                                        EXPECT_EQ(l.width, 1080);
                                                        EXPECT_EQ(l.height, 1920);
                                                        EXPECT_TRUE(l.fullscreen);
                                                        EXPECT_TRUE(l.developerKeys);
                                                    }},
                                           Accepted{
                                               "Screenshot",
                                               {"--screenshot", "run.png", "--after", "2.5", "--idle", "--frame-stats"},
                                               [](const CommandLine& l) {
                                                   EXPECT_EQ(l.screenshot, "run.png");
                                                   EXPECT_EQ(l.after, 2.5);
                                                   EXPECT_TRUE(l.idle);
                                                   EXPECT_TRUE(l.frameStats);
                                               }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(RefusedLines, SayWhy) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(GetParam().args, error));
    // A parser that refuses but leaves the error empty fails here too, since no message can be
    // found in it.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Options, RefusedLines,
    ::testing::Values(Refused{"SizeWithoutX", {"--size", "540"}, "--size needs WIDTHxHEIGHT"},
                      Refused{"SizeTooSmall", {"--size", "10x960"}, "from 64 to 8192"},
                      Refused{"SizeNotNumbers", {"--size", "axb"}, "--size needs"},
                      Refused{"SizeMissing", {"--size"}, "--size needs a size"},
                      Refused{"NegativeAfter", {"--screenshot", "a.png", "--after", "-1"}, "--after needs"},
                      Refused{"AfterAlone", {"--after", "3"}, "--after goes with --screenshot"},
                      Refused{"IdleAlone", {"--idle"}, "--idle goes with --screenshot"},
                      Refused{
                          "ScreenshotHeadless", {"--headless", "--screenshot", "a.png"}, "cannot go with --headless"},
                      Refused{"Unknown", {"--window"}, "unknown option '--window'"}),
    [](const auto& test) { return std::string(test.param.name); });
