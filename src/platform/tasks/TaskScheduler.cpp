/*
 * Keeps tasks and delayed calls in reusable slots and refers to them by slot and generation. Start
 * runs a task's first step through Resume, which then either frees the slot or parks it in the due
 * queue or the end-of-frame list. RunDue and RunEndOfFrame take waiting entries out again and
 * resume or call them. Stopping something does not search those lists: its entry stays behind and
 * is dropped when its generation no longer matches. A step or call may add slots and so move the
 * entries, so no reference to one may be used across it.
 */
#include "platform/tasks/TaskScheduler.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/scene/Component.hpp"

namespace {
// Enough for a busy lane; the vectors only grow past this in unusual scenes.
constexpr std::size_t kReserved = 512;
}  // namespace

TaskScheduler::TaskScheduler(const GameTime& clock) : clock_(clock) {
    entries_.reserve(kReserved);
    freeSlots_.reserve(kReserved);
    queue_.reserve(kReserved);
    endOfFrame_.reserve(kReserved);
    endOfFrameRunning_.reserve(kReserved);
}

TaskScheduler::~TaskScheduler() {
    for (Entry& entry : entries_)
        if (entry.inUse && entry.coroutine) entry.coroutine.destroy();
}

std::uint32_t TaskScheduler::Acquire(Kind kind, Component& owner) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[slot];
    entry.kind = kind;
    entry.inUse = true;
    entry.running = false;
    entry.stopped = false;
    entry.owner = &owner;
    // Only tasks are counted; the owner's count lets StopTasksOf return without scanning the
    // slots.
    if (kind == Kind::Task) {
        ++owner.liveTasks_;
        ++liveTasks_;
    }
    return slot;
}

// A task's coroutine must be suspended when this runs, as its frame is destroyed here.
void TaskScheduler::Free(std::uint32_t slot) {
    Entry& entry = entries_[slot];
    if (entry.kind == Kind::Task) {
        if (entry.coroutine) entry.coroutine.destroy();
        entry.coroutine = {};
        --entry.owner->liveTasks_;
        --liveTasks_;
    }
    entry.call = nullptr;
    entry.inUse = false;
    entry.owner = nullptr;
    // The new generation makes old handles and waiting entries stale: once slot 4 goes from
    // generation 1 to 2, a queued {4, 1} is skipped. Zero is passed over on wraparound because it
    // marks a handle that names nothing.
    if (++entry.generation == 0) entry.generation = 1;
    freeSlots_.push_back(slot);
}

bool TaskScheduler::Matches(std::uint32_t slot, std::uint32_t generation) const {
    return slot < entries_.size() && entries_[slot].inUse && entries_[slot].generation == generation;
}

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
    const Task::Handle coroutine = task.Release();
    if (!coroutine) return {};
    const std::uint32_t slot = Acquire(Kind::Task, owner);
    entries_[slot].coroutine = coroutine;
    // Taken before the first step, so that if the task ends within it, the handle holds the old
    // generation and is already stale.
    const TaskHandle handle{slot, entries_[slot].generation};
    Resume(slot);
    return handle;
}

TaskHandle TaskScheduler::Schedule(Component& owner, std::string_view name, float delay, std::function<void()> call) {
    const std::uint32_t slot = Acquire(Kind::Call, owner);
    Entry& entry = entries_[slot];
    entry.call = std::move(call);
    const std::size_t length = std::min(name.size(), entry.name.size() - 1);
    std::copy_n(name.data(), length, entry.name.data());
    entry.name[length] = '\0';
    Enqueue(slot, clock_.time + std::max(0.0f, delay));
    return {slot, entry.generation};
}

