#pragma once

#include <cstdint>

#include "platform/scene/Component.hpp"

class AdOffer;
class Device;
class GameEvents;
class PlayerControl;

// The ads front. No ad network is connected: a rewarded ad is always ready, a double-cash ad
// counts as watched at once and a daily-cash ad as skipped at once. The outcome handlers are
// what a real provider would report through.
class AdsManager : public Component {
public:
    static inline AdsManager* instance = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowBanner() {}
    void HideBanner() {}
    bool isRewAdReady() const { return true; }
    void ShowRewAd(AdOffer* from);
    void ShowDailyCashRewAd();

    void X2RevCompl();
    void X2RevSkip();
    void DailyCashRewComp();
    // Pays nothing, and the reward stays on offer; the player is told that no video was seen.
    void DailyCashRewSkip();

    PlayerControl* pc = nullptr;
    AdOffer* AdFrom = nullptr;
    std::int32_t whatAd = 0;
    const Device* device = nullptr;

private:
    GameEvents* events_ = nullptr;
};
