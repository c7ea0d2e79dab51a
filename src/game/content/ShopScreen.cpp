#include "game/content/ShopScreen.hpp"

#include <array>
#include <functional>
#include <utility>

#include "game/content/Garage.hpp"
#include "game/content/UiParts.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/CarsTutorial.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/GarageView.hpp"
#include "game/shop/PressShopButton.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "game/ui/BuyButtonState.hpp"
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
// The whole canvas: its own title row with the way back, the bank of the hold screen beside it
// (drawn over the shop), the garage, then the nine rows, every button a thumb's size.
constexpr float kMargin = 40.0f;
constexpr float kViewTop = -196.0f;
constexpr float kViewHeight = 290.0f;
constexpr float kFirstRowTop = kViewTop - kViewHeight - UiParts::kButtonGap;
constexpr float kRowHeight = UiParts::kThumb;
constexpr float kRowPitch = kRowHeight + UiParts::kButtonGap;
constexpr int kBars = 3;
// A level not yet owned: light enough for the dark figure of its duration.
constexpr glm::vec4 kOpenSlot{0.75f, 0.8f, 0.95f, 0.45f};

// One row of the shop at position `index` from the top: its name over its levels, the price and
// the buy button; `withDurations` writes each level's duration on its bar (the power-ups).
ShopItem Row(GameObject& screen, int index, TextKey name, bool withDurations, const Upgrade& track,
             const Device* device, std::function<void()> buy) {
    const float top = kFirstRowTop - kRowPitch * static_cast<float>(index);
    GameObject& row = Element(screen, "row", At({0.5f, 1.0f}, {0.0f, top}, {1000.0f, kRowHeight}, {0.5f, 1.0f}));
    Picture(row, "row", kRow);
    Text(row, "name", TextAt({0.0f, 0.5f}, {20.0f, 30.0f}, 500.0f, Type::kBody, {0.0f, 0.5f}), name);

    ShopItem item;
    for (int bar = 0; bar < kBars; ++bar) {
        const float x = 20.0f + 122.0f * static_cast<float>(bar);
        GameObject& slot = Element(row, "barSlot", At({0.0f, 0.5f}, {x, -34.0f}, {110.0f, 40.0f}, {0.0f, 0.5f}));
        Picture(slot, "bar", kOpenSlot);
        Image& lit = Picture(Element(slot, "bar", UiParts::kFill), "bar", kGold);
        lit.SetEnabled(false);
        item.progresBars.push_back(&lit);
        if (withDurations)
            item.progressTexts.push_back(
                &Text(slot, "duration", TextAt({0.5f, 0.5f}, {0.0f, 0.0f}, 104.0f, Type::kSmall), "", kNight));
    }
    item.cost =
        &Text(row, "cost", TextAt({1.0f, 0.5f}, {-296.0f, 0.0f}, 200.0f, Type::kLabel, {1.0f, 0.5f}), "", kGold);
    Button& button =
        PushButton(row, "buy", At({1.0f, 0.5f}, {0.0f, 0.0f}, {260.0f, kRowHeight}, {1.0f, 0.5f}), "", Type::kBody);
    button.AddClickAction(std::move(buy));
    BuyButtonState& state = button.gameObject().AddComponent<BuyButtonState>();
    state.track = &track;
    state.button = &button;
    state.caption = button.gameObject().FindChild("caption")->GetComponent<Label>();
    state.cost = item.cost;
    state.device = device;
    return item;
}
}  // namespace

void ShopScreen::Build(GameObject& layer, GameObject& holdScreen, const Garage& garage, GameUpgradesControl& powerUps,
                       const Device* device) {
    UpgradesControl& ship = *garage.cars->taxi;
    CarsTutorial& tutorial = *garage.tutorial;
    GameObject& screen = Element(layer, "shopScreen", UiParts::kFill);
    Picture(screen, "dim", kSheet);  // opaque: the hold screen lies under it
    screen.SetActive(false);
    Text(screen, "title", TextAt({0.5f, 1.0f}, {-110.0f, -106.0f}, 300.0f, Type::kHeading, {0.5f, 0.5f}),
         TextKey::Garage);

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
    const std::array<const Upgrade*, UpgradesControl::kTracks> shipTracks = std::as_const(ship).GetUpgrades();
    for (int i = 0; i < UpgradesControl::kTracks; ++i)
        *shipRows[i] = Row(screen, i, shipNames[i], false, *shipTracks[i], device, [&ship, i] { ship.UpgradePart(i); });
    const std::array<TextKey, GameUpgradesControl::kTracks> powerUpNames{TextKey::Shield, TextKey::Magnet,
                                                                         TextKey::ScoreX2};
    const std::array<ShopItem*, GameUpgradesControl::kTracks> powerUpRows{&powerUps.shieldItem, &powerUps.magnetItem,
                                                                          &powerUps.scoreMultItem};
    const std::array<const Upgrade*, GameUpgradesControl::kTracks> powerUpTracks =
        std::as_const(powerUps).GetUpgrades();
    for (int i = 0; i < GameUpgradesControl::kTracks; ++i)
        *powerUpRows[i] = Row(screen, UpgradesControl::kTracks + i, powerUpNames[i], true, *powerUpTracks[i], device,
                              [&powerUps, i] { powerUps.BuyUpgrade(i); });

    // Top left, where a way back is looked for. Leaving the shop ends its tutorial: the player
    // has seen the hints by then.
    PushButton(screen, "back", At({0.0f, 1.0f}, {kMargin, -kMargin}, {220.0f, UiParts::kThumb}, {0.0f, 1.0f}),
               TextKey::Back, Type::kLabel, UiParts::ButtonKind::Secondary)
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
