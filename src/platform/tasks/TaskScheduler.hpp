#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/GameTime.hpp"
#include "platform/tasks/Task.hpp"
#include "platform/tasks/TaskHandle.hpp"

class Component;

// Runs the scene's timed tasks and scheduled calls. Both wait in one queue ordered by due time,
// ties in the order they were queued, and become due in the first frame whose game time has
// reached their due time (never in the frame that queued them). Tasks waiting for the end of
// the frame wait in a list of their own.
class TaskScheduler {
public:
    explicit TaskScheduler(const GameTime& clock);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the first step at once; the handle is stale if the task ended within it.
    TaskHandle Start(Component& owner, Task task);
    // Calls `call` once, `delay` seconds of game time from now.
    TaskHandle Schedule(Component& owner, std::string_view name, float delay, std::function<void()> call);

    // Ends a task (a running one at its next wait) or drops a scheduled call; a stale handle is ignored.
    void Stop(TaskHandle handle);
    bool IsLive(TaskHandle handle) const;
    bool IsScheduled(const Component& owner, std::string_view name) const;

    // The owner was deactivated: its tasks end, its scheduled calls stay.
    void StopTasksOf(const Component& owner);
    // The owner is going away: its tasks and its calls end.
    void Forget(const Component& owner);

    void RunDue();
    void RunEndOfFrame();

    std::size_t LiveTasks() const { return liveTasks_; }

private:
    enum class Kind : std::uint8_t { Task, Call };

    struct Entry {
        Kind kind = Kind::Task;
        bool inUse = false;
        bool running = false;
        bool stopped = false;
        std::uint32_t generation = 1;
        Component* owner = nullptr;
        Task::Handle coroutine;
        std::function<void()> call;
        std::array<char, 32> name{};
    };

    struct Due {
        double time;
        std::uint64_t order;
        std::uint64_t notBeforeFrame;
        std::uint32_t slot;
        std::uint32_t generation;
    };
    struct Later {
        bool operator()(const Due& a, const Due& b) const {
            return a.time != b.time ? a.time > b.time : a.order > b.order;
        }
    };
    struct Waiting {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    std::uint32_t Acquire(Kind kind, Component& owner);
    void Free(std::uint32_t slot);
    void Resume(std::uint32_t slot);
    void Park(std::uint32_t slot);
    void Enqueue(std::uint32_t slot, double time);
    bool Matches(std::uint32_t slot, std::uint32_t generation) const;
    template <class Pred>
    void StopWhere(const Component& owner, Pred pred);

    const GameTime& clock_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Due> queue_;  // a heap under Later
    std::vector<Waiting> endOfFrame_;
    std::vector<Waiting> endOfFrameRunning_;
    std::uint64_t nextOrder_ = 0;
    std::size_t liveTasks_ = 0;
};
