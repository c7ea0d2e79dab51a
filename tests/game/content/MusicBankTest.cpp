/*
 * Checks the music loops as raw samples, once per mood. For each parameterized test the fixture
 * holds a new bank, whose loop for the current mood is measured for its peak, its length and the
 * seam between its end and its start. The last test keeps a single bank for all moods, to see that
 * a loop is made once and then reused.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/content/MusicBank.hpp"

namespace {
class MusicLoop : public ::testing::TestWithParam<MusicMood> {
protected:
    const SoundClip& Loop() { return bank.Loop(GetParam()); }
    MusicBank bank;
};

std::string MoodName(const ::testing::TestParamInfo<MusicMood>& mood) {
    // Indexed by the enum's value, so the names must stand in the order of MusicMood, and a mood
    // added to the suite needs its entry here.
    static const char* const kNames[] = {"Menu", "Space", "Asters", "Warp", "Battle"};
    return kNames[static_cast<int>(mood.param)];
}

// The largest jump between neighbouring samples inside the loop.
float LargestStep(const std::vector<float>& samples) {
    float step = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    return step;
}
}  // namespace

TEST_P(MusicLoop, StaysWithinFullScaleAtItsOwnPeak) {
    const std::vector<float>& samples = Loop().Samples();
    ASSERT_FALSE(samples.empty());
    float peak = 0.0f;
    for (float s : samples) {
        // Checked first because std::max(peak, NaN) returns peak: a NaN sample would otherwise
        // leave no trace in the result.
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_LE(peak, 1.0f);
    EXPECT_NEAR(peak, MusicBank::kPeak, 1e-4f);
}

// A loop is heard over and over: its end must run into its start as smoothly as any two
// samples inside it, or every repeat clicks.
TEST_P(MusicLoop, RunsIntoItsOwnStartWithoutAClick) {
    const std::vector<float>& samples = Loop().Samples();
    EXPECT_LE(std::fabs(samples.front() - samples.back()), LargestStep(samples));
    EXPECT_GE(Loop().Length(), 6.0f);
    EXPECT_LE(Loop().Length(), 16.0f);
}

INSTANTIATE_TEST_SUITE_P(Moods, MusicLoop,
                         ::testing::Values(MusicMood::Menu, MusicMood::Space, MusicMood::Asters, MusicMood::Warp,
                                           MusicMood::Battle),
                         MoodName);

TEST(MusicBank, MakesEachLoopOnceAndEveryMoodItsOwn) {
    MusicBank bank;
    const SoundClip& menu = bank.Loop(MusicMood::Menu);
    int made = 0;
    while (bank.MakeNext()) ++made;
    // The call to Loop above made the menu's clip, so MakeNext has one mood fewer to make before
    // it returns false.
    EXPECT_EQ(made, MusicBank::kMoods - 1) << "the menu loop was made already";
    EXPECT_EQ(&bank.Loop(MusicMood::Menu), &menu);
    std::set<std::string> names;
    for (MusicMood mood : {MusicMood::Menu, MusicMood::Space, MusicMood::Asters, MusicMood::Warp, MusicMood::Battle})
        names.insert(bank.Loop(mood).Name());
    EXPECT_EQ(names.size(), 5u);
}
