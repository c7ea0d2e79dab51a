#pragma once

#include "platform/device/DateTime.hpp"

// Where the local date and time come from: the machine in play, a settable clock in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};
