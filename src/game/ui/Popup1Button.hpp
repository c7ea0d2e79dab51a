#pragma once

#include "game/services/AdOffer.hpp"
#include "platform/scene/Component.hpp"

class AdsManager;
class GameMngr;
class PlayerControl;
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
    void HidePopup() override;

    GameMngr* gm = nullptr;
    PlayerControl* pc = nullptr;
    AdsManager* am = nullptr;
    GameObject* noButton = nullptr;
    Popup* popup = nullptr;
};
