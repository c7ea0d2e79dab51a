#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Label.hpp"

namespace {
constexpr float kThumbPixels = 44.0f;
constexpr float kGapPixels = 8.0f;
constexpr float kSmallestTextPixels = 12.0f;

struct Placed {
    std::string name;
    PixelRect rect;
};

void Collect(const GameObject& object, std::vector<std::vector<Placed>>& buttonsBySiblings,
             std::vector<Placed>& labels) {
    std::vector<Placed> buttons;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = object.Child(i);
        if (const ElementRect* rect = child.GetComponent<ElementRect>()) {
            if (child.GetComponent<Button>()) buttons.push_back({child.Name(), rect->ScreenRect()});
            if (child.GetComponent<Label>()) labels.push_back({child.Name(), rect->ScreenRect()});
        }
        Collect(child, buttonsBySiblings, labels);
    }
    buttonsBySiblings.push_back(std::move(buttons));
}

// Phones in CSS pixels: a small one (where a canvas unit is a third of a pixel), and a tall one
// with a notch and a home bar, whose safe area leaves the interface less room.
struct Phone {
    const char* name;
    ScreenSize screen;
    ScreenInsets insets;
};

class PhoneLayout : public GameFixture, public testing::WithParamInterface<Phone> {};

float Gap(const PixelRect& a, const PixelRect& b) {
    const float x = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float y = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(x, y);
}
}  // namespace

// Every button of every screen, shown or not, is a thumb's size on a phone, apart from its
// neighbours by a finger's margin; every text is set at 12 CSS pixels or more.
TEST_P(PhoneLayout, EveryButtonIsThumbSizedAndEveryTextReadable) {
    scene().SetScreen(GetParam().screen);
    scene().SetSafeArea(GetParam().insets);
    Tick();
    std::vector<std::vector<Placed>> buttons;
    std::vector<Placed> labels;
    Collect(game().UiCanvas().gameObject(), buttons, labels);
    std::size_t count = 0;
    for (const std::vector<Placed>& siblings : buttons) {
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            ++count;
            const glm::vec2 size = siblings[i].rect.Size();
            EXPECT_GE(size.x, kThumbPixels - 0.01f) << siblings[i].name;
            EXPECT_GE(size.y, kThumbPixels - 0.01f) << siblings[i].name;
            for (std::size_t j = i + 1; j < siblings.size(); ++j)
                EXPECT_GE(Gap(siblings[i].rect, siblings[j].rect), kGapPixels - 0.01f)
                    << siblings[i].name << " beside " << siblings[j].name;
        }
    }
    EXPECT_GT(count, 30u);  // the whole tree was seen
    // A label's type is half its rectangle's height.
    for (const Placed& label : labels) EXPECT_GE(label.rect.Size().y / 2.0f, kSmallestTextPixels - 0.01f) << label.name;
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneLayout,
                         testing::Values(Phone{"Small", {360, 640}, {}},
                                         Phone{"NotchAndHomeBar", {390, 844}, {47.0f, 34.0f, 0.0f, 0.0f}}),
                         [](const testing::TestParamInfo<Phone>& phone) { return phone.param.name; });
