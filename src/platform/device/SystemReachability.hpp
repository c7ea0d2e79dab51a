#pragma once

#include "platform/device/NetworkReachability.hpp"

struct ifaddrs;

// Reachable while some interface other than loopback is up, has its link, and holds an address
// that can leave the link (IPv4, or IPv6 beyond link-local). It asks the kernel's interface list
// and sends nothing, so an answer takes microseconds and never waits on the network.
class SystemReachability final : public NetworkReachability {
public:
    Reachability Check() const override;

    // The rule on its own, over a getifaddrs list (null: no interfaces).
    static Reachability FromInterfaces(const ifaddrs* interfaces);
};
