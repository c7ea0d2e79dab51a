/*
 * Starts a new game for each named screen, lets PicturedScreen work a scripted finger through it
 * until the picture is due or it gives up, and then checks which popup is up. A table row pairs a
 * screen's name with the popup it should show, and the test body runs once per row. Within a frame
 * the finger moves first and the scene ticks after it. A separate test pins the list of names and
 * turns away near misses.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/content/Game.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Popup.hpp"
#include "sim/PicturedScreen.hpp"

namespace {
struct ScreenCase {
    const char* name;
    const char* popup;  // the popup that shows on it, or null for none
};

// GoogleTest finds this by its signature and prints the name for a failed case, not the struct's
// raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class PicturedScreens : public ::testing::TestWithParam<ScreenCase> {};
}  // namespace

// Every screen --show names comes up from a fresh launch, as a screenshot's game plays (past the
// tutorial), and stands until its picture is due; a popup shows only on its own screen.
TEST_P(PicturedScreens, ComeUpFromAFreshLaunch) {
    // Both records are globals that outlive a test, so without this reset a case would inherit the
    // state of the one before.
    GameInfo = GameInfoRecord{};
    PlayerInfo = PlayerInfoRecord{};
    PlayerInfo.tutorialWas = true;
    ScratchFolder folder;
    Device device;
    SaveStore store(folder.Path());
    Game game(GameServices{device, store}, 1);
    auto scripted = std::make_unique<ScriptedInput>();
    // Taken before the move: the scene owns the input from then on, and this reference still
    // reaches it.
    ScriptedInput& finger = *scripted;
    game.scene().SetInputSource(std::move(scripted));
    const std::optional<PicturedScreen::Name> name = PicturedScreen::Named(GetParam().name);
    ASSERT_TRUE(name);
    PicturedScreen screen(game, *name);
    while (!screen.Due() && !screen.GaveUp()) {
        screen.Step(finger);
        game.scene().Tick(1.0f / 60.0f);
    }
    ASSERT_TRUE(screen.Due()) << "gave up at " << game.scene().Time().time << " s";
    for (const char* popup : {"x3Money", "DailyRew", "StartReconnect", "Settings"}) {
        // A null popup makes this false for all four names, so such a screen must show none of
        // them.
        const bool wanted = GetParam().popup && std::string(GetParam().popup) == popup;
        EXPECT_EQ(game.UiCanvas().FindPopup(popup)->IsShown(), wanted) << popup;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, PicturedScreens,
                         ::testing::Values(ScreenCase{"hold", nullptr}, ScreenCase{"shop", nullptr},
                                           ScreenCase{"results", nullptr}, ScreenCase{"double-cash", "x3Money"},
                                           ScreenCase{"daily-reward", "DailyRew"}, ScreenCase{"no-video", nullptr},
                                           ScreenCase{"reconnect", "StartReconnect"}, ScreenCase{"pause", nullptr},
                                           ScreenCase{"settings", "Settings"}, ScreenCase{"leaderboard", nullptr},
                                           ScreenCase{"achievements", nullptr}, ScreenCase{"stats", nullptr},
                                           ScreenCase{"achievement", nullptr}),
                         [](const auto& test) {
                             // GoogleTest names allow no hyphen, so "double-cash" becomes
                             // "double_cash".
                             std::string name = test.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(PicturedScreenNames, AreListedAndNothingElseIsOne) {
    EXPECT_EQ(PicturedScreen::Names(),
              "hold, shop, results, double-cash, daily-reward, no-video, reconnect, pause, settings, leaderboard, "
              "achievements, stats, achievement");
    for (const char* stranger : {"", "Hold", "garage", "shop "}) EXPECT_FALSE(PicturedScreen::Named(stranger));
}
