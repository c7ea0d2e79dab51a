#include "game/content/Hud.hpp"

#include "game/content/SaveHeldPopup.hpp"
#include "game/content/Screens.hpp"
#include "game/content/SettingsScreen.hpp"
#include "game/content/ShipHud.hpp"
#include "game/content/SoundBank.hpp"
#include "game/content/UiParts.hpp"
#include "game/save/SaveManager.hpp"
#include "game/services/DailyLaneManager.hpp"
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
using UiParts::Element;
using UiParts::kFill;
using UiParts::Panel;
using UiParts::Picture;
using UiParts::PopupPanel;
using UiParts::PushButton;
using UiParts::Text;
using UiParts::TextAt;
using namespace UiStyle;

void BuildX3Money(GameObject& canvas) {
    GameObject& root = PopupPanel(canvas, "x3Money");
    // It opens at the crash: held back a moment so the explosion is seen, then faded in.
    AnimationController& opening = root.AddComponent<AnimationController>();
    opening.AddState("Open");
    opening.SetRestartOnEnable(true);
    GameObject& panel = Panel(root);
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
    Button& watch = PushButton(panel, "watch", At({0.5f, 0.0f}, {0.0f, 250.0f}, {700.0f, 150.0f}), TextKey::DoubleIt,
                               Type::kHeading);
    watch.AddClickAction([&controller] { controller.ShowAd(); });
    Button& decline = PushButton(panel, "no", At({0.5f, 0.0f}, {0.0f, 90.0f}, {500.0f, 110.0f}), TextKey::NoThanks);
    decline.AddClickAction([&controller] { controller.NoButton(); });
    controller.noButton = &decline.gameObject();
    controller.noButton->SetActive(false);
}

void BuildDailyRew(GameObject& canvas) {
    GameObject& root = PopupPanel(canvas, "DailyRew");
    GameObject& panel = Panel(root);
    Text(panel, "amount", TextAt({0.5f, 0.5f}, {0.0f, 60.0f}, 800.0f, Type::kBanner), "0", kGold);
    Text(panel, "title", TextAt({0.5f, 1.0f}, {0.0f, -90.0f}, 800.0f, Type::kHeading), TextKey::DailyReward);
    Popup& popup = *root.GetComponent<Popup>();
    PushButton(panel, "ok", At({0.5f, 0.0f}, {0.0f, 120.0f}, {500.0f, 130.0f}), TextKey::Collect)
        .AddClickAction([&popup] { popup.Hide(); });
}

// The game services, each an icon and a short word, in two rows below the hold button, clear of
// the ship and left of the daily reward. The ranks and awards open the player's own records kept
// in the save, sharing offers a picture of the screen (or asks to reconnect when it cannot),
// signing in asks to reconnect, and rating has nowhere to go yet.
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
        {"achievements", TextKey::Awards, "icon_awards", &UIManager::ShowAchivements},
        {"signIn", TextKey::SignIn, "icon_signin", &UIManager::ShowStartReconnect},
        {"rating", TextKey::Rate, "icon_rate", &UIManager::ShowRating}};
    GameObject& row = Element(holdLayer, "services", At({0.0f, 0.0f}, {40.0f, 40.0f}, {620.0f, 140.0f}, {0.0f, 0.0f}));
    for (const Service& service : kServices)
        Hud::AddServiceButton(row, service.name, service.caption, service.icon)
            .AddClickAction([&manager, press = service.press] { (manager.*press)(); });
    return row;
}

// Over the middle of the hold screen, between the shop button and the title.
void BuildNoVideoNotice(GameObject& canvas) {
    GameObject& notice = Element(canvas, "noVideo", At({0.5f, 0.5f}, {0.0f, 250.0f}, {860.0f, 120.0f}));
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
ReconnectPopup BuildReconnectPanel(GameObject& canvas, const char* name, TextKey message) {
    GameObject& root = PopupPanel(canvas, name);
    GameObject& panel = Panel(root);
    Text(panel, "message", TextAt({0.5f, 0.5f}, {0.0f, 100.0f}, 800.0f, Type::kLabel), message);
    return {root, panel};
}

// A popup whose one button tries again, with `retry`.
void BuildRetryPopup(GameObject& canvas, const char* name, TextKey message, void (Popup2::*retry)()) {
    const ReconnectPopup popup = BuildReconnectPanel(canvas, name, message);
    Popup2& controller = popup.root.AddComponent<Popup2>();
    PushButton(popup.panel, "retry", At({0.5f, 0.0f}, {0.0f, 150.0f}, {600.0f, 130.0f}), TextKey::Retry)
        .AddClickAction([&controller, retry] { (controller.*retry)(); });
}

void BuildReconnectIC(GameObject& canvas) {
    BuildRetryPopup(canvas, "ReconnectIC", TextKey::NoInternet, &Popup2::ReconnectIC);
}

void BuildReconnectGS(GameObject& canvas) {
    BuildRetryPopup(canvas, "ReconnectGS", TextKey::NoServices, &Popup2::Reconnect);
}

// At start-up the player may also go on without the services.
void BuildStartReconnect(GameObject& canvas) {
    const ReconnectPopup popup = BuildReconnectPanel(canvas, "StartReconnect", TextKey::NoServices);
    Popup3& controller = popup.root.AddComponent<Popup3>();
    PushButton(popup.panel, "retry", At({0.5f, 0.0f}, {0.0f, 270.0f}, {600.0f, 130.0f}), TextKey::Retry)
        .AddClickAction([&controller] { controller.Reconnect(); });
    PushButton(popup.panel, "offline", At({0.5f, 0.0f}, {0.0f, 110.0f}, {600.0f, 130.0f}), TextKey::PlayOffline)
        .AddClickAction([&controller] { controller.PlayOffline(); });
}
}  // namespace

