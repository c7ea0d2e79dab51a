/*
 * Turns the state of the running game into one move per call: a pointer position for the next
 * frame and, at times, a click or a stop handed back for the caller to carry out. Decide sorts the
 * frame into flight, hold screen or the end of a run, and compares it with the frame before to
 * notice when a run or a hold screen begins. The hold screen may pass control to the shop, which
 * keeps its place in shopStep_ between calls. Because those flags change inside Decide, it has to
 * be called once per frame, in order.
 */
#include "sim/BotPlayer.hpp"

#include "game/content/Game.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/shop/UpgradesControl.hpp"
#include "game/ui/Popup1Button.hpp"
#include "platform/core/ScriptedInput.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"
#include "sim/ObjectPath.hpp"

namespace {
// The buy button of a shop row: the row holds the price label and the button.
Button* BuyButton(const ShopItem& item) {
    // A null result means there is nothing to tap: no price label, no row above it, or no "buy"
    // child with a Button.
    if (!item.cost) return nullptr;
    const GameObject* row = item.cost->gameObject().Parent();
    const GameObject* buy = row ? row->FindChild("buy") : nullptr;
    return buy ? buy->GetComponent<Button>() : nullptr;
}

bool Pressable(const Button* button) {
    return button && button->gameObject().ActiveInHierarchy() && button->IsInteractable();
}
}  // namespace

BotPlayer::BotPlayer(Game& game, ScriptedInput& input, const Options& options)
    : game_(game), input_(input), options_(options) {}

// Presses nothing itself: the action names the button by its path from the root, so it can be
// recorded and found again in another scene built the same way.
SessionAction BotPlayer::Click(const Button& button) {
    return {SessionAction::Kind::Click, ObjectPath::Of(button.gameObject())};
}

