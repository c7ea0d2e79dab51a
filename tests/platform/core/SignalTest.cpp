/*
 * Checks who hears a signal's sends, in what order and until when. The listeners write into one
 * journal that belongs to the fixture, and the tests compare it whole, so a call too many fails
 * just like a missing one. A Connection decides how long its listener stays, which is why the
 * tests hold on to them in variables.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/core/Signal.hpp"

using ::testing::ElementsAre;

namespace {
class Signals : public ::testing::Test {
protected:
    // A listener that notes its name and the amount it heard in the journal.
    std::function<void(int)> Note(std::string name) {
        // The closure keeps the fixture's address, so it must not run once the test is over.
        return [this, name](int amount) { journal.push_back(name + std::to_string(amount)); };
    }

    std::vector<std::string> journal;
    Signal<int> cash;
};
}  // namespace

TEST_F(Signals, ListenersHearTheArgumentsInConnectionOrder) {
    Connection first = cash.Connect(Note("first"));
    Connection second = cash.Connect(Note("second"));
    cash.Send(5);
    cash.Send(7);
    EXPECT_THAT(journal, ElementsAre("first5", "second5", "first7", "second7"));
}

TEST_F(Signals, TheConnectionEndsWhenItGoesAndMovesWithItsOwner) {
    std::optional<Connection> kept;
    {
        Connection moved = cash.Connect(Note("moved"));
        Connection dropped = cash.Connect(Note("dropped"));
        // From here kept alone ends this connection: at the brace dropped takes its listener
        // along, while the emptied moved must leave the listener in place, so Send(1) gives just
        // moved1.
        kept = std::move(moved);
    }
    cash.Send(1);
    kept.reset();
    cash.Send(2);
    EXPECT_THAT(journal, ElementsAre("moved1"));
}

TEST_F(Signals, ListenersMayConnectAndDisconnectDuringASend) {
    Connection late;
    Connection self;
    Connection victim;
    bool added = false;
    Connection adder = cash.Connect([&](int) {
        journal.push_back("adder");
        // exchange returns false a single time, so late is connected once; added during Send(1),
        // it first hears Send(2).
        if (!std::exchange(added, true)) late = cash.Connect(Note("late"));
    });
    self = cash.Connect([&](int) {
        self.Disconnect();  // its own closure must live on until it returns
        victim.Disconnect();
        journal.push_back("self");
    });
    victim = cash.Connect(Note("victim"));
    Connection last = cash.Connect(Note("last"));

    cash.Send(1);
    EXPECT_THAT(journal, ElementsAre("adder", "self", "last1"));
    journal.clear();
    cash.Send(2);
    EXPECT_THAT(journal, ElementsAre("adder", "last2", "late2"));
}

TEST_F(Signals, AListenerMaySendAgainAndDisconnectInTheInnerSend) {
    Connection gone;
    int depth = 0;
    Connection again = cash.Connect([&](int amount) {
        journal.push_back("again" + std::to_string(amount));
        // Only the outermost call sends again: Send(1) notes again1, the inner send notes again2
        // and disconnects gone before either send has reached it.
        if (depth++ == 0) cash.Send(amount + 1);
        gone.Disconnect();  // removed inside the inner send, skipped by the outer one
    });
    gone = cash.Connect(Note("gone"));
    cash.Send(1);
    EXPECT_THAT(journal, ElementsAre("again1", "again2"));
}

TEST(Connection, MayOutliveItsSignal) {
    auto signal = std::make_unique<Signal<>>();
    Connection connection = signal->Connect([] {});
    signal.reset();
    connection.Disconnect();  // and again in the destructor
}
