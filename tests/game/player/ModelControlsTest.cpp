/*
 * Checks how the ship model turns rates, speeds and switches into flame lengths, engine volumes,
 * visible engine pieces and power-up rings. The fixture builds a small model by hand in an empty
 * scene, so each expected number follows from a few simple settings. Most tests call a method and
 * read the result straight from the scene objects, while the power-up tests also tick the scene
 * because their rings fill over time. Parameterised suites repeat one body over values inside, at
 * the ends of and outside a range.
 */
#include <gtest/gtest.h>

#include "game/player/ModelControls.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
constexpr float kDelta = 0.1f;
// Not 1, so a stretch that wrote to the width or depth as well as the length would be noticed.
constexpr float kFlameWidth = 0.5f;

// A bare model: flames with StartScaleY 1 and maxMult 2, one piece per engine level, the two
// sources, the two visuals and the three indicators.
class Model : public ::testing::Test {
protected:
    Model() {
        GameObject& root = scene.CreateObject("Model");
        // The root stays off while the fields are filled and is switched on last, so that anything
        // the component does on becoming active finds its flames, parts and sources in place.
        root.SetActive(false);
        model = &root.AddComponent<ModelControls>();
        model->mainFlames = {Flame(root)};
        model->backFlames = {Flame(root)};
        // The left flame is at index 0 and the right one at index 1; the side flame tests rely on
        // this order.
        model->sideFlames = {Flame(root, true), Flame(root, false)};
        for (const char* name : {"main engine", "side engines"}) {
            ModelControls::Part& part = model->parts.emplace_back();
            part.name = name;
            part.objects1 = {&Piece(root)};
            // Level 2 has two pieces so that LevelShown can tell a whole set from a half-shown
            // one.
            part.objects2 = {&Piece(root), &Piece(root)};
            part.objects3 = {&Piece(root)};
        }
        model->ASEngine = &scene.CreateObject("engine", &root).AddComponent<SoundSource>();
        model->ASBoost = &scene.CreateObject("boost", &root).AddComponent<SoundSource>();
        model->shield = &Piece(root);
        model->magnet = &Piece(root);
        model->shieldProgressor = &scene.CreateObject("shieldRing", &root).AddComponent<ProgressIndicator>();
        model->magnetProgressor = &scene.CreateObject("magnetRing", &root).AddComponent<ProgressIndicator>();
        model->scoreMultProgressor = &scene.CreateObject("scoreMultRing", &root).AddComponent<ProgressIndicator>();
        root.SetActive(true);
    }

    ModelControls::Flame Flame(GameObject& root, bool isLeft = false) {
        ModelControls::Flame flame;
        flame.FlameGo = &scene.CreateObject("flame", &root);
        flame.FlameGo->transform().SetLocalScale({kFlameWidth, 1.0f, kFlameWidth});
        flame.StartScaleY = 1.0f;
        flame.maxMult = 2.0f;
        flame.isLeft = isLeft;
        return flame;
    }
    GameObject& Piece(GameObject& root) { return scene.CreateObject("piece", &root); }

    static bool Shown(const ModelControls::Flame& flame) { return flame.FlameGo->ActiveSelf(); }
    // Which level of the engine shows: 0 for none, -1 for a mix.
    int LevelShown(int engine) const {
        const ModelControls::Part& part = model->parts[static_cast<std::size_t>(engine)];
        int shown = 0;
        const std::vector<GameObject*>* levels[] = {&part.objects1, &part.objects2, &part.objects3};
        for (int level = 1; level <= 3; ++level) {
            int active = 0;
            for (const GameObject* piece : *levels[level - 1]) active += piece->ActiveSelf() ? 1 : 0;
            if (active == 0) continue;
            // A mix is either a second level showing beside the first or a level with some pieces
            // missing. With one of the two level 2 pieces active, for instance, active is 1, the
            // size is 2 and the answer is -1.
            if (shown != 0 || active != static_cast<int>(levels[level - 1]->size())) return -1;
            shown = level;
        }
        return shown;
    }

    // Declared first, so it is already capturing when the scene and the model are made and
    // outlives both.
    Log::Capture log;
    Scene scene;
    ModelControls* model = nullptr;
};

struct StretchCase {
    float rate;
    float scaleY;
};

class FlameStretch : public Model, public ::testing::WithParamInterface<StretchCase> {};

