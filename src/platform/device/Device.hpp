#pragma once

#include <memory>
#include <utility>

#include "platform/device/Clock.hpp"
#include "platform/device/NetworkReachability.hpp"
#include "platform/device/NumberFormat.hpp"

// The device services the game asks about: the local date and time, the network and the way
// numbers are written. Starts with the machine's own; tests and headless runs swap any part.
class Device {
public:
    Device();

    DateTime Now() const { return clock_->Now(); }
    Reachability Network() const { return reachability_->Check(); }
    const NumberFormat& Numbers() const { return numbers_; }

    void SetClock(std::unique_ptr<Clock> clock);
    void SetReachability(std::unique_ptr<NetworkReachability> reachability);
    void SetNumbers(NumberFormat numbers) { numbers_ = std::move(numbers); }

private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<NetworkReachability> reachability_;
    NumberFormat numbers_;
};
