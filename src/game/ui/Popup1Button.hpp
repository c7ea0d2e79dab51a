#pragma once

#include "game/services/AdOffer.hpp"
#include "platform/scene/Component.hpp"

class AdsManager;
class GameMngr;
class Popup;

// The double-cash popup: watch an ad for twice the run's cash, or decline (the button shows
// after 3 s) and take the plain cash; either way the game restarts.
class Popup1Button : public Component, public AdOffer {
public:
    void OnCreate() override;
    void OnActivate() override;

    void ShowButton();
    void ShowAd();
    void NoButton();
    // Banks the run (doubled when the ad's reward was earned) and hides the popup.
    void Answered(bool rewarded) override;

    GameMngr* gm = nullptr;
    AdsManager* am = nullptr;
    GameObject* noButton = nullptr;
    Popup* popup = nullptr;
};
