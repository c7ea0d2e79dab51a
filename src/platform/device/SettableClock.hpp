#pragma once

#include "platform/device/Clock.hpp"

// A clock that stands still until told otherwise; moving it back is allowed, as a player can.
class SettableClock final : public Clock {
public:
    explicit SettableClock(DateTime now = {}) : now_(now) {}

    DateTime Now() const override { return now_; }
    // A set clock stands in the UTC zone.
    DateTime UtcNow() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(DateTime::Duration by) { now_ = now_ + by; }

private:
    DateTime now_;
};
