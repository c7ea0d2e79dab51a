#pragma once

#include "platform/device/DateTime.hpp"

// Where the local date and time come from: the machine in play, a settable clock in tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    // The same instant in UTC, the date everyone shares at once.
    virtual DateTime UtcNow() const = 0;
};
