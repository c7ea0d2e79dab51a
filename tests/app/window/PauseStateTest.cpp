/*
 * Checks the way from a pause back to play, with times passed in by hand so that no test waits.
 * Play stops for the player's own pause or while a reason to be away lasts, and resumes through a
 * three-second count unless that is skipped. Update ends the count; Count reads what is left.
 */
#include <gtest/gtest.h>

#include "app/window/PauseState.hpp"

namespace {
// Two reasons with no bit in common, so both can hold at once.
constexpr unsigned kHidden = 1, kTurned = 2;

TEST(PauseState, GoingOnCountsThreeTwoOneBeforePlay) {
    PauseState pause;
    pause.Pause();
    EXPECT_TRUE(pause.PausedByPlayer());
    pause.GoOn(10.0);
    EXPECT_EQ(pause.Current(), PauseState::Phase::CountingDown);
    EXPECT_EQ(pause.Count(10.0), 3);
    // The count runs from 10.0 to 13.0 and shows the seconds left rounded up: 1.8 left gives 2.
    EXPECT_EQ(pause.Count(11.2), 2);
    EXPECT_EQ(pause.Count(12.9), 1);
    pause.Update(12.99);
    EXPECT_FALSE(pause.Playing());
    pause.Update(13.0);
    EXPECT_TRUE(pause.Playing());
    EXPECT_EQ(pause.Count(13.0), 0);
}

TEST(PauseState, ComingBackCountsDownOnlyOnceEveryReasonIsOver) {
    PauseState pause;
    pause.Away(kHidden);
    pause.Away(kTurned);
    EXPECT_FALSE(pause.PausedByPlayer());
    pause.Back(kHidden, 1.0);
    EXPECT_EQ(pause.Current(), PauseState::Phase::Paused);
    pause.GoOn(1.0);  // the phone is still on its side
    EXPECT_EQ(pause.Current(), PauseState::Phase::Paused);
    pause.Back(kTurned, 2.0);
    EXPECT_EQ(pause.Count(2.0), 3);
}

TEST(PauseState, ThePlayersPauseOutlastsTheGameBeingAway) {
    PauseState pause;
    pause.Pause();
    pause.Away(kHidden);
    pause.Back(kHidden, 1.0);
    EXPECT_TRUE(pause.PausedByPlayer());
    pause.Back(kHidden, 1.0);  // said twice: nothing more
    EXPECT_TRUE(pause.PausedByPlayer());
}

TEST(PauseState, GoingAwayDuringTheCountStartsItAgainInFullOnReturn) {
    PauseState pause;
    pause.Pause();
    pause.GoOn(0.0);
    pause.Away(kHidden);
    // Past 3.0, where the interrupted count would have ended: still being paused shows that it was
    // dropped.
    pause.Update(5.0);
    EXPECT_EQ(pause.Current(), PauseState::Phase::Paused);
    pause.Back(kHidden, 5.0);
    EXPECT_EQ(pause.Count(5.0), 3);
    pause.Update(8.0);
    EXPECT_TRUE(pause.Playing());
}
TEST(PauseState, ASkippedCountPlaysAtOnceButLeavesThePlayersPause) {
    PauseState pause;
    pause.Away(kHidden);
    pause.Back(kHidden, 0.0);
    pause.SkipCount();
    EXPECT_TRUE(pause.Playing());
    pause.Pause();
    pause.SkipCount();
    EXPECT_TRUE(pause.PausedByPlayer());
}
}  // namespace
