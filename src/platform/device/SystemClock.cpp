/*
 * Reads the system clock afresh on each call and converts it to local time.
 */
#include "platform/device/SystemClock.hpp"

#include <chrono>

DateTime SystemClock::Now() const { return DateTime::FromTimePoint(std::chrono::system_clock::now()); }
