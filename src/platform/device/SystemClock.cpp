/*
 * Both readings take the system clock's present instant and differ only in the DateTime
 * conversion.
 */
#include "platform/device/SystemClock.hpp"

#include <chrono>

DateTime SystemClock::Now() const { return DateTime::FromTimePoint(std::chrono::system_clock::now()); }

DateTime SystemClock::UtcNow() const { return DateTime::UtcFromTimePoint(std::chrono::system_clock::now()); }
