/*
 * Checks which parts of the interface are on as ScreenFlow moves between loading, hold, run and
 * results. Events on the canvas drive the changes, sent in the course of play in some tests and by
 * Send() in others, and ExpectScreen() then compares the parts with the expected screen. Results
 * shares the hold screen's parts, as it lies over them.
 */
#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
using Screen = ScreenFlow::Screen;

class Screens : public GameFixture {
protected:
    ScreenFlow& flow() {
        // Called for its effect alone: the game must exist before the instance pointer is
        // followed.
        game();
        return *ScreenFlow::instance;
    }
    bool Shown(const std::vector<GameObject*>& group) {
        for (const GameObject* object : group)
            if (!object->ActiveSelf()) return false;
        return true;
    }
    // Not the opposite of Shown(): a group with some parts on and some off fails both, so a
    // half-switched screen is caught. An empty group passes both.
    bool Hidden(const std::vector<GameObject*>& group) {
        for (const GameObject* object : group)
            if (object->ActiveSelf()) return false;
        return true;
    }
    // Exactly the screen's own parts are on.
    void ExpectScreen(Screen screen) {
        ScreenFlow& f = flow();
        EXPECT_EQ(f.Current(), screen);
        EXPECT_EQ(f.loadScreen->ActiveSelf(), screen == Screen::Loading);
        EXPECT_TRUE(screen == Screen::Hold || screen == Screen::Results ? Shown(f.holdScreen) : Hidden(f.holdScreen));
        EXPECT_TRUE(screen == Screen::Run ? Shown(f.runHud) : Hidden(f.runHud));
        EXPECT_EQ(f.results->ActiveSelf(), screen == Screen::Results);
    }
    void Send(const char* event) { game().UiCanvas().Events().Send(event); }
};
}  // namespace

TEST_F(Screens, TheLoadBarFillsUntilTheGameHasLoadedThenTheHoldScreenShows) {
    ExpectScreen(Screen::Loading);
    RunFor(2.5f);
    const float halfWay = flow().loadBar->Value();
    EXPECT_GT(halfWay, 0.3f);
    EXPECT_LT(halfWay, 0.6f);
    RunFor(2.6f);  // "GameLoaded" comes 5 s after start-up
    ExpectScreen(Screen::Hold);
    EXPECT_TRUE(game().HoldButton().ActiveSelf());
}

TEST_F(Screens, TheHoldButtonStartsTheRunHudAlsoBeforeTheLoadingEnds) {
    PressHold();
    ExpectScreen(Screen::Run);
    RunFor(6.0f);  // "GameLoaded" during the run changes nothing
    ExpectScreen(Screen::Run);
}

TEST_F(Screens, AfterARunTheLoadScreenThenTheResultsOverTheHoldScreenThenTheNextRun) {
    PlayerInfo.tutorialWas = true;
    // Past the 5 s load, so the load screen seen later belongs to the restart.
    RunFor(5.5f);
    PressHold();
    RunFor(1.0f);
    game().Manager().StopGame();  // as a fatal hit does; no cash, so straight to the restart
    ExpectScreen(Screen::Loading);
    // The bar has filled once already, so a value near 0 shows that it started afresh.
    EXPECT_LT(flow().loadBar->Value(), 0.1f);
    RunFor(2.1f);
    ExpectScreen(Screen::Results);
    EXPECT_TRUE(game().HoldButton().ActiveSelf());
    PressHold();
    ExpectScreen(Screen::Run);
    EXPECT_TRUE(game().Manager().generateStarted);
}

TEST_F(Screens, TheResultsButtonGoesBackToThePlainHoldScreen) {
    RunFor(5.5f);
    Send("ShowRunStats");
    ExpectScreen(Screen::Results);
    Button* ok = flow().results->FindChild("ok")->GetComponent<Button>();
    ok->Click();
    ExpectScreen(Screen::Hold);
}

struct EventsCase {
    const char* name;
    std::vector<const char*> events;
    Screen after;
};

// GoogleTest finds this beside the type and prints a failing case by its name instead of its
// bytes.
void PrintTo(const EventsCase& c, std::ostream* out) { *out << c.name; }

class EventOrder : public Screens, public ::testing::WithParamInterface<EventsCase> {};

TEST_P(EventOrder, EndsOnTheScreen) {
    Tick();
    // No frame runs between the events, so the final screen must come from the sends alone.
    for (const char* event : GetParam().events) Send(event);
    ExpectScreen(GetParam().after);
}

// Traced for the third row: "GameLoaded" gives Hold, "Game" Run, "LoadScreen" Loading, and the
// second "GameLoaded" changes nothing, as a restart's load screen waits for "ShowRunStats".
INSTANTIATE_TEST_SUITE_P(
    Events, EventOrder,
    ::testing::Values(
        EventsCase{"Loaded", {"GameLoaded"}, Screen::Hold},
        EventsCase{"LoadedAgainDuringARun", {"GameLoaded", "Game", "GameLoaded"}, Screen::Run},
        EventsCase{
            "OnlyTheFirstLoadScreenEndsOnLoaded", {"GameLoaded", "Game", "LoadScreen", "GameLoaded"}, Screen::Loading},
        EventsCase{"RunStatsEndTheRestart", {"GameLoaded", "Game", "LoadScreen", "ShowRunStats"}, Screen::Results},
        EventsCase{"NextRun", {"GameLoaded", "Game", "LoadScreen", "ShowRunStats", "Game"}, Screen::Run},
        EventsCase{"UnknownEventsChangeNothing", {"GameLoaded", "Shop"}, Screen::Hold}),
    [](const auto& test) { return std::string(test.param.name); });
