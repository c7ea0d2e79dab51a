#include <cmath>

#include "GameFixture.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/ui/Popup1Button.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Popup.hpp"
#include "sim/Autopilot.hpp"

namespace {
bool Finite(const GameObject& object) {
    const glm::vec3 at = object.transform().Position();
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) return false;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (!Finite(object.Child(i))) return false;
    return true;
}

// The autopilot flies a run in which every fifth frame takes an odd time: none at all, a
// microsecond, or a stall of five seconds (which the scene takes as a third of a second).
class FrameDelta : public GameFixture, public ::testing::WithParamInterface<float> {
protected:
    void Step(int frame) { scene().Tick(frame % 5 == 4 ? GetParam() : kDelta); }

    std::uint64_t TimerId() const {
        const TaskHandle& timer = game_->Manager().nextStageWaitCor;
        return (static_cast<std::uint64_t>(timer.slot) << 32) ^ timer.generation;
    }

    Game* game_ = nullptr;
};
}  // namespace

TEST_P(FrameDelta, LeavesNoNaNSkipsNoStageAndLosesNoCash) {
    PlayerInfo.tutorialWas = true;
    PlayerInfo.carsTutorialWas = true;
    Build(9);
    game_ = &game();
    GameMngr& gm = game().Manager();
    PressHold();
    ASSERT_TRUE(gm.generateStarted);
    const int bank = PlayerInfo.totalMoney;
    Autopilot pilot(game());

    std::uint64_t timer = TimerId();
    double lastChange = scene().Time().time;
    int cash = 0;
    int frame = 0;
    for (; gm.generateStarted && scene().Time().time < 400.0; ++frame) {
        input->SetPointer(true, pilot.Steer(scene().Time().deltaTime));
        Step(frame);
        ASSERT_TRUE(Finite(game().Ship().gameObject())) << "frame " << frame;
        if (frame % 60 == 0) {
            ASSERT_TRUE(Finite(scene().Root())) << "frame " << frame;
        }
        if (TimerId() != timer) {
            // A stage lasts at least its delay and header; two changes closer than that skipped one.
            EXPECT_GT(scene().Time().time - lastChange, 5.0) << "frame " << frame;
            timer = TimerId();
            lastChange = scene().Time().time;
        }
        if (!gm.generateStarted) break;  // the crash takes back the cash of the last half second
        EXPECT_GE(GameInfo.curMoney, cash) << "frame " << frame;
        cash = GameInfo.curMoney;
    }
    EXPECT_GT(cash, 0);
    if (gm.generateStarted) gm.StopGame();
    const int earned = GameInfo.curMoney;

    // The end of the run at the same odd pace: decline the offer, wait for the hold button.
    input->ReleasePointer();
    GameObject* decline = game().UiCanvas().FindPopup("x3Money")->gameObject().GetComponent<Popup1Button>()->noButton;
    for (int wait = 0; wait < 60 * 60 && !game().HoldButton().ActiveInHierarchy(); ++wait, ++frame) {
        if (decline->ActiveInHierarchy()) decline->GetComponent<Button>()->Click();
        Step(frame);
    }
    ASSERT_TRUE(game().HoldButton().ActiveInHierarchy());
    EXPECT_EQ(PlayerInfo.totalMoney, bank + earned);
    EXPECT_TRUE(Finite(scene().Root()));
}

INSTANTIATE_TEST_SUITE_P(OddFrames, FrameDelta, ::testing::Values(0.0f, 1e-6f, 5.0f));
