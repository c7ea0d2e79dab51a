#include "game/content/ShopScreen.hpp"

#include <array>
#include <functional>

#include "game/content/Garage.hpp"
#include "game/content/UiParts.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/GarageView.hpp"
#include "game/shop/PressShopButton.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/RawImage.hpp"

using UiParts::At;
using UiParts::Element;
using UiParts::Picture;
using UiParts::PushButton;
using UiParts::Text;
using UiParts::TextAt;
using namespace UiStyle;

namespace {
// The HUD's cash and seats stay in sight above the shop.
constexpr float kTopMargin = 300.0f;
constexpr float kViewTop = -115.0f;
constexpr float kViewHeight = 400.0f;
constexpr float kFirstRowTop = kViewTop - kViewHeight - 12.0f;
constexpr float kRowPitch = 103.0f;
constexpr float kRowHeight = 95.0f;
constexpr int kBars = 3;

// One row of the shop at position `index` from the top; `withDurations` adds a label under each
// bar for the power-ups' durations.
ShopItem Row(GameObject& screen, int index, TextKey name, bool withDurations, std::function<void()> buy) {
    const float top = kFirstRowTop - kRowPitch * static_cast<float>(index);
    GameObject& row = Element(screen, "row", At({0.5f, 1.0f}, {0.0f, top}, {1000.0f, kRowHeight}, {0.5f, 1.0f}));
    Picture(row, "row", kRow);
    Text(row, "name", TextAt({0.0f, 0.5f}, {20.0f, 0.0f}, 340.0f, Type::kBody, {0.0f, 0.5f}), name);

    ShopItem item;
    for (int bar = 0; bar < kBars; ++bar) {
        const float x = 362.0f + 78.0f * static_cast<float>(bar);
        const float y = withDurations ? 18.0f : 0.0f;
        GameObject& slot = Element(row, "barSlot", At({0.0f, 0.5f}, {x, y}, {62.0f, 30.0f}, {0.0f, 0.5f}));
        Picture(slot, "bar", kSlot);
        Image& lit = Picture(Element(slot, "bar", UiParts::kFill), "bar", kGold);
        lit.SetEnabled(false);
        item.progresBars.push_back(&lit);
        if (withDurations)
            item.progressTexts.push_back(
                &Text(row, "duration", TextAt({0.0f, 0.5f}, {x, -22.0f}, 90.0f, Type::kBody, {0.0f, 0.5f}), ""));
    }
    item.cost =
        &Text(row, "cost", TextAt({1.0f, 0.5f}, {-220.0f, 0.0f}, 190.0f, Type::kLabel, {1.0f, 0.5f}), "", kGold);
    PushButton(row, "buy", At({1.0f, 0.5f}, {-20.0f, 0.0f}, {180.0f, 82.0f}, {1.0f, 0.5f}), TextKey::Buy)
        .AddClickAction(std::move(buy));
    return item;
}
}  // namespace

void ShopScreen::Build(GameObject& layer, GameObject& holdScreen, const Garage& garage, GameUpgradesControl& powerUps) {
    UpgradesControl& ship = *garage.cars->taxi;
    CarsTutorial& tutorial = *garage.tutorial;
    GameObject& screen =
        Element(layer, "shopScreen", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, -kTopMargin}});
    Picture(screen, "panel", kSheet);  // opaque: the title of the hold screen lies under it
    screen.SetActive(false);
    Text(screen, "title", TextAt({0.5f, 1.0f}, {0.0f, -20.0f}, 900.0f, Type::kHeading, {0.5f, 1.0f}), TextKey::Garage);

    GameObject& view =
        Element(screen, "garageView", At({0.5f, 1.0f}, {0.0f, kViewTop}, {1000.0f, kViewHeight}, {0.5f, 1.0f}));
    RawImage& picture = view.AddComponent<RawImage>();
    picture.SetPicture("dim");
    picture.SetColor(kBackdrop);  // a shade lighter than the panel, so that the view stands out
    picture.SetSource(garage.camera);
    GarageView& window = view.AddComponent<GarageView>();
    window.camera = garage.camera;
    window.swiper = garage.swiper;
    // Over the view, at its foot: the view is drawn before the elements that follow it.
    GameObject& hint = Text(view, "hint", TextAt({0.5f, 0.0f}, {0.0f, 8.0f}, 1000.0f, Type::kBody, {0.5f, 0.0f}),
                            TextKey::ShopHint, kGold)
                           .gameObject();
    hint.SetActive(false);

    const std::array<TextKey, UpgradesControl::kTracks> shipNames{
        TextKey::MainEngine,   TextKey::SideThrusters, TextKey::ReverseThrusters,
        TextKey::Acceleration, TextKey::Hull,          TextKey::RoomToFallBack};
    const std::array<ShopItem*, UpgradesControl::kTracks> shipRows{&ship.mainSpeedItem,    &ship.sideSpeedItem,
                                                                   &ship.backSpeedItem,    &ship.startSpeedItem,
                                                                   &ship.hullStrengthItem, &ship.bottomLineItem};
    for (int i = 0; i < UpgradesControl::kTracks; ++i)
        *shipRows[i] = Row(screen, i, shipNames[i], false, [&ship, i] { ship.UpgradePart(i); });
    const std::array<TextKey, GameUpgradesControl::kTracks> powerUpNames{TextKey::Shield, TextKey::Magnet,
                                                                         TextKey::ScoreX2};
    const std::array<ShopItem*, GameUpgradesControl::kTracks> powerUpRows{&powerUps.shieldItem, &powerUps.magnetItem,
                                                                          &powerUps.scoreMultItem};
    for (int i = 0; i < GameUpgradesControl::kTracks; ++i)
        *powerUpRows[i] = Row(screen, UpgradesControl::kTracks + i, powerUpNames[i], true,
                              [&powerUps, i] { powerUps.BuyUpgrade(i); });

    // Leaving the shop ends its tutorial: the player has seen the hints by then.
    PushButton(screen, "back", At({0.5f, 0.0f}, {0.0f, 40.0f}, {500.0f, 110.0f}, {0.5f, 0.0f}), TextKey::Back)
        .AddClickAction([&screen, &tutorial] {
            tutorial.DisableShopTutorial();
            screen.SetActive(false);
        });

    // Above the hold button on the left, over the ship's left wing; the daily reward on the right.
    Button& shop = PushButton(holdScreen, "shop", At({0.5f, 1.0f}, {-250.0f, 200.0f}, {400.0f, 132.0f}), TextKey::Shop,
                              Type::kHeading);
    shop.AddClickAction([&screen] { screen.SetActive(true); });
    GameObject& shopButton = shop.gameObject();
    GameObject& arrow = Element(shopButton, "arrow", At({0.5f, 1.0f}, {0.0f, 70.0f}, {100.0f, 100.0f}));
    Picture(arrow, "arrow_down", kGold);
    arrow.GetComponent<ElementRect>()->SetHitTarget(false);
    arrow.SetActive(false);
    // Built switched off so that the arrow is known before the first activation shows it.
    shopButton.SetActive(false);
    shopButton.AddComponent<PressShopButton>().arrow = &arrow;
    shopButton.SetActive(true);

    tutorial.disableObjects = {&arrow, &hint};
}
