#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.hpp"
#include "platform/scene/Transform.hpp"

class Scene;

// A node of the scene: a name, a tag, a layer, its own active flag, a pose, ordered children it
// owns and the components attached to it. Objects are made and destroyed through the Scene.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& Name() const { return name_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string layer) { layer_ = std::move(layer); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Runs the activation or deactivation hooks of the whole subtree inside the call.
    void SetActive(bool active);

    // Null for an object at the top of the scene.
    GameObject* Parent() const;
    // Moves the object under `parent` (null: the top of the scene) as its last child. With
    // keepWorldPose the world position, rotation and scale stay as they were.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return children_.size() - holes_; }
    GameObject& Child(std::size_t index) const {
        if (holes_ > 0) CloseHoles();
        return *children_[index];
    }
    GameObject* FindChild(std::string_view name) const;
    bool IsChildOf(const GameObject& ancestor) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* at = this; at; at = at->Parent())
            if (T* found = at->GetComponent<T>()) return found;
        return nullptr;
    }

    // This object and its descendants that are active in the hierarchy, depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (!activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children_)
            if (child)
                if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        if (!activeInHierarchy_) return;
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) out.push_back(found);
        for (const auto& child : children_)
            if (child) child->GetComponentsInChildren(out);
    }

    template <class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : components_) visit(*component);
    }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void Activate();
    void Deactivate();
    void MarkActive(bool active);
    void RunActivation();
    void RunDeactivation();
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child);
    void CloseHoles() const;

    // What every frame reads comes first, in as few cache lines as it fits.
    Scene& scene_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    Transform transform_{*this};
    // A child that leaves makes a hole where it was, so that leaving costs the same however many
    // siblings it has; the holes close, keeping the order, when a child is asked for by index or
    // when they make up half of the list. Loops over children_ skip them.
    mutable std::vector<std::unique_ptr<GameObject>> children_;
    mutable std::size_t holes_ = 0;
    std::size_t slot_ = 0;  // in the parent's children_
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string layer_ = "Default";
};
