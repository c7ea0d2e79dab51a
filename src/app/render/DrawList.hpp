#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/render/ShapeMeshes.hpp"
#include "platform/scene/Transform.hpp"

class AnimationController;
class Camera;
class Canvas;
class DirectionalLight;
class GameObject;
class Material;
class ParticleEffect;
class RenderSettings;
class Scene;
class SpriteRenderer;

// One shape to draw: its world matrix, its colour (material colour times tint) and how much of
// that colour it gives off itself (0 lit only, 1 all its own light, unlit).
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    float emission = 0.0f;
};

struct BlendedInstance {
    MeshInstance instance;
    MeshShape shape;
    float depth;  // along the view axis
};

// A particle effect or a sprite, with the world pose of its object.
template <class T>
struct Placed {
    const T* item;
    Pose pose;
};

// What one frame draws, gathered in one walk over the scene's active objects: mesh renderers by
// shape (opaque) or far to near (see-through: alpha below 1), and again by shape those that give
// off light (a material's "_Emission", 0 to 1) for the glow, playing particle effects, sprites,
// the first directional light, the first render settings, the main camera (the first active object tagged "MainCamera"
// with a camera, as Camera::FindMain finds it) and the canvases. World poses are composed on
// the way down exactly as Transform::WorldPose composes them. Parts under an animation controller
// stand as its state poses them (PoseLibrary). Materials can ask for motion that only the picture
// shows, timed by the scene's clock: "_Flicker" (0 to 1) flickers a shape's length along its own y
// from its -y end and its light, as a flame does; "_Pulse" (0 to 1) swells and brightens it in a
// steady beat. A material with "_Scenery" (above 0) marks far scenery, which fades out as it
// nears the HUD's band along the top of the screen (SceneryFade) and is drawn see-through
// while it does. The lists keep their memory from frame to frame.
class DrawList {
public:
    void Collect(const Scene& scene);

    const std::array<std::vector<MeshInstance>, ShapeMeshes::kShapeCount>& Opaque() const { return opaque_; }
    const std::vector<BlendedInstance>& Blended() const { return blended_; }
    const std::array<std::vector<MeshInstance>, ShapeMeshes::kShapeCount>& Glowing() const { return glowing_; }
    const std::vector<Placed<ParticleEffect>>& Particles() const { return particles_; }
    const std::vector<Placed<SpriteRenderer>>& Sprites() const { return sprites_; }
    const DirectionalLight* Light() const { return light_; }
    const RenderSettings* Settings() const { return settings_; }
    const Camera* MainCamera() const { return camera_; }
    const std::vector<const Canvas*>& Canvases() const { return canvases_; }
    std::size_t MeshCount() const;
    // The scene's clock when collected, in seconds: what moves in the picture only keeps to it.
    float Time() const { return time_; }

private:
    // `animation`: the nearest animation controller on the way down, which poses the named parts.
    void Visit(const GameObject& object, const Pose& pose, const AnimationController* animation);
    void Enliven(MeshInstance& instance, const Material& material);
    // Where a shape goes once its colour is known: opaque or see-through.
    void Sort(const MeshInstance& instance, MeshShape shape, glm::vec3 position);
    // This frame's scenery into the lists, faded by how near its top edge is to the HUD's band.
    void FadeScenery(const Scene& scene);

    struct SceneryPiece {
        MeshInstance instance;
        MeshShape shape;
        glm::vec3 position;
    };

    std::array<std::vector<MeshInstance>, ShapeMeshes::kShapeCount> opaque_;
    std::vector<BlendedInstance> blended_;
    std::array<std::vector<MeshInstance>, ShapeMeshes::kShapeCount> glowing_;
    float time_ = 0.0f;
    std::size_t lively_ = 0;  // shapes flickered or pulsed so far this frame: each its own phase
    std::vector<glm::vec3> blendedPositions_;
    std::vector<SceneryPiece> scenery_;
    std::vector<Placed<ParticleEffect>> particles_;
    std::vector<Placed<SpriteRenderer>> sprites_;
    std::vector<const Canvas*> canvases_;
    const DirectionalLight* light_ = nullptr;
    const RenderSettings* settings_ = nullptr;
    const Camera* camera_ = nullptr;
};
