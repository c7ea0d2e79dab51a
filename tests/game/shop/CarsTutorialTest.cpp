/*
 * Tests the shop tutorial first in a bare scene and then in the whole game. Both turn on
 * PlayerInfo.carsTutorialWas: while it is false, enabling shows the tutorial's objects, and
 * disabling hides them and sets the flag. Once it is true, both calls leave the objects alone.
 */
#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/content/GameSession.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/save/PlayerInfoSave.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/PressShopButton.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"

namespace {
// The shop tutorial with two hints and the shop button's arrow, all hidden.
class ShopTutorial : public ::testing::Test {
protected:
    ShopTutorial() {
        tutorial.disableObjects = {&hint, &arrow};
        // The shop button is switched off before it gets PressShopButton, so the first activation
        // that component sees is one made by a test.
        for (GameObject* hidden : {&hint, &arrow, &shopButton}) hidden->SetActive(false);
        shopButton.AddComponent<PressShopButton>().arrow = &arrow;
    }
    bool HintsShown() const { return hint.ActiveSelf() && arrow.ActiveSelf(); }
    bool HintsHidden() const { return !hint.ActiveSelf() && !arrow.ActiveSelf(); }

    // Declared before the scene, so it is constructed first and outlives the scene's objects.
    GameSession records;  // never started: only the fresh records
    Scene scene;
    // These references are initialised from scene in declaration order, so they must stay below
    // it.
    CarsTutorial& tutorial = scene.CreateObject("garage").AddComponent<CarsTutorial>();
    GameObject& hint = scene.CreateObject("hint");
    GameObject& arrow = scene.CreateObject("arrow");
    GameObject& shopButton = scene.CreateObject("shop");
};
}  // namespace

TEST_F(ShopTutorial, DoneTutorialShowsNothingAndHidesNothing) {
    PlayerInfo.carsTutorialWas = true;
    tutorial.EnableShopTutorial();
    shopButton.SetActive(true);
    EXPECT_TRUE(HintsHidden());
    // Shown by hand, so a call that wrongly hid the hints would be noticed.
    hint.SetActive(true);
    tutorial.DisableShopTutorial();
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_TRUE(PlayerInfo.carsTutorialWas);
}

TEST_F(ShopTutorial, DueTutorialShowsTheHintsUntilItIsDisabledOnce) {
    PlayerInfo.carsTutorialWas = false;
    tutorial.EnableShopTutorial();
    EXPECT_TRUE(HintsShown());
    tutorial.DisableShopTutorial();
    EXPECT_TRUE(HintsHidden());
    EXPECT_TRUE(PlayerInfo.carsTutorialWas);
    hint.SetActive(true);
    tutorial.DisableShopTutorial();  // done: does nothing
    EXPECT_TRUE(hint.ActiveSelf());
    tutorial.EnableShopTutorial();
    // Only the arrow can be checked here, because the hint was switched on by hand above.
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(ShopTutorial, TheShopButtonShowsItsArrowOnEveryActivationWhileDueAndNeverHidesIt) {
    PlayerInfo.carsTutorialWas = false;
    shopButton.SetActive(true);
    EXPECT_TRUE(arrow.ActiveSelf());
    // Hidden by hand, so only the second activation can bring it back.
    arrow.SetActive(false);
    shopButton.SetActive(false);
    shopButton.SetActive(true);
    EXPECT_TRUE(arrow.ActiveSelf());
    // The arrow is still shown from the last activation; with the flag set, activating the button
    // again must not hide it.
    PlayerInfo.carsTutorialWas = true;
    shopButton.SetActive(false);
    shopButton.SetActive(true);
    EXPECT_TRUE(arrow.ActiveSelf());
}

namespace {
class ShopTutorialInGame : public GameFixture {
protected:
    // Looked up on each call, so a test can call Build() first and still reach the current
    // objects.
    GameObject& ShopButton() { return *game().HoldButton().FindChild("shop"); }
    GameObject& Arrow() { return *ShopButton().FindChild("arrow"); }
};
}  // namespace

TEST_F(ShopTutorialInGame, ADueTutorialPointsAtTheShopUntilThePlayerLeavesIt) {
    PlayerInfoSave due;
    due.totalMoney = 500;
    due.carsTutorialWas = false;
    store = std::make_unique<SaveStore>(folder.Path(), *clock);
    // The record has to be in the store before Build(), so that the game starts with the tutorial
    // due.
    store->Save("PlayerInfo", due);
    Build();
    Tick();
    // Checks the parents too: an arrow under a hidden button would not be visible to the player.
    EXPECT_TRUE(Arrow().ActiveInHierarchy());
    for (GameObject* hint : CarsTutorial::instance->disableObjects) EXPECT_TRUE(hint->ActiveSelf());

    ShopButton().GetComponent<Button>()->Click();
    GameObject& screen = *scene().Find("shopScreen");
    ASSERT_TRUE(screen.ActiveSelf());
    // Leaving through the back button is what ends the tutorial here; the test does not call
    // DisableShopTutorial itself.
    screen.FindChild("back")->GetComponent<Button>()->Click();
    EXPECT_FALSE(screen.ActiveSelf());
    EXPECT_FALSE(Arrow().ActiveSelf());
    for (GameObject* hint : CarsTutorial::instance->disableObjects) EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_TRUE(PlayerInfo.carsTutorialWas);
}
