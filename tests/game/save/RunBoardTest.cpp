#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/RunBoard.hpp"
#include "game/save/RunHistory.hpp"

namespace {
// A run told apart by its score and the minute of the day it ended.
RunRecord RunAt(int score, int minute) { return RunRecord{score, DateTime(2026, 12, 23, 12, minute), 1, 0, 60}; }

struct BoardCase {
    const char* name;
    std::vector<int> before;  // scores entered in turn, each ending a minute after the one before
    int entered;              // the new run's score, ending after all of them
    std::optional<std::size_t> place;
    std::vector<int> after;  // the board's minutes, best first: which run holds which place
};

void PrintTo(const BoardCase& c, std::ostream* out) { *out << c.name; }

std::vector<int> Scores(int from, int count) {
    std::vector<int> scores;
    for (int i = 0; i < count; ++i) scores.push_back(from - 10 * i);
    return scores;
}

// The minutes of a board of 20 from Scores(1000, 20) after the new run (minute 20) took `place`.
std::vector<int> FullAfter(std::optional<std::size_t> place) {
    std::vector<int> minutes;
    for (int i = 0; i < 20; ++i) minutes.push_back(i);
    if (place) {
        minutes.insert(minutes.begin() + static_cast<std::ptrdiff_t>(*place), 20);
        minutes.pop_back();
    }
    return minutes;
}

class Board : public ::testing::TestWithParam<BoardCase> {};
}  // namespace

// Best first; a tie goes below the run that got there first; the board holds 20 and a run must
// beat the last of a full board to get on.
TEST_P(Board, KeepsTheBestTwentyInOrderWithTiesToTheEarlierRun) {
    const BoardCase& c = GetParam();
    RunBoard board;
    for (std::size_t i = 0; i < c.before.size(); ++i) board.Enter(RunAt(c.before[i], static_cast<int>(i)));
    EXPECT_EQ(board.Enter(RunAt(c.entered, static_cast<int>(c.before.size()))), c.place);
    std::vector<int> minutes;
    for (const RunRecord& run : board.Runs()) minutes.push_back(run.date.Minute());
    EXPECT_EQ(minutes, c.after);
    for (std::size_t i = 1; i < board.Runs().size(); ++i) EXPECT_GE(board.Runs()[i - 1].score, board.Runs()[i].score);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Board,
    ::testing::Values(BoardCase{"first", {}, 100, 0, {0}}, BoardCase{"between", {100, 50}, 70, 1, {0, 2, 1}},
                      BoardCase{"enteredOutOfOrder", {50, 100}, 70, 1, {1, 2, 0}},
                      BoardCase{"tieGoesBelow", {100, 50}, 100, 1, {0, 2, 1}},
                      BoardCase{"tieOfSeveral", {80, 80, 80}, 80, 3, {0, 1, 2, 3}},
                      BoardCase{"zero", {10}, 0, 1, {0, 1}},
                      BoardCase{"fullNewBest", Scores(1000, 20), 2000, 0, FullAfter(0)},
                      BoardCase{"fullBeatsTheLast", Scores(1000, 20), 815, 19, FullAfter(19)},
                      BoardCase{"fullTiesTheLast", Scores(1000, 20), 810, std::nullopt, FullAfter(std::nullopt)},
                      BoardCase{"fullBelowTheLast", Scores(1000, 20), 5, std::nullopt, FullAfter(std::nullopt)}),
    [](const auto& row) { return std::string(row.param.name); });

// The history keeps the latest 50 in the order flown; the best of them is the first of the highest.
TEST(History, KeepsTheLatestFiftyOldestFirst) {
    RunHistory history;
    EXPECT_FALSE(history.Best());
    for (int i = 0; i < 57; ++i) history.Add(RunAt(i % 7 == 3 ? 900 : i, i % 60));
    ASSERT_EQ(history.Runs().size(), RunHistory::kCapacity);
    EXPECT_EQ(history.Runs().front().date.Minute(), 7);
    EXPECT_EQ(history.Runs().back().date.Minute(), 56);
    EXPECT_EQ(history.Best(), 3u);  // minute 10: the first 900 still kept
}
