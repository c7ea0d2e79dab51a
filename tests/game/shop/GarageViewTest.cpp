#include <stdexcept>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "GameFixture.hpp"
#include "game/save/PlayerInfoSave.hpp"
#include "game/shop/EngineShowcase.hpp"
#include "game/shop/GarageView.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/RawImage.hpp"

namespace {
// The garage as the shop shows it: the garage camera's picture of the taxi in the shop screen.
class ShopGarage : public GameFixture {
protected:
    void OpenShop() {
        RunFor(5.5f);  // the hold screen
        game().HoldButton().FindChild("shop")->GetComponent<Button>()->Click();
        Tick();
    }
    // Found whether the shop is open or not.
    GameObject& View() { return scene().FindComponent<GarageView>()->gameObject(); }
    PixelRect ViewRect() { return View().GetComponent<ElementRect>()->ScreenRect(); }
    GameObject& Taxi() { return *scene().Find("Taxi"); }
    const Camera& GarageCamera() { return *View().GetComponent<RawImage>()->Source(); }
    // The shop's row `index` from the top: 0 the main engine's, 1 the side thrusters'.
    Button& Buy(int index) {
        const GameObject& screen = *View().Parent();
        for (std::size_t i = 0; i < screen.ChildCount(); ++i)
            if (screen.Child(i).Name() == "row" && index-- == 0)
                return *screen.Child(i).FindChild("buy")->GetComponent<Button>();
        throw std::out_of_range("no such row");
    }
    static bool AllShown(const std::vector<GameObject*>& pieces) {
        for (const GameObject* piece : pieces)
            if (!piece->ActiveInHierarchy()) return false;
        return !pieces.empty();
    }
};
}  // namespace

// The taxi's middle and its wing tips fall inside the view on a phone, a taller phone and a
// landscape window, and the view is there exactly while the shop is.
TEST_F(ShopGarage, TheGarageCameraDrawsTheTaxiIntoTheShopWhileItIsOpen) {
    for (ScreenSize screen : {ScreenSize{1080, 1920}, ScreenSize{1080, 2400}, ScreenSize{1920, 1080}}) {
        scene().SetScreen(screen);
        EXPECT_FALSE(View().ActiveInHierarchy());
        OpenShop();
        ASSERT_TRUE(View().ActiveInHierarchy());
        const RawImage& picture = *View().GetComponent<RawImage>();
        ASSERT_NE(picture.Source(), nullptr);
        EXPECT_TRUE(picture.IsEnabled());
        EXPECT_NE(picture.Source(), Camera::FindMain(scene()));
        const PixelRect rect = ViewRect();
        for (glm::vec3 offset : {glm::vec3(0.0f), glm::vec3(-2.1f, 0.0f, 0.0f), glm::vec3(2.1f, 0.0f, 0.0f)}) {
            const glm::vec3 seen = GarageCamera().WorldToScreenPoint(Taxi().transform().Position() + offset);
            EXPECT_GT(seen.z, 0.0f);
            EXPECT_TRUE(rect.Contains({seen.x, seen.y}))
                << screen.width << "x" << screen.height << " at " << seen.x << "," << seen.y;
        }
        View().Parent()->FindChild("back")->GetComponent<Button>()->Click();
        Tick();
        EXPECT_FALSE(View().ActiveInHierarchy());
    }
}

// What the shop sells for the main and side engines shows on the garage's taxi at once.
TEST_F(ShopGarage, BoughtEnginePiecesShowOnTheTaxi) {
    PlayerInfoSave rich;
    rich.totalMoney = 100000;
    store = std::make_unique<SaveStore>(folder.Path(), *clock);
    store->Save("PlayerInfo", rich);
    Build();
    OpenShop();
    const EngineShowcase& engines = *Taxi().GetComponent<EngineShowcase>();
    ASSERT_EQ(engines.parts.size(), 2u);
    EXPECT_FALSE(AllShown(engines.parts[0].objects1));

    Buy(0).Click();
    Tick();
    EXPECT_TRUE(AllShown(engines.parts[0].objects1));
    EXPECT_FALSE(AllShown(engines.parts[1].objects1));
    Buy(1).Click();
    Buy(0).Click();
    Tick();
    EXPECT_TRUE(AllShown(engines.parts[1].objects1));
    EXPECT_TRUE(AllShown(engines.parts[0].objects2));
    for (const GameObject* piece : engines.parts[0].objects1) EXPECT_FALSE(piece->ActiveSelf());
}

// A drag that starts on the view slides the taxi along the rail with the finger; let go, it eases back into its
// slot. A drag that starts on a row leaves it where it is.
TEST_F(ShopGarage, ADragOnTheViewSlidesTheTaxiAndItEasesBack) {
    OpenShop();
    const PixelRect rect = ViewRect();
    const glm::vec2 middle = (rect.min + rect.max) * 0.5f;
    const glm::vec3 rest = Taxi().transform().Position();
    auto drag = [&](glm::vec2 from) {
        input->SetPointer(true, from);
        Tick();
        for (int step = 1; step <= 10; ++step) {
            input->SetPointer(true, from + glm::vec2(20.0f * static_cast<float>(step), 0.0f));
            Tick();
        }
    };
    const float restX = GarageCamera().WorldToScreenPoint(rest).x;
    drag({middle.x - 100.0f, middle.y});
    EXPECT_GT(glm::distance(Taxi().transform().Position(), rest), 2.0f);
    EXPECT_GT(GarageCamera().WorldToScreenPoint(Taxi().transform().Position()).x, restX + 50.0f)
        << "the taxi follows the finger to the right";
    input->ReleasePointer();
    RunFor(3.0f);
    EXPECT_LT(glm::distance(Taxi().transform().Position(), rest), 0.01f);

    drag({middle.x - 100.0f, rect.min.y - 60.0f});
    EXPECT_LT(glm::distance(Taxi().transform().Position(), rest), 0.01f);
    input->ReleasePointer();
    Tick();
}
