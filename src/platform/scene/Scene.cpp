/*
 * Owns the object tree through a hidden root and drives its components frame by frame. Attached
 * components are registered in components_, with a byte at the same index in stepMasks_ saying
 * which steps they take. Activation refreshes that byte and queues a first start, which the next
 * RunStarts delivers. Destroy only queues an object; the end of Tick runs its hooks, frees it and
 * closes the gaps, so indices hold still during the step passes.
 */
#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

Scene::Scene(std::uint64_t seed) : random_(seed), root_(std::make_unique<GameObject>(*this, "<root>")) {
    root_->activeInHierarchy_ = true;
    components_.reserve(1024);
    pendingStarts_.reserve(256);
    pendingDestroy_.reserve(64);
    destroyBatch_.reserve(64);
}

Scene::~Scene() {
    // Every hook runs while all objects still exist; only then is memory given back.
    while (root_->ChildCount() > 0) DestroyNow(root_->Child(root_->ChildCount() - 1));
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    GameObject& target = parent ? *parent : *root_;
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& made = *object;
    target.Adopt(std::move(object));
    // The object has no components yet, so no hook runs here; a component added later to an active
    // object is entered as it is attached.
    made.RefreshActive();
    return made;
}

GameObject& Scene::Build(const Template& recipe, glm::vec3 position, const glm::quat& rotation, GameObject* parent) {
    GameObject& target = parent ? *parent : *root_;
    auto object = std::make_unique<GameObject>(*this, recipe.name);
    GameObject& made = *object;
    // Off while the recipe runs, so components attached by it get no hooks until the object is
    // complete and switched on.
    made.activeSelf_ = false;
    target.Adopt(std::move(object));
    made.transform().SetPosition(position);
    made.transform().SetRotation(rotation);
    if (recipe.build) recipe.build(made);
    return made;
}

GameObject& Scene::Instantiate(const Template& recipe, glm::vec3 position, const glm::quat& rotation,
                               GameObject* parent) {
    GameObject& made = Build(recipe, position, rotation, parent);
    made.SetActive(recipe.rootActive);
    return made;
}

GameObject& Scene::InstantiateInactive(const Template& recipe, glm::vec3 position, const glm::quat& rotation,
                                       GameObject* parent) {
    return Build(recipe, position, rotation, parent);
}

void Scene::Destroy(GameObject& object) {
    // A second request for the same object is ignored, so it is queued once; the root can't be
    // destroyed.
    if (object.pendingDestroy_ || &object == root_.get()) return;
    object.pendingDestroy_ = true;
    pendingDestroy_.push_back(&object);
}

GameObject* Scene::Find(std::string_view name) const {
    std::vector<const GameObject*> stack{root_.get()};
    while (!stack.empty()) {
        const GameObject* at = stack.back();
        stack.pop_back();
        if (!at->ActiveInHierarchy()) continue;
        if (at != root_.get() && at->Name() == name) return const_cast<GameObject*>(at);
        // Pushed last to first, so the first child is popped first and the search runs depth first
        // in child order.
        for (std::size_t i = at->ChildCount(); i-- > 0;) stack.push_back(&at->Child(i));
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    component.sceneIndex_ = components_.size();
    components_.push_back(&component);
    stepMasks_.push_back(0);
}

void Scene::RefreshSteps(const Component& component) {
    std::uint8_t mask = 0;
    if (component.active_ && component.started_) {
        if (!component.noFrameStep_) mask |= kFrameStepBit;
        if (!component.noLateFrameStep_) mask |= kLateFrameStepBit;
    }
    stepMasks_[component.sceneIndex_] = mask;
}

void Scene::ComponentActivated(Component& component) {
    // A component already started and switched back on during frame 7's FrameStep pass steps from
    // frame 8, wherever it stands in the list.
    if (stepping_) component.stepFrom_ = time_.frameCount + 1;
    RefreshSteps(component);
    // The flag keeps a component that is switched off and on again before its start from being
    // queued twice.
    if (!component.started_ && !component.pendingStart_) {
        component.pendingStart_ = true;
        pendingStarts_.push_back(&component);
    }
}

void Scene::Tick(float deltaTime) {
    // Has to come before the cap, since std::min would let a NaN through. A delta of 0.5 is then
    // cut to a third of a second.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    deltaTime = std::min(deltaTime, kMaxFrameDelta);
    time_.deltaTime = deltaTime;
    time_.time += deltaTime;
    ++time_.frameCount;
    const glm::vec2 lastPointer = input_.pointerPosition;
    input_ = inputSource_ ? inputSource_->Poll() : InputSnapshot{};
    // Everything that reads the pointer (the ship's steering, the HUD, the buttons) reads it here:
    // the ship must never be steered beyond what the player sees, nor by a point that is not one.
    input_.KeepPointerOn(screen_, lastPointer);

    RunStarts();
    triggers_.RunPass();
    stepping_ = true;
    StepAll(&Component::FrameStep, kFrameStepBit);
    stepping_ = false;
    tasks_.RunDue();
    StepAll(&Component::LateFrameStep, kLateFrameStepBit);
    if (draw_) draw_();
    tasks_.RunEndOfFrame();
    DestroyPending();
}

void Scene::RunStarts() {
    // OnStart may activate more components; they start in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i];
        if (!component) continue;
        component->pendingStart_ = false;
        // One switched off before its start is dropped here and queued again when it is next
        // activated.
        if (component->active_ && !component->started_) {
            // Set before RefreshSteps, which gives a mask of 0 to a component that has not
            // started.
            component->started_ = true;
            RefreshSteps(*component);
            component->OnStart();
        }
    }
    pendingStarts_.clear();
}

