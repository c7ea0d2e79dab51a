/*
 * Finds the scene's main camera and converts between world points, screen pixels and OpenGL
 * matrices. Both point conversions and the projection take their field of view from
 * HalfExtentAtUnitDepth, so what is drawn and what is picked on screen agree. That in turn rests
 * on Aspect and ScreenPixels, read afresh on each call, so a resized window or a new screen part
 * counts at once.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// Depth first, a parent before its children. An inactive object hides its whole subtree, and a
// tagged object without a camera does not end the search.
Camera* FindTagged(const GameObject& at) {
    if (!at.ActiveInHierarchy()) return nullptr;
    if (at.CompareTag(Camera::kMainTag))
        if (Camera* camera = at.GetComponent<Camera>()) return camera;
    for (std::size_t i = 0; i < at.ChildCount(); ++i)
        if (Camera* found = FindTagged(at.Child(i))) return found;
    return nullptr;
}
}  // namespace

Camera* Camera::FindMain(const Scene& scene) { return FindTagged(scene.Root()); }

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(degrees >= 1.0f && degrees <= 179.0f)) {
        Log::Line("camera " + gameObject().Name() + ": field of view " + std::to_string(degrees) + " ignored");
        return;
    }
    fieldOfView_ = degrees;
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    if (!(nearClip > 0.0f && farClip > nearClip)) {
        Log::Line("camera " + gameObject().Name() + ": clip planes " + std::to_string(nearClip) + ", " +
                  std::to_string(farClip) + " ignored");
        return;
    }
    near_ = nearClip;
    far_ = farClip;
}

float Camera::Aspect() const {
    const glm::vec2 pixels = ScreenPixels();
    return pixels.x / pixels.y;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    // The inverse rotation brings the offset into the camera's own frame, where +z is forward; a
    // point behind the camera gets a negative z.
    const glm::vec3 view = glm::inverse(transform().Rotation()) * (world - transform().Position());
    const glm::vec2 ndc = glm::vec2(view.x, view.y) / (view.z * HalfExtentAtUnitDepth());
    const glm::vec2 pixel = PartOrigin() + (ndc + 1.0f) * 0.5f * ScreenPixels();
    return {pixel, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    // Undoes WorldToScreenPoint: on a part 1080 pixels wide, x 810 from its left edge gives 0.75 *
    // 2 - 1 = 0.5, halfway from the centre to the right edge.
    const glm::vec2 ndc = (glm::vec2(screen.x, screen.y) - PartOrigin()) / ScreenPixels() * 2.0f - 1.0f;
    const glm::vec2 across = ndc * screen.z * HalfExtentAtUnitDepth();
    return transform().Position() + transform().Rotation() * glm::vec3(across, screen.z);
}

glm::mat4 Camera::ViewMatrix() const {
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    // The camera's frame looks along +z and OpenGL's eye along -z, so z is mirrored last: a point
    // 5 ahead ends at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // The angle is recovered from the half height, not read from fieldOfView_, so the widening for
    // narrow screens reaches the drawing as well.
    return glm::perspective(2.0f * std::atan(HalfExtentAtUnitDepth().y), Aspect(), near_, far_);
}

void Camera::SetScreenPart(glm::vec2 min, glm::vec2 max) {
    partMin_ = min;
    partMax_ = max;
}

glm::vec2 Camera::PartOrigin() const { return WholeScreen() ? glm::vec2(0.0f) : partMin_; }

glm::vec2 Camera::ScreenPixels() const {
    // Both sides are above zero here, as WholeScreen takes an empty or reversed part for the whole
    // screen, so Aspect can divide by the height.
    if (!WholeScreen()) return partMax_ - partMin_;
    // A window minimised to nothing must not divide by zero.
    const ScreenSize& screen = scene().Screen();
    return {static_cast<float>(std::max(screen.width, 1)), static_cast<float>(std::max(screen.height, 1))};
}

glm::vec2 Camera::HalfExtentAtUnitDepth() const {
    const float aspect = Aspect();
    // Steering reads the screen through this: the play's own tangent.
    float halfHeight = PortableMath::Tan(glm::radians(fieldOfView_) * 0.5f);
    // At aspect 0.45 the half height grows by 0.5625 / 0.45 = 1.25, which keeps the half width at
    // 0.5625 times the original half height.
    if (aspect < kNarrowestAspect) halfHeight *= kNarrowestAspect / aspect;
    return {halfHeight * aspect, halfHeight};
}
