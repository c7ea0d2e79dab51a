/*
 * Picks the reachability check at build time, the browser's under Emscripten and the system's
 * elsewhere, and starts with the machine's own services. The setters take ownership and destroy
 * the part they replace.
 */
#include "platform/device/Device.hpp"

#include <cassert>
#include <utility>

#include "platform/device/SystemClock.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/browser/BrowserReachability.hpp"
using MachineReachability = BrowserReachability;
#else
#include "platform/device/SystemReachability.hpp"
using MachineReachability = SystemReachability;
#endif

Device::Device()
    : clock_(std::make_unique<SystemClock>()),
      reachability_(std::make_unique<MachineReachability>()),
      numbers_(NumberFormat::OfLocale("")) {}

// Now() calls through the pointer unchecked, so it must never become null.
void Device::SetClock(std::unique_ptr<Clock> clock) {
    assert(clock && "Device needs a clock");
    clock_ = std::move(clock);
}

void Device::SetReachability(std::unique_ptr<NetworkReachability> reachability) {
    assert(reachability && "Device needs a reachability check");
    reachability_ = std::move(reachability);
}
