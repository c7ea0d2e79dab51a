/*
 * Turns the owned levels of the ship's tracks into shop rows, engine pieces and the flight values
 * of the ship controller. Loading, buying and a language change all lead to Setup, which pushes
 * the whole state again instead of tracking what changed. Setup depends on the controller and
 * model that OnStart looks up, so a call that comes earlier is put off and repeated.
 */
#include "game/shop/UpgradesControl.hpp"

#include <algorithm>

#include "game/core/GameEvents.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/shop/Shop.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"

namespace {
// The ship's largest yaw by side-speed level: the quicker sideways, the harder it banks.
constexpr std::array<float, 4> kMaxRotSideByLevel{15.0f, 25.0f, 35.0f, 45.0f};
constexpr std::size_t kShipBars = 3;
}  // namespace

void UpgradesControl::OnCreate() {
    events_ = scene().FindComponent<GameEvents>();
    // "max" is a word of the player's language.
    if (events_) languageChanged_ = events_->languageChanged.Connect([this] { Setup(); });
}

void UpgradesControl::OnStart() {
    pc = scene().FindComponent<PlayerControl>();
    mc = scene().FindComponent<ModelControls>();
}

// ApplySaved matches a record to this order by position, and UpgradePart takes its index from it.
std::array<Upgrade*, UpgradesControl::kTracks> UpgradesControl::GetUpgrades() {
    return {&mainSpeed, &sideSpeed, &backSpeed, &startSpeed, &hullStrength, &bottomLine};
}

std::array<const Upgrade*, UpgradesControl::kTracks> UpgradesControl::GetUpgrades() const {
    return {&mainSpeed, &sideSpeed, &backSpeed, &startSpeed, &hullStrength, &bottomLine};
}

// Must keep the order of GetUpgrades: Setup pairs the two arrays by index, and a swap would show
// one track's price in another's row.
std::array<const ShopItem*, UpgradesControl::kTracks> UpgradesControl::Items() const {
    return {&mainSpeedItem, &sideSpeedItem, &backSpeedItem, &startSpeedItem, &hullStrengthItem, &bottomLineItem};
}

void UpgradesControl::Setup() {
    if (!pc || !mc) {
        // The check keeps several early calls, say a load and then a language change, down to one
        // pending retry. The rows wait along with the ship.
        if (!IsScheduled("Setup")) Schedule("Setup", 0.1f, [this] { Setup(); });
        return;
    }
    const std::array<Upgrade*, kTracks> tracks = GetUpgrades();
    const std::array<const ShopItem*, kTracks> items = Items();
    for (int i = 0; i < kTracks; ++i) Shop::ShowCost(*tracks[i], items[i]->cost);
    for (int i = 0; i < kTracks; ++i) SetupImages(*tracks[i], *items[i]);

    // With levels 0 to 2 owned, this gives 2 normally and 0 for the stock ship. The rows above
    // read the tracks directly and so ignore the stock flag.
    auto level = [this](const Upgrade& track) { return stock ? 0 : track.GetElementNumber(); };
    auto value = [this](const Upgrade& track) { return stock ? track.StockValue() : track.GetValue(); };
    mc->SetupEngines(0, level(mainSpeed));
    mc->SetupEngines(1, level(sideSpeed));

    pc->maxMoveSpeed = value(mainSpeed);
    pc->sideSpeedDecreseMult = value(sideSpeed);
    pc->backSpeedDecreseMult = value(backSpeed);
    pc->increseMoveSpeedStep = value(startSpeed);
    pc->health = value(hullStrength);
    pc->bottomLineLimit = value(bottomLine);
    const int sideLevel = level(sideSpeed);
    // Level 2 gives 35 degrees; a level outside the table leaves the controller's yaw limit as it
    // was.
    if (sideLevel >= 0 && sideLevel < static_cast<int>(kMaxRotSideByLevel.size()))
        pc->maxRotSide = kMaxRotSideByLevel[static_cast<std::size_t>(sideLevel)];
    // Comes last, so the controller already holds the new values when it runs.
    pc->SetupLine();
}

void UpgradesControl::LoadSave(const CarUpgradesSave& carUpgradesSave) {
    const std::array<Upgrade*, kTracks> tracks = GetUpgrades();
    // Has to come before level 0 is forced: the cut leaves either a prefix that includes level 0
    // or nothing owned, so setting level 0 afterwards still yields a prefix.
    Shop::ApplySaved(tracks, carUpgradesSave.taxiUpgrades);
    // A ship track always has a current value: a record that disowns level 0 is damaged.
    for (Upgrade* track : tracks)
        if (!track->specs.empty()) track->specs[0].unlocked = true;
    Setup();
}

void UpgradesControl::SetupImages(const Upgrade& upgrade, const ShopItem& item) {
    const std::size_t bars = std::min(kShipBars, item.progresBars.size());
    for (std::size_t i = 0; i < bars; ++i) item.progresBars[i]->SetEnabled(false);
    const int level = upgrade.GetElementNumber();
    // Owning levels 0 to 2 lights two bars. The floor at 0 matters when nothing is owned: -1 cast
    // to an unsigned size would light every bar.
    for (std::size_t i = 0; i < std::min(bars, static_cast<std::size_t>(std::max(level, 0))); ++i)
        item.progresBars[i]->SetEnabled(true);
}

void UpgradesControl::UpgradePart(int what) {
    Upgrade* track = Shop::Pick(GetUpgrades(), what);
    if (track && Shop::BuyNextLevel(*track, events_)) Setup();
}
