/*
 * Turns the scene tree into one frame's draw lists by a depth-first walk from the root's active
 * children. Visit composes each object's world pose from its parent's and files its components,
 * while scenery waits in a list of its own until the walk has ended, since its fade depends on the
 * main camera. Only then are the see-through shapes given depths and sorted. The lists hold plain
 * pointers into the scene, so they are good only while those components live.
 */
#include "app/render/DrawList.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "app/render/PoseLibrary.hpp"
#include "app/render/SceneryFade.hpp"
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
// Scale acts first, then rotation, then translation: columns 0 to 2 are the shape's scaled axes in
// the world and column 3 its centre, which Flicker, Pulse and FadeScenery rely on.
glm::mat4 Matrix(const Pose& pose) {
    return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation) *
           glm::scale(glm::mat4(1.0f), pose.scale);
}

// The animated offset is added in the parent's space, before the parent's pose applies; the turn
// is multiplied on the right, so it acts about the part's own axes.
Pose Compose(const Pose& parent, const Transform& local, const PoseLibrary::PartPose& posed) {
    return {parent.Apply(local.LocalPosition() + posed.offset), parent.rotation * local.LocalRotation() * posed.turn,
            parent.scale * local.LocalScale()};
}

// Two quick waves out of step, so that a flame never settles into a beat: -1 to 1.
float FlameWave(float time, float phase) {
    // The weights add up to 1, which keeps the sum within -1 to 1.
    return 0.6f * std::sin(time * 37.0f + phase) + 0.4f * std::sin(time * 23.0f + 1.7f * phase);
}

void Flicker(MeshInstance& instance, float amount, float time, float phase) {
    const float wave = amount * FlameWave(time, phase);
    const float stretch = 1.0f + 0.18f * wave;
    // The -y end stays at the nozzle: the centre moves out by half the change of length.
    instance.model[3] += instance.model[1] * (0.5f * (stretch - 1.0f));
    // Must follow the move above, which needs the unstretched axis. At a stretch of 1.18 the
    // centre moves by 0.09 of the old length, and the -y end lies at 0.09 - 0.59 = -0.5, where it
    // was.
    instance.model[1] *= stretch;
    // Alpha stays as it was, so flickering can't change whether Sort takes the shape for opaque.
    instance.color = glm::vec4(glm::vec3(instance.color) * (1.0f + 0.2f * wave), instance.color.a);
}

// Column 3 is left alone, so the shape swells about its centre. No phase is taken: all pulsing
// shapes beat together.
void Pulse(MeshInstance& instance, float amount, float time) {
    constexpr float kBeatsPerSecond = 1.4f;
    const float beat = 0.5f + 0.5f * std::sin(time * kBeatsPerSecond * 6.2831853f);
    const float swell = 1.0f + 0.14f * amount * beat;
    for (int axis = 0; axis < 3; ++axis) instance.model[axis] *= swell;
    instance.emission *= 0.7f + 0.3f * beat;
}
}  // namespace

void DrawList::Collect(const Scene& scene) {
    for (auto& list : opaque_) list.clear();
    blended_.clear();
    blendedPositions_.clear();
    scenery_.clear();
    particles_.clear();
    sprites_.clear();
    canvases_.clear();
    light_ = nullptr;
    settings_ = nullptr;
    camera_ = nullptr;
    for (auto& list : glowing_) list.clear();
    // Set before the walk, because Enliven reads it during Visit.
    time_ = scene.Time().Now();
    // Starting from 0 each frame gives a shape the same phase as long as the walk meets the lively
    // shapes in the same order; otherwise flames would jump between frames.
    lively_ = 0;
    const GameObject& root = scene.Root();
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const GameObject& top = root.Child(i);
        const Transform& t = top.transform();
        if (top.ActiveInHierarchy()) Visit(top, {t.LocalPosition(), t.LocalRotation(), t.LocalScale()}, nullptr);
    }
    // Without a main camera the scenery is left out, and the see-through shapes stay in walk order
    // with depth 0.
    if (!camera_) return;
    FadeScenery(scene);
    // Far to near, so that nearer see-through shapes blend over farther ones.
    const glm::mat4 view = camera_->ViewMatrix();
    // The camera looks along -z in view space, so the negated z grows with distance. This has to
    // run after FadeScenery, which may add shapes, and before the sort, which reorders blended_
    // but not blendedPositions_.
    for (std::size_t i = 0; i < blended_.size(); ++i)
        blended_[i].depth = -(view * glm::vec4(blendedPositions_[i], 1.0f)).z;
    std::sort(blended_.begin(), blended_.end(),
              [](const BlendedInstance& a, const BlendedInstance& b) { return a.depth > b.depth; });
}

