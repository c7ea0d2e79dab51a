#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

// A perspective view from its object's world pose, looking along the object's forward axis
// with its up axis at the top of the screen, onto the whole screen or onto a part of it. The
// aspect is that of the part it draws on. Screen points are in pixels of the whole screen,
// origin at the bottom left, as the input gives them.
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
    // Width over height of the part of the screen it draws on.
    float Aspect() const;
    // The part of the screen it draws on, in pixels from `min` up to `max`; an empty part (the
    // start) is the whole screen.
    void SetScreenPart(glm::vec2 min, glm::vec2 max);
    // The lower left corner and the size of the part it draws on now.
    glm::vec2 PartOrigin() const;
    glm::vec2 ScreenPixels() const;

    // (x, y) the pixel the world point shows at, z its depth along the view axis.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // The world point at depth z along the view axis behind the pixel (x, y).
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;

    // For the front end, in OpenGL's conventions (the eye looks down its -z).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

private:
    bool WholeScreen() const { return !(partMax_.x > partMin_.x && partMax_.y > partMin_.y); }
    glm::vec2 HalfExtentAtUnitDepth() const;

    glm::vec2 partMin_{0.0f};
    glm::vec2 partMax_{0.0f};

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
};
