/*
 * Checks that a click runs a button's actions in the order they were added, and runs none of them
 * when the button is not interactable or not active in the hierarchy. One parameterised test
 * covers this, with each case setting three flags before Click is called.
 */
#include <gmock/gmock.h>

#include "SceneFixture.hpp"
#include "platform/ui/Button.hpp"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
struct ClickCase {
    const char* name;
    bool interactable;
    bool active;
    bool parentActive;
    bool runs;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of raw bytes.
void PrintTo(const ClickCase& click, std::ostream* out) { *out << click.name; }

class Clicks : public SceneFixture, public ::testing::WithParamInterface<ClickCase> {
protected:
    // Must stay declared before button, whose initializer uses it as the parent.
    GameObject& panel = scene.CreateObject("panel");
    Button& button = scene.CreateObject("buy", &panel).AddComponent<Button>();
};
}  // namespace

TEST_P(Clicks, RunTheActionsInOrderOnlyWhenInteractableAndActive) {
    std::vector<std::string> calls;
    button.AddClickAction([&] { calls.push_back("first"); });
    button.AddClickAction([&] { calls.push_back("second"); });
    button.SetInteractable(GetParam().interactable);
    button.gameObject().SetActive(GetParam().active);
    panel.SetActive(GetParam().parentActive);
    button.Click();
    if (GetParam().runs)
        EXPECT_THAT(calls, ElementsAre("first", "second"));
    else
        EXPECT_THAT(calls, IsEmpty());
}

// Each failing case turns off exactly one flag, so every condition is shown to block the click by
// itself. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(States, Clicks,
                         ::testing::Values(ClickCase{"Ready", true, true, true, true},
                                           ClickCase{"NotInteractable", false, true, true, false},
                                           ClickCase{"Inactive", true, false, true, false},
                                           ClickCase{"ParentInactive", true, true, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });
