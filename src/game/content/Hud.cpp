#include "game/content/Hud.hpp"

#include "game/content/SaveHeldPopup.hpp"
#include "game/content/Screens.hpp"
#include "game/content/SettingsScreen.hpp"
#include "game/content/ShipHud.hpp"
#include "game/content/SoundBank.hpp"
#include "game/content/UiParts.hpp"
#include "game/save/SaveManager.hpp"
#include "game/services/DailyLaneManager.hpp"
#include "game/ui/LessonPrompt.hpp"
#include "game/ui/NoVideoNotice.hpp"
#include "game/ui/Popup1Button.hpp"
#include "game/ui/Popup2.hpp"
#include "game/ui/Popup3.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
using UiParts::At;
using UiParts::ButtonKind;
using UiParts::Element;
using UiParts::kFill;
using UiParts::Panel;
using UiParts::Picture;
using UiParts::PopupPanel;
using UiParts::PushButton;
using UiParts::Text;
using UiParts::TextAt;
using namespace UiStyle;

// A coin at the left of a badge of cash, its height.
void CoinMark(GameObject& badge) {
    const float side = badge.GetComponent<ElementRect>()->Layout().size.y - 24.0f;
    GameObject& coin = Element(badge, "coin", At({0.0f, 0.5f}, {14.0f, 0.0f}, glm::vec2(side), {0.0f, 0.5f}));
    Picture(coin, "coin", kGold);
    coin.GetComponent<ElementRect>()->SetHitTarget(false);
}

void BuildX3Money(GameObject& canvas) {
    GameObject& root = PopupPanel(canvas, "x3Money");
    // It opens at the crash: held back a moment so the explosion is seen, then faded in.
    AnimationController& opening = root.AddComponent<AnimationController>();
    opening.AddState("Open");
    opening.SetRestartOnEnable(true);
    GameObject& panel = Panel(root, {900.0f, 860.0f});
    // The two amounts come first: the popup's labels are filled in tree order.
    Text(panel, "cash", TextAt({1.0f, 0.5f}, {-70.0f, 150.0f}, 360.0f, Type::kHeading, {1.0f, 0.5f}), "0");
    Text(panel, "doubled", TextAt({1.0f, 0.5f}, {-70.0f, 10.0f}, 360.0f, Type::kFigure, {1.0f, 0.5f}), "0", kGold);
    Text(panel, "title", TextAt({0.5f, 1.0f}, {0.0f, -90.0f}, 800.0f, Type::kHeading), TextKey::RunCash);
    Text(panel, "cashCaption", TextAt({0.0f, 0.5f}, {70.0f, 150.0f}, 420.0f, Type::kLabel, {0.0f, 0.5f}),
         TextKey::Earned, kPale);
    Text(panel, "doubledCaption", TextAt({0.0f, 0.5f}, {70.0f, 10.0f}, 420.0f, Type::kLabel, {0.0f, 0.5f}),
         TextKey::WithVideo, kPale);
    Popup1Button& controller = root.AddComponent<Popup1Button>();
    controller.popup = root.GetComponent<Popup>();
    Button& watch = PushButton(panel, "watch", At({0.5f, 0.0f}, {0.0f, 290.0f}, {700.0f, 150.0f}), TextKey::DoubleIt,
                               Type::kHeading);
    watch.AddClickAction([&controller] { controller.ShowAd(); });
    Button& decline = PushButton(panel, "no", At({0.5f, 0.0f}, {0.0f, 110.0f}, {500.0f, 132.0f}), TextKey::NoThanks,
                                 Type::kLabel, ButtonKind::Secondary);
    decline.AddClickAction([&controller] { controller.NoButton(); });
    controller.noButton = &decline.gameObject();
    controller.noButton->SetActive(false);
}

void BuildDailyRew(GameObject& canvas) {
    GameObject& root = PopupPanel(canvas, "DailyRew");
    GameObject& panel = Panel(root, {900.0f, 620.0f});
    Text(panel, "amount", TextAt({0.5f, 0.5f}, {40.0f, 40.0f}, 700.0f, Type::kBanner), "0", kGold);
    GameObject& coin = Element(panel, "coin", At({0.5f, 0.5f}, {-300.0f, 40.0f}, glm::vec2(110.0f)));
    Picture(coin, "coin", kGold);
    coin.GetComponent<ElementRect>()->SetHitTarget(false);
    UiParts::CardTitle(panel, TextKey::DailyReward);
    Popup& popup = *root.GetComponent<Popup>();
    PushButton(panel, "ok", At({0.5f, 0.0f}, {0.0f, 110.0f}, {500.0f, 132.0f}), TextKey::Collect)
        .AddClickAction([&popup] { popup.Hide(); });
}

