/*
 * Replays a path by the time since Follow, with an empty path as the idle state. Hiding only sets
 * the tint's alpha to zero on the renderers gathered at creation; the object itself stays active.
 */
#include "game/world/GhostShip.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

void GhostShip::OnCreate() {
    gameObject().GetComponentsInChildren(parts_);
    Show(0.0f);
}

void GhostShip::Follow(const std::vector<glm::vec3>& path) {
    path_ = path;  // a copy: the attempt flown now may replace the best one before this ends
    start_ = Time().time;
    if (path_.empty()) return Stop();
    transform().SetPosition(path_.front());
    Show(kAlpha);
}

void GhostShip::Stop() {
    path_.clear();
    Show(0.0f);
}

// Needs a path with at least one sample. At 0.12 seconds `at` is 2.4, so the ghost is 40% of the
// way from sample 2 to sample 3.
glm::vec3 GhostShip::At(float seconds) const {
    const float at = std::max(seconds, 0.0f) * kRate;
    const auto whole = static_cast<std::size_t>(std::floor(at));
    if (whole + 1 >= path_.size()) return path_.back();
    const float part = at - static_cast<float>(whole);
    return path_[whole] + (path_[whole + 1] - path_[whole]) * part;
}

void GhostShip::FrameStep() {
    if (path_.empty()) return;
    const auto seconds = static_cast<float>(Time().time - start_);
    transform().SetPosition(At(seconds));
    // The path's end is where that run crashed: the ghost fades out there.
    const float past = seconds - static_cast<float>(path_.size() - 1) / kRate;
    if (past <= 0.0f) return;
    if (past >= kFade) return Stop();
    // Half a second past the end leaves half of kAlpha, 0.175.
    Show(kAlpha * (1.0f - past / kFade));
}

void GhostShip::Show(float alpha) {
    for (MeshRenderer* part : parts_) part->SetTint({1.0f, 1.0f, 1.0f, alpha});
}
