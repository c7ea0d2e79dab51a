/*
 * Plays presses and releases through ButtonDispatch and counts how often each of two buttons is
 * clicked. The fixture builds one canvas in a scene; Frame puts its values into an input snapshot,
 * hands that to the dispatcher and clicks the button that comes back, if there is one. The click
 * actions raise the fixture's counters, which the tests compare with what they expect. Frames must
 * be played in order on one fixture, as the dispatcher carries the press over from one to the
 * next.
 */
#include <gtest/gtest.h>

#include "app/input/ButtonDispatch.hpp"
#include "platform/core/InputSnapshot.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace {
// On the reference screen: "ok" from (100, 100) to (300, 200) with an icon in its left half and a
// caption over all of it, "other" from (400, 100) to (600, 200), and a dim layer over the right
// half of the screen from x 540 up (over the right part of "other").
constexpr glm::vec2 kOk{250.0f, 150.0f};
constexpr glm::vec2 kOkIcon{120.0f, 150.0f};
constexpr glm::vec2 kOther{450.0f, 150.0f};
constexpr glm::vec2 kOtherUnderDim{580.0f, 150.0f};
constexpr glm::vec2 kEmpty{250.0f, 900.0f};

struct ClickCase {
    const char* name;
    glm::vec2 press;
    glm::vec2 release;
    int okClicks;
    int otherClicks;
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

// With the first three vectors at zero, the last two are the lower left corner, counted from the
// parent's, and the size. The icon's (0, 0) to (100, 100) inside "ok" so covers (100, 100) to
// (200, 200) on the screen, which has kOkIcon in it but not kOk.
RectLayout Rect(glm::vec2 min, glm::vec2 max) {
    return {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), min, max - min};
}

class Dispatch : public ::testing::TestWithParam<ClickCase> {
protected:
    Dispatch() {
        scene.SetScreen({1080, 1920});
        Button& ok = ButtonAt("ok", Rect({100.0f, 100.0f}, {300.0f, 200.0f}));
        ok.AddClickAction([this] { ++okClicks; });
        GameObject& icon = Element("icon", Rect({0.0f, 0.0f}, {100.0f, 100.0f}), &ok.gameObject());
        icon.AddComponent<Image>();
        Element("caption", {}, &ok.gameObject()).AddComponent<Label>().SetText("OK");
        ButtonAt("other", Rect({400.0f, 100.0f}, {600.0f, 200.0f})).AddClickAction([this] { ++otherClicks; });
        // Has an Image but no Button, and still takes the press at (580, 150), so "other" beneath
        // it gets no click.
        Element("dim", Rect({540.0f, 0.0f}, {1080.0f, 1920.0f})).AddComponent<Image>();
    }

    GameObject& Element(const char* name, const RectLayout& layout, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent ? parent : &canvas.gameObject());
        object.AddComponent<ElementRect>(layout);
        return object;
    }
    Button& ButtonAt(const char* name, const RectLayout& layout) {
        GameObject& object = Element(name, layout);
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }
    void Frame(bool pressed, bool released, glm::vec2 at) {
        InputSnapshot input;
        input.pointerPressed = pressed;
        // Held is true on the press frame alone: in the frame before the release no flag is set,
        // and the dispatcher must still remember the button.
        input.pointerHeld = pressed;
        input.pointerReleased = released;
        input.pointerPosition = at;
        if (Button* clicked = dispatch.Update(input)) clicked->Click();
    }

    // The order matters: the canvas is made in the scene, and the dispatcher is given the canvas.
    Scene scene;
    Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
    ButtonDispatch dispatch{canvas};
    int okClicks = 0;
    int otherClicks = 0;
};
}  // namespace

TEST_P(Dispatch, ClicksTheButtonThatTookBothThePressAndTheRelease) {
    Frame(true, false, GetParam().press);
    Frame(false, false, GetParam().press);
    Frame(false, true, GetParam().release);
    EXPECT_EQ(okClicks, GetParam().okClicks);
    EXPECT_EQ(otherClicks, GetParam().otherClicks);
}

INSTANTIATE_TEST_SUITE_P(Presses, Dispatch,
                         ::testing::Values(ClickCase{"OnTheButton", kOk, kOk, 1, 0},
                                           ClickCase{"OnAnIconInsideTheButton", kOkIcon, kOk, 1, 0},
                                           ClickCase{"SlidOffBeforeLettingGo", kOk, kEmpty, 0, 0},
                                           ClickCase{"SlidOntoAnotherButton", kOk, kOther, 0, 0},
                                           ClickCase{"ReleasedOnAButtonPressedElsewhere", kEmpty, kOther, 0, 0},
                                           ClickCase{"UnderTheDimLayer", kOtherUnderDim, kOtherUnderDim, 0, 0},
                                           ClickCase{"OutsideTheDimLayer", kOther, kOther, 0, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// The release over empty ground has to drop the remembered button. If it were kept, the third
// frame would find "ok" under the pointer and count a click.
TEST_F(Dispatch, ANewPressForgetsTheOldOne) {
    Frame(true, false, kOk);
    Frame(false, true, kEmpty);
    Frame(false, true, kOk);  // a stray release without its press
    EXPECT_EQ(okClicks, 0);
}
