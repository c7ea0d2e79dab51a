/*
 * Puts the same buying rules to all nine tracks of the ship and power-up tables: the price paid,
 * the level gained, the label, the sound and the state of the buy button. The tests set the bank
 * directly in PlayerInfo and buy through ClickBuy, then compare the track, the bank and the row.
 * Two further groups check the price list as a whole and indexes outside the tables, which go
 * straight to the controls because no row exists for them.
 */
#include <gmock/gmock.h>

#include "ShopFixture.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/ui/UIManager.hpp"

using ::testing::ElementsAre;

namespace {
struct Row {
    Table table;
    int what;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Row.
// Failures then name the track instead of dumping bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << (row.table == Table::Ship ? "ship " : "power-up ") << row.what;
}

// Six ship tracks and three power-ups. A new track needs an entry here and in the list of the
// fresh bank test below.
const auto kEveryRow = ::testing::Values(Row{Table::Ship, 0}, Row{Table::Ship, 1}, Row{Table::Ship, 2},
                                         Row{Table::Ship, 3}, Row{Table::Ship, 4}, Row{Table::Ship, 5},
                                         Row{Table::PowerUps, 0}, Row{Table::PowerUps, 1}, Row{Table::PowerUps, 2});

class Purchase : public ShopFixture, public ::testing::WithParamInterface<Row> {
protected:
    Upgrade& track() { return Track(GetParam().table, GetParam().what); }
    void Buy() { ClickBuy(GetParam().table, GetParam().what); }
    // A copy of the flags of all levels, so a comparison notices a change anywhere in the track
    // and not just at its top.
    std::vector<bool> Owned() {
        std::vector<bool> owned;
        for (const Upgrade::UpgradeSpecs& level : track().specs) owned.push_back(level.unlocked);
        return owned;
    }
};
}  // namespace

TEST_P(Purchase, CashEqualToThePriceBuysTheNextLevelAndLeavesNothing) {
    const int before = track().GetElementNumber();
    PlayerInfo.totalMoney = track().GetCost();
    Buy();
    EXPECT_EQ(track().GetElementNumber(), before + 1);
    EXPECT_EQ(PlayerInfo.totalMoney, 0);
    EXPECT_EQ(game().Ui().totalCashCount->Text(), "0");
    EXPECT_TRUE(BuySoundPlays());
    // GetCost gives -1 once no level is left to buy, and the row then reads "max".
    const int next = track().GetCost();
    EXPECT_EQ(Item(GetParam().table, GetParam().what).cost->Text(), next == -1 ? "max" : std::to_string(next));
}

TEST_P(Purchase, CashOneBelowThePriceChangesNothingAndSaysNothing) {
    const std::vector<bool> before = Owned();
    const std::string priceShown = Item(GetParam().table, GetParam().what).cost->Text();
    PlayerInfo.totalMoney = track().GetCost() - 1;
    // A refused purchase must not log, unlike a bad index, which writes "bug".
    const std::size_t lines = log.Lines().size();
    Buy();
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(PlayerInfo.totalMoney, track().GetCost() - 1);
    EXPECT_EQ(Item(GetParam().table, GetParam().what).cost->Text(), priceShown);
    EXPECT_FALSE(BuySoundPlays());
    EXPECT_EQ(log.Lines().size(), lines);
}

TEST_P(Purchase, ATrackAtItsMaximumShowsMaxAndSellsNothingMore) {
    Own(track(), static_cast<int>(track().specs.size()) - 1);
    // Own changes the track behind the shop's back, so the row has to be redrawn before its label
    // is read.
    Refresh(GetParam().table);
    EXPECT_EQ(Item(GetParam().table, GetParam().what).cost->Text(), "max");
    EXPECT_EQ(track().GetCost(), -1);
    Buy();
    EXPECT_EQ(PlayerInfo.totalMoney, PlayerInfoRecord{}.totalMoney);
    // One letter apart from GetElementNumber, which gives the highest owned index: this one is
    // compared with the size of the table.
    EXPECT_EQ(track().GetElementsNumber(), static_cast<int>(track().specs.size()));
    EXPECT_FALSE(BuySoundPlays());
}

TEST_P(Purchase, EachPurchaseOwnsTheNextLevelForItsOwnPrice) {
    PlayerInfo.totalMoney = 100000000;
    const int levels = static_cast<int>(track().specs.size());
    // Starts above the levels already owned. The cost stored at an index is the price of reaching
    // that level, not of leaving it.
    for (int level = track().GetElementNumber() + 1; level < levels; ++level) {
        const int bank = PlayerInfo.totalMoney;
        Buy();
        EXPECT_EQ(track().GetElementNumber(), level);
        EXPECT_EQ(PlayerInfo.totalMoney, bank - track().specs[static_cast<std::size_t>(level)].cost);
    }
    EXPECT_EQ(track().GetCost(), -1);
}