// Queued in frame 10 at time 2.0 with a wait of 0.5, an entry is due at 2.5 and not before frame
// 11. The frame bound is what holds back a wait of zero seconds, whose time has already come.
// Later orders the heap so that the earliest entry is at the front.
void TaskScheduler::Enqueue(std::uint32_t slot, double time) {
    queue_.push_back({time, nextOrder_++, clock_.frameCount + 1, slot, entries_[slot].generation});
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

void TaskScheduler::Resume(std::uint32_t slot) {
    Task::Handle coroutine = entries_[slot].coroutine;
    entries_[slot].running = true;
    coroutine.resume();
    // The step may have started tasks and moved the entries: look the slot up again.
    Entry& entry = entries_[slot];
    entry.running = false;
    // A step that stopped its own task, directly or by deactivating its owner, ends up here still
    // suspended, and is freed instead of parked.
    if (entry.stopped || coroutine.done()) {
        Free(slot);
        return;
    }
    Park(slot);
}

void TaskScheduler::Park(std::uint32_t slot) {
    Task::promise_type& promise = entries_[slot].coroutine.promise();
    switch (promise.wait) {
        case Task::Wait::Seconds:
            Enqueue(slot, clock_.time + std::max(0.0f, promise.seconds));
            break;
        case Task::Wait::EndOfFrame:
            endOfFrame_.push_back({slot, entries_[slot].generation});
            break;
        case Task::Wait::NextFrame:
        case Task::Wait::None:
            // Due now by time, so the frame bound in Enqueue alone delays it to the next frame.
            Enqueue(slot, clock_.time);
            break;
    }
    promise.wait = Task::Wait::None;
}

void TaskScheduler::Stop(TaskHandle handle) {
    if (!handle.IsSet() || !Matches(handle.slot, handle.generation)) return;
    Entry& entry = entries_[handle.slot];
    if (entry.running) {
        entry.stopped = true;  // a frame cannot be destroyed while it runs; Resume frees it
        return;
    }
    Free(handle.slot);
}

bool TaskScheduler::IsLive(TaskHandle handle) const {
    // A task stopped during its own step still holds its slot until the step returns, but already
    // counts as ended.
    return handle.IsSet() && Matches(handle.slot, handle.generation) && !entries_[handle.slot].stopped;
}

bool TaskScheduler::IsScheduled(const Component& owner, std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.inUse && entry.kind == Kind::Call && entry.owner == &owner &&
            name == std::string_view(entry.name.data()))
            return true;
    return false;
}

template <class Pred>
void TaskScheduler::StopWhere(const Component& owner, Pred pred) {
    // A running task that matches is only marked by Stop and keeps its slot; the others are freed
    // at once.
    for (std::uint32_t slot = 0; slot < entries_.size(); ++slot) {
        const Entry& entry = entries_[slot];
        if (entry.inUse && entry.owner == &owner && pred(entry)) Stop({slot, entry.generation});
    }
}

void TaskScheduler::StopTasksOf(const Component& owner) {
    if (owner.liveTasks_ == 0) return;
    StopWhere(owner, []([[maybe_unused]] const Entry& entry) { return entry.kind == Kind::Task; });
}

void TaskScheduler::Forget(const Component& owner) {
    // Destruction happens at the frame end, when no task of the owner can be mid-step.
    StopWhere(owner, []([[maybe_unused]] const Entry& entry) {
        assert(!entry.running && "a component is destroyed while one of its tasks runs");
        return true;
    });
}

void TaskScheduler::RunDue() {
    const double now = clock_.time;
    const std::uint64_t frame = clock_.frameCount;
    // Everything queued during this frame is due at or after now and was queued after what is
    // already waiting, so the first entry not yet allowed in this frame ends the pass.
    while (!queue_.empty() && queue_.front().time <= now && queue_.front().notBeforeFrame <= frame) {
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        const Due due = queue_.back();
        queue_.pop_back();
        if (!Matches(due.slot, due.generation)) continue;  // stopped meanwhile
        Entry& entry = entries_[due.slot];
        if (entry.kind == Kind::Task) {
            Resume(due.slot);
            continue;
        }
        // Free the slot first: the call may schedule itself again.
        std::function<void()> call = std::move(entry.call);
        Free(due.slot);
        // Runs from the local copy: a Schedule inside the call can take over the slot just freed,
        // and `entry` may no longer be valid.
        call();
    }
}

void TaskScheduler::RunEndOfFrame() {
    // Tasks that wait for the end of the frame again during this pass go into the other list. They
    // therefore run in the next pass, and the list being walked never grows.
    std::swap(endOfFrame_, endOfFrameRunning_);
    for (const Waiting& waiting : endOfFrameRunning_)
        if (Matches(waiting.slot, waiting.generation)) Resume(waiting.slot);
    endOfFrameRunning_.clear();
}
