/*
 * Flies the ship by answering, call after call, where a finger should rest on the screen. On one
 * call in kPlanEvery, Steer refreshes the view of the lane, counts the seats and plans; on the
 * calls between, it keeps chasing the last goal. Planning simulates a fixed set of sideways
 * courses, prices them against the objects seen and takes the cheapest. The goal and the heat
 * carry over from plan to plan, which steadies the choice. In the view's flat coordinates y stands
 * for world z.
 */
#include "sim/Autopilot.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "game/content/Game.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Image.hpp"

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
// How long the memory of where obstacles came lasts, and how much it weighs against a course.
constexpr float kHeatMemory = 8.0f;
constexpr float kHeatCost = 8.0f;

// A seat icon brighter than this has a man in it; a free seat is drawn dim.
constexpr float kTakenSeatAlpha = 0.75f;

const Camera& MainCamera(Game& game) {
    const Camera* camera = Camera::FindMain(game.scene());
    assert(camera && "the autopilot looks through the main camera");
    return *camera;
}
}  // namespace

// The goals stand 0.5 apart from x = -15, so course 30 is the middle, x = 0. view_ is built from
// camera_, which therefore has to be declared before it.
Autopilot::Autopilot(Game& game) : camera_(MainCamera(game)), view_(camera_), hud_(game.Ui()) {
    for (int i = 0; i < kCourses; ++i) goals_[static_cast<std::size_t>(i)] = -15.0f + 0.5f * static_cast<float>(i);
}

glm::vec2 Autopilot::Steer(float deltaTime) {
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

    // Time is summed over the frames between two plans, since heat fades and grows by the whole
    // interval. View and seats are refreshed before Plan, which prices objects from both.
    sinceLook_ += deltaTime;
    if (frame_++ % kPlanEvery == 0) {
        view_.Update(sinceLook_);
        LookAtSeats();
        Plan(*ship, radius, sinceLook_);
        sinceLook_ = 0.0f;
    }
    // Off by 1 unit, the finger leads by 8; off by 0.1, by 0.8. Fly predicts with the same lead
    // and clamp, so a change here belongs there too.
    const float across = std::clamp(position.x + kLead * (goal_ - position.x), screenLeft_, screenRight_);
    const float along = position.z + kLeadForward * (cruiseZ - position.z);
    return PointerAt(across, along);
}

void Autopilot::Plan(const PlayerControl& ship, float radius, float elapsed) {
    const glm::vec3 position = ship.transform().Position();
    Fly(position.x, ship.curMoveSpeed, ship);
    Score(position.z, radius, elapsed);
    const float previous = goal_;
    float best = 0.0f;
    for (std::size_t c = 0; c < goals_.size(); ++c) {
        // Keep to the course taken unless another is clearly better, and to the middle.
        const float cost =
            cost_[c] + kHeatCost * heat_[c] + 0.5f * std::abs(goals_[c] - previous) + 0.1f * std::abs(goals_[c]);
        // The first course seeds the best cost, because pickups can push a cost below zero. Moving
        // from goal 0 to goal 4 adds 0.5 * 4 + 0.1 * 4 = 2.4, which the new course must earn back.
        if (c == 0 || cost < best) {
            best = cost;
            goal_ = goals_[c];
        }
    }
}

void Autopilot::Fly(float x, float rate, const PlayerControl& ship) {
    const float damping = std::max(ship.sideSpeedDecreseMult, 1.0f);
    paths_[0].fill(x);
    for (std::size_t k = 1; k < paths_.size(); ++k) {
        // Damping of at least 1 keeps the fraction within 1, so a step cannot pass the finger.
        // With rate * kStep = 0.2 and damping 4 it is 0.05: a goal 1 unit away puts the finger 8
        // away, and the ship moves 0.4.
        const float fraction = std::min(rate * kStep, 1.0f) / damping;
        const Across& from = paths_[k - 1];
        Across& to = paths_[k];
        for (std::size_t c = 0; c < goals_.size(); ++c) {
            const float finger = std::clamp(from[c] + kLead * (goals_[c] - from[c]), screenLeft_, screenRight_);
            to[c] = from[c] + fraction * (finger - from[c]);
        }
        rate = std::min(rate + ship.increseMoveSpeedStep * kStep, ship.maxMoveSpeed);
    }
}

