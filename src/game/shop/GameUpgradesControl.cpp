/*
 * Redraws the shop rows of the power-up tracks from their owned levels. A loaded record, a
 * purchase and a language change each end in Setup, which rebuilds every row from the tracks, so
 * the rows hold no state of their own. Buying, pricing and reading saved flags go through the
 * functions of Shop, and purchases are announced through the GameEvents found in OnCreate.
 */
#include "game/shop/GameUpgradesControl.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/core/GameEvents.hpp"
#include "game/core/Texts.hpp"
#include "game/shop/Shop.hpp"
#include "platform/core/DecimalText.hpp"
#include "platform/device/Device.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace {
constexpr std::size_t kPowerUpBars = 3;

// "7.5s": the shortest form that reads back as the same duration, with the device's decimal
// separator ("7,5" where the locale writes a comma) and the language's unit ("7,5с"), at the
// label's own size: a smaller unit would fall under the smallest type.
std::string DurationText(float seconds, std::string_view separator) {
    std::string text = DecimalText::Shortest(seconds);
    // 7.5 with a comma separator becomes "7,5"; a text without a point passes through unchanged.
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return Texts::Format(TextKey::Seconds, {text});
}

void Show(const std::vector<Label*>& labels, int level) {
    // Tolerates -1, the index when nothing is owned, and levels that have no label.
    if (level >= 0 && level < static_cast<int>(labels.size()))
        labels[static_cast<std::size_t>(level)]->SetEnabled(true);
}
}  // namespace

void GameUpgradesControl::OnCreate() {
    instance = this;
    events_ = scene().FindComponent<GameEvents>();
    // "max" is a word of the player's language.
    if (events_) languageChanged_ = events_->languageChanged.Connect([this] { Setup(); });
}

void GameUpgradesControl::Setup() {
    SetupImages(shield, shieldItem);
    SetupImages(magnet, magnetItem);
    SetupImages(scoreMult, scoreMultItem);
}

void GameUpgradesControl::LoadSave(const UpgradesSave& gameUpgradesSave) {
    Shop::ApplySaved(GetUpgrades(), gameUpgradesSave);
    Setup();
}

void GameUpgradesControl::SetupImages(const Upgrade& upgrade, const ShopItem& item) {
    const std::size_t bars = std::min(kPowerUpBars, item.progresBars.size());
    for (std::size_t i = 0; i < bars; ++i) item.progresBars[i]->SetEnabled(false);
    const std::string_view separator = device ? device->Numbers().decimalSeparator : std::string_view(".");
    for (std::size_t i = 0; i < std::min(upgrade.specs.size(), item.progressTexts.size()); ++i) {
        item.progressTexts[i]->SetText(DurationText(upgrade.specs[i].value, separator));
        item.progressTexts[i]->SetEnabled(false);
    }
    // A count, not an index: with levels 0 and 1 owned, two bars light.
    const std::size_t owned = static_cast<std::size_t>(upgrade.GetElementsNumber());
    for (std::size_t i = 0; i < std::min(bars, owned); ++i) item.progresBars[i]->SetEnabled(true);
    const int current = upgrade.GetElementNumber();
    Show(item.progressTexts, current);
    // With nothing owned, current is -1 and level 0's duration shows alone, as the next one. With
    // four levels all owned, current is 3 and no next duration shows.
    if (static_cast<int>(upgrade.specs.size()) > current + 1) Show(item.progressTexts, current + 1);
    Shop::ShowCost(upgrade, item.cost);
}

void GameUpgradesControl::BuyUpgrade(int what) {
    Upgrade* track = Shop::Pick(GetUpgrades(), what);
    // The purchase events go out before this redraw, so their listeners run while the row still
    // shows the old level.
    if (track && Shop::BuyNextLevel(*track, events_)) Setup();
}
