#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/device/Clock.hpp"
#include "platform/device/NetworkReachability.hpp"
#include "platform/device/NumberFormat.hpp"

// The device services the game asks about: the local date and time, the network, the way
// numbers are written and the language the player reads. Starts with the machine's own, except
// for the language: "" (none named, so the game's first) until its owner sets the system's
// (SystemLanguage::Current), so that tests and headless runs read the same whatever the machine.
class Device {
public:
    Device();

    DateTime Now() const { return clock_->Now(); }
    DateTime UtcNow() const { return clock_->UtcNow(); }
    Reachability Network() const { return reachability_->Check(); }
    const NumberFormat& Numbers() const { return numbers_; }
    // A language code as SystemLanguage gives it: "de", "fr", "" for none.
    const std::string& Language() const { return language_; }

    void SetClock(std::unique_ptr<Clock> clock);
    void SetReachability(std::unique_ptr<NetworkReachability> reachability);
    void SetNumbers(NumberFormat numbers) { numbers_ = std::move(numbers); }
    void SetLanguage(std::string code) { language_ = std::move(code); }

private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<NetworkReachability> reachability_;
    NumberFormat numbers_;
    std::string language_;
};
