#include <glm/gtc/epsilon.hpp>
#include <gmock/gmock.h>

#include "SceneFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"

namespace {
MATCHER_P(Near, expected, "") { return glm::all(glm::epsilonEqual(arg, expected, 1e-3f)); }

constexpr float kHeight = 20.0f;

// The game's view: 20 units above the lane at (3, 5), looking straight down, ahead at the top of
// a 1080 x 1920 portrait screen, 60 degrees high. At depth 20 the screen spans 11.547 units
// up and down from the centre and 0.5625 times that (6.495) across.
class TopDown : public SceneFixture {
protected:
    void SetUp() override {
        camera.transform().SetPosition({3.0f, kHeight, 5.0f});
        camera.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    }

    Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
};

struct ScreenCase {
    glm::vec2 pixel;
    glm::vec3 world;
};

class ScreenPoints : public TopDown, public ::testing::WithParamInterface<ScreenCase> {};
}  // namespace

TEST_P(ScreenPoints, APixelAtTheCamerasHeightLiesOnTheLaneBelow) {
    const glm::vec3 screen(GetParam().pixel, kHeight);
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), Near(GetParam().world));
    EXPECT_THAT(camera.WorldToScreenPoint(GetParam().world), Near(screen));
}

INSTANTIATE_TEST_SUITE_P(TopDown, ScreenPoints,
                         ::testing::Values(ScreenCase{{540, 960}, {3.0f, 0.0f, 5.0f}},
                                           ScreenCase{{0, 0}, {-3.4952f, 0.0f, -6.5470f}},
                                           ScreenCase{{1080, 1920}, {9.4952f, 0.0f, 16.5470f}},
                                           ScreenCase{{810, 960}, {6.2476f, 0.0f, 5.0f}}));

TEST_F(TopDown, TheMatricesDrawWherePointsMap) {
    camera.transform().SetEulerAngles({60.0f, 20.0f, 5.0f});
    const glm::vec3 world(4.0f, -2.0f, 9.0f);
    const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 pixel = (ndc + 1.0f) * 0.5f * glm::vec2(1080, 1920);
    EXPECT_THAT(glm::vec2(camera.WorldToScreenPoint(world)), Near(pixel));
    EXPECT_GT(camera.WorldToScreenPoint(world).z, 0.0f);  // in front
}

// A window taller than 9:16 sees the width a 9:16 screen sees (the lane's edges stay in sight) and
// more above and below; one wider sees the same height and more at the sides.
TEST_F(TopDown, ANarrowScreenKeepsTheWidthAWideOneKeepsTheHeight) {
    scene.SetScreen({540, 1620});
    EXPECT_THAT(camera.ScreenToWorldPoint({0, 810, kHeight}), Near(glm::vec3(-3.4952f, 0.0f, 5.0f)));
    EXPECT_THAT(camera.ScreenToWorldPoint({270, 1620, kHeight}), Near(glm::vec3(3.0f, 0.0f, 24.4853f)));
    scene.SetScreen({1920, 1080});
    EXPECT_THAT(camera.ScreenToWorldPoint({960, 1080, kHeight}), Near(glm::vec3(3.0f, 0.0f, 16.5470f)));
    const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(9.4952f, 0.0f, 5.0f, 1.0f);
    EXPECT_NEAR(clip.x / clip.w, 0.5625f * 0.5625f, 1e-3f);
}

TEST_F(TopDown, BadSettingsAreLoggedAndIgnored) {
    Log::Capture log;
    camera.SetFieldOfView(0.0f);
    camera.SetClipPlanes(5.0f, 1.0f);
    scene.SetScreen({0, 0});
    EXPECT_EQ(camera.FieldOfView(), 60.0f);
    EXPECT_EQ(camera.NearClip(), 0.3f);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(std::isfinite(camera.ScreenToWorldPoint({0, 0, 10}).x));
}

TEST_F(TopDown, TheMainCameraIsTheActiveOneTaggedSo) {
    EXPECT_EQ(Camera::FindMain(scene), nullptr);
    GameObject& rig = scene.CreateObject("rig");
    GameObject& lens = scene.CreateObject("lens", &rig);
    Camera& main = lens.AddComponent<Camera>();
    lens.SetTag("MainCamera");
    EXPECT_EQ(Camera::FindMain(scene), &main);
    rig.SetActive(false);
    EXPECT_EQ(Camera::FindMain(scene), nullptr);
}
