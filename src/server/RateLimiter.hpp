#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// A bucket of `burst` tokens for each key (a player, an address), refilled at `perMinute`; a
// request takes one. Kept in the process: each server limits what reaches it.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(burst) {}

    // 0 when `key` may go on; else the whole seconds until it may (for Retry-After).
    int Take(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};