void Autopilot::Score(float shipZ, float radius, float elapsed) {
    constexpr float horizon = kStep * static_cast<float>(kSteps);
    constexpr float kNever = 1e9f;
    cost_.fill(0.0f);
    const float fade = PortableMath::Exp(-elapsed / kHeatMemory);
    for (float& heat : heat_) heat *= fade;
    for (const LaneView::Seen& seen : view_.Objects()) {
        const bool danger = seen.kind == LaneView::Kind::Obstacle;
        const float value = danger ? 0.0f : Value(seen.kind);
        if (!danger && value <= 0.0f) continue;
        const float dz = seen.center.y - shipZ;
        const float vz = seen.velocity.y;
        const float reach = seen.halfExtent.y + radius + (danger ? kMarginAlong : 0.0f);
        float t0 = 0.0f, t1 = horizon;
        // An object not yet level counts if it is ahead and closing. With dz = 12, reach = 2 and
        // vz = -5 it is level from 10 / 5 = 2 to 14 / 5 = 2.8 seconds.
        if (std::abs(dz) > reach) {
            if (dz < 0.0f || vz > -0.01f) continue;
            t0 = (dz - reach) / -vz;
        }
        if (vz < -0.01f) t1 = std::min(horizon, (dz + reach) / -vz);
        if (t0 > horizon || t1 < 0.0f) continue;
        // Rounding inward may leave no step in the interval, so k1 is raised to k0 and a fast
        // object is still tested once. Both can equal kSteps, so the paths need kSteps + 1 rows.
        const int k0 = std::min(static_cast<int>(std::ceil(t0 / kStep)), kSteps);
        const int k1 = std::max(k0, std::min(kSteps, static_cast<int>(std::floor(t1 / kStep))));

        // Over the time it spends level with the ship: when each course first touches it, and
        // how close each comes.
        hitAt_.fill(kNever);
        closest_.fill(kNever);
        closestAt_.fill(0.0f);
        const float width = seen.halfExtent.x + radius;
        if (danger)
            for (std::size_t c = 0; c < goals_.size(); ++c)
                if (std::abs(goals_[c] - seen.center.x) < width) heat_[c] += elapsed;
        for (int k = k0; k <= k1; ++k) {
            const float t = kStep * static_cast<float>(k);
            const float x = seen.center.x + seen.velocity.x * t;
            const Across& path = paths_[static_cast<std::size_t>(k)];
            for (std::size_t c = 0; c < goals_.size(); ++c) {
                const float gap = std::abs(path[c] - x) - width;
                hitAt_[c] = gap < 0.0f ? std::min(hitAt_[c], t) : hitAt_[c];
                // Has to run before the next line lowers the minimum, as it compares with the old
                // one.
                closestAt_[c] = gap < closest_[c] ? t : closestAt_[c];
                closest_[c] = std::min(closest_[c], gap);
            }
        }
        for (std::size_t c = 0; c < goals_.size(); ++c) {
            // A hit at 0.7 s costs 1000 / 1.0 = 1000, one at 4.7 s costs 200; a miss by 0.35, half
            // the margin, at 0.7 s costs 30. The added 0.3 keeps the cost finite at time 0.
            if (danger) {
                if (hitAt_[c] < kNever)
                    cost_[c] += 1000.0f / (hitAt_[c] + 0.3f);
                else if (closest_[c] < kMarginAcross)
                    cost_[c] += 60.0f * (1.0f - closest_[c] / kMarginAcross) / (closestAt_[c] + 0.3f);
            } else if (closest_[c] < -0.2f) {
                // An overlap of more than 0.2 is asked for, so a graze earns nothing. Cash worth
                // 8, closest at 2 s, takes off 8 / 1.6 = 5.
                cost_[c] -= value / (1.0f + 0.3f * closestAt_[c]);
            }
        }
    }
}

void Autopilot::LookAtSeats() {
    takenSeats_ = freeSeats_ = 0;
    for (const Image* seat : hud_.spaceMansImages)
        if (seat->IsActive() && seat->IsEnabled()) ++(seat->Color().a > kTakenSeatAlpha ? takenSeats_ : freeSeats_);
}

// Depends on the seat counts, so LookAtSeats has to run first. A station is worth 60 with two
// seats taken and 0 with none, and Score skips pickups worth 0.
float Autopilot::Value(LaneView::Kind kind) const {
    switch (kind) {
        case LaneView::Kind::SpaceMan:
            return freeSeats_ > 0 ? 40.0f : 0.0f;
        case LaneView::Kind::Station:
        case LaneView::Kind::WarpStation:
            return takenSeats_ > 0 ? 30.0f + 15.0f * static_cast<float>(takenSeats_) : 0.0f;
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
    // The lead may point off the screen, so the pixel is clamped to its edges; the bounds need a
    // screen at least one pixel wide and high.
    const glm::vec3 pixel = camera_.WorldToScreenPoint({x, 0.0f, z});
    const ScreenSize& screen = camera_.scene().Screen();
    return {std::clamp(pixel.x, 0.0f, static_cast<float>(screen.width - 1)),
            std::clamp(pixel.y, 0.0f, static_cast<float>(screen.height - 1))};
}
