/*
 * Checks when coroutine tasks and scheduled calls of a component run within a frame, and what ends
 * them. Routines notes each stage as "what@frame" in the journal, together with its own step and
 * late step, so the entries show both the frame and the place inside it. The order within one Tick
 * is step, resumed tasks, late step, drawing, then tasks waiting for the frame end. StartTask runs
 * a task up to its first co_await before returning its handle.
 */
#include <gmock/gmock.h>

#include "SceneFixture.hpp"

using ::testing::ElementsAre;

namespace {
// A component with the kinds of routine the game writes, each noting its steps with the frame.
class Routines : public Component {
public:
    // Keeps a reference, so the journal must outlive the component.
    explicit Routines(std::vector<std::string>& journal) : journal_(journal) {}

    Task WaitThenNote(float seconds) {
        Note("begin");
        co_await WaitSeconds{seconds};
        Note("after wait");
    }
    Task EveryFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            Note("frame");
            co_await NextFrame{};
        }
    }
    Task UntilFrameEnd() {
        co_await EndOfFrame{};
        Note("frame end");
    }
    Task StopsItself() {
        // The first stretch runs inside StartTask, before the caller can store the returned
        // handle. Waiting a frame here makes sure that selfCor is set when it is used.
        co_await NextFrame{};
        Note("before stop");
        // The stop is requested while this coroutine is running, so it goes on to the next
        // co_await and is not resumed from there.
        StopTask(selfCor);
        co_await NextFrame{};
        Note("never");
    }
    Task SwitchesOwnerOff() {
        co_await NextFrame{};
        gameObject().SetActive(false);
        co_await NextFrame{};
        Note("never");
    }

    void FrameStep() override { Note("step"); }
    void LateFrameStep() override { Note("late"); }

    TaskHandle selfCor;

private:
    void Note(const char* what) { journal_.push_back(std::string(what) + "@" + std::to_string(Time().frameCount)); }
    std::vector<std::string>& journal_;
};

class Tasks : public SceneFixture {
protected:
    // The fixture base is constructed first, so scene and journal already exist when this
    // initializer uses them.
    Routines& routines = scene.CreateObject("r").AddComponent<Routines>(journal);
};
}  // namespace

TEST_F(Tasks, FirstStepRunsInsideTheStartingCall) {
    routines.StartTask(routines.WaitThenNote(1.0f));
    EXPECT_THAT(journal, ElementsAre("begin@0"));
}

TEST_F(Tasks, WaitResumesInTheFirstFrameWhoseTimeReachedTheDueTime) {
    Tick();  // t = 0.1
    journal.clear();
    routines.StartTask(routines.WaitThenNote(0.25f));  // due at 0.35
    // Frame 3 is at 0.3 and still too early for 0.35; frame 4, at 0.4, is the first to reach it.
    // The wait is not cut to the exact due time.
    Tick(3);                                           // t = 0.2, 0.3, 0.4
    EXPECT_THAT(journal,
                ElementsAre("begin@1", "step@2", "late@2", "step@3", "late@3", "step@4", "after wait@4", "late@4"));
}

TEST_F(Tasks, ZeroWaitAndNextFrameResumeInTheNextFrameAfterItsSteps) {
    Tick();
    journal.clear();
    routines.StartTask(routines.WaitThenNote(0.0f));
    routines.StartTask(routines.EveryFrame(2));
    // The zero wait does not continue within the starting call. Both tasks resume between step and
    // late step, in the order they were started.
    Tick();
    EXPECT_THAT(journal, ElementsAre("begin@1", "frame@1", "step@2", "after wait@2", "frame@2", "late@2"));
}

// Each NextFrame waits for a later Tick: a task that came due in this frame is not due again in it.
TEST_F(Tasks, NextFrameResumesOnceInEachLaterTickNeverTwiceInOne) {
    Tick();
    journal.clear();
    routines.StartTask(routines.EveryFrame(4));
    Tick(3);
    EXPECT_THAT(journal, ElementsAre("frame@1", "step@2", "frame@2", "late@2", "step@3", "frame@3", "late@3", "step@4",
                                     "frame@4", "late@4"));
}

TEST_F(Tasks, EndOfFrameWaitsForTheDrawing) {
    scene.SetDrawHook([&] { journal.push_back("draw"); });
    Tick();
    journal.clear();
    routines.StartTask(routines.UntilFrameEnd());
    Tick();
    EXPECT_THAT(journal, ElementsAre("step@2", "late@2", "draw", "frame end@2"));
}

