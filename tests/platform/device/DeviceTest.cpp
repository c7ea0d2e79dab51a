/*
 * Checks that a device starts on the machine's own clock and that a clock or reachability handed
 * to it answers from then on. The tests steer the replacements through references while the device
 * owns them.
 */
#include <gtest/gtest.h>

#include "ScopedTimeZone.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/FixedReachability.hpp"
#include "platform/device/SettableClock.hpp"

using namespace std::chrono_literals;

TEST(Device, StartsOnTheMachinesLocalClock) {
    ScopedTimeZone zone("XST-3");
    const Device device;
    // Read before the device's clock, so the offset cannot fall below 3h; the 5s above allow for a
    // slow run. It is floored to the milliseconds a DateTime holds.
    const auto utc = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const DateTime utcWall = DateTime(1970, 1, 1) + utc.time_since_epoch();
    const auto offset = device.Now() - utcWall;
    EXPECT_GE(offset, 3h);
    EXPECT_LT(offset, 3h + 5s);
}

TEST(Device, ASettableClockStandsStillUntilSetOrAdvanced) {
    Device device;
    auto owned = std::make_unique<SettableClock>(DateTime(2026, 12, 31, 23, 59, 30));
    // Taken before the move leaves owned empty; it stays good as long as the device keeps this
    // clock.
    SettableClock& clock = *owned;
    device.SetClock(std::move(owned));
    EXPECT_EQ(device.Now(), DateTime(2026, 12, 31, 23, 59, 30));
    EXPECT_EQ(device.Now(), DateTime(2026, 12, 31, 23, 59, 30));
    clock.Advance(30s + 250ms);
    EXPECT_EQ(device.Now(), DateTime(2027, 1, 1, 0, 0, 0, 250));
    clock.Advance(-48h);  // the player sets the clock back
    EXPECT_EQ(device.Now(), DateTime(2026, 12, 30, 0, 0, 0, 250));
    clock.Set(DateTime(1996, 7, 4));
    EXPECT_EQ(device.Now(), DateTime(1996, 7, 4));
}

TEST(Device, AFixedReachabilityAnswersAsTold) {
    Device device;
    auto owned = std::make_unique<FixedReachability>(Reachability::NotReachable);
    FixedReachability& network = *owned;
    device.SetReachability(std::move(owned));
    EXPECT_EQ(device.Network(), Reachability::NotReachable);
    network.Set(Reachability::Reachable);
    EXPECT_EQ(device.Network(), Reachability::Reachable);
}
