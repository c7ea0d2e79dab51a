#include "game/content/Screens.hpp"

#include "game/content/UiParts.hpp"
#include "game/ui/CashFlight.hpp"
#include "game/ui/CountUp.hpp"
#include "game/ui/GetGameCash.hpp"
#include "game/ui/GetGameScore.hpp"
#include "game/ui/GetNewRecord.hpp"
#include "game/ui/GetRecordScore.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressIndicator.hpp"

using namespace UiParts;
using namespace UiStyle;

namespace {
// The game's name over the middle of the screen, the ship waiting below it.
GameObject& Title(GameObject& canvas) {
    GameObject& title = Element(canvas, "title", At({0.5f, 0.5f}, {0.0f, 180.0f}, {1000.0f, 400.0f}));
    Text(title, "name", TextAt({0.5f, 0.5f}, {0.0f, 50.0f}, 1000.0f, Type::kTitle * 1.4f), TextKey::Title, kGold);
    Text(title, "tagline", TextAt({0.5f, 0.5f}, {0.0f, -120.0f}, 1000.0f, Type::kHeading), TextKey::Tagline, kPale);
    return title;
}

// A caption on the left of a row of the card and its value on the right; the value's object
// gets the component that fills it in each time the card opens.
GameObject& ResultRow(GameObject& card, TextKey caption, const char* slot, float y) {
    Text(card, "caption", TextAt({0.0f, 1.0f}, {70.0f, y}, 360.0f, Type::kLabel, {0.0f, 0.5f}), caption, kPale);
    return Text(card, slot, TextAt({1.0f, 1.0f}, {-70.0f, y}, 420.0f, Type::kHeading, {1.0f, 0.5f}), "-").gameObject();
}

// Coins for the cash's flight to the bank, hidden until they fly.
std::vector<ElementRect*> Coins(GameObject& layer) {
    constexpr int kCoins = 6;
    std::vector<ElementRect*> coins;
    for (int i = 0; i < kCoins; ++i) {
        GameObject& coin = Element(layer, "flyingCoin", At({0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec2(64.0f)));
        Picture(coin, "coin", kGold);
        coin.GetComponent<ElementRect>()->SetHitTarget(false);
        coin.SetActive(false);
        coins.push_back(coin.GetComponent<ElementRect>());
    }
    return coins;
}

// Between the title and the shop button, the size of what it holds. The score stands alone as
// the run's big number, counting up to what the HUD counted; the cash and the best score are rows
// below it, the best written as the device writes large numbers, a ribbon over the card's corner
// when the run set it; the cash then flies to the bank.
GameObject& ResultsCard(GameObject& layer, ScreenFlow& flow, const Device& device, const ElementRect& bank) {
    GameObject& card = Element(layer, "results", At({0.5f, 0.5f}, {0.0f, 170.0f}, {860.0f, 660.0f}));
    card.SetActive(false);  // its labels fill themselves in each time it opens
    Picture(card, "panel", kPanel);
    CardTitle(card, TextKey::RunOver);
    Text(card, "scoreCaption", TextAt({0.5f, 1.0f}, {0.0f, -160.0f}, 400.0f, Type::kSmall), TextKey::ScoreCaption,
         kPale);
    GameObject& score =
        Text(card, "resultScore", TextAt({0.5f, 1.0f}, {0.0f, -240.0f}, 800.0f, Type::kFigure), "-").gameObject();
    score.AddComponent<GetGameScore>();
    score.AddComponent<CountUp>().device = &device;
    GameObject& cashRow = ResultRow(card, TextKey::CashCaption, "resultCash", -350.0f);
    GetGameCash& cash = cashRow.AddComponent<GetGameCash>();
    cash.defaultColor = kGold;
    cash.x2Color = kGain;
    ResultRow(card, TextKey::BestCaption, "resultBest", -435.0f).AddComponent<GetRecordScore>().device = &device;
    GameObject& ribbon = Text(card, "resultNewRecord", At({1.0f, 1.0f}, {40.0f, 30.0f}, {400.0f, 96.0f}, {1.0f, 1.0f}),
                              TextKey::NewRecord, kNight)
                             .gameObject();
    Picture(ribbon, "badge", kGold);
    ribbon.AddComponent<GetNewRecord>();
    PushButton(card, "ok", At({0.5f, 0.0f}, {0.0f, 116.0f}, {360.0f, 132.0f}), TextKey::Ok).AddClickAction([&flow] {
        flow.CloseResults();
    });
    CashFlight& flight = card.AddComponent<CashFlight>();
    flight.canvas = layer.GetComponentInParent<Canvas>();
    flight.from = cashRow.GetComponent<ElementRect>();
    flight.to = &bank;
    flight.coins = Coins(layer);
    return card;
}

// Opaque over the whole screen (after a crash, once it has faded in); it lets presses through, so a press that starts a
// run before the loading ends still reaches the hold button (the game's own tests press it at once).
GameObject& LoadScreen(GameObject& canvas, ProgressIndicator*& bar, AnimationController*& opening) {
    GameObject& screen = Element(canvas, "loadScreen", kFill);
    Picture(screen, "dim", kNight);
    screen.GetComponent<ElementRect>()->SetHitTarget(false);
    Text(screen, "name", TextAt({0.5f, 0.6f}, {0.0f, 0.0f}, 1000.0f, Type::kTitle), TextKey::Title, kGold);
    GameObject& track = Element(screen, "bar", At({0.5f, 0.4f}, {0.0f, 0.0f}, {700.0f, 36.0f}));
    Picture(track, "bar", kProgress);
    track.GetComponent<ElementRect>()->SetHitTarget(false);
    bar = &track.AddComponent<ProgressIndicator>();
    Text(screen, "loading", TextAt({0.5f, 0.4f}, {0.0f, -80.0f}, 600.0f, Type::kLabel), TextKey::Loading, kPale);
    // Steady at the launch; opening late over a crash (ScreenFlow::loadOpening).
    opening = &screen.AddComponent<AnimationController>();
    opening->AddState("Steady");
    opening->AddState("Open");
    return screen;
}
}  // namespace

namespace Screens {

ScreenFlow& Build(const Layers& layers, const UIManager& hud, Label& score,
                  std::initializer_list<GameObject*> holdButtons) {
    GameObject& canvas = layers.canvas;
    GameObject& holder = canvas.scene().CreateObject("screens", &canvas);
    holder.SetActive(false);  // the controller starts listening once it is wired
    ScreenFlow& flow = holder.AddComponent<ScreenFlow>();
    flow.canvas = canvas.GetComponent<Canvas>();
    // The figures stand in badges; the seats show only in a run, where they can be taken.
    flow.title = &Title(layers.holdLayer);
    flow.holdScreen = {hud.totalCashCount->gameObject().Parent(), &hud.dailyRewButton->gameObject()};
    flow.holdScreen.insert(flow.holdScreen.end(), holdButtons);
    flow.runHud = {&score.gameObject(), hud.gameCashCount->gameObject().Parent(),
                   hud.curVisibleMult->gameObject().Parent(), hud.spaceMansImagesHolder};
    flow.results = &ResultsCard(layers.holdLayer, flow, *hud.device,
                                *hud.totalCashCount->gameObject().Parent()->GetComponent<ElementRect>());
    flow.loadScreen = &LoadScreen(layers.loadLayer, flow.loadBar, flow.loadOpening);
    holder.SetActive(true);
    return flow;
}

}  // namespace Screens
