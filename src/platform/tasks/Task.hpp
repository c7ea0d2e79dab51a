#pragma once

#include <cstddef>
#include <exception>
#include <utility>

#include "platform/tasks/Coroutine.hpp"
#include "platform/tasks/FramePool.hpp"

// A timed task: a member coroutine of a component that runs over several frames.
//
//   Task Blink() { for (;;) { Toggle(); co_await WaitSeconds{0.5f}; } }
//   blinkCor = StartTask(Blink());
//
// A Task does nothing until it is started through its owner (Component::StartTask), which runs
// its first step at once. The scheduler then resumes it at its waits until the routine ends,
// its handle is stopped, or its owner is deactivated.
class Task {
public:
    enum class Wait { None, Seconds, NextFrame, EndOfFrame };

    struct promise_type {
        static void* operator new(std::size_t size) { return FramePool::Instance().Allocate(size); }
        static void operator delete(void* block, std::size_t size) { FramePool::Instance().Release(block, size); }

        Task get_return_object() { return Task{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

        Wait wait = Wait::None;
        float seconds = 0.0f;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    Task(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();  // never started
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace task_detail {
template <Task::Wait kind>
struct Awaiter {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle handle) const noexcept {
        handle.promise().wait = kind;
        handle.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace task_detail

// Resumes in the first frame whose game time has reached now + seconds (never this frame).
struct WaitSeconds : task_detail::Awaiter<Task::Wait::Seconds> {
    explicit WaitSeconds(float s) { seconds = s; }
};
// Resumes in the next frame, after its frame steps.
struct NextFrame : task_detail::Awaiter<Task::Wait::NextFrame> {};
// Resumes at the end of this frame, after drawing.
struct EndOfFrame : task_detail::Awaiter<Task::Wait::EndOfFrame> {};
