/*
 * Forwards a component's requests to its scene and switches the component on and off. GameObject
 * calls EnterActive and LeaveActive as its subtree changes state, and active_ makes a repeated
 * call do nothing.
 */
#include "platform/scene/Component.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

Scene& Component::scene() const { return owner_->scene(); }

Random& Component::Rand() const { return scene().Rand(); }

const InputSnapshot& Component::Input() const { return scene().Input(); }

bool Component::IsActive() const { return owner_->ActiveInHierarchy(); }

TaskHandle Component::StartTask(Task task) { return scene().Tasks().Start(*this, std::move(task)); }

void Component::StopTask(TaskHandle& handle) {
    scene().Tasks().Stop(handle);
    handle = {};
}

bool Component::IsRunning(TaskHandle handle) const { return scene().Tasks().IsLive(handle); }

void Component::Schedule(std::string_view name, float delay, std::function<void()> call) {
    scene().Tasks().Schedule(*this, name, delay, std::move(call));
}

bool Component::IsScheduled(std::string_view name) const { return scene().Tasks().IsScheduled(*this, name); }

void Component::FrameStep() {
    // RefreshSteps reads this flag and clears the component's bit in the step pass, so this
    // default runs once and is then skipped.
    noFrameStep_ = true;
    scene().RefreshSteps(*this);
}

void Component::LateFrameStep() {
    noLateFrameStep_ = true;
    scene().RefreshSteps(*this);
}

void Component::EnterActive() {
    if (active_) return;
    if (!created_) {
        // Set before the hook, so that being activated again from inside OnCreate does not run it
        // twice.
        created_ = true;
        OnCreate();
        if (!IsActive()) return;  // OnCreate switched its own object off
    }
    active_ = true;
    scene().ComponentActivated(*this);
    OnActivate();
}

void Component::LeaveActive() {
    if (!active_) return;
    active_ = false;
    scene().RefreshSteps(*this);
    OnDeactivate();
    // Comes after the hook, so that a task started in OnDeactivate ends too.
    scene().Tasks().StopTasksOf(*this);
}
