#pragma once

#include "platform/device/NetworkReachability.hpp"

// The browser's own answer (navigator.onLine): whether the page has any network at all. A page
// cannot list the machine's interfaces.
class BrowserReachability final : public NetworkReachability {
public:
    Reachability Check() const override;
};
