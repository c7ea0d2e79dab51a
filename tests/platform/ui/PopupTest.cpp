/*
 * Popups are found by name, list their labels, take texts and switch between shown and hidden. The
 * fixture's constructor builds one tree under the canvas, and the tests read that shape. Texts are
 * matched to labels by position, so the label order checked in one test is what the text tests
 * rely on.
 */
#include <gmock/gmock.h>

#include "UiFixture.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

using ::testing::ElementsAre;

namespace {
// Two hidden popups inside a screen object; the money popup holds its labels at several depths,
// one of them switched off, and a popup of its own whose label is not its.
class Popups : public UiFixture {
protected:
    // The member initialisers have already made screen, money and daily, in that order, so the
    // body can hang objects under them. Creation order gives the sibling order: title, row, inner,
    // footer.
    Popups() {
        Label& title = AddLabel(money.gameObject(), "title");
        GameObject& row = scene.CreateObject("row", &money.gameObject());
        Label& single = AddLabel(row, "single");
        single.gameObject().SetActive(false);
        AddLabel(row, "doubled");
        GameObject& inner = scene.CreateObject("inner", &money.gameObject());
        inner.AddComponent<Popup>("inner");
        AddLabel(inner, "innerText");
        AddLabel(money.gameObject(), "footer");
        title.SetText("keep");
        money.Hide();
        daily.Hide();
    }

    std::vector<std::string> LabelNames(const Popup& popup) const {
        std::vector<std::string> names;
        for (const Label* label : popup.Labels()) names.push_back(label->gameObject().Name());
        return names;
    }

    GameObject& screen = Element("screen");
    Popup& money = Element("moneyPanel", {}, &screen).AddComponent<Popup>("x3Money");
    Popup& daily = Element("dailyPanel", {}, &screen).AddComponent<Popup>("DailyRew");

private:
    Label& AddLabel(GameObject& parent, std::string name) {
        return scene.CreateObject(std::move(name), &parent).AddComponent<Label>();
    }
};
}  // namespace

TEST_F(Popups, FoundByNameShownOrNot) {
    EXPECT_EQ(canvas.FindPopup("x3Money"), &money);
    // Daily is hidden already; now its parent is off too, and the search must still reach it.
    screen.SetActive(false);
    EXPECT_EQ(canvas.FindPopup("DailyRew"), &daily);
    EXPECT_EQ(canvas.FindPopup("inner")->gameObject().Name(), "inner");
    EXPECT_EQ(canvas.FindPopup("ReconnectGS"), nullptr);
    EXPECT_EQ(canvas.FindPopup("moneyPanel"), nullptr);  // the popup's name, not its object's
}

TEST_F(Popups, LabelsInTreeOrderWithoutThoseOfANestedPopup) {
    // Depth first: row's two labels come before footer, though footer is nearer the root.
    EXPECT_THAT(LabelNames(money), ElementsAre("title", "single", "doubled", "footer"));
    EXPECT_THAT(LabelNames(daily), ElementsAre());
}

TEST_F(Popups, TextsGoToTheLabelsInOrder) {
    money.SetTexts({"120", "240"});
    const std::vector<Label*> labels = money.Labels();
    EXPECT_EQ(labels[0]->Text(), "120");
    EXPECT_EQ(labels[1]->Text(), "240");
    EXPECT_EQ(labels[2]->Text(), "");
}

TEST_F(Popups, TextsBeyondTheLabelsAreLoggedAndDropped) {
    Log::Capture log;
    // Four labels take the first four texts; the fifth is left over and costs a single log line
    // with the popup's name.
    money.SetTexts({"1", "2", "3", "4", "5"});
    EXPECT_EQ(money.Labels()[3]->Text(), "4");
    EXPECT_TRUE(log.Contains("x3Money"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Popups, ShowAndHideSwitchThePopupsObject) {
    EXPECT_FALSE(money.IsShown());
    money.Show();
    EXPECT_TRUE(money.IsShown());
    EXPECT_TRUE(money.gameObject().ActiveSelf());
    EXPECT_FALSE(daily.IsShown());
    money.Hide();
    EXPECT_FALSE(money.IsShown());
}