TEST_P(Purchase, TheLevelsSellForThePriceList) {
    // Level 0 is owned from the start and is not sold, so a ship track has three prices and a
    // power-up two.
    const std::vector<int> list =
        GetParam().table == Table::Ship ? std::vector<int>{15000, 45000, 110000} : std::vector<int>{12000, 36000};
    PlayerInfo.totalMoney = 100000000;
    std::vector<int> paid;
    for (std::size_t level = 0; level < list.size(); ++level) {
        const int bank = PlayerInfo.totalMoney;
        Buy();
        paid.push_back(bank - PlayerInfo.totalMoney);
    }
    EXPECT_EQ(paid, list);
    EXPECT_EQ(Item(GetParam().table, GetParam().what).cost->Text(), "max");
}

INSTANTIATE_TEST_SUITE_P(EveryRow, Purchase, kEveryRow);

// The price list as a whole: a fresh bank buys the first two levels of all nine tracks, and
// everything together costs what the bank and some fifty good runs bring in.
TEST_F(ShopFixture, AFreshBankBuysTwoLevelsOfEveryTrackAndTheWholeListCosts1164000) {
    ASSERT_EQ(PlayerInfo.totalMoney, 1000000);
    const std::vector<Row> rows{{Table::Ship, 0},     {Table::Ship, 1},     {Table::Ship, 2},
                                {Table::Ship, 3},     {Table::Ship, 4},     {Table::Ship, 5},
                                {Table::PowerUps, 0}, {Table::PowerUps, 1}, {Table::PowerUps, 2}};
    for (int level = 0; level < 2; ++level)
        for (const Row& row : rows) ClickBuy(row.table, row.what);
    // Two ship levels cost 15000 + 45000 = 60000, times six is 360000; two power-up levels cost
    // 12000 + 36000 = 48000, times three is 144000. Together 504000.
    EXPECT_EQ(PlayerInfo.totalMoney, 1000000 - 504000);
    EXPECT_THAT(HighestLevels(), ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2));

    // Leaves 660000, exactly six third levels at 110000. The three power-ups are already at their
    // maximum, so their clicks buy nothing.
    PlayerInfo.totalMoney = 1164000 - 504000;
    for (const Row& row : rows) ClickBuy(row.table, row.what);  // the ship's third levels
    EXPECT_EQ(PlayerInfo.totalMoney, 0);
    EXPECT_THAT(HighestLevels(), ElementsAre(3, 3, 3, 3, 3, 3, 2, 2, 2));
}

namespace {
class BadIndex : public ShopFixture, public ::testing::WithParamInterface<Row> {};
}  // namespace

TEST_P(BadIndex, LogsBugAndChangesNothing) {
    const std::vector<int> before = HighestLevels();
    const std::size_t lines = log.Lines().size();
    GetParam().table == Table::Ship ? ship().UpgradePart(GetParam().what) : powerUps().BuyUpgrade(GetParam().what);
    EXPECT_EQ(HighestLevels(), before);
    EXPECT_EQ(PlayerInfo.totalMoney, PlayerInfoRecord{}.totalMoney);
    EXPECT_FALSE(BuySoundPlays());
    // Looks only at lines added since the call; exactly one is expected.
    EXPECT_THAT(std::vector<std::string>(log.Lines().begin() + static_cast<std::ptrdiff_t>(lines), log.Lines().end()),
                ElementsAre("bug"));
}

// The nearest indexes outside each table: one below the first and one past the last.
INSTANTIATE_TEST_SUITE_P(OutsideTheTables, BadIndex,
                         ::testing::Values(Row{Table::Ship, -1}, Row{Table::Ship, 6}, Row{Table::PowerUps, -1},
                                           Row{Table::PowerUps, 3}));

// The buy button shows what the bank allows: a price out of reach leaves it inert, saying so; the
// bank growing to the price makes it a plain Buy again, the price grouped as the device writes it.
TEST_P(Purchase, ABuyButtonOutOfReachIsInertAndSaysSo) {
    // The buy button is a sibling of the cost label, so it is reached through their common parent.
    const GameObject& buy = *Item(GetParam().table, GetParam().what).cost->gameObject().Parent()->FindChild("buy");
    const auto caption = [&buy] { return buy.FindChild("caption")->GetComponent<Label>()->Text(); };
    PlayerInfo.totalMoney = track().GetCost() - 1;
    // The bank was changed directly, without a purchase, so a frame has to pass before the button
    // is read.
    Tick();
    EXPECT_FALSE(buy.GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(caption(), "Need more");
    PlayerInfo.totalMoney = track().GetCost();
    Tick();
    EXPECT_TRUE(buy.GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(caption(), "Buy");
    const int price = track().GetCost();
    // Builds the grouped price by hand: 12000 gives "12", then 0 + 1000 = "1000" without its first
    // digit, so "12,000". Adding 1000 keeps leading zeros. This holds for prices below a million.
    EXPECT_EQ(Item(GetParam().table, GetParam().what).cost->Text(),
              price >= 1000 ? std::to_string(price / 1000) + "," + std::to_string(price % 1000 + 1000).substr(1)
                            : std::to_string(price));
}
