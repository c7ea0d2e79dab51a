/*
 * Derives a buy button's state, its caption and the price text from the track and the player's
 * cash. It runs every frame, so each widget is written only when its content differs.
 */
#include "game/ui/BuyButtonState.hpp"

#include "game/core/GroupedNumber.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Texts.hpp"
#include "game/shop/Upgrade.hpp"
#include "platform/device/Device.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"

void BuyButtonState::Refresh() {
    if (!track || !button || !caption || !cost) return;
    const int price = track->GetCost();
    // The track reports -1 when every level is owned.
    const bool top = price < 0;
    const bool affordable = !top && PlayerInfo.totalMoney >= price;
    if (button->IsInteractable() != affordable) button->SetInteractable(affordable);
    const std::string_view word = Texts::Get(affordable || top ? TextKey::Buy : TextKey::NotEnough);
    if (caption->Text() != word) caption->SetText(word);
    if (top) return;  // the price label says "max" as the shop wrote it
    // The shop writes a plain 12500; with a comma separator it becomes "12,500" here.
    price_ = GroupedNumber(price, device ? device->Numbers().groupSeparator : std::string_view(","));
    if (cost->Text() != price_) cost->SetText(price_);
}
