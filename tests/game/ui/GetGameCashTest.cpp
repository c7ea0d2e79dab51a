/*
 * Checks the label that shows a run's cash. The component reads GameInfo when its object is
 * switched on, so the tests set curMoney and x2Cash first and show the label after. A doubled run
 * shows twice the amount in x2Color, a plain one the amount itself in defaultColor.
 */
#include "UiScene.hpp"
#include "game/ui/GetGameCash.hpp"

namespace {
constexpr glm::vec4 kPlain{1.0f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kDoubled{0.3f, 1.0f, 0.4f, 1.0f};

struct CashCase {
    int curMoney;
    bool x2Cash;
    const char* shown;
};

class GameCash : public UiScene, public ::testing::WithParamInterface<CashCase> {
protected:
    GameCash() {
        GetGameCash& cash = label.gameObject().AddComponent<GetGameCash>();
        cash.defaultColor = kPlain;
        cash.x2Color = kDoubled;
    }

    // Initialised before the constructor body runs, which already needs it.
    Label& label = HiddenLabel("cash");
};
}  // namespace

TEST_P(GameCash, ShowsTheRunsCashDoubledInItsOwnColourWhenItWasDoubled) {
    GameInfo.curMoney = GetParam().curMoney;
    GameInfo.x2Cash = GetParam().x2Cash;
    label.gameObject().SetActive(true);
    EXPECT_EQ(label.Text(), GetParam().shown);
    EXPECT_EQ(label.Color(), GetParam().x2Cash ? kDoubled : kPlain);
}

INSTANTIATE_TEST_SUITE_P(Runs, GameCash,
                         ::testing::Values(CashCase{120, false, "120"}, CashCase{120, true, "240"},
                                           CashCase{0, false, "0"},
                                           // Twice a cash beyond half the int range still reads right.
                                           CashCase{1500000000, true, "3000000000"}));

// A TEST_F on a parameterised fixture has no parameter, so GetParam() must not be called here or
// in the fixture's constructor.
TEST_F(GameCash, APlainRunAfterADoubledOneIsBackInTheDefaultColour) {
    GameInfo.curMoney = 50;
    GameInfo.x2Cash = true;
    label.gameObject().SetActive(true);
    GameInfo.curMoney = 70;
    GameInfo.x2Cash = false;
    Reshow(label);
    EXPECT_EQ(label.Text(), "70");
    EXPECT_EQ(label.Color(), kPlain);
}