// The game services, each an icon over a short word, in one row along the bottom below the hold
// button: the ranks, awards and stats open the player's own records kept in the save, sharing
// offers a picture of the screen (or asks to reconnect when it cannot). A service this game has
// no counterpart for is left out rather than shown dead: rating (the game has no page to rate it
// on) and signing in (until the world board gives the player a name to sign in with, a row here
// and the board's setting behind it). The row leaves a slot free on its right.
GameObject& BuildServiceButtons(GameObject& holdLayer, UIManager& manager) {
    struct Service {
        const char* name;
        TextKey caption;
        const char* icon;
        void (UIManager::*press)();
    };
    static constexpr Service kServices[] = {
        {"share", TextKey::Share, "icon_share", &UIManager::Share},
        {"leaderboard", TextKey::Ranks, "icon_ranks", &UIManager::ShowLeaderboard},
        {"achievements", TextKey::Awards, "icon_awards", &UIManager::ShowAchivements}};
    GameObject& row = Element(holdLayer, "services", At({0.0f, 0.0f}, {40.0f, 30.0f}, {1000.0f, 140.0f}, {0.0f, 0.0f}));
    for (const Service& service : kServices)
        Hud::AddServiceButton(row, service.name, service.caption, service.icon)
            .AddClickAction([&manager, press = service.press] { (manager.*press)(); });
    return row;
}

// The first run's words, in the lane's middle above the ship, where the eye is: clear of the HUD
// along the top and of the stage header.
void BuildLessonPrompt(GameObject& canvas) {
    GameObject& holder = Element(canvas, "lesson", At({0.5f, 0.5f}, {0.0f, -120.0f}, {940.0f, 110.0f}));
    holder.GetComponent<ElementRect>()->SetHitTarget(false);
    GameObject& box = Element(holder, "box", kFill);
    Picture(box, "badge", kBannerBack);
    box.GetComponent<ElementRect>()->SetHitTarget(false);
    LessonPrompt& prompt = holder.AddComponent<LessonPrompt>();
    prompt.box = &box;
    prompt.text = &Text(box, "text", TextAt({0.5f, 0.5f}, {0.0f, 0.0f}, 880.0f, Type::kLabel), "");
    box.SetActive(false);
}

// Over the middle of the hold screen, between the title and the shop button.
void BuildNoVideoNotice(GameObject& canvas) {
    GameObject& notice = Element(canvas, "noVideo", At({0.5f, 0.5f}, {0.0f, -120.0f}, {860.0f, 120.0f}));
    Picture(notice, "panel", kPanel);
    notice.GetComponent<ElementRect>()->SetHitTarget(false);
    Text(notice, "message", TextAt({0.5f, 0.5f}, {0.0f, 0.0f}, 860.0f, Type::kLabel), TextKey::NoVideo, kPale);
    notice.AddComponent<NoVideoNotice>();
    notice.SetActive(false);
}

// A reconnect popup with its message; the caller adds the controller and the buttons to it.
struct ReconnectPopup {
    GameObject& root;
    GameObject& panel;
};
ReconnectPopup BuildReconnectPanel(GameObject& canvas, const char* name, TextKey title, TextKey message, float height) {
    GameObject& root = PopupPanel(canvas, name);
    GameObject& panel = Panel(root, {900.0f, height});
    UiParts::CardTitle(panel, title);
    Text(panel, "message", TextAt({0.5f, 1.0f}, {0.0f, -220.0f}, 800.0f, Type::kLabel), message);
    return {root, panel};
}

