/*
 * Named events reach the listeners subscribed under that name, and a Connection holds a
 * subscription open until it is disconnected or destroyed. Listeners write to a shared journal, so
 * one list shows who was called and in what order. The harder cases change the subscriptions from
 * inside a running send.
 */
#include <optional>
#include <utility>

#include <gmock/gmock.h>

#include "platform/ui/UiEvents.hpp"

using ::testing::ElementsAre;

namespace {
class Events : public ::testing::Test {
protected:
    // A listener that notes its name in the journal.
    std::function<void()> Note(std::string name) {
        return [this, name] { journal.push_back(name); };
    }

    std::vector<std::string> journal;
    UiEvents events;
};
}  // namespace

TEST_F(Events, ListenersOfTheNameHearItInSubscriptionOrder) {
    Connection first = events.Listen("Game", Note("first"));
    Connection other = events.Listen("LoadScreen", Note("other"));
    Connection second = events.Listen("Game", Note("second"));
    events.Send("Game");
    events.Send("ShowRunStats");  // nobody listens
    EXPECT_THAT(journal, ElementsAre("first", "second"));
}

TEST_F(Events, TheSubscriptionDisconnectsWhenItGoesAndMovesWithItsOwner) {
    std::optional<Connection> kept;
    {
        Connection moved = events.Listen("Game", Note("moved"));
        Connection dropped = events.Listen("Game", Note("dropped"));
        // The move hands the subscription to `kept`, so the block's end closes only `dropped`; the
        // first send reaches `moved`, the second nobody.
        kept = std::move(moved);
    }
    events.Send("Game");
    kept.reset();
    events.Send("Game");
    EXPECT_THAT(journal, ElementsAre("moved"));
}

TEST_F(Events, ListenersMaySubscribeAndUnsubscribeDuringASend) {
    // Empty at first, so that the closures below can capture them by reference before their
    // subscriptions exist.
    Connection late;
    Connection self;
    Connection victim;
    bool added = false;
    Connection adder = events.Listen("Game", [&] {
        journal.push_back("adder");
        // The flag lets only the first call subscribe. The late listener misses the send that
        // added it and comes last in the next.
        if (!std::exchange(added, true)) late = events.Listen("Game", Note("late"));
    });
    self = events.Listen("Game", [&] {
        self.Disconnect();  // its own closure must live on until it returns
        victim.Disconnect();
        journal.push_back("self");
    });
    victim = events.Listen("Game", Note("victim"));
    Connection last = events.Listen("Game", Note("last"));

    events.Send("Game");
    EXPECT_THAT(journal, ElementsAre("adder", "self", "last"));
    journal.clear();
    events.Send("Game");
    EXPECT_THAT(journal, ElementsAre("adder", "last", "late"));
}

TEST_F(Events, AListenerMaySendAnotherEvent) {
    Connection loaded = events.Listen("GameLoaded", [&] {
        journal.push_back("loaded");
        events.Send("LoadScreen");
    });
    Connection gone;
    Connection screen = events.Listen("LoadScreen", [&] {
        journal.push_back("screen");
        gone.Disconnect();  // removed inside the inner send, skipped by the outer one
    });
    gone = events.Listen("GameLoaded", Note("gone"));
    events.Send("GameLoaded");
    // `screen` disconnects `gone` a second time here, which must do no harm.
    events.Send("GameLoaded");
    EXPECT_THAT(journal, ElementsAre("loaded", "screen", "loaded", "screen"));
}

TEST(Connection, MayOutliveTheEvents) {
    auto events = std::make_unique<UiEvents>();
    Connection subscription = events->Listen("Game", [] {});
    events.reset();
    // No UiEvents is left to remove the listener from, so both calls must cope with its absence.
    subscription.Disconnect();  // and again in the destructor
}
