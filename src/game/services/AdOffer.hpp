#pragma once

// What offered a rewarded ad (the double-cash popup): it goes once the ad's outcome is in.
class AdOffer {
public:
    virtual void HidePopup() = 0;

protected:
    AdOffer() = default;
    ~AdOffer() = default;
    AdOffer(const AdOffer&) = delete;
    AdOffer& operator=(const AdOffer&) = delete;
};
