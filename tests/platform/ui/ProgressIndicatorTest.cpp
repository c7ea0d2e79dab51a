/*
 * A progress value between 0 and 1 is animated, stopped, set and reset while the tests advance the
 * scene clock by hand. Ticks add up within a test, so an expected value depends on the calls
 * before it. The numbers imply ticks of 0.1 s: going from 0 to 1 over 0.5 s, a tick adds 0.2. The
 * parameterised tests switch the object off and on under different reset options.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "SceneFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
class Progress : public SceneFixture {
protected:
    // The value after each of `frames` ticks.
    std::vector<float> ValuesOver(int frames) {
        std::vector<float> values;
        for (int i = 0; i < frames; ++i) {
            Tick();
            values.push_back(indicator.Value());
        }
        return values;
    }

    ProgressIndicator& indicator = scene.CreateObject("ring").AddComponent<ProgressIndicator>();
};

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    // ASSERT leaves this helper on a size mismatch, so the loop can't index past the shorter list;
    // the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "after tick " << i + 1;
}
}  // namespace

TEST_F(Progress, AnimationIsLinearAndLandsExactlyOnTheTargetAtItsDuration) {
    indicator.SetDuration(0.5f);
    indicator.AnimateTo(1.0f);
    ExpectNear(ValuesOver(4), {0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_TRUE(indicator.IsAnimating());
    Tick();
    // Exact, unlike the values on the way: the last step has to give the target itself, not a sum
    // of rounded steps.
    EXPECT_EQ(indicator.Value(), 1.0f);
    EXPECT_FALSE(indicator.IsAnimating());

    indicator.SetDuration(0.2f);
    indicator.AnimateTo(0.5f);  // from where it is, over the new duration
    ExpectNear(ValuesOver(3), {0.75f, 0.5f, 0.5f});
}

TEST_F(Progress, AWaitOfTheSameLengthFindsTheTargetReached) {
    Tick();
    indicator.SetDuration(0.25f);
    indicator.AnimateTo(1.0f);
    float seen = -1.0f;
    // The wait and the animation both last 0.25 s, which falls inside the third tick. After two
    // ticks, 0.2 s, neither is done; on the third the callback must already read 1. The -1 in
    // `seen` lies outside the value's range, so it marks a callback that hasn't run.
    indicator.Schedule("Return", 0.25f, [&] { seen = indicator.Value(); });
    Tick(2);
    EXPECT_LT(indicator.Value(), 1.0f);
    EXPECT_EQ(seen, -1.0f);
    Tick();
    EXPECT_EQ(seen, 1.0f);
}

TEST_F(Progress, StopKeepsTheValueAndSetValueEndsTheAnimation) {
    indicator.SetDuration(1.0f);
    indicator.AnimateTo(1.0f);
    Tick(3);
    indicator.Stop();
    ExpectNear(ValuesOver(5), {0.3f, 0.3f, 0.3f, 0.3f, 0.3f});

    indicator.AnimateTo(0.0f);
    Tick();
    indicator.SetValue(0.9f);
    ExpectNear(ValuesOver(2), {0.9f, 0.9f});
}

TEST_F(Progress, AnAnimationStartedWhileHiddenRunsOnTheGameClock) {
    indicator.gameObject().SetActive(false);
    indicator.SetDuration(0.3f);
    indicator.AnimateTo(1.0f);
    Tick(2);
    indicator.gameObject().SetActive(true);
    // The two hidden ticks count: 0.2 s of 0.3 s is two thirds.
    EXPECT_NEAR(indicator.Value(), 2.0f / 3.0f, 1e-5f);
    Tick();
    EXPECT_EQ(indicator.Value(), 1.0f);
}

TEST_F(Progress, BadValuesAreLoggedAndClamped) {
    Log::Capture log;
    indicator.SetValue(1.5f);
    EXPECT_EQ(indicator.Value(), 1.0f);
    // A negative duration becomes 0 with a log line; with the 1.5 before it and the NaN after it,
    // that makes the three lines counted below.
    indicator.SetDuration(-2.0f);
    indicator.AnimateTo(std::nanf(""));
    EXPECT_EQ(indicator.Value(), 0.0f);  // a duration of 0 sets the target at once
    EXPECT_EQ(log.Lines().size(), 3u);
}

namespace {
struct ResetCase {
    const char* name;
    bool onEnable;
    bool onDisable;
    float whileOff;
    float afterOn;
};

void PrintTo(const ResetCase& reset, std::ostream* out) { *out << reset.name; }

class ProgressReset : public Progress, public ::testing::WithParamInterface<ResetCase> {};
}  // namespace

TEST_P(ProgressReset, ValueAcrossAnOffAndOnSwitch) {
    indicator.SetResetOnEnable(GetParam().onEnable);
    indicator.SetResetOnDisable(GetParam().onDisable);
    indicator.SetValue(0.7f);
    Tick();
    indicator.gameObject().SetActive(false);
    EXPECT_EQ(indicator.Value(), GetParam().whileOff);
    Tick();
    indicator.gameObject().SetActive(true);
    EXPECT_EQ(indicator.Value(), GetParam().afterOn);
}

INSTANTIATE_TEST_SUITE_P(Options, ProgressReset,
                         ::testing::Values(ResetCase{"Neither", false, false, 0.7f, 0.7f},
                                           ResetCase{"OnEnable", true, false, 0.7f, 0.0f},
                                           ResetCase{"OnDisable", false, true, 0.0f, 0.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Progress, ResetOnEnableStartsAPooledObjectEmptyAfterAnInterruptedFill) {
    indicator.SetResetOnEnable(true);
    indicator.SetDuration(1.0f);
    indicator.AnimateTo(1.0f);
    Tick(4);
    indicator.gameObject().SetActive(false);
    Tick();
    indicator.gameObject().SetActive(true);
    // Switched off at 0.4, the fill must be dropped as well as the value reset, or these ticks
    // would climb again.
    ExpectNear(ValuesOver(3), {0.0f, 0.0f, 0.0f});
}
