#include "server/RateLimiter.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

int RateLimiter::Take(const std::string& key, Clock::time_point now) {
    const std::lock_guard lock(mutex_);
    const auto refill = [&](Bucket& bucket) {
        const double seconds = std::chrono::duration<double>(now - bucket.at).count();
        bucket.tokens = std::min(burst_, bucket.tokens + seconds * perSecond_);
        bucket.at = now;
    };
    // A full bucket says nothing a new one would not: dropped now and then, the map keeps to
    // the keys seen lately however many pass.
    if (now - lastSweep_ > std::chrono::minutes(1)) {
        for (auto entry = buckets_.begin(); entry != buckets_.end();) {
            refill(entry->second);
            entry = entry->second.tokens >= burst_ ? buckets_.erase(entry) : std::next(entry);
        }
        lastSweep_ = now;
    }
    Bucket& bucket = buckets_.try_emplace(key, Bucket{burst_, now}).first->second;
    refill(bucket);
    if (bucket.tokens >= 1.0) {
        bucket.tokens -= 1.0;
        return 0;
    }
    return static_cast<int>(std::ceil((1.0 - bucket.tokens) / perSecond_));
}
