#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/GameTime.hpp"
#include "platform/core/InputSnapshot.hpp"
#include "platform/core/InputSource.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/ScreenInsets.hpp"
#include "platform/core/ScreenSize.hpp"
#include "platform/physics/TriggerWorld.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/MotionPass.hpp"
#include "platform/scene/StepBits.hpp"
#include "platform/scene/Template.hpp"
#include "platform/tasks/TaskScheduler.hpp"

// Owns every scene object and runs the frame. One Tick(dt):
//   1. advance game time and frame delta; take this frame's input snapshot, its pointer kept on
//      the screen
//   2. OnStart of components that have not started
//   3. trigger pass (enter, stay, exit)
//   4. every active Motion, together (they take no step of their own), then FrameStep of every
//      active component in creation order; components created or activated during this pass
//      step (and motions move) from the next frame on
//   5. due timed tasks and scheduled calls, in due order
//   6. LateFrameStep
//   7. the draw hook (the front end), then tasks waiting for the end of the frame
//   8. deferred destruction
class Scene {
public:
    // Longest frame the game will simulate at once: a stall (a debugger, a slow disk) must not
    // throw the lane a whole second ahead.
    static constexpr float kMaxFrameDelta = 1.0f / 3.0f;

    explicit Scene(std::uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new, active object with no components, last child of `parent` (null: the top).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of a template with the given world pose.
    GameObject& Instantiate(const Template& recipe, glm::vec3 position, const glm::quat& rotation,
                            GameObject* parent = nullptr);
    // A copy that stays inactive whatever the template says: no hook of it runs yet.
    GameObject& InstantiateInactive(const Template& recipe, glm::vec3 position, const glm::quat& rotation,
                                    GameObject* parent = nullptr);
    // Permanent destruction, carried out at the end of the frame.
    void Destroy(GameObject& object);

    // The first component of a kind on any object of the scene, active or not.
    template <class T>
    T* FindComponent() const {
        for (Component* component : components_)
            if (auto* found = dynamic_cast<T*>(component)) return found;
        return nullptr;
    }
    // The first object of that name that is active in the hierarchy.
    GameObject* Find(std::string_view name) const;

    void Tick(float deltaTime);

    const GameTime& Time() const { return time_; }
    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    void SetQualityLevel(int level) { time_.qualityLevel = level; }
    Random& Rand() { return random_; }
    const InputSnapshot& Input() const { return input_; }
    void SetInputSource(std::unique_ptr<InputSource> source) { inputSource_ = std::move(source); }
    TaskScheduler& Tasks() { return tasks_; }
    MotionPass& Motions() { return motions_; }
    TriggerWorld& Triggers() { return triggers_; }
    const ScreenSize& Screen() const { return screen_; }
    void SetScreen(ScreenSize screen) { screen_ = screen; }
    // The screen's safe area: the UI keeps inside it, the lane and the sky run under its edges.
    const ScreenInsets& SafeArea() const { return safeArea_; }
    void SetSafeArea(ScreenInsets insets) { safeArea_ = insets; }
    void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }

    // The hidden, always active node above every top-level object.
    GameObject& Root() const { return *root_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    GameObject& Build(const Template& recipe, glm::vec3 position, const glm::quat& rotation, GameObject* parent);
    void Register(Component& component);
    void ComponentActivated(Component& component);
    // Notes in the steppers' bits which steps the component takes now.
    void RefreshSteps(const Component& component);
    void RunStarts();
    template <void (Component::*Step)()>
    void StepAll(const StepBits& steppers);
    void DestroyPending();
    void DestroyNow(GameObject& object);
    void Unregister(GameObject& object);
    std::uint64_t NewPoseStamp() { return ++poseStamps_; }

    GameTime time_;
    Random random_;
    InputSnapshot input_;
    std::unique_ptr<InputSource> inputSource_;
    std::function<void()> draw_;
    ScreenSize screen_;
    ScreenInsets safeArea_;
    TaskScheduler tasks_{time_};
    MotionPass motions_;
    TriggerWorld triggers_;  // before the objects: destroying them still reports their exits
    std::unique_ptr<GameObject> root_;
    std::vector<Component*> components_;   // creation order; null where one was destroyed
    std::vector<const Transform*> poses_;  // of each component's object, in the same order
    // Which components take each step now (bit i: components_[i]): active and started, with a
    // step of their own. A step pass visits only the bits that are set, in creation order, and
    // skips the words with none: the components that step are few among the parked pool
    // objects and the parts that only draw.
    StepBits frameSteppers_;
    StepBits lateSteppers_;
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<GameObject*> destroyBatch_;
    bool stepping_ = false;
    bool componentsRemoved_ = false;
    std::uint64_t poseStamps_ = 0;  // the last one handed to a transform
};
