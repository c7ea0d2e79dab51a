/*
 * Keeps the tree of scene objects and spreads activity through it. An object is active in the
 * hierarchy when its own flag is set and its parent is active; RefreshActive compares that with
 * the stored state and, on a change, marks the subtree and then runs the component hooks. Detach
 * and Adopt pass ownership of a child from one parent to another, keeping slot_, holes_ and the
 * transform's parent in step. SetParent joins the two, restores the pose and refreshes activity
 * last.
 */
#include "platform/scene/GameObject.hpp"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.hpp"
#include "platform/scene/Scene.hpp"

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Parent() const { return parent_ == &scene_.Root() ? nullptr : parent_; }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* at = parent_; at; at = at->parent_)
        if (at == &ancestor) return true;
    return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child && child->name_ == name) return child.get();
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const bool should = activeSelf_ && parent_ && parent_->activeInHierarchy_;
    if (should == activeInHierarchy_) return;
    if (should)
        Activate();
    else
        Deactivate();
}

// The whole subtree changes state first and the hooks run after, so that a hook sees every
// object of the subtree as it now is (a component looking up its active descendants on creation
// finds them). Hooks may switch objects on and off or move them meanwhile: every loop re-reads
// the sizes and checks that the object is still in the state being spread.
void GameObject::Activate() {
    MarkActive(true);
    RunActivation();
}

void GameObject::Deactivate() {
    MarkActive(false);
    RunDeactivation();
}

// Switching on passes over a child whose own flag is off, with everything below it, so that branch
// stays inactive under an active parent.
void GameObject::MarkActive(bool active) {
    activeInHierarchy_ = active;
    for (const auto& child : children_)
        if (child && (active ? child->activeSelf_ && !child->activeInHierarchy_ : child->activeInHierarchy_))
            child->MarkActive(active);
}

void GameObject::RunActivation() {
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) components_[i]->EnterActive();
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
        if (children_[i] && children_[i]->activeInHierarchy_) children_[i]->RunActivation();
}

void GameObject::RunDeactivation() {
    for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) components_[i]->LeaveActive();
    for (std::size_t i = 0; i < children_.size() && !activeInHierarchy_; ++i)
        if (children_[i] && !children_[i]->activeInHierarchy_) children_[i]->RunDeactivation();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    added.transform_ = &transform_;
    added.time_ = &scene_.Time();
    components_.push_back(std::move(component));
    // Register gives the component the scene index that RefreshSteps needs and stores its pose
    // pointer, so it comes after transform_ is set and before EnterActive.
    scene_.Register(added);
    if (activeInHierarchy_) added.EnterActive();
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = parent_->children_;
    assert(slot_ < siblings.size() && siblings[slot_].get() == this);
    std::unique_ptr<GameObject> self = std::move(siblings[slot_]);
    ++parent_->holes_;
    // Trims holes at the end: with [a, hole, b], detaching b raises holes_ to 2, then both slots
    // go, leaving [a] and no holes.
    while (!siblings.empty() && !siblings.back()) {
        siblings.pop_back();
        --parent_->holes_;
    }
    parent_ = nullptr;
    transform_.SetParent(nullptr);
    return self;
}

void GameObject::Adopt(std::unique_ptr<GameObject> child) {
    // Four holes in eight slots are closed, three are not. This must come before slot_ is taken
    // from the list's size.
    if (holes_ > 0 && 2 * holes_ >= children_.size()) CloseHoles();
    child->parent_ = this;
    child->slot_ = children_.size();
    child->transform_.SetParent(this == &scene_.Root() ? nullptr : &transform_);
    children_.push_back(std::move(child));
}

void GameObject::CloseHoles() const {
    std::erase(children_, nullptr);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->slot_ = i;
    holes_ = 0;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    GameObject& target = parent ? *parent : scene_.Root();
    if (&target == this || target.IsChildOf(*this)) {
        Log::Line("cannot parent " + name_ + " under " + target.name_ + ": it would be its own ancestor");
        return;
    }
    // Read before Detach, which cuts the transform off from its old parent.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();

    target.Adopt(Detach());
    scene_.Triggers().Reparented(*this);

    if (keepWorldPose) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // The local scale is the old world scale divided by the parent's, sign included: 2 under
        // -4 gives 2 / 4 * -1 = -0.5. The floor of 1e-6 avoids dividing by zero; an axis where the
        // parent's scale is 0 gets 0.
        const glm::vec3 parentScale = target.transform_.LossyScale();
        transform_.SetLocalScale(scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale));
    }
    // Last, so that hooks run with the new parent and the final pose.
    RefreshActive();
}
