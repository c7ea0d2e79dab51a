#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

// A perspective view from its object's world pose, looking along the object's forward axis
// with its up axis at the top of the screen. The aspect is the scene screen's. Screen points
// are in pixels, origin at the bottom left, as the input gives them.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";
    // The camera on the first active object tagged "MainCamera"; null when there is none. It
    // walks the scene, so find it once and keep it.
    static Camera* FindMain(const Scene& scene);

    // Screens narrower than this (a very tall window) see as wide as it, and more above and
    // below instead, so that the lane's edges stay in sight.
    static constexpr float kNarrowestAspect = 9.0f / 16.0f;

    // Vertical, in degrees, on screens of kNarrowestAspect and wider; values outside [1, 179] are
    // logged and ignored.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    float NearClip() const { return near_; }
    // Needs 0 < near < far; anything else is logged and ignored.
    void SetClipPlanes(float nearClip, float farClip);
    // Width over height of the scene's screen.
    float Aspect() const;

    // (x, y) the pixel the world point shows at, z its depth along the view axis.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The world point at depth z along the view axis behind the pixel (x, y).
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;

    // For the front end, in OpenGL's conventions (the eye looks down its -z).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

private:
    glm::vec2 ScreenPixels() const;
    glm::vec2 HalfExtentAtUnitDepth() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
};