// A popup whose one button tries again, with `retry`.
void BuildRetryPopup(GameObject& canvas, const char* name, TextKey title, TextKey message, void (Popup2::*retry)()) {
    const ReconnectPopup popup = BuildReconnectPanel(canvas, name, title, message, 560.0f);
    Popup2& controller = popup.root.AddComponent<Popup2>();
    PushButton(popup.panel, "retry", At({0.5f, 0.0f}, {0.0f, 110.0f}, {600.0f, 132.0f}), TextKey::Retry)
        .AddClickAction([&controller, retry] { (controller.*retry)(); });
}

void BuildReconnectIC(GameObject& canvas) {
    BuildRetryPopup(canvas, "ReconnectIC", TextKey::NoConnection, TextKey::NoInternet, &Popup2::ReconnectIC);
}

void BuildReconnectGS(GameObject& canvas) {
    BuildRetryPopup(canvas, "ReconnectGS", TextKey::GameServices, TextKey::NoServices, &Popup2::Reconnect);
}

// At start-up the player may also go on without the services.
void BuildStartReconnect(GameObject& canvas) {
    const ReconnectPopup popup =
        BuildReconnectPanel(canvas, "StartReconnect", TextKey::GameServices, TextKey::NoServices, 720.0f);
    Popup3& controller = popup.root.AddComponent<Popup3>();
    PushButton(popup.panel, "retry", At({0.5f, 0.0f}, {0.0f, 266.0f}, {600.0f, 132.0f}), TextKey::Retry)
        .AddClickAction([&controller] { controller.Reconnect(); });
    PushButton(popup.panel, "offline", At({0.5f, 0.0f}, {0.0f, 110.0f}, {600.0f, 132.0f}), TextKey::PlayOffline,
               Type::kLabel, ButtonKind::Secondary)
        .AddClickAction([&controller] { controller.PlayOffline(); });
}
}  // namespace

Button& Hud::AddServiceButton(GameObject& row, const char* name, TextKey caption, const char* icon) {
    // Five to the row's width, a thumb's height each.
    constexpr glm::vec2 kSize{180.0f, 140.0f};
    constexpr float kPitch = kSize.x + 25.0f;
    const float x = kPitch * static_cast<float>(row.ChildCount());
    return UiParts::IconButton(row, name, At({0.0f, 0.0f}, {x, 0.0f}, kSize, {0.0f, 0.0f}), caption, icon);
}