Button& Hud::AddServiceButton(GameObject& row, const char* name, TextKey caption, const char* icon) {
    // Three to a row, the first three on top: wide enough for the longest word of any language at
    // the one small size, and low enough for the two rows to pass under the hold button.
    constexpr int kPerRow = 3;
    constexpr glm::vec2 kSize{204.0f, 64.0f};
    constexpr glm::vec2 kPitch{208.0f, 76.0f};
    constexpr float kIcon = 32.0f, kIconInset = 9.0f, kCaptionInset = kIconInset + kIcon + 2.0f, kMargin = 2.0f;
    const int index = static_cast<int>(row.ChildCount());
    const glm::vec2 corner{kPitch.x * static_cast<float>(index % kPerRow),
                           -kPitch.y * static_cast<float>(index / kPerRow)};
    Button& button = PushButton(row, name, At({0.0f, 1.0f}, corner, kSize, {0.0f, 1.0f}), caption, Type::kSmall);
    GameObject& element = button.gameObject();
    // The caption takes what the icon leaves, on the right.
    element.FindChild("caption")->GetComponent<ElementRect>()->SetLayout(
        {{0.0f, 0.5f},
         {1.0f, 0.5f},
         glm::vec2(0.5f),
         {(kCaptionInset - kMargin) / 2.0f, 0.0f},
         {-kCaptionInset - kMargin, 2.0f * Type::kSmall}});
    GameObject& mark = Element(element, "icon", At({0.0f, 0.5f}, {kIconInset, 0.0f}, glm::vec2(kIcon), {0.0f, 0.5f}));
    Picture(mark, icon);
    mark.GetComponent<ElementRect>()->SetHitTarget(false);
    return button;
}

Hud Hud::Build(GameObject& managers, UIManager& manager, const SoundBank& sounds) {
    Scene& scene = managers.scene();
    Hud hud;
    GameObject& root = scene.CreateObject("Canvas");
    root.SetLayer("UI");
    hud.canvas = &root.AddComponent<Canvas>();
    manager.canvas = hud.canvas;

    // The run's figures along the top, each a step of the type scale; the score the largest.
    hud.score = &Text(root, "score", TextAt({0.5f, 1.0f}, {0.0f, -50.0f}, 700.0f, Type::kHeading, {0.5f, 1.0f}),
                      "<mspace=30>000000</mspace>");
    manager.gameCashCount =
        &Text(root, "runCash", TextAt({0.0f, 1.0f}, {40.0f, -50.0f}, 380.0f, Type::kLabel, {0.0f, 1.0f}), "0", kGold);
    manager.totalCashCount =
        &Text(root, "totalCash", TextAt({0.0f, 1.0f}, {40.0f, -150.0f}, 380.0f, Type::kBody, {0.0f, 1.0f}), "0");
    manager.curVisibleMult =
        &Text(root, "multiplier", TextAt({1.0f, 1.0f}, {-40.0f, -50.0f}, 240.0f, Type::kHeading, {1.0f, 1.0f}),
              "<size=40>x</size>1");

    GameObject& seats = Element(root, "seats", At({0.5f, 1.0f}, {0.0f, -200.0f}, {500.0f, 90.0f}, {0.5f, 1.0f}));
    manager.spaceMansImagesHolder = &seats;
    // The ship's five seats, empty, as every later hold screen shows them too.
    for (int i = 0; i < 5; ++i) {
        GameObject& seat =
            Element(seats, "seat", At({0.0f, 0.5f}, {50.0f + 100.0f * static_cast<float>(i), 0.0f}, {80.0f, 80.0f}));
        Picture(seat, "spaceman", {1.0f, 1.0f, 1.0f, 0.5f});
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
    Text(hold, "caption", TextAt({0.5f, 0.5f}, {0.0f, 0.0f}, 760.0f, Type::kBanner), TextKey::HoldToFly);
    manager.bHold = &hold;
    hud.holdButton = &hold;

    Button& daily = PushButton(root, "daily", At({1.0f, 0.0f}, {-40.0f, 40.0f}, {360.0f, 110.0f}, {1.0f, 0.0f}), "");
    manager.dailyRewButton = &daily;
    manager.dailyRewText = daily.gameObject().FindChild("caption")->GetComponent<Label>();
    daily.AddClickAction([&manager] { manager.ShowDailyAd(); });
    ShipHud::Build(root);

    // Later siblings are drawn over earlier ones: the title and the results card, the word that
    // no video is available, then the shop opened from them, then the popups, and the load screen
    // over everything.
    GameObject& holdLayer = Element(root, "holdLayer", kFill);
    GameObject& services = BuildServiceButtons(holdLayer, manager);
    BuildNoVideoNotice(root);
    hud.shopLayer = &Element(root, "shop", kFill);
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
    ScreenFlow& flow = Screens::Build({root, holdLayer, loadLayer}, manager, *hud.score, {&services, &settings});
    // Today's lane, in the top right corner across from the settings; the last of its layer, so
    // that the taps of recordings made before it still name the same buttons.
    Button& lane = PushButton(holdLayer, "dailyLane", At({1.0f, 1.0f}, {-40.0f, -30.0f}, {300.0f, 80.0f}, {1.0f, 1.0f}),
                              TextKey::DailyLaneButton);
    lane.AddClickAction([&lanes = *managers.GetComponent<DailyLaneManager>()] { lanes.Fly(); });
    flow.holdScreen.push_back(&lane.gameObject());
    lane.gameObject().SetActive(false);  // as the rest of the hold screen, under the load screen
    return hud;
}
