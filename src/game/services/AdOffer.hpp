#pragma once

// What offered a rewarded ad (the double-cash popup): it goes once the ad's outcome is in, and
// the run is banked doubled when the reward was earned.
class AdOffer {
public:
    virtual void Answered(bool rewarded) = 0;

protected:
    AdOffer() = default;
    ~AdOffer() = default;
    AdOffer(const AdOffer&) = delete;
    AdOffer& operator=(const AdOffer&) = delete;
};
