#include "game/ui/Popup1Button.hpp"

#include "game/core/GameMngr.hpp"
#include "game/services/AdsManager.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Popup.hpp"

// Looked up at the first opening, not at the next frame: the buttons may be pressed before it.
void Popup1Button::OnCreate() {
    gm = scene().FindComponent<GameMngr>();
    am = scene().FindComponent<AdsManager>();
}

void Popup1Button::OnActivate() {
    // The decline button stays hidden for the first 3 s of every opening, not only the first.
    noButton->SetActive(false);
    Schedule("ShowButton", 3.0f, [this] { ShowButton(); });
}

void Popup1Button::ShowButton() { noButton->SetActive(true); }

void Popup1Button::ShowAd() { am->ShowRewAd(this); }

void Popup1Button::NoButton() { Answered(false); }

void Popup1Button::Answered(bool rewarded) {
    gm->BankRun(rewarded);
    popup->Hide();
}