Hud Hud::Build(GameObject& managers, UIManager& manager, const SoundBank& sounds) {
    Scene& scene = managers.scene();
    Hud hud;
    GameObject& root = scene.CreateObject("Canvas");
    root.SetLayer("UI");
    hud.canvas = &root.AddComponent<Canvas>();
    manager.canvas = hud.canvas;

    // The run's figures along the top: the run's cash on the left, the score in the middle, the
    // largest, and the multiplier on the right as a badge; the seats under the score.
    hud.score = &Text(root, "score", TextAt({0.5f, 1.0f}, {0.0f, -50.0f}, 520.0f, Type::kHeading, {0.5f, 1.0f}),
                      "<mspace=32>0</mspace>");
    GameObject& runCash =
        Element(root, "runCashBadge", At({0.0f, 1.0f}, {40.0f, -50.0f}, {300.0f, 100.0f}, {0.0f, 1.0f}));
    CoinMark(runCash);
    manager.gameCashCount = &Text(
        runCash, "runCash", TextAt({0.0f, 0.5f}, {80.0f, 0.0f}, 220.0f, Type::kHeading, {0.0f, 0.5f}), "0", kGold);
    GameObject& badge =
        Element(root, "multiplierBadge", At({1.0f, 1.0f}, {-40.0f, -50.0f}, {170.0f, 100.0f}, {1.0f, 1.0f}));
    Picture(badge, "badge", kBadge);
    manager.curVisibleMult =
        &Text(badge, "multiplier", TextAt({0.5f, 0.5f}, {0.0f, 0.0f}, 150.0f, Type::kHeading), "<size=40>x</size>1");
    GameObject& seats = Element(root, "seats", At({0.5f, 1.0f}, {0.0f, -170.0f}, {500.0f, 90.0f}, {0.5f, 1.0f}));
    manager.spaceMansImagesHolder = &seats;
    // The ship's five seats, shown only in a run: known here, since the row is out of sight
    // when the controller starts.
    for (int i = 0; i < 5; ++i) {
        GameObject& seat =
            Element(seats, "seat", At({0.0f, 0.5f}, {50.0f + 100.0f * static_cast<float>(i), 0.0f}, {80.0f, 80.0f}));
        manager.spaceMansImages.push_back(&Picture(seat, "spaceman", {1.0f, 1.0f, 1.0f, 0.5f}));
        seat.GetComponent<ElementRect>()->SetHitTarget(false);
    }

    Label& header = Text(root, "stageHeader", TextAt({0.5f, 0.65f}, {0.0f, 0.0f}, 1000.0f, Type::kBanner), "", kGold);
    AnimationController& headerAnim = header.gameObject().AddComponent<AnimationController>();
    headerAnim.AddState("Hide");  // the first state is where it starts: out of sight
    headerAnim.AddState("Show");
    SoundSource& headerSound = header.gameObject().AddComponent<SoundSource>();
    headerSound.SetClip(&sounds.header);
    manager.stageHeader = &header;
    manager.AS = &headerSound;

    // The ship waits just above the button and below the shop button, about 420 units below the
    // middle of the canvas whatever the screen's shape (the camera keeps the lane's width on a
    // tall screen and its length on a wide one): the button keeps to the middle too.
    GameObject& hold = Element(root, "hold", At({0.5f, 0.5f}, {0.0f, -630.0f}, {760.0f, 260.0f}));
    hold.SetTag("hold");
    Picture(hold, "button_hold", kMainAction);
    // Clear of the pill's round ends.
    Text(hold, "caption", TextAt({0.5f, 0.5f}, {0.0f, 0.0f}, 620.0f, Type::kBanner), TextKey::HoldToFly);
    manager.bHold = &hold;
    hud.holdButton = &hold;

    // Beside the shop, over the ship's right wing: the day's gift is the hold screen's second offer.
    Button& daily = PushButton(root, "daily", At({0.5f, 0.5f}, {250.0f, -300.0f}, {420.0f, 132.0f}), "", Type::kBody);
    manager.dailyRewButton = &daily;
    manager.dailyRewText = daily.gameObject().FindChild("caption")->GetComponent<Label>();
    daily.AddClickAction([&manager] { manager.ShowDailyAd(); });
    ShipHud::Build(root);
    BuildLessonPrompt(root);

    // Later siblings are drawn over earlier ones: the title and the results card, the word that
    // no video is available, then the shop opened from them, then the popups, and the load screen
    // over everything.
    GameObject& holdLayer = Element(root, "holdLayer", kFill);
    GameObject& services = BuildServiceButtons(holdLayer, manager);
    BuildNoVideoNotice(root);
    hud.shopLayer = &Element(root, "shop", kFill);
    // The bank, on the hold screen only, where the multiplier stands in a run; over the shop,
    // which spends it.
    GameObject& bank = Element(root, "bank", At({1.0f, 1.0f}, {-40.0f, -50.0f}, {440.0f, 110.0f}, {1.0f, 1.0f}));
    bank.GetComponent<ElementRect>()->SetHitTarget(false);
    Picture(bank, "badge", kBadge);
    CoinMark(bank);
    manager.totalCashCount = &Text(
        bank, "totalCash", TextAt({0.0f, 0.5f}, {100.0f, 0.0f}, 320.0f, Type::kHeading, {0.0f, 0.5f}), "0", kGold);
    hud.recordsLayer = &Element(root, "records", kFill);
    hud.serviceButtons = &services;
    BuildX3Money(root);
    BuildDailyRew(root);
    BuildReconnectIC(root);
    BuildReconnectGS(root);
    BuildStartReconnect(root);
    GameObject& settings = SettingsScreen::Build(root, holdLayer, *managers.GetComponent<SaveManager>());
    SaveHeldPopup::Build(root, *managers.GetComponent<SaveManager>());
    GameObject& loadLayer = Element(root, "loadLayer", kFill);
    Screens::Build({root, holdLayer, loadLayer}, manager, *hud.score, {&services, &settings});
    // Today's lane, in the row's free slot beside the player's own records.
    Hud::AddServiceButton(services, "dailyLane", TextKey::DailyLaneButton, "icon_daily")
        .AddClickAction([&lanes = *managers.GetComponent<DailyLaneManager>()] { lanes.Fly(); });
    return hud;
}