void DrawList::Visit(const GameObject& object, const Pose& pose, const AnimationController* animation) {
    bool isCanvas = false;
    object.ForEachComponent([&](const Component& component) {
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&component)) {
            const Material* material = mesh->SharedMaterial();
            const glm::vec4 color = (material ? material->GetColor("_Color") : glm::vec4(1.0f)) * mesh->Tint();
            // Leaves only this component's turn in the lambda; the object's other components and
            // its children are still visited.
            if (color.a <= 0.0f) return;
            MeshInstance instance{Matrix(pose), color, material ? material->GetFloat("_Emission") : 0.0f};
            if (material && material->GetFloat("_Scenery") > 0.0f) {
                scenery_.push_back({instance, mesh->Shape(), pose.position});
                return;
            }
            // Comes before the shape is filed, so that the glow and the visible shape get the same
            // moved copy.
            if (material) Enliven(instance, *material);
            if (instance.emission > 0.0f) glowing_[static_cast<std::size_t>(mesh->Shape())].push_back(instance);
            Sort(instance, mesh->Shape(), pose.position);
        } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(&component)) {
            if (effect->IsPlaying()) particles_.push_back({effect, pose});
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&component)) {
            if (sprite->Color().a > 0.0f) sprites_.push_back({sprite, pose});
        } else if (const auto* light = dynamic_cast<const DirectionalLight*>(&component)) {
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
        // The loop over components has finished by now, so a controller on this object poses its
        // children wherever it stands among the components, but never the object itself.
        const PoseLibrary::PartPose posed =
            animation ? PoseLibrary::Of(animation->CurrentState(), child.Name(), animation->TimeInState())
                      : PoseLibrary::PartPose{};
        Visit(child, Compose(pose, child.transform(), posed), animation);
    }
}

// Both see-through lists grow together, so index i means the same shape in each until Collect
// sorts. The depth of 0 is filled in there.
void DrawList::Sort(const MeshInstance& instance, MeshShape shape, glm::vec3 position) {
    if (instance.color.a >= 1.0f) {
        opaque_[static_cast<std::size_t>(shape)].push_back(instance);
    } else {
        blended_.push_back({instance, shape, 0.0f});
        blendedPositions_.push_back(position);
    }
}

// Needs camera_ to be set, which Collect checks first.
void DrawList::FadeScenery(const Scene& scene) {
    if (scenery_.empty()) return;
    const ScreenSize screen = scene.Screen();
    const float bandBottom = SceneryFade::BandBottom(screen, scene.SafeArea());
    const float span = SceneryFade::Span(screen, scene.SafeArea());
    const glm::mat4 view = camera_->ViewMatrix();
    const glm::mat4 viewProjection = camera_->ProjectionMatrix() * view;
    // The camera's up in the world: a shape's top edge on the screen lies that way from its centre.
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    for (SceneryPiece& piece : scenery_) {
        const glm::mat4& model = piece.instance.model;
        // The unit shapes are a unit across: half the longest axis reaches the rim.
        const float radius = 0.5f * std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                              glm::length(glm::vec3(model[2]))});
        // The topmost point of a sphere around the centre stands for the shape's top edge, so its
        // rotation needn't be considered.
        const glm::vec4 clip = viewProjection * glm::vec4(piece.position + up * radius, 1.0f);
        if (clip.w <= 0.0f) continue;  // behind the camera
        // From clip space to pixels above the bottom edge: on a screen 1000 high, a clip y/w of
        // 0.5 becomes 0.75 and so 750.
        const float top = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(screen.height);
        const float fade = SceneryFade::At(top, bandBottom, span);
        if (fade <= 0.0f) continue;
        // An opaque piece with a fade of 1 keeps alpha 1 and is still drawn as opaque; at 0.5 Sort
        // puts it among the see-through shapes.
        piece.instance.color.a *= fade;
        Sort(piece.instance, piece.shape, piece.position);
    }
}

// Only shapes that ask for motion use up a number: the first gets phase 0, the third 2 * 2.39996,
// about 4.8 radians.
void DrawList::Enliven(MeshInstance& instance, const Material& material) {
    const float flicker = material.GetFloat("_Flicker"), pulse = material.GetFloat("_Pulse");
    if (flicker <= 0.0f && pulse <= 0.0f) return;
    // The golden angle keeps neighbouring shapes' phases far apart.
    const float phase = 2.39996f * static_cast<float>(lively_++);
    if (flicker > 0.0f) Flicker(instance, flicker, time_, phase);
    if (pulse > 0.0f) Pulse(instance, pulse, time_);
}

// Glowing shapes aren't added, as Sort has already put each of them in one of these lists.
std::size_t DrawList::MeshCount() const {
    std::size_t count = blended_.size();
    for (const auto& list : opaque_) count += list.size();
    return count;
}
