#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/services/AdsManager.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace {
// Which elements a player sees where, by the order the canvas is drawn in: depth first, later
// siblings over earlier ones and children over their parent; only what has a picture or a text
// shows.
class ScreenLayers : public GameFixture {
protected:
    // The element drawn last at `point` (pixels), or null where the canvas draws nothing.
    const GameObject* TopmostAt(glm::vec2 point) { return TopmostIn(game().UiCanvas().gameObject(), point, nullptr); }

    static const GameObject* TopmostIn(const GameObject& object, glm::vec2 point, const GameObject* top) {
        if (!object.ActiveInHierarchy()) return top;
        if (const ElementRect* rect = object.GetComponent<ElementRect>(); rect && rect->ScreenRect().Contains(point)) {
            const Image* image = object.GetComponent<Image>();
            const Label* label = object.GetComponent<Label>();
            if ((image && image->IsEnabled()) || (label && label->IsEnabled() && !label->Text().empty())) top = &object;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) top = TopmostIn(object.Child(i), point, top);
        return top;
    }
    static glm::vec2 Centre(const GameObject& element) {
        const PixelRect rect = element.GetComponent<ElementRect>()->ScreenRect();
        return (rect.min + rect.max) * 0.5f;
    }
    void OpenShop() {
        RunFor(5.5f);  // the hold screen, with its title
        game().HoldButton().FindChild("shop")->GetComponent<Button>()->Click();
        Tick();
    }
};
}  // namespace

// The shop opens from the hold screen over its title: its heading is what the player sees at its
// place, not the title drawn over it.
TEST_F(ScreenLayers, TheShopLiesOverTheHoldScreensTitle) {
    OpenShop();
    const GameObject* shop = scene().Find("shopScreen");
    ASSERT_NE(shop, nullptr);
    const GameObject* heading = shop->FindChild("title");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(TopmostAt(Centre(*heading)), heading);
}

// The ship waits between the hold button and the shop button, and nothing of the hold screen is
// drawn over it, on a phone of 9:16, on a taller one and in a landscape window.
TEST_F(ScreenLayers, NothingOfTheHoldScreenCoversTheShip) {
    for (ScreenSize screen : {ScreenSize{1080, 1920}, ScreenSize{1080, 2400}, ScreenSize{1920, 1080}}) {
        scene().SetScreen(screen);
        RunFor(5.5f);
        const Camera& camera = *scene().Find("Main Camera")->GetComponent<Camera>();
        const glm::vec3 ship = game().Ship().transform().Position();
        // Its middle and the front and back of its hull.
        for (glm::vec3 offset : {glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.2f), glm::vec3(0.0f, 0.0f, -1.2f)}) {
            const glm::vec3 seen = camera.WorldToScreenPoint(ship + offset);
            EXPECT_EQ(TopmostAt({seen.x, seen.y}), nullptr)
                << screen.width << "x" << screen.height << " at " << seen.x << "," << seen.y;
        }
    }
}

// The service buttons and the word that no video is available keep clear of the hold screen's
// own buttons and words, at every screen's shape.
TEST_F(ScreenLayers, TheServiceButtonsAndTheNoVideoWordCoverNothingOfTheHoldScreen) {
    const auto overlap = [](const GameObject& a, const GameObject& b) {
        const PixelRect one = a.GetComponent<ElementRect>()->ScreenRect();
        const PixelRect other = b.GetComponent<ElementRect>()->ScreenRect();
        return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
    };
    for (ScreenSize screen : {ScreenSize{1080, 1920}, ScreenSize{1080, 2400}, ScreenSize{1920, 1080}}) {
        scene().SetScreen(screen);
        RunFor(5.5f);
        scene().FindComponent<AdsManager>()->DailyCashRewSkip();  // no video: the word comes up
        Tick();
        GameObject* shop = game().HoldButton().FindChild("shop");
        for (const GameObject* added : {scene().Find("services"), scene().Find("noVideo")}) {
            ASSERT_NE(added, nullptr);
            for (const GameObject* other : {scene().Find("hold"), shop, scene().Find("daily"), scene().Find("title"),
                                            scene().Find("bank"), scene().Find("settings")}) {
                ASSERT_NE(other, nullptr);
                EXPECT_FALSE(overlap(*added, *other))
                    << screen.width << "x" << screen.height << ": " << added->Name() << " over " << other->Name();
            }
        }
        RunFor(3.0f);  // the word gone again for the next shape
    }
}