TEST_F(Tasks, StopByHandleEndsTheTask) {
    TaskHandle handle = routines.StartTask(routines.EveryFrame(10));
    EXPECT_TRUE(routines.IsRunning(handle));
    Tick();
    // Stopping also clears the caller's handle. Without the stop, the three ticks below would note
    // frames 2 to 4, including the "frame@3" looked for.
    routines.StopTask(handle);
    EXPECT_FALSE(handle.IsSet());
    journal.clear();
    Tick(3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame@3"), 0);
    EXPECT_EQ(scene.Tasks().LiveTasks(), 0u);
}

TEST_F(Tasks, StaleHandleStopsNothingElse) {
    TaskHandle ended = routines.StartTask(routines.WaitThenNote(0.0f));
    // The task ends in frame 1, yet `ended` keeps its old value. A stop through it must miss the
    // new task even when both share a slot.
    Tick(2);
    EXPECT_FALSE(routines.IsRunning(ended));
    TaskHandle fresh = routines.StartTask(routines.EveryFrame(5));  // likely reuses the slot
    routines.StopTask(ended);
    EXPECT_TRUE(routines.IsRunning(fresh));
}

TEST_F(Tasks, ATaskMayStopItself) {
    routines.selfCor = routines.StartTask(routines.StopsItself());
    Tick(2);
    EXPECT_THAT(journal, ElementsAre("step@1", "before stop@1", "late@1", "step@2", "late@2"));
    EXPECT_EQ(scene.Tasks().LiveTasks(), 0u);
}

TEST_F(Tasks, DeactivationEndsTheOwnersTasksEvenFromInside) {
    routines.StartTask(routines.EveryFrame(100));
    routines.StartTask(routines.SwitchesOwnerOff());
    // The second task switches the owner off in frame 1, which ends both tasks, including the one
    // being executed. Activating the owner again brings back its steps but not its tasks.
    Tick(2);
    EXPECT_EQ(scene.Tasks().LiveTasks(), 0u);
    routines.gameObject().SetActive(true);
    journal.clear();
    Tick(2);
    EXPECT_THAT(journal, ElementsAre("step@3", "late@3", "step@4", "late@4"));
}

TEST_F(Tasks, ScheduledCallsFireOnceTiesInOrderAndOutliveDeactivation) {
    std::vector<std::string> fired;
    routines.Schedule("B", 0.2f, [&] { fired.push_back("B"); });
    routines.Schedule("A", 0.1f, [&] { fired.push_back("A"); });
    routines.Schedule("C", 0.2f, [&] { fired.push_back("C"); });
    EXPECT_TRUE(routines.IsScheduled("C"));
    // Unlike tasks, scheduled calls survive this. A is due at 0.1 and fires in the next Tick
    // although it was added second; B and C share 0.2 and keep the order in which they were
    // scheduled.
    routines.gameObject().SetActive(false);
    Tick();
    EXPECT_THAT(fired, ElementsAre("A"));
    Tick(5);
    EXPECT_THAT(fired, ElementsAre("A", "B", "C"));
    EXPECT_FALSE(routines.IsScheduled("C"));
}

TEST_F(Tasks, ACallMayScheduleItselfAgain) {
    int calls = 0;
    std::function<void()> retry = [&] {
        // Calls 1 and 2 schedule the same name again from inside the running call, and call 3 does
        // not. Ten ticks leave room for a fourth call, which would fail the count.
        if (++calls < 3) routines.Schedule("Retry", 0.1f, retry);
    };
    routines.Schedule("Retry", 0.1f, retry);
    Tick(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(Tasks, DestroyingTheOwnerDropsItsTasksAndCalls) {
    bool fired = false;
    routines.StartTask(routines.EveryFrame(100));
    routines.Schedule("Late", 1.0f, [&] { fired = true; });
    scene.Destroy(routines.gameObject());
    // 20 ticks of 0.1 go well past the due time of 1.0, so the call had its chance to fire.
    Tick(20);
    EXPECT_FALSE(fired);
    EXPECT_EQ(scene.Tasks().LiveTasks(), 0u);
}

TEST_F(Tasks, FramesAreRecycled) {
    // Each task notes once in the starting call and once in the first Tick, then ends in the
    // second, so three ticks finish all ten.
    for (int i = 0; i < 10; ++i) routines.StartTask(routines.EveryFrame(2));
    Tick(3);
    // The pool is shared beyond this test, so the count after a warm-up is the baseline instead of
    // a fixed number. The 500 tasks that follow must not raise it.
    const std::size_t warm = FramePool::Instance().BlocksAllocated();
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 10; ++i) routines.StartTask(routines.EveryFrame(2));
        Tick(3);
    }
    EXPECT_EQ(FramePool::Instance().BlocksAllocated(), warm);
}
