#pragma once

#include "platform/device/Clock.hpp"

// The machine's wall clock in its local time zone.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};
