/*
 * Flattens the scene's tree into the lists a frame is drawn from: solid shapes by kind,
 * see-through ones, particles, sprites and canvases, with one light, one camera and one set of
 * render settings. Collect empties everything, sends Visit down from each active top object, then
 * sorts the see-through shapes by distance. Much of what is kept is pointers to the scene's
 * components, so the lists hold only while those components live.
 */
#include "DrawList.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "PoseLibrary.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"

namespace {
// Read from the right: scale, then rotation, then position. With scale 2, no turn and position
// (1,0,0), the point (1,0,0) lands at (3,0,0).
glm::mat4 Matrix(const Pose& pose) {
    return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation) *
           glm::scale(glm::mat4(1.0f), pose.scale);
}

// The animated offset is added before the parent's pose applies, so it moves along the parent's
// axes, while the animated turn comes last in the product and so acts in the part's own axes.
Pose Compose(const Pose& parent, const Transform& local, const PoseLibrary::PartPose& posed) {
    return {parent.Apply(local.LocalPosition() + posed.offset), parent.rotation * local.LocalRotation() * posed.turn,
            parent.scale * local.LocalScale()};
}
}  // namespace

void DrawList::Collect(const Scene& scene) {
    for (auto& list : opaque_) list.clear();
    blended_.clear();
    blendedPositions_.clear();
    particles_.clear();
    sprites_.clear();
    canvases_.clear();
    light_ = nullptr;
    settings_ = nullptr;
    camera_ = nullptr;
    const GameObject& root = scene.Root();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const GameObject& top = root.Child(i);
        const Transform& t = top.transform();
        if (top.ActiveInHierarchy()) Visit(top, {t.LocalPosition(), t.LocalRotation(), t.LocalScale()}, nullptr);
    }
    if (!camera_) return;
    // Far to near, so that nearer see-through shapes blend over farther ones.
    const glm::mat4 view = camera_->ViewMatrix();
    // The view looks along negative z, so a shape at view z -5 gets depth 5 and sorts ahead of one
    // at -2. The two lists match index by index only until the sort, which reorders just blended_.
    for (std::size_t i = 0; i < blended_.size(); ++i)
        blended_[i].depth = -(view * glm::vec4(blendedPositions_[i], 1.0f)).z;
    std::sort(blended_.begin(), blended_.end(),
              [](const BlendedInstance& a, const BlendedInstance& b) { return a.depth > b.depth; });
}

// The caller has checked that `object` is active. `animation` is a copy, so a controller found
// here reaches the children but not the siblings.
void DrawList::Visit(const GameObject& object, const Pose& pose, const AnimationController* animation) {
    bool isCanvas = false;
    object.ForEachComponent([&](const Component& component) {
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&component)) {
            const Material* material = mesh->SharedMaterial();
            const glm::vec4 color = (material ? material->GetColor("_Color") : glm::vec4(1.0f)) * mesh->Tint();
            // This leaves only the lambda: the object's other components and its children are
            // still visited.
            if (color.a <= 0.0f) return;
            const MeshInstance instance{Matrix(pose), color};
            if (color.a >= 1.0f) {
                opaque_[static_cast<std::size_t>(mesh->Shape())].push_back(instance);
            } else {
                blended_.push_back({instance, mesh->Shape(), 0.0f});
                blendedPositions_.push_back(pose.position);
            }
        } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(&component)) {
            if (effect->IsPlaying()) particles_.push_back({effect, pose});
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) {
            if (sprite->Color().a > 0.0f) sprites_.push_back({sprite, pose});
        } else if (const auto* light = dynamic_cast<const DirectionalLight*>(&component)) {
            // The first one met going down the tree stays; later ones are ignored.
            if (!light_) light_ = light;
        } else if (const auto* camera = dynamic_cast<const Camera*>(&component)) {
            if (!camera_ && object.CompareTag(Camera::kMainTag)) camera_ = camera;
        } else if (const auto* settings = dynamic_cast<const RenderSettings*>(&component)) {
            if (!settings_) settings_ = settings;
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
            canvases_.push_back(canvas);
            isCanvas = true;
        } else if (const auto* controller = dynamic_cast<const AnimationController*>(&component)) {
            animation = controller;  // the nearest one poses the parts under it
        }
    });
    if (isCanvas) return;  // the UI draws its own tree
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        const PoseLibrary::PartPose posed =
            animation ? PoseLibrary::Of(animation->CurrentState(), child.Name(), animation->TimeInState())
                      : PoseLibrary::PartPose{};
        Visit(child, Compose(pose, child.transform(), posed), animation);
    }
}

// Fully transparent shapes were already dropped by Visit; sprites, particles and canvases are not
// counted.
std::size_t DrawList::MeshCount() const {
    std::size_t count = blended_.size();
    for (const auto& list : opaque_) count += list.size();
    return count;
}
