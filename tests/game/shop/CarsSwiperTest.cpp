#include <gtest/gtest.h>

#include "game/shop/CarsSwiper.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/scene/Scene.hpp"

namespace {
// A carousel on its own: slots at 13.83, 7.83, 1.83 ... for its children.
class Carousel : public ::testing::Test {
protected:
    void Build(int displays, glm::vec3 position) {
        GameObject& rail = scene.CreateObject("rail");
        swiper = &rail.AddComponent<CarsSwiper>();
        for (int i = 0; i < displays; ++i) scene.CreateObject("display", &rail);
        rail.transform().SetLocalPosition(position);
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        scene.SetInputSource(std::move(scripted));
        scene.Tick(0.0f);  // started, and a frame with no time does not move it
    }
    glm::vec3 Position() const { return swiper->transform().LocalPosition(); }

    Scene scene;
    CarsSwiper* swiper = nullptr;
    ScriptedInput* input = nullptr;
};

struct EaseCase {
    int displays;
    float z;
    float delta;
    float expectedZ;
};

class Easing : public Carousel, public ::testing::WithParamInterface<EaseCase> {};
}  // namespace

TEST_P(Easing, MovesAFractionOfTheWayToTheNearestSlot) {
    Build(GetParam().displays, {0.0f, 0.0f, GetParam().z});
    scene.Tick(GetParam().delta);
    EXPECT_NEAR(Position().z, GetParam().expectedZ, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Slots, Easing,
                         ::testing::Values(EaseCase{1, 20.0f, 0.1f, 16.915f},  // the one slot, half the way
                                           EaseCase{0, 20.0f, 0.1f,
                                                    16.915f},  // no displays: back to the first slot's place
                                           EaseCase{3, 3.0f, 0.1f, 2.415f},    // nearest is the last slot
                                           EaseCase{3, 10.83f, 0.1f, 12.33f},  // halfway: the lower index wins
                                           EaseCase{3, 8.5f, 0.25f, 7.83f},  // speed x delta above 1: lands on the slot
                                           EaseCase{3, -40.0f, 0.1f, -19.085f}));  // far beyond the last slot

TEST_F(Carousel, BuildsOneSlotPerDisplayFromItsSettings) {
    Build(3, {0.0f, 0.0f, 13.83f});
    ASSERT_EQ(swiper->poses.size(), 3u);
    EXPECT_FLOAT_EQ(swiper->poses[0], 13.83f);
    EXPECT_FLOAT_EQ(swiper->poses[1], 7.83f);
    EXPECT_FLOAT_EQ(swiper->poses[2], 1.83f);
}

TEST_F(Carousel, StaysOnItsRailAndWaitsWhileThePointerIsDown) {
    Build(3, {2.0f, -1.0f, 9.0f});
    input->SetPointer(true, {100.0f, 100.0f});
    swiper->transform().SetLocalPosition({5.0f, 4.0f, 10.0f});  // a drag moves it meanwhile
    scene.Tick(0.1f);
    EXPECT_EQ(Position(), glm::vec3(2.0f, -1.0f, 10.0f));
    scene.Tick(0.1f);
    EXPECT_FLOAT_EQ(Position().z, 10.0f);
    input->ReleasePointer();
    scene.Tick(0.1f);  // the release frame eases already
    EXPECT_NEAR(Position().z, 10.0f + (7.83f - 10.0f) * 0.5f, 1e-4f);
}
