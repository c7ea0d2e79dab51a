/*
 * Checks how reachability is decided from a list of network interfaces, without asking the machine
 * for its real ones. Each case describes its interfaces in plain values, InterfaceList turns them
 * into the linked nodes that getifaddrs would return, and FromInterfaces judges the head of that
 * list. The list owns the nodes and addresses, so it has to outlive the call.
 */
#include <arpa/inet.h>
#include <deque>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/SystemReachability.hpp"

namespace {
// Both flags are needed: IFF_UP says the interface is switched on, IFF_RUNNING that it has a
// working link. The cases InterfaceDown and NoLink each leave one out.
constexpr unsigned kLive = IFF_UP | IFF_RUNNING;

struct Interface {
    const char* name;
    unsigned flags;
    int family;           // AF_INET, AF_INET6, AF_PACKET, or 0 for an entry without an address
    const char* address;  // for AF_INET and AF_INET6
};

// A getifaddrs-style list built from plain descriptions; it owns every node and address.
class InterfaceList {
public:
    explicit InterfaceList(const std::vector<Interface>& interfaces) {
        // Sized once before any pointer is taken, since growing the vector later would move the
        // nodes that ifa_next points to. The new nodes are zeroed, so the fields not set below are
        // null.
        nodes_.resize(interfaces.size());
        for (std::size_t i = 0; i < interfaces.size(); ++i) {
            ifaddrs& node = nodes_[i];
            // ifa_name is a plain char* in the system's struct; the cast is harmless as long as
            // nobody writes through it, and Head gives out a const list.
            node.ifa_name = const_cast<char*>(interfaces[i].name);
            node.ifa_flags = interfaces[i].flags;
            node.ifa_addr = Address(interfaces[i]);
            node.ifa_next = i + 1 < interfaces.size() ? &nodes_[i + 1] : nullptr;
        }
    }
    // An empty list is a null head, which FromInterfaces must accept.
    const ifaddrs* Head() const { return nodes_.empty() ? nullptr : &nodes_.front(); }

private:
    // Gives null for family 0. For AF_PACKET only the family is filled in and the address text is
    // not read, so it may be null there.
    sockaddr* Address(const Interface& interface) {
        if (interface.family == 0) return nullptr;
        sockaddr_storage& storage = addresses_.emplace_back();
        storage.ss_family = static_cast<sa_family_t>(interface.family);
        if (interface.family == AF_INET)
            inet_pton(AF_INET, interface.address, &reinterpret_cast<sockaddr_in&>(storage).sin_addr);
        if (interface.family == AF_INET6)
            inet_pton(AF_INET6, interface.address, &reinterpret_cast<sockaddr_in6&>(storage).sin6_addr);
        return reinterpret_cast<sockaddr*>(&storage);
    }

    std::vector<ifaddrs> nodes_;
    std::deque<sockaddr_storage> addresses_;  // stable addresses while it grows
};

struct ReachCase {
    const char* what;
    std::vector<Interface> interfaces;
    Reachability expected;
};

const Interface kLoopback{"lo", kLive | IFF_LOOPBACK, AF_INET, "127.0.0.1"};
const Interface kLoopback6{"lo", kLive | IFF_LOOPBACK, AF_INET6, "::1"};

// Becomes part of the test's name, so what may hold only letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<ReachCase>& info) { return info.param.what; }
}  // namespace

class InterfaceRule : public ::testing::TestWithParam<ReachCase> {};

TEST_P(InterfaceRule, DecidesFromTheInterfaceList) {
    const InterfaceList list(GetParam().interfaces);
    EXPECT_EQ(SystemReachability::FromInterfaces(list.Head()), GetParam().expected);
}

// One usable interface anywhere is enough: in LaterInterfaceCounts loopback and an eth0 without a
// link are passed over and wlan0 decides. An fe80 address reaches no further than its own link, so
// it does not count, while 2001:db8::1 does without any IPv4 beside it.
INSTANTIATE_TEST_SUITE_P(
    Lists, InterfaceRule,
    ::testing::Values(
        ReachCase{"NoInterfaces", {}, Reachability::NotReachable},
        ReachCase{"OnlyLoopback", {kLoopback, kLoopback6}, Reachability::NotReachable},
        ReachCase{"EthernetWithIPv4", {kLoopback, {"eth0", kLive, AF_INET, "192.168.1.5"}}, Reachability::Reachable},
        ReachCase{"GlobalIPv6Only", {{"wlan0", kLive, AF_INET6, "2001:db8::1"}}, Reachability::Reachable},
        ReachCase{"InterfaceDown", {{"eth0", IFF_RUNNING, AF_INET, "192.168.1.5"}}, Reachability::NotReachable},
        ReachCase{"NoLink", {{"eth0", IFF_UP, AF_INET, "192.168.1.5"}}, Reachability::NotReachable},
        ReachCase{"LinkLocalIPv6Only", {{"eth0", kLive, AF_INET6, "fe80::1"}}, Reachability::NotReachable},
        ReachCase{"LinkEntryWithoutAddress", {{"eth0", kLive, AF_PACKET, nullptr}}, Reachability::NotReachable},
        ReachCase{"NullAddress", {{"tun0", kLive, 0, nullptr}}, Reachability::NotReachable},
        ReachCase{"LaterInterfaceCounts",
                  {kLoopback, {"eth0", IFF_UP, AF_INET, "10.0.0.2"}, {"wlan0", kLive, AF_INET, "10.0.1.2"}},
                  Reachability::Reachable}),
    CaseName);