// The length is 1 + (rate - 0.2) / 1.8, since the range is 1.8 wide and the flame grows from 1 to
// 2. Rate 1.1 gives 1 + 0.9 / 1.8 = 1.5, and rate 0, below the range, gives about 0.889, shorter
// than the flame at rest.
TEST_P(FlameStretch, FollowsTheRateLinearlyWithoutClampingOnEveryList) {
    model->ChangeMainFlames(GetParam().rate, 0.2f, 2.0f);
    model->ChangeBackFlames(GetParam().rate, 0.2f, 2.0f);
    model->ChangeSideFlames(GetParam().rate, 0.2f, 2.0f);
    for (const auto* list : {&model->mainFlames, &model->backFlames, &model->sideFlames}) {
        for (const ModelControls::Flame& flame : *list) {
            const glm::vec3 scale = flame.FlameGo->transform().LocalScale();
            EXPECT_NEAR(scale.y, GetParam().scaleY, 1e-5f);
            EXPECT_FLOAT_EQ(scale.x, kFlameWidth);
            EXPECT_FLOAT_EQ(scale.z, kFlameWidth);
            EXPECT_FALSE(Shown(flame));  // scaled while hidden, so it shows the right length at once
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, FlameStretch,
                         ::testing::Values(StretchCase{0.2f, 1.0f}, StretchCase{1.1f, 1.5f}, StretchCase{2.0f, 2.0f},
                                           StretchCase{0.0f, 1.0f - 0.2f / 1.8f}));

// The input is a flame rate in the hum suite and a speed in the boost suite.
struct VolumeCase {
    float input;
    float volume;
};

class EngineHum : public Model, public ::testing::WithParamInterface<VolumeCase> {};

// Unlike the flame length, the volume is clamped. It is 0.3 times the position in the range, so
// 1.1 gives 0.5 * 0.3 = 0.15, while 0.1 stays at 0 and 2.5 stays at 0.3.
TEST_P(EngineHum, RisesWithTheRateWithinItsRange) {
    model->ChangeMainFlames(GetParam().input, 0.2f, 2.0f);
    EXPECT_NEAR(model->ASEngine->Volume(), GetParam().volume, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rates, EngineHum,
                         ::testing::Values(VolumeCase{0.2f, 0.0f}, VolumeCase{1.1f, 0.15f}, VolumeCase{2.0f, 0.3f},
                                           VolumeCase{0.1f, 0.0f}, VolumeCase{2.5f, 0.3f}));

class Boost : public Model, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Boost, IsSilentUpToFiveUnitsASecondAndFullFromTwentyFive) {
    model->MovementVelocity(GetParam().input);
    EXPECT_NEAR(model->ASBoost->Volume(), GetParam().volume, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Boost,
                         ::testing::Values(VolumeCase{0.0f, 0.0f}, VolumeCase{5.0f, 0.0f}, VolumeCase{15.0f, 0.15f},
                                           VolumeCase{25.0f, 0.3f}, VolumeCase{40.0f, 0.3f}));

// With equal bounds the position in the range would be 0 / 0. It has to count as 0, or the scale
// and the volume would stop being numbers.
TEST_F(Model, AnEmptyRangeLeavesTheFlameAtRestAndTheHumSilent) {
    model->ChangeMainFlames(1.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(model->mainFlames[0].FlameGo->transform().LocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(model->ASEngine->Volume(), 0.0f);
}

TEST_F(Model, FlamesStartHiddenAndSwitchOnlyOnAChange) {
    for (const auto* list : {&model->mainFlames, &model->backFlames, &model->sideFlames})
        for (const ModelControls::Flame& flame : *list) EXPECT_FALSE(Shown(flame));

    model->EnableLeftSideFlames();
    EXPECT_TRUE(Shown(model->sideFlames[0]));
    EXPECT_FALSE(Shown(model->sideFlames[1]));
    model->sideFlames[0].FlameGo->SetActive(false);  // a second call must not touch the flames
    model->EnableLeftSideFlames();
    EXPECT_FALSE(Shown(model->sideFlames[0]));

    // Turning one side on turns the other off. The left flag is still set at this point, so the
    // flag checks below show the handover.
    model->EnableRightSideFlames();
    EXPECT_FALSE(Shown(model->sideFlames[0]));
    EXPECT_TRUE(Shown(model->sideFlames[1]));
    EXPECT_FALSE(model->sideLeftFlamesEnabled);
    EXPECT_TRUE(model->sideRightFlamesEnabled);
    model->DisableSideFlames();
    EXPECT_FALSE(Shown(model->sideFlames[1]));
    EXPECT_FALSE(model->sideRightFlamesEnabled);

    model->EnableMainFlames();
    model->EnableBackFlames();
    model->ChangeMainFlames(2.0f, 0.2f, 2.0f);
    EXPECT_TRUE(Shown(model->mainFlames[0]));
    EXPECT_TRUE(Shown(model->backFlames[0]));
    // The order matters: the volume must survive the back flames going out and drop to 0 when the
    // main flames do.
    model->DisableBackFlames();
    EXPECT_FALSE(Shown(model->backFlames[0]));
    EXPECT_FLOAT_EQ(model->ASEngine->Volume(), 0.3f);  // the back flames have no sound
    model->DisableMainFlames();
    EXPECT_FALSE(Shown(model->mainFlames[0]));
    EXPECT_FLOAT_EQ(model->ASEngine->Volume(), 0.0f);
}

// The last two fields are LevelShown results for engine 0 and engine 1 after the call.
struct EngineCase {
    int engine;
    int type;
    int shownMain;
    int shownSide;
};

class SetupEngines : public Model, public ::testing::WithParamInterface<EngineCase> {};

TEST_P(SetupEngines, ShowsTheSetOfThatLevelAloneOnThatEngine) {
    // Both engines start at level 1, so the test sees the old set go away on the chosen engine and
    // the other engine stay as it was.
    model->SetupEngines(0, 1);
    model->SetupEngines(1, 1);
    model->SetupEngines(GetParam().engine, GetParam().type);
    EXPECT_EQ(LevelShown(0), GetParam().shownMain);
    EXPECT_EQ(LevelShown(1), GetParam().shownSide);
}

// Types 0, -1 and 4 name no level, so they hide every piece of that engine instead of keeping the
// previous set.
INSTANTIATE_TEST_SUITE_P(Levels, SetupEngines,
                         ::testing::Values(EngineCase{0, 2, 2, 1}, EngineCase{0, 0, 0, 1}, EngineCase{0, -1, 0, 1},
                                           EngineCase{0, 4, 0, 1}, EngineCase{1, 3, 1, 3}));

TEST_F(Model, AnEngineTheModelLacksIsLoggedAndChangesNothing) {
    // The valid call comes first to give the side engine a level that the two rejected calls could
    // disturb.
    model->SetupEngines(1, 2);
    model->SetupEngines(2, 1);
    model->SetupEngines(-1, 1);
    EXPECT_TRUE(log.Contains("no engine 2"));
    EXPECT_TRUE(log.Contains("no engine -1"));
    EXPECT_EQ(LevelShown(1), 2);
}

// Pointers to members let one test body drive the three power-ups, whose setters share a signature
// but whose rings and visuals are separate fields.
struct PowerUpCase {
    const char* name;
    void (ModelControls::*set)(bool, float);
    ProgressIndicator* ModelControls::*progressor;
    GameObject* ModelControls::*visual;  // null: the power-up has none
};

class PowerUpVisual : public Model, public ::testing::WithParamInterface<PowerUpCase> {
protected:
    ProgressIndicator& Ring() { return *(model->*GetParam().progressor); }
    void ExpectVisual(bool shown) {
        if (GetParam().visual) {
            EXPECT_EQ((model->*GetParam().visual)->ActiveSelf(), shown);
        }
    }
};

TEST_P(PowerUpVisual, FillsOverItsDurationAndEmptiesAtOnce) {
    (model->*GetParam().set)(true, 4.0f);
    ExpectVisual(true);
    // Twenty ticks of 0.1 s are 2 s of the 4 s duration, hence a half-full ring.
    for (int i = 0; i < 20; ++i) scene.Tick(kDelta);
    EXPECT_NEAR(Ring().Value(), 0.5f, 1e-3f);
    (model->*GetParam().set)(false, 10.0f);
    // Switching off ignores the duration passed with it. The extra tick makes sure that the
    // earlier fill has stopped and does not raise the ring again.
    ExpectVisual(false);
    EXPECT_FLOAT_EQ(Ring().Value(), 0.0f);
    scene.Tick(kDelta);
    EXPECT_FLOAT_EQ(Ring().Value(), 0.0f);

    (model->*GetParam().set)(true, 1.0f);
    // Eleven ticks rather than ten, so that rounding in the summed 0.1 s steps cannot leave the
    // ring just short of full. The surplus must not push it past 1.
    for (int i = 0; i < 11; ++i) scene.Tick(kDelta);
    EXPECT_FLOAT_EQ(Ring().Value(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PowerUpVisual,
    ::testing::Values(
        PowerUpCase{"shield", &ModelControls::SetShield, &ModelControls::shieldProgressor, &ModelControls::shield},
        PowerUpCase{"magnet", &ModelControls::SetMagnet, &ModelControls::magnetProgressor, &ModelControls::magnet},
        PowerUpCase{"scoreMult", &ModelControls::SetScoreMult, &ModelControls::scoreMultProgressor, nullptr}),
    [](const ::testing::TestParamInfo<PowerUpCase>& kind) { return std::string(kind.param.name); });
}  // namespace
