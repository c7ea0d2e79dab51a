#include "platform/device/Device.hpp"

#include <cassert>
#include <utility>

#include "platform/device/SystemClock.hpp"
#include "platform/device/SystemReachability.hpp"

Device::Device()
    : clock_(std::make_unique<SystemClock>()),
      reachability_(std::make_unique<SystemReachability>()),
      numbers_(NumberFormat::OfLocale("")) {}

void Device::SetClock(std::unique_ptr<Clock> clock) {
    assert(clock && "Device needs a clock");
    clock_ = std::move(clock);
}

void Device::SetReachability(std::unique_ptr<NetworkReachability> reachability) {
    assert(reachability && "Device needs a reachability check");
    reachability_ = std::move(reachability);
}