void Scene::StepAll(void (Component::*step)(), std::uint8_t bit) {
    const std::uint64_t frame = time_.frameCount;
    // Fixed up front, so components registered during the pass are not visited in it.
    const std::size_t count = components_.size();
    // Most components take no step: skip them eight masks at a time.
    const std::uint64_t bits = bit * 0x0101010101010101ull;
    for (std::size_t i = 0; i < count;) {
        // With fewer than eight entries left, they are checked singly. After a block with a hit, i
        // moves by one, so the next load may be unaligned; memcpy allows that. data() is fetched
        // anew because a step can grow the vector.
        if (i + 8 <= count) {
            std::uint64_t masks;
            std::memcpy(&masks, stepMasks_.data() + i, sizeof masks);
            if (!(masks & bits)) {
                i += 8;
                continue;
            }
        }
        Component* component = components_[i];
        // The mask is read again at each visit, so a component switched off earlier in this pass
        // is skipped.
        if ((stepMasks_[i] & bit) && component && component->Steps(frame)) (component->*step)();
        ++i;
    }
}

void Scene::DestroyPending() {
    // Destruction hooks may ask for more destruction; keep going until nothing is left.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*>& batch = destroyBatch_;
        // After the swap, hooks queue into the other vector and don't disturb the batch being
        // walked; both vectors keep their capacity for reuse.
        batch.swap(pendingDestroy_);
        // An object whose ancestor is also going goes with it.
        std::erase_if(batch, [](GameObject* object) {
            // With a parent and its child both queued, the child is removed here; otherwise its
            // pointer would dangle once the parent is freed.
            for (GameObject* at = object->parent_; at; at = at->parent_)
                if (at->pendingDestroy_) return true;
            return false;
        });
        for (GameObject* object : batch) DestroyNow(*object);
        batch.clear();
    }
    if (componentsRemoved_) {
        // Closes the gaps in creation order. The new index must be stored before RefreshSteps,
        // which writes the mask at that index.
        std::erase(components_, nullptr);
        stepMasks_.resize(components_.size());
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->sceneIndex_ = i;
            RefreshSteps(*components_[i]);
        }
        componentsRemoved_ = false;
    }
}

// Deactivation hooks run first, then OnDestroy through the subtree, and the memory is freed when
// `gone` leaves scope.
void Scene::DestroyNow(GameObject& object) {
    object.pendingDestroy_ = true;  // a hook below must not queue it again
    if (object.activeInHierarchy_) object.Deactivate();
    Unregister(object);
    std::unique_ptr<GameObject> gone = object.Detach();
}

void Scene::Unregister(GameObject& object) {
    for (auto& component : object.components_) {
        // A component whose object was never active had no OnCreate, so it gets no OnDestroy.
        if (component->created_) component->OnDestroy();
        tasks_.Forget(*component);
        // Emptied rather than erased, so the indices of the other components stay valid until
        // DestroyPending compacts the list.
        components_[component->sceneIndex_] = nullptr;
        stepMasks_[component->sceneIndex_] = 0;
        // Leaves a null that RunStarts skips, so the list keeps no pointer to a freed component.
        if (component->pendingStart_)
            std::replace(pendingStarts_.begin(), pendingStarts_.end(), component.get(),
                         static_cast<Component*>(nullptr));
        componentsRemoved_ = true;
    }
    for (auto& child : object.children_) {
        child->pendingDestroy_ = true;
        Unregister(*child);
    }
}
