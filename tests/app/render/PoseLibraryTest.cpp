/*
 * Samples poses by state, part and time, and checks the two kinds of state against their rules. A
 * door state runs once and then holds its end pose; an idle state repeats with its length as the
 * period. Yaw, AtRest and ExpectSame judge a pose by the turn and offset it results in.
 */
#include <cmath>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "app/render/PoseLibrary.hpp"

namespace {
// The angle a pose turns its part by about the vertical, in degrees.
float Yaw(const PoseLibrary::PartPose& pose) {
    // Turning +z and reading it back gives 0 for no turn and a positive angle towards +x; atan2
    // keeps the sign over the full circle.
    const glm::vec3 ahead = pose.turn * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

bool AtRest(const PoseLibrary::PartPose& pose) {
    return pose.offset == glm::vec3(0.0f) && glm::angle(pose.turn) < 1e-4f;
}

void ExpectSame(const PoseLibrary::PartPose& a, const PoseLibrary::PartPose& b) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a.offset[i], b.offset[i], 1e-4f);
    // A quaternion and its negative are the same rotation, so a dot product of -1 counts as equal
    // too.
    EXPECT_NEAR(std::abs(glm::dot(a.turn, b.turn)), 1.0f, 1e-4f);
}

struct Swing {
    std::string_view state, part;
    float from, to;  // degrees about the vertical at the start and from the end on
};

class DoorSwing : public ::testing::TestWithParam<Swing> {};

struct Idle {
    std::string_view state, part;
};

class IdleLoop : public ::testing::TestWithParam<Idle> {};
}  // namespace

TEST_P(DoorSwing, StartsWhereTheOtherStateEndsAndStaysAtItsEndPose) {
    const Swing& swing = GetParam();
    const float length = PoseLibrary::Length(swing.state);
    EXPECT_FLOAT_EQ(length, 0.4f);
    EXPECT_NEAR(Yaw(PoseLibrary::Of(swing.state, swing.part, 0.0f)), swing.from, 1e-3f);
    const float halfWay = Yaw(PoseLibrary::Of(swing.state, swing.part, 0.5f * length));
    // At half the time the door is halfway round: 50 degrees for a swing from 0 to 100.
    EXPECT_NEAR(halfWay, 0.5f * (swing.from + swing.to), 1e-3f);
    const PoseLibrary::PartPose end = PoseLibrary::Of(swing.state, swing.part, length);
    EXPECT_NEAR(Yaw(end), swing.to, 1e-3f);
    ExpectSame(PoseLibrary::Of(swing.state, swing.part, 60.0f), end);
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorSwing,
                         ::testing::Values(Swing{"Doors_open", "doorA", 0.0f, 100.0f},
                                           Swing{"Doors_open", "doorB", 0.0f, -100.0f},
                                           Swing{"Doors_close", "doorA", 100.0f, 0.0f},
                                           Swing{"Doors_close", "doorB", -100.0f, 0.0f}));

TEST_P(IdleLoop, MovesWithinAPassAndLoopsWithoutAJump) {
    const Idle& idle = GetParam();
    const float length = PoseLibrary::Length(idle.state);
    ASSERT_GT(length, 0.0f);
    EXPECT_TRUE(AtRest(PoseLibrary::Of(idle.state, idle.part, 0.0f)));
    bool moved = false;
    // One pass in 64 steps, so that motion which is back at rest at some of them is still noticed;
    // each step is compared with the pose three passes later.
    for (float t = 0.0f; t < length; t += length / 64.0f) {
        moved = moved || !AtRest(PoseLibrary::Of(idle.state, idle.part, t));
        ExpectSame(PoseLibrary::Of(idle.state, idle.part, t + 3.0f * length),
                   PoseLibrary::Of(idle.state, idle.part, t));
    }
    EXPECT_TRUE(moved);
    // Just before the wrap the pose must already be back at the start, or the loop would jump.
    ExpectSame(PoseLibrary::Of(idle.state, idle.part, length - 1e-3f), PoseLibrary::Of(idle.state, idle.part, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(SpaceMen, IdleLoop,
                         ::testing::Values(Idle{"Idle1", "armRight"}, Idle{"Idle2", "figure"},
                                           Idle{"Idle3", "figure"}));

TEST(PoseLibrary, WhatItDoesNotKnowStandsAtRest) {
    EXPECT_TRUE(AtRest(PoseLibrary::Of("Dance", "doorA", 0.2f)));
    EXPECT_TRUE(AtRest(PoseLibrary::Of("Doors_open", "figure", 0.2f)));
    // A known state leaves a part it does not move at rest: Idle1 moves armRight, not figure.
    EXPECT_TRUE(AtRest(PoseLibrary::Of("Idle1", "figure", 0.2f)));
    EXPECT_TRUE(AtRest(PoseLibrary::Of("", "", 0.0f)));
    EXPECT_FLOAT_EQ(PoseLibrary::Length("Dance"), 0.0f);
}
