#include <gmock/gmock.h>

#include "FixedGlyphs.hpp"
#include "app/text/Atlas.hpp"
#include "app/ui/PictureBook.hpp"
#include "app/ui/UiDrawList.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Popup.hpp"

using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {
constexpr glm::vec2 kMiddle{540.0f, 960.0f};

// A popup as the game builds them: a dim layer over the whole screen and a panel in its middle,
// drawn by a list that animates, one frame at a time on its own clock.
class PopupMotion : public ::testing::Test {
protected:
    PopupMotion() {
        scene.SetScreen({1080, 1920});
        GameObject& root = scene.CreateObject("popup", &canvas.gameObject());
        root.AddComponent<ElementRect>();
        root.AddComponent<Image>().SetPicture("dim");
        popup = &root.AddComponent<Popup>("popup");
        GameObject& panel = scene.CreateObject("panel", &root);
        panel.AddComponent<ElementRect>(
            RectLayout{glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {}, {800.0f, 600.0f}});
        panel.AddComponent<Image>().SetPicture("panel");
        root.SetActive(false);
    }
    const std::vector<UiQuad>& DrawAt(double now) {
        list.Animate(now, nullptr);
        list.Clear();
        list.AddCanvas(canvas);
        return list.Quads();
    }
    float PanelWidth(const std::vector<UiQuad>& quads) const { return quads.at(1).max.x - quads.at(1).min.x; }

    Atlas atlas{256, 256};
    PictureBook pictures{atlas};
    FixedGlyphs glyphs;
    UiDrawList list{pictures, &glyphs};
    Scene scene;
    Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
    Popup* popup = nullptr;
};
}  // namespace

TEST_F(PopupMotion, GrowsInAndStandsStillOnceItsTimeIsUp) {
    EXPECT_THAT(DrawAt(0.0), IsEmpty());
    popup->Show();
    const auto& opening = DrawAt(1.0);
    ASSERT_THAT(opening, SizeIs(2));
    EXPECT_EQ(opening[0].color.a, 0.0f) << "it starts out of sight";
    DrawAt(1.0 + PopupFade::kSeconds / 2);
    EXPECT_GT(PanelWidth(list.Quads()), 800.0f * PopupFade::kSmallest);
    EXPECT_LT(PanelWidth(list.Quads()), 800.0f);
    EXPECT_LT(list.Quads()[0].max.x - list.Quads()[0].min.x, 1081.0f) << "the dim layer only fades";
    DrawAt(1.0 + PopupFade::kSeconds);
    EXPECT_EQ(PanelWidth(list.Quads()), 800.0f);
    EXPECT_EQ(list.Quads()[1].color.a, 1.0f);
}

// Hidden, the popup is gone from the game at once (a press goes through to what lies below) while
// its last picture fades out, to nothing exactly when the fade's time is up.
TEST_F(PopupMotion, FadesOutAsItsLastPictureWhileThePressesAlreadyGoBelow) {
    popup->Show();
    DrawAt(0.0);
    popup->Hide();
    EXPECT_THAT(canvas.ElementsAt(kMiddle), IsEmpty());
    const auto& closing = DrawAt(5.0);
    ASSERT_THAT(closing, SizeIs(2));
    EXPECT_EQ(closing[1].color.a, 1.0f) << "it starts where it stood";
    DrawAt(5.0 + PopupFade::kSeconds * 0.9);
    ASSERT_THAT(list.Quads(), SizeIs(2));
    EXPECT_GT(list.Quads()[1].color.a, 0.0f);
    EXPECT_LT(PanelWidth(list.Quads()), 800.0f);
    EXPECT_THAT(DrawAt(5.0 + PopupFade::kSeconds), IsEmpty());
}

// Shown again half way out, it comes back from where it was rather than from nothing.
TEST_F(PopupMotion, ShownAgainWhileFadingOutTurnsBackFromWhereItWas) {
    popup->Show();
    DrawAt(0.0);
    popup->Hide();
    DrawAt(1.0);
    const float halfOut = DrawAt(1.0 + PopupFade::kSeconds / 2)[1].color.a;
    popup->Show();
    EXPECT_FLOAT_EQ(DrawAt(1.0 + PopupFade::kSeconds / 2)[1].color.a, halfOut);
    EXPECT_EQ(DrawAt(1.0 + PopupFade::kSeconds)[1].color.a, 1.0f);
}
