#include "sim/LaneView.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "game/world/BusStop.hpp"
#include "game/world/Rotation.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// Faster than anything in the lane: a pooled object taken back and sent out again between two
// looks has jumped, not flown.
constexpr float kFastestMotion = 150.0f;
constexpr float kShortestLook = 1e-3f;

struct TagKind {
    std::string_view tag;
    LaneView::Kind kind;
};
constexpr TagKind kTags[] = {
    {"obstacle", LaneView::Kind::Obstacle},   {"spaceMan", LaneView::Kind::SpaceMan},
    {"cash", LaneView::Kind::Cash},           {"warpStation", LaneView::Kind::WarpStation},
    {"shield", LaneView::Kind::Shield},       {"magnet", LaneView::Kind::Magnet},
    {"scoreMult", LaneView::Kind::ScoreMult},
};

bool ByVolume(const auto& a, const auto& b) { return a.volume < b.volume; }
}  // namespace

LaneView::LaneView(const Camera& camera) : camera_(camera) {
    seen_.reserve(256);
    tracks_.reserve(256);
    nextTracks_.reserve(256);
}

void LaneView::Update(float deltaTime) {
    sinceTracked_ += deltaTime;
    retrack_ = sinceTracked_ >= kShortestLook;
    const ScreenSize& screen = camera_.scene().Screen();
    const float depth = camera_.transform().Position().y;
    const glm::vec3 corner = camera_.ScreenToWorldPoint({0.0f, 0.0f, depth});
    const glm::vec3 opposite =
        camera_.ScreenToWorldPoint({static_cast<float>(screen.width), static_cast<float>(screen.height), depth});
    screenMin_ = glm::min(glm::vec2(corner.x, corner.z), glm::vec2(opposite.x, opposite.z));
    screenMax_ = glm::max(glm::vec2(corner.x, corner.z), glm::vec2(opposite.x, opposite.z));
    seen_.clear();
    nextTracks_.clear();
    Walk(camera_.scene().Root());
    if (!retrack_) return;
    std::sort(nextTracks_.begin(), nextTracks_.end(), ByVolume<Track, Track>);
    std::swap(tracks_, nextTracks_);
    sinceTracked_ = 0.0f;
}

void LaneView::Walk(const GameObject& object) {
    // The HUD and the screens over the view are not the camera's to show, and the ship is
    // looked at on its own.
    if (!object.ActiveInHierarchy() || object.Layer() == "UI" || object.CompareTag("Player")) return;
    if (const Volume* volume = object.GetComponent<Volume>(); volume && volume->Enabled()) {
        if (object.GetComponent<BusStop>()) {
            Add(Kind::Station, *volume, false);
        } else {
            for (const TagKind& entry : kTags)
                if (object.CompareTag(entry.tag))
                    Add(entry.kind, *volume, object.GetComponentInParent<Rotation>() != nullptr);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i));
}

void LaneView::Add(Kind kind, const Volume& volume, bool spins) {
    const Bounds bounds = volume.WorldBounds();
    const glm::vec2 center{bounds.center.x, bounds.center.z};
    glm::vec2 half{bounds.extents.x, bounds.extents.z};
    // A spinning bar sweeps a disc: its box of the moment says little about the next one.
    if (spins && std::holds_alternative<OrientedBox>(volume.WorldShape())) {
        const OrientedBox box = std::get<OrientedBox>(volume.WorldShape());
        const float reach = glm::length(glm::vec2(box.halfSize.x, box.halfSize.z));
        half = glm::vec2(reach);
    }
    // Only what is on screen counts: a station far up the lane is not seen yet.
    if (glm::any(glm::greaterThan(center - half, screenMax_)) || glm::any(glm::lessThan(center + half, screenMin_)))
        return;
    const glm::vec2 velocity = VelocityOf(volume, center);
    seen_.push_back({kind, center, half, velocity});
    nextTracks_.push_back({&volume, center, velocity});
}

glm::vec2 LaneView::VelocityOf(const Volume& volume, glm::vec2 center) const {
    const Track key{&volume, {}, {}};
    const auto found = std::lower_bound(tracks_.begin(), tracks_.end(), key, ByVolume<Track, Track>);
    if (found == tracks_.end() || found->volume != &volume) return glm::vec2(0.0f);
    if (!retrack_) return found->velocity;
    const glm::vec2 velocity = (center - found->center) / sinceTracked_;
    return glm::length(velocity) > kFastestMotion ? glm::vec2(0.0f) : velocity;
}
