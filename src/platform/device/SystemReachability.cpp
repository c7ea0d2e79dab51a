/*
 * Asks the kernel for its interface list, looks for one usable address and frees the list again.
 * Check owns the list, while FromInterfaces only reads it and so also works on one built by hand.
 */
#include "platform/device/SystemReachability.hpp"

#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <string>

#include "platform/core/Log.hpp"

namespace {
bool LeavesTheLink(const sockaddr* address) {
    // An interface without an address is listed with a null pointer.
    if (!address) return false;
    if (address->sa_family == AF_INET) return true;
    if (address->sa_family != AF_INET6) return false;  // AF_PACKET entries name a link, not an address
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
}
}  // namespace

Reachability SystemReachability::FromInterfaces(const ifaddrs* interfaces) {
    constexpr unsigned kLive = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
        // Both live flags are required: an interface can be switched up (IFF_UP) while its cable
        // is out, which leaves IFF_RUNNING clear.
        if ((at->ifa_flags & kLive) != kLive || (at->ifa_flags & IFF_LOOPBACK)) continue;
        if (LeavesTheLink(at->ifa_addr)) return Reachability::Reachable;
    }
    return Reachability::NotReachable;
}

Reachability SystemReachability::Check() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Line(std::string("network: cannot list the interfaces: ") + std::strerror(errno));
        return Reachability::NotReachable;
    }
    const Reachability answer = FromInterfaces(interfaces);
    freeifaddrs(interfaces);
    return answer;
}
