/*
 * Turns the ship's contacts into run state: cash, carried men, the record and the end of the run.
 * The counters live in GameInfo for the run and in PlayerInfo for good, and changes go out through
 * events_, which may be null. StartEarning clears the run's counters, the hit methods change them,
 * and SettleRun and CollectMoney carry them over to the player. Awards pass through AddCash, which
 * keeps the newest one revocable until its HoldCash task runs out.
 */
#include "game/player/ShipContacts.hpp"

#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Tally.hpp"
#include "game/player/ShipSteering.hpp"
#include "game/world/DestroyManager.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/SpaceMan.hpp"
#include "platform/audio/MixerSnapshot.hpp"
#include "platform/core/Random.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Scene.hpp"

namespace {
constexpr float kMixTransition = 0.01f;
const glm::vec3 kParkedAfterCrash{0.0f, 0.0f, -250.0f};

// Mix snapshots only dress a contact up: a scene that has none still plays.
void Switch(MixerSnapshot* snapshot) {
    if (snapshot) snapshot->TransitionTo(kMixTransition);
}
}  // namespace

void ShipContacts::FindPartners() { gm = ship_.scene().FindComponent<GameMngr>(); }

void ShipContacts::StartEarning() {
    GameInfo.curMoney = 0;
    GameInfo.curSpaceMans = 0;
    GameInfo.spaceMansPerRun = 0;
    GameInfo.pointsPerSecond = 15.0f;
    GameInfo.curVisibleMult = 1;
    GameInfo.curScore = 0;
    GameInfo.itsNewRecord = false;
    GameInfo.x2Cash = false;
    Switch(AMSDefault);
}

void ShipContacts::SettleRun() {
    PlayerInfo.totalSpaceMans = Tally::Add(PlayerInfo.totalSpaceMans, GameInfo.spaceMansPerRun);
    // Only a higher score counts: 1200 against a record of 1200 leaves itsNewRecord false.
    if (GameInfo.curScore > PlayerInfo.curRecord) {
        PlayerInfo.curRecord = GameInfo.curScore;
        GameInfo.itsNewRecord = true;
    } else {
        GameInfo.itsNewRecord = false;
    }
}

void ShipContacts::ObstacleHit(GameObject& go) {
    // Comes before both early returns, so the obstacle shows its effect under a shield and between
    // runs too.
    if (Obstacle* obstacle = go.GetComponent<Obstacle>()) obstacle->DestroyEffect();
    if (GameInfo.shieldOn) {
        if (steering_.started && events_) events_->shieldSaved.Send();
        return;
    }
    // Only the first fatal contact ends a run: a second obstacle met in the same trigger pass,
    // or one touching the parked ship between runs, must not bank the run's cash again.
    if (!steering_.started) return;
    Switch(AMSEffect);
    // Taken back before StopGame, so that the end of the run sees curMoney without the held award.
    RemoveHoldCash();
    gm->StopGame();
    // The effect needs the crash position, so it is spawned before the ship is moved away.
    if (DestroyManager::instance) DestroyManager::instance->SpawnDestroy(ship_.transform().Position(), false);
    ship_.transform().SetPosition(kParkedAfterCrash);
    if (events_) events_->shipLost.Send();
}

void ShipContacts::AddCash(int min, int max) {
    int cash = ship_.Rand().Range(min, max);
    // The fraction is cut off: a draw of 7 with a multiplier of 1.5 gives 10.
    cash = static_cast<int>(GameInfo.curMultiplayer * static_cast<float>(cash));
    GameInfo.curMoney = Tally::Add(GameInfo.curMoney, cash);
    if (events_) {
        events_->runCashChanged.Send(GameInfo.curMoney);
        events_->cashAwarded.Send(cash);
    }
    // Both awards share holdedCash, so the old task must stop or its wake-up would clear the new
    // hold early. The older award becomes final: after 10 and then 7 within half a second, a crash
    // takes back only the 7.
    if (holdCashCorRun) {
        ship_.StopTask(holdCashCor);
        holdedCash = 0;
        holdCashCorRun = false;
    }
    holdCashCor = ship_.StartTask(HoldCash(cash));
}

Task ShipContacts::HoldCash(int cash) {
    holdCashCorRun = true;
    holdedCash = cash;
    co_await WaitSeconds{0.5f};
    holdedCash = 0;
    holdCashCorRun = false;
}

// Once the hold has run out holdedCash is 0, so the sum stays as it was, though the event is still
// sent.
void ShipContacts::RemoveHoldCash() {
    GameInfo.curMoney = Tally::Add(GameInfo.curMoney, -holdedCash);
    if (events_) events_->runCashChanged.Send(GameInfo.curMoney);
}

void ShipContacts::CashHit(Obstacle& obst) {
    obst.Disable(-1);
    AddCash(5, 20);
}

void ShipContacts::SpaceManHit(Volume& other) {
    // A full ship leaves the man where he is and only announces the refusal.
    if (GameInfo.curSpaceMans >= GameInfo.maxSpaceMans) {
        if (events_) events_->spaceManRefused.Send();
        return;
    }
    GameInfo.curSpaceMans += 1;
    if (events_) events_->spaceMansChanged.Send(GameInfo.curSpaceMans);
    // The SpaceMan component is looked up on the parent of the touched volume's object, not on
    // that object itself.
    const GameObject* holder = other.gameObject().Parent();
    if (SpaceMan* man = holder ? holder->GetComponent<SpaceMan>() : nullptr) man->Disable();
    if (events_) events_->spaceManPicked.Send();
}

void ShipContacts::StationEnter() {
    if (GameInfo.curSpaceMans == 0) return;
    const int pay = GameInfo.curSpaceMans * GameInfo.curPerManCash;
    // AddCash applies the multiplier itself, so the amount reported below is the change in
    // curMoney, not pay.
    const int before = GameInfo.curMoney;
    AddCash(pay, pay);
    // Copied before the reset, because the delivery event still needs the number.
    const int men = GameInfo.curSpaceMans;
    GameInfo.spaceMansPerRun += men;
    GameInfo.curSpaceMans = 0;
    if (events_) events_->spaceMansChanged.Send(GameInfo.curSpaceMans);
    if (events_) events_->spaceMansDelivered.Send(men, GameInfo.curMoney - before);
    if (events_) events_->cashPaid.Send();
}

void ShipContacts::CollectMoney(bool isX2) {
    PlayerInfo.totalMoney =
        Tally::Add(PlayerInfo.totalMoney, static_cast<long long>(GameInfo.curMoney) * (isX2 ? 2 : 1));
    GameInfo.x2Cash = isX2;
}

// Unlike the overload for a run's cash, this one announces the new total.
void ShipContacts::CollectMoney(int value) {
    PlayerInfo.totalMoney = Tally::Add(PlayerInfo.totalMoney, value);
    if (events_) events_->cashChanged.Send(PlayerInfo.totalMoney);
    if (events_) events_->cashPaid.Send();
}
