#include "platform/scene/Scene.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/core/Prefetch.hpp"

Scene::Scene(std::uint64_t seed) : random_(seed), root_(std::make_unique<GameObject>(*this, "<root>")) {
    root_->activeInHierarchy_ = true;
    components_.reserve(1024);
    poses_.reserve(1024);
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
        for (std::size_t i = at->children_.size(); i-- > 0;)
            if (at->children_[i]) stack.push_back(at->children_[i].get());
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    component.sceneIndex_ = static_cast<std::uint32_t>(components_.size());
    if (components_.size() % 64 == 0) {
        frameSteppers_.Grow();
        lateSteppers_.Grow();
    }
    components_.push_back(&component);
    poses_.push_back(component.transform_);
}

void Scene::RefreshSteps(const Component& component) {
    const bool steps = component.active_ && component.started_;
    frameSteppers_.Set(component.sceneIndex_, steps && !component.noFrameStep_);
    lateSteppers_.Set(component.sceneIndex_, steps && !component.noLateFrameStep_);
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
    motions_.Run(deltaTime);
    stepping_ = true;
    StepAll<&Component::FrameStep>(frameSteppers_);
    stepping_ = false;
    tasks_.RunDue();
    StepAll<&Component::LateFrameStep>(lateSteppers_);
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

namespace {
// Walks the set bits of a pass's steppers some steps ahead of the pass, asking for what a step
// will read: components and the poses they move lie all over memory, and a step is too short to
// wait for either. The bits are read as they are when the walk passes them; one that changes
// behind it costs no more than a wasted ask.
class StepLookahead {
public:
    StepLookahead(const std::vector<Component*>& components, const std::vector<const Transform*>& poses,
                  const StepBits& steppers)
        : components_(components), poses_(poses), steppers_(steppers), word_(steppers.NextFilled(0)) {
        if (word_ < steppers_.Words()) left_ = steppers_.Word(word_);
        for (int i = 0; i < kLead; ++i) Advance();
    }

    // Asks for the component, and its pose, kLead steps on.
    void Advance() {
        while (left_ == 0) {
            if (word_ >= steppers_.Words()) return;
            word_ = steppers_.NextFilled(word_ + 1);
            if (word_ >= steppers_.Words()) return;
            left_ = steppers_.Word(word_);
        }
        const std::size_t index = word_ * 64 + std::countr_zero(left_);
        left_ &= left_ - 1;
        AskForLines(components_[index], sizeof(Component));
        poses_[index]->AskForLines();
    }

private:
    static constexpr int kLead = 6;

    const std::vector<Component*>& components_;
    const std::vector<const Transform*>& poses_;
    const StepBits& steppers_;
    std::size_t word_;
    std::uint64_t left_ = 0;
};
}  // namespace

template <void (Component::*Step)()>
void Scene::StepAll(const StepBits& steppers) {
    StepLookahead ahead(components_, poses_, steppers);
    const std::uint64_t frame = time_.frameCount;
    for (std::size_t word = steppers.NextFilled(0); word < steppers.Words(); word = steppers.NextFilled(word + 1)) {
        // The word is read again after each step: a step may switch off a component after it.
        for (std::uint64_t left = steppers.Word(word); left != 0;) {
            const int bit = std::countr_zero(left);
            Component* component = components_[word * 64 + bit];
            ahead.Advance();
            if (component->stepFrom_ <= frame) (component->*Step)();
            left = steppers.Word(word) & ~((std::uint64_t{2} << bit) - 1);
        }
    }
}

void Scene::DestroyPending() {
    // Destruction hooks may ask for more destruction; keep going until nothing is left.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*>& batch = destroyBatch_;
        batch.swap(pendingDestroy_);
        // An object whose ancestor is also going goes with it.
        std::erase_if(batch, [](GameObject* object) {
            for (GameObject* at = object->parent_; at; at = at->parent_)
                if (at->pendingDestroy_) return true;
            return false;
        });
        for (GameObject* object : batch) DestroyNow(*object);
        batch.clear();
    }
    if (componentsRemoved_) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (!components_[i]) continue;
            components_[kept] = components_[i];
            poses_[kept++] = poses_[i];
        }
        components_.resize(kept);
        poses_.resize(kept);
        const std::size_t words = (components_.size() + 63) / 64;
        frameSteppers_.Reset(words);
        lateSteppers_.Reset(words);
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->sceneIndex_ = static_cast<std::uint32_t>(i);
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
        if (component->created_) component->OnDestroy();
        tasks_.Forget(*component);
        components_[component->sceneIndex_] = nullptr;
        frameSteppers_.Set(component->sceneIndex_, false);
        lateSteppers_.Set(component->sceneIndex_, false);
        if (component->pendingStart_)
            std::replace(pendingStarts_.begin(), pendingStarts_.end(), component.get(),
                         static_cast<Component*>(nullptr));
        componentsRemoved_ = true;
    }
    for (auto& child : object.children_) {
        if (!child) continue;
        child->pendingDestroy_ = true;
        Unregister(*child);
    }
}
