/*
 * Checks the shop's power-up table: which bars, durations and price a row shows for the levels
 * owned, and what a purchase or a loaded record does to it. The tests write levels straight into
 * the tracks and then call Setup to redraw the rows. A purchase and LoadSave are expected to
 * redraw without another Setup.
 */
#include <gmock/gmock.h>

#include "ShopFixture.hpp"
#include "game/core/Texts.hpp"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {
struct RowCase {
    int owned;  // levels owned from level 0
    int litBars;
    // One flag per duration label, in level order.
    std::vector<bool> shownDurations;
    const char* cost;
};

class PowerUpRow : public ShopFixture, public ::testing::WithParamInterface<RowCase> {
protected:
    static std::vector<bool> Shown(const ShopItem& item) {
        std::vector<bool> shown;
        for (const Label* label : item.progressTexts) shown.push_back(label->IsEnabled());
        return shown;
    }
    static std::vector<std::string> Texts(const ShopItem& item) {
        std::vector<std::string> texts;
        for (const Label* label : item.progressTexts) texts.push_back(label->Text());
        return texts;
    }
};
}  // namespace

TEST_P(PowerUpRow, ShowsOwnedBarsTheCurrentAndNextDurationAndTheNextPrice) {
    for (int what = 0; what < GameUpgradesControl::kTracks; ++what) {
        Upgrade& track = Track(Table::PowerUps, what);
        track.specs = {{false, 100, 5.0f}, {false, 200, 7.5f}, {false, 300, 10.0f}};
        // `owned` is a count while Own takes the highest index, so 0 becomes -1, which owns
        // nothing.
        Own(track, GetParam().owned - 1);
    }
    powerUps().Setup();
    for (int what = 0; what < GameUpgradesControl::kTracks; ++what) {
        const ShopItem& row = Item(Table::PowerUps, what);
        EXPECT_EQ(LitBars(row), GetParam().litBars) << what;
        EXPECT_THAT(Shown(row), ElementsAreArray(GetParam().shownDurations)) << what;
        // The text is checked for hidden labels too: every label holds its own level's duration,
        // and only its enabled state follows ownership.
        EXPECT_THAT(Texts(row), ElementsAre("5s", "7.5s", "10s")) << what;
        EXPECT_EQ(row.cost->Text(), GetParam().cost) << what;
    }
}

// With two levels owned, index 1 is the current one: 7.5s and the coming 10s show, and the price
// is the third level's 300. With none owned only the first duration shows; with all owned, only
// the last, and "max" replaces the price.
INSTANTIATE_TEST_SUITE_P(Owned, PowerUpRow,
                         ::testing::Values(RowCase{0, 0, {true, false, false}, "100"},
                                           RowCase{1, 1, {true, true, false}, "200"},
                                           RowCase{2, 2, {false, true, true}, "300"},
                                           RowCase{3, 3, {false, false, true}, "max"}));

TEST_F(ShopFixture, DurationsTakeTheDevicesDecimalSeparator) {
    NumberFormat comma;
    comma.groupSeparator = ".";
    comma.decimalSeparator = ",";
    device.SetNumbers(comma);
    powerUps().shield.specs = {{true, 0, 5.0f}, {false, 200, 7.5f}, {false, 300, 12.25f}};
    powerUps().Setup();
    const std::vector<Label*>& labels = powerUps().shieldItem.progressTexts;
    EXPECT_EQ(labels[0]->Text(), "5s");
    EXPECT_EQ(labels[1]->Text(), "7,5s");
    EXPECT_EQ(labels[2]->Text(), "12,25s");
    const Language before = Texts::Current();
    // The language is global state, so it is put back at the end; otherwise later tests in the
    // same process would read Russian texts. The expected unit is the Cyrillic letter that looks
    // like a Latin c.
    Texts::Use(Language::Russian);
    powerUps().Setup();
    EXPECT_EQ(labels[1]->Text(), "7,5с");
    Texts::Use(before);
}

TEST_F(ShopFixture, BuyingAPowerUpRedrawsItsRowAtOnce) {
    powerUps().magnet.specs = {{true, 0, 8.0f}, {false, 500, 12.0f}, {false, 900, 16.0f}};
    powerUps().Setup();
    // Row 1 is the magnet. Owning level 0, it buys level 1 for 500, so two bars are lit and 900 is
    // the next price.
    ClickBuy(Table::PowerUps, 1);
    EXPECT_EQ(LitBars(powerUps().magnetItem), 2);
    EXPECT_EQ(powerUps().magnetItem.cost->Text(), "900");
    EXPECT_EQ(powerUps().magnet.GetValue(), 12.0f);
}

TEST_F(ShopFixture, ASavedPowerUpRecordWithAGapKeepsOnlyItsOwnedPrefix) {
    UpgradesSave record;
    record.upgrade = {{{false, true, true}, "shield"}, {{true, true}, "magnet"}};
    powerUps().LoadSave(record);
    // The shield's first flag is false, so its two later levels do not count and the highest index
    // is -1.
    EXPECT_EQ(powerUps().shield.GetElementNumber(), -1);
    EXPECT_EQ(powerUps().magnet.GetElementNumber(), 1);
    EXPECT_EQ(LitBars(powerUps().shieldItem), 0);
    EXPECT_EQ(powerUps().shieldItem.cost->Text(), std::to_string(powerUps().shield.specs[0].cost));
}
