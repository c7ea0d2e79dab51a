/*
 * Checks four small components on a bare scene: switching an object off after a delay, running
 * events some time after an activation, alternating two event lists on clicks, and refilling a
 * full indicator. Time moves through Tick(), in frames of 0.1 s, and the event tests append tags
 * to ran so that order and count can be compared.
 */
#include <gmock/gmock.h>

#include "game/ui/DelayEvent.hpp"
#include "game/ui/EnableDisable.hpp"
#include "game/ui/ProgressorLoop.hpp"
#include "game/world/DelayDisable.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
class Behaviours : public ::testing::Test {
protected:
    static constexpr float kDelta = 0.1f;
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(kDelta);
    }
    Scene scene;
    std::vector<std::string> ran;
};
}  // namespace

TEST_F(Behaviours, DelayDisableSwitchesOffLaterAndIgnoresAnObjectAlreadyOff) {
    GameObject& object = scene.CreateObject("plane");
    DelayDisable& later = object.AddComponent<DelayDisable>();
    later.Disable(1.0f);
    // 0.9 s, one frame short of the delay.
    Tick(9);
    EXPECT_TRUE(object.ActiveSelf());
    Tick(1);
    EXPECT_FALSE(object.ActiveSelf());

    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    DelayDisable& childLater = child.AddComponent<DelayDisable>();
    parent.SetActive(false);  // own flag still on: the task starts but its owner is inactive
    object.SetActive(true);
    object.SetActive(false);
    later.Disable(0.5f);  // own flag off: nothing at all
    // The first task has run out and the call on the switched-off object started none, so no task
    // is left.
    EXPECT_EQ(scene.Tasks().LiveTasks(), 0u);
    childLater.Disable(0.5f);
}

TEST_F(Behaviours, DelayEventSkipsTheFirstActivationAndRunsOnceAfterEachLaterOne) {
    GameObject& screen = scene.CreateObject("screen");
    screen.SetActive(false);
    DelayEvent& delayed = screen.AddComponent<DelayEvent>();
    delayed.delay = 1.0f;
    delayed.events = {[&] { ran.push_back("a"); }, [&] { ran.push_back("b"); }};
    screen.SetActive(true);
    // Two seconds, twice the delay, so events that were merely late would show.
    Tick(20);
    EXPECT_TRUE(ran.empty());
    screen.SetActive(false);
    screen.SetActive(true);
    Tick(9);
    EXPECT_TRUE(ran.empty());
    Tick(1);
    EXPECT_THAT(ran, ::testing::ElementsAre("a", "b"));
}

TEST_F(Behaviours, EnableDisableRunsTheDisableListFirstThenAlternates) {
    EnableDisable& toggle = scene.CreateObject("sound").AddComponent<EnableDisable>();
    toggle.enableEvents = {[&] { ran.push_back("on"); }};
    toggle.disableEvents = {[&] { ran.push_back("off"); }};
    toggle.Click();
    toggle.Click();
    toggle.Click();
    EXPECT_THAT(ran, ::testing::ElementsAre("off", "on", "off"));
}

TEST_F(Behaviours, ProgressorLoopRefillsAFullIndicatorEndlessly) {
    GameObject& ring = scene.CreateObject("ring");
    ProgressIndicator& fill = ring.AddComponent<ProgressIndicator>();
    fill.SetDuration(1.0f);
    ring.AddComponent<ProgressorLoop>();
    fill.AnimateTo(1.0f);
    int refills = 0;
    float last = fill.Value();
    for (int frame = 0; frame < 50; ++frame) {
        Tick(1);
        // The value does not fall during a fill, so a drop between frames marks a refill.
        if (fill.Value() < last) ++refills;
        last = fill.Value();
    }
    // A refill may cost a frame of its own: at 11 frames a round, 50 frames hold four refills, at
    // 10 frames five.
    EXPECT_GE(refills, 4);  // one fill a second, over five seconds
    EXPECT_LE(refills, 5);

    fill.SetValue(0.5f);  // an indicator that never reaches 1 is left alone
    Tick(5);
    EXPECT_FLOAT_EQ(fill.Value(), 0.5f);
}
