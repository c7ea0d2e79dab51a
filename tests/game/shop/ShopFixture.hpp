/*
 * Gives the shop tests one way to reach both upgrade tables, with a table and an index naming a
 * track and its row. Tests change tracks directly with Own and then call Refresh to redraw, or
 * press the buy button as a player would. The remaining helpers read back the effects: owned
 * levels, lit bars and the buy sound.
 */
#pragma once

#include "GameFixture.hpp"
#include "game/audio/AudioCollectManager.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

// Says which table an index counts in: 0 to 5 for the ship, 0 to 2 for the power-ups.
enum class Table { Ship, PowerUps };

// The whole game with both upgrade tables set up and the shop screen open.
class ShopFixture : public GameFixture {
protected:
    // Runs before each test body; a derived fixture that overrides it must call it, or the shop
    // stays closed.
    void SetUp() override {
        RunFor(0.2f);  // the ship table has found the ship and set itself up
        game().HoldButton().FindChild("shop")->GetComponent<Button>()->Click();
    }

    UpgradesControl& ship() { return *scene().FindComponent<UpgradesControl>(); }
    GameUpgradesControl& powerUps() { return *GameUpgradesControl::instance; }

    // The index is not checked, and a negative one becomes huge in the cast. Tests of bad indexes
    // must call the tables directly.
    Upgrade& Track(Table table, int what) {
        return table == Table::Ship ? *ship().GetUpgrades()[static_cast<std::size_t>(what)]
                                    : *powerUps().GetUpgrades()[static_cast<std::size_t>(what)];
    }
    // The rows are listed in the order of GetUpgrades(), so that the same index names a track here
    // and in Track(). The arrays are local, but they hold pointers to the tables' own items, so
    // the returned reference stays valid.
    const ShopItem& Item(Table table, int what) {
        if (table == Table::PowerUps) {
            const std::array<const ShopItem*, 3> rows{&powerUps().shieldItem, &powerUps().magnetItem,
                                                      &powerUps().scoreMultItem};
            return *rows[static_cast<std::size_t>(what)];
        }
        const std::array<const ShopItem*, 6> rows{&ship().mainSpeedItem,    &ship().sideSpeedItem,
                                                  &ship().backSpeedItem,    &ship().startSpeedItem,
                                                  &ship().hullStrengthItem, &ship().bottomLineItem};
        return *rows[static_cast<std::size_t>(what)];
    }
    // Presses the row's buy button, as the player does.
    void ClickBuy(Table table, int what) {
        // The row is reached as the parent of its price label, and its button is the child named
        // "buy".
        Item(table, what).cost->gameObject().Parent()->FindChild("buy")->GetComponent<Button>()->Click();
    }
    // Needed after a test edits levels directly, because the widgets change only when the table is
    // set up again.
    void Refresh(Table table) { table == Table::Ship ? ship().Setup() : powerUps().Setup(); }

    bool BuySoundPlays() const {
        for (const SoundSource* source : AudioCollectManager::instance->ASBuy)
            if (source->IsPlaying()) return true;
        return false;
    }
    // The highest owned level of every track, ship tracks first.
    std::vector<int> HighestLevels() {
        std::vector<int> levels;
        for (const Upgrade* track : ship().GetUpgrades()) levels.push_back(track->GetElementNumber());
        for (const Upgrade* track : powerUps().GetUpgrades()) levels.push_back(track->GetElementNumber());
        return levels;
    }
    static int LitBars(const ShopItem& item) {
        int lit = 0;
        for (const Image* bar : item.progresBars) lit += bar->IsEnabled() ? 1 : 0;
        return lit;
    }
    // Sets only the flags and redraws nothing. A highest of 1 on four levels gives true, true,
    // false, false, and -1 locks them all. The cast to int matters: compared as unsigned, -1 would
    // be the largest value and unlock everything.
    static void Own(Upgrade& track, int highest) {
        for (std::size_t level = 0; level < track.specs.size(); ++level)
            track.specs[level].unlocked = static_cast<int>(level) <= highest;
    }
};
