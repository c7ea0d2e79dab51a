#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/GameTime.hpp"
#include "platform/core/InputSnapshot.hpp"
#include "platform/core/Random.hpp"
#include "platform/tasks/Task.hpp"
#include "platform/tasks/TaskHandle.hpp"

class GameObject;
class Scene;
class Transform;
class Volume;

// A piece of behaviour attached to one scene object. The scene calls its hooks:
//   OnCreate      once, when the object is first active in the hierarchy (before OnActivate)
//   OnStart       once, at the start of the first frame in which it is active
//   OnActivate    each time the object becomes active in the hierarchy
//   OnDeactivate  each time it stops being active; its timed tasks end with it
//   FrameStep, LateFrameStep   every frame while active and started
//   OnTrigger...  when a trigger volume of the object meets another one
//   OnDestroy     when the object is destroyed, if OnCreate ran
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;
    const GameTime& Time() const { return *time_; }
    Random& Rand() const;
    const InputSnapshot& Input() const;
    bool IsActive() const;

    // Runs the task's first step at once; keep the handle to stop it.
    TaskHandle StartTask(Task task);
    // Ends the task the handle names (if it still runs) and clears the handle.
    void StopTask(TaskHandle& handle);
    bool IsRunning(TaskHandle handle) const;

    // Calls `call` once after `delay` seconds of game time, even if this object is deactivated
    // meanwhile; the name tells the call apart for IsScheduled and the log.
    void Schedule(std::string_view name, float delay, std::function<void()> call);
    bool IsScheduled(std::string_view name) const;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // The defaults do nothing and tell the scene so, which skips them from then on: an override
    // must not call them.
    virtual void FrameStep();
    virtual void LateFrameStep();
    virtual void OnTriggerEnter(Volume& /*other*/) {}
    virtual void OnTriggerStay(Volume& /*other*/) {}
    virtual void OnTriggerExit(Volume& /*other*/) {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class TaskScheduler;

    void EnterActive();
    void LeaveActive();

    GameObject* owner_ = nullptr;
    // The owner's pose and the scene's clock, which steps read every frame: kept here to be
    // reached in one look.
    Transform* transform_ = nullptr;
    const GameTime* time_ = nullptr;
    bool created_ = false;
    bool active_ = false;  // between OnActivate and OnDeactivate
    bool started_ = false;
    bool pendingStart_ = false;
    bool noFrameStep_ = false;
    bool noLateFrameStep_ = false;
    std::uint64_t stepFrom_ = 0;
    std::uint32_t liveTasks_ = 0;
    std::uint32_t sceneIndex_ = 0;  // in the scene's creation-ordered list
};
