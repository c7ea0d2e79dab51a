#include "sim/Autopilot.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "game/content/Game.hpp"
#include "game/core/GameInfo.hpp"
#include "game/level/Asters.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/player/PlayerControl.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ElementRect.hpp"

namespace {
// The finger is held this many times further out than the goal, so that the damped sideways
// motion still gets there briskly; near the goal the lead shrinks with the distance.
constexpr float kLead = 8.0f;
constexpr float kLeadForward = 3.0f;
// How much room it keeps around anything that ends the run.
constexpr float kMarginAcross = 0.7f;
constexpr float kMarginAlong = 0.5f;
// The ship cruises this far ahead of the limit line: close to it for the longest look at what
// comes, with room to fall back.
constexpr float kCruiseAboveLimit = 1.5f;

const Camera& MainCamera(Game& game) {
    const Camera* camera = Camera::FindMain(game.scene());
    assert(camera && "the autopilot looks through the main camera");
    return *camera;
}

std::vector<const GameObject*> Lanes(Game& game) {
    const LevelGeneration& lg = game.Level();
    return {lg.levelObstacles, lg.astersLogick->obstaclesLevelHolder};
}
}  // namespace

Autopilot::Autopilot(Game& game) : camera_(MainCamera(game)), view_(camera_, Lanes(game)) {
    for (int i = 0; i < kCourses; ++i) courses_[static_cast<std::size_t>(i)].goal = -14.5f + 0.5f * static_cast<float>(i);
}

glm::vec2 Autopilot::Steer(float deltaTime) {
    view_.Update(deltaTime);
    const PlayerControl* ship = PlayerControl::instance;
    assert(ship && "the autopilot flies the ship");
    const glm::vec3 position = ship->transform().Position();
    const Volume* hull = ship->gameObject().GetComponent<Volume>();
    const float radius = hull ? hull->WorldBounds().extents.x : 1.0f;

    const ScreenSize& screen = camera_.scene().Screen();
    const float depth = camera_.transform().Position().y;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    screenLeft_ = camera_.ScreenToWorldPoint({0.0f, 0.5f * h, depth}).x;
    screenRight_ = camera_.ScreenToWorldPoint({w, 0.5f * h, depth}).x;
    const float limitY = ship->limitLine ? ship->limitLine->ScreenPosition().y : 0.0f;
    const float cruiseZ = camera_.ScreenToWorldPoint({0.5f * w, limitY, depth}).z + kCruiseAboveLimit;

    const float previous = goal_;
    float best = 0.0f;
    for (std::size_t i = 0; i < courses_.size(); ++i) {
        Course& course = courses_[i];
        Fly(course, position.x, ship->curMoveSpeed, *ship);
        float cost = Score(course, position.z, radius);
        cost += 0.5f * std::abs(course.goal - previous) + 0.1f * std::abs(course.goal);
        if (i == 0 || cost < best) {
            best = cost;
            goal_ = course.goal;
        }
    }

    const float across = std::clamp(position.x + kLead * (goal_ - position.x), screenLeft_, screenRight_);
    const float along = position.z + kLeadForward * (cruiseZ - position.z);
    return PointerAt(across, along);
}

void Autopilot::Fly(Course& course, float x, float rate, const PlayerControl& ship) const {
    const float damping = std::max(ship.sideSpeedDecreseMult, 1.0f);
    course.x[0] = x;
    for (int k = 1; k <= kSteps; ++k) {
        const float finger = std::clamp(x + kLead * (course.goal - x), screenLeft_, screenRight_);
        x += std::min(rate * kStep, 1.0f) * (finger - x) / damping;
        rate = std::min(rate + ship.increseMoveSpeedStep * kStep, ship.maxMoveSpeed);
        course.x[static_cast<std::size_t>(k)] = x;
    }
}

float Autopilot::Score(const Course& course, float shipZ, float radius) const {
    constexpr float horizon = kStep * static_cast<float>(kSteps);
    float cost = 0.0f;
    for (const LaneView::Seen& seen : view_.Objects()) {
        const bool danger = seen.kind == LaneView::Kind::Obstacle;
        const float value = danger ? 0.0f : Value(seen.kind);
        if (!danger && value <= 0.0f) continue;
        const float dz = seen.center.y - shipZ;
        const float vz = seen.velocity.y;
        const float reach = seen.halfExtent.y + radius + (danger ? kMarginAlong : 0.0f);
        float t0 = 0.0f, t1 = horizon;
        if (std::abs(dz) > reach) {
            if (dz < 0.0f || vz > -0.01f) continue;
            t0 = (dz - reach) / -vz;
        }
        if (vz < -0.01f) t1 = std::min(horizon, (dz + reach) / -vz);
        if (t0 > horizon || t1 < 0.0f) continue;
        const int k0 = static_cast<int>(std::ceil(t0 / kStep));
        const int k1 = std::max(k0, std::min(kSteps, static_cast<int>(std::floor(t1 / kStep))));
        float closest = 1e9f, closestAt = 0.0f;
        for (int k = std::min(k0, kSteps); k <= k1; ++k) {
            const float t = kStep * static_cast<float>(k);
            const float x = seen.center.x + seen.velocity.x * t;
            const float gap = std::abs(course.x[static_cast<std::size_t>(k)] - x) - seen.halfExtent.x - radius;
            if (gap < closest) {
                closest = gap;
                closestAt = t;
            }
            if (gap < 0.0f) break;
        }
        if (danger) {
            if (closest < 0.0f)
                cost += 1000.0f / (closestAt + 0.3f);
            else if (closest < kMarginAcross)
                cost += 60.0f * (1.0f - closest / kMarginAcross) / (closestAt + 0.3f);
        } else if (closest < -0.2f) {
            cost -= value / (1.0f + 0.3f * closestAt);
        }
    }
    return cost;
}

float Autopilot::Value(LaneView::Kind kind) const {
    switch (kind) {
        case LaneView::Kind::SpaceMan:
            return GameInfo.curSpaceMans < GameInfo.maxSpaceMans ? 40.0f : 0.0f;
        case LaneView::Kind::Station:
        case LaneView::Kind::WarpStation:
            return GameInfo.curSpaceMans > 0 ? 30.0f + 15.0f * static_cast<float>(GameInfo.curSpaceMans) : 0.0f;
        case LaneView::Kind::Cash:
            return 8.0f;
        case LaneView::Kind::Shield:
            return 25.0f;
        case LaneView::Kind::Magnet:
        case LaneView::Kind::ScoreMult:
            return 15.0f;
        case LaneView::Kind::Obstacle:
            break;
    }
    return 0.0f;
}

glm::vec2 Autopilot::PointerAt(float x, float z) const {
    const glm::vec3 pixel = camera_.WorldToScreenPoint({x, 0.0f, z});
    const ScreenSize& screen = camera_.scene().Screen();
    return {std::clamp(pixel.x, 0.0f, static_cast<float>(screen.width - 1)),
            std::clamp(pixel.y, 0.0f, static_cast<float>(screen.height - 1))};
}
