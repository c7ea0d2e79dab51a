#pragma once

enum class Reachability { NotReachable, Reachable };

// Whether the device has some way to the network at all (the game only asks "any carrier?").
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual Reachability Check() const = 0;
};
