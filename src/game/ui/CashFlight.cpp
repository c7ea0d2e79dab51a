/*
 * Moves a row of coins from one element to another, placing each coin afresh every frame from the
 * time since activation. Activation decides whether there is a flight at all; the flight ends when
 * the last coin has landed or the card is hidden, and both leave the coins inactive.
 */
#include "game/ui/CashFlight.hpp"

#include <algorithm>

#include "game/core/GameInfo.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"

void CashFlight::OnActivate() {
    started_ = Time().Now();
    flying_ = GameInfo.curMoney > 0 && canvas && from && to;
    if (!flying_) Land();
}

void CashFlight::OnDeactivate() { Land(); }

void CashFlight::FrameStep() {
    if (!flying_) return;
    // From pixels to the canvas's reference units, whatever the screen's size.
    const PixelRect area = canvas->ScreenRect();
    // The floor avoids a division by zero when the canvas scale is 0.
    const float scale = std::max(canvas->Scale(), 1e-6f);
    const glm::vec2 start = (from->ScreenPosition() - area.min) / scale;
    const glm::vec2 end = (to->ScreenPosition() - area.min) / scale;
    const float elapsed = Time().Now() - started_ - delay;
    bool any = false;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // With the default timings, coin 3 leaves 0.8 + 0.24 = 1.04 s after activation and lands
        // at 1.64 s.
        const float t = (elapsed - stagger * static_cast<float>(i)) / flight;
        GameObject& coin = coins[i]->gameObject();
        const bool inFlight = t >= 0.0f && t < 1.0f;
        // A coin still waiting for its turn has a negative t and keeps the flight going.
        any = any || t < 1.0f;
        if (coin.ActiveSelf() != inFlight) coin.SetActive(inFlight);
        if (!inFlight) continue;
        // Along a curve that rises first, faster toward the bank.
        const float eased = t * t;
        glm::vec2 at = start + (end - start) * eased;
        // Coins 0, 1 and 2 bend left, not at all and right, then the pattern repeats. The bend
        // peaks at 240 * 0.25 = 60 units halfway and is zero at both ends.
        at.x += (1.0f - eased) * eased * 240.0f * (static_cast<float>(i % 3) - 1.0f);
        RectLayout layout = coins[i]->Layout();
        layout.anchoredPosition = at;
        coins[i]->SetLayout(layout);
    }
    flying_ = any;
}

void CashFlight::Land() {
    flying_ = false;
    for (ElementRect* coin : coins) coin->gameObject().SetActive(false);
}