std::optional<SessionAction> BotPlayer::Decide() {
    Scene& scene = game_.scene();
    // Nothing has started before the first frame: no screen to look at yet.
    if (scene.Time().frameCount == 0) return std::nullopt;
    // The change from not flying to flying marks a new run: its clock starts, one stop may be sent
    // again, and the shop is due another visit after it.
    const bool flying = game_.Manager().generateStarted;
    if (flying && !flying_) {
        runStart_ = scene.Time().time;
        stopSent_ = false;
        shopStep_ = ShopStep::Closed;
        ++runsFlown_;
    }
    flying_ = flying;

    if (flying) {
        // The 1e-9 absorbs rounding in the summed frame times: with a limit of 60, a run at
        // 59.9999999995 s stops now rather than a frame later. stopSent_ keeps the stop from being
        // repeated if the run is still going on the next call.
        if (options_.runSeconds > 0.0 && !stopSent_ && scene.Time().time - runStart_ + 1e-9 >= options_.runSeconds) {
            stopSent_ = true;
            return SessionAction{SessionAction::Kind::Stop, {}};
        }
        if (options_.autopilot) {
            // Built on the first frame it has to fly and then kept, so what it remembers of the
            // lane carries over from run to run.
            if (!pilot_) pilot_.emplace(game_);
            input_.SetPointer(true, pilot_->Steer(scene.Time().deltaTime));
        } else if (options_.steer) {
            const ScreenSize& screen = scene.Screen();
            input_.SetPointer(
                true, *options_.steer * glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
        } else {
            input_.ReleasePointer();
        }
        return std::nullopt;
    }
    const bool onHold = game_.HoldButton().ActiveInHierarchy();
    // The wait counts from the first frame the hold button shows: seen at 10.0 s with a wait of
    // 2.0, the bot moves on at 12.0.
    if (onHold && !onHold_) holdSince_ = scene.Time().time;
    onHold_ = onHold;
    if (onHold) return OnHoldScreen();

    // The end of a run: let go, and say no to the offer once its button shows.
    input_.ReleasePointer();
    const Popup* offer = game_.UiCanvas().FindPopup("x3Money");
    const Popup1Button* controller = offer ? offer->gameObject().GetComponent<Popup1Button>() : nullptr;
    const Button* decline = controller && controller->noButton ? controller->noButton->GetComponent<Button>() : nullptr;
    if (Pressable(decline)) return Click(*decline);
    return std::nullopt;
}

std::optional<SessionAction> BotPlayer::OnHoldScreen() {
    if (game_.scene().Time().time - holdSince_ < options_.holdScreenWait) {
        input_.ReleasePointer();
        return std::nullopt;
    }
    // No visit before the first run. Once Done, the step stays so until the next run sets it back
    // to Closed.
    if (options_.shop && runsFlown_ > 0 && shopStep_ != ShopStep::Done) return Shop();
    if (options_.daily) {
        // The Daily button shows with the rest of the hold screen, once the game has loaded.
        input_.ReleasePointer();
        const GameObject* lane =
            game_.HoldButton().Parent()->FindChild("holdLayer")->FindChild("services")->FindChild("dailyLane");
        const Button* button = lane ? lane->GetComponent<Button>() : nullptr;
        if (Pressable(button)) return Click(*button);
        return std::nullopt;
    }
    // A press starts the run; the pointer stays down into it.
    input_.SetPointer(true, game_.HoldButton().GetComponent<ElementRect>()->ScreenPosition());
    return std::nullopt;
}

// One step per call: open the shop if something can be bought, then buy once per call, then leave.
std::optional<SessionAction> BotPlayer::Shop() {
    input_.ReleasePointer();
    if (shopStep_ == ShopStep::Closed) {
        Button* buy = CheapestUpgrade();
        const GameObject* entry = game_.HoldButton().FindChild("shop");
        const Button* open = entry ? entry->GetComponent<Button>() : nullptr;
        if (!buy || !Pressable(open)) {
            // Done must be set before going back to OnHoldScreen, which would otherwise call Shop
            // again without end.
            shopStep_ = ShopStep::Done;
            return OnHoldScreen();
        }
        shopStep_ = ShopStep::Open;
        return Click(*open);
    }
    // Prices and money are read afresh after each purchase. A button that cannot be pressed ends
    // the visit too.
    if (Button* buy = CheapestUpgrade(); Pressable(buy)) return Click(*buy);
    shopStep_ = ShopStep::Done;
    // Leave by the back button when it is there; the screen closes with it.
    const UpgradesControl* ship = game_.scene().FindComponent<UpgradesControl>();
    // The shop screen is found by climbing from a price label: label, row, screen, and then down
    // to its "back" child.
    const GameObject* row =
        ship && ship->mainSpeedItem.cost ? ship->mainSpeedItem.cost->gameObject().Parent() : nullptr;
    const GameObject* screen = row ? row->Parent() : nullptr;
    const GameObject* back = screen ? screen->FindChild("back") : nullptr;
    if (back && Pressable(back->GetComponent<Button>())) return Click(*back->GetComponent<Button>());
    return std::nullopt;
}

Button* BotPlayer::CheapestUpgrade() const {
    const UpgradesControl* ship = game_.scene().FindComponent<UpgradesControl>();
    const GameUpgradesControl* powerUps = GameUpgradesControl::instance;
    Button* cheapest = nullptr;
    int lowest = 0;
    auto consider = [&](const Upgrade& track, const ShopItem& item) {
        const int cost = track.GetCost();
        // Negative costs and those above the bank are passed over, and on a tie the earlier track
        // stays. With 500 in the bank and costs 300, 200, 200, 700, the second wins. lowest means
        // nothing until cheapest is set, hence the check on both.
        if (cost < 0 || cost > PlayerInfo.totalMoney || (cheapest && cost >= lowest)) return;
        if (Button* buy = BuyButton(item)) {
            cheapest = buy;
            lowest = cost;
        }
    };
    if (ship) {
        // Tracks and items are matched by index alone, so the list of items must follow the order
        // of GetUpgrades; a mismatch would compile and tap the wrong row.
        const std::array<const Upgrade*, UpgradesControl::kTracks> tracks = ship->GetUpgrades();
        const std::array<const ShopItem*, UpgradesControl::kTracks> items{
            &ship->mainSpeedItem,  &ship->sideSpeedItem,    &ship->backSpeedItem,
            &ship->startSpeedItem, &ship->hullStrengthItem, &ship->bottomLineItem};
        for (std::size_t i = 0; i < tracks.size(); ++i) consider(*tracks[i], *items[i]);
    }
    if (powerUps) {
        const std::array<const Upgrade*, GameUpgradesControl::kTracks> tracks = powerUps->GetUpgrades();
        const std::array<const ShopItem*, GameUpgradesControl::kTracks> items{
            &powerUps->shieldItem, &powerUps->magnetItem, &powerUps->scoreMultItem};
        for (std::size_t i = 0; i < tracks.size(); ++i) consider(*tracks[i], *items[i]);
    }
    return cheapest;
}
