#pragma once

#include <memory>

#include "platform/device/Clock.hpp"
#include "platform/device/NetworkReachability.hpp"

// The device services the game asks about: the local date and time and the network. Starts with
// the machine's own; tests and headless runs swap either part.
class Device {
public:
    Device();

    DateTime Now() const { return clock_->Now(); }
    Reachability Network() const { return reachability_->Check(); }

    void SetClock(std::unique_ptr<Clock> clock);
    void SetReachability(std::unique_ptr<NetworkReachability> reachability);

private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<NetworkReachability> reachability_;
};
