/*
 * Runs the lane of a run. Each frame FrameStep lets curStage spawn, adds to the score and checks
 * the pickup timer, but only after Init and between StartLevelGeneration and StopLevelGeneration.
 * Stage changes run as tasks: NextGeneration swaps curStage, waits, shows the header, and only
 * then calls the stage's PreLogick. Those tasks remember run_ and quit once StopLevelGeneration
 * has raised it. RestartLevelGeneration resets the stages, picks the next run's first one and
 * clears the lane. The two difficulty ramps are separate tasks that Space starts and pauses.
 */
#include "game/level/LevelGeneration.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "game/core/GameEvents.hpp"
#include "game/core/GameInfo.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/core/Tally.hpp"
#include "game/core/Texts.hpp"
#include "game/level/Asters.hpp"
#include "game/level/Battle.hpp"
#include "game/level/LevelMove.hpp"
#include "game/level/SkyBoxController.hpp"
#include "game/level/Space.hpp"
#include "game/level/Tutorial.hpp"
#include "game/level/Warp.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/world/BusStop.hpp"
#include "game/world/Obstacle.hpp"
#include "game/world/Pool.hpp"
#include "game/world/SpaceMan.hpp"
#include "game/world/WarpObstacle.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/Material.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"

LevelGeneration::LevelGeneration()
    : tutorialLogick(std::make_unique<Tutorial>(*this)),
      spaceLogick(std::make_unique<Space>(*this)),
      astersLogick(std::make_unique<Asters>(*this)),
      warpLogick(std::make_unique<Warp>(*this)),
      battleLogick(std::make_unique<Battle>(*this)) {}

// Defaulted here and not in the header, because the unique_ptr members need the complete stage
// types to delete them, and the header only forward-declares those.
LevelGeneration::~LevelGeneration() = default;

std::optional<int> LevelGeneration::RunStageNamed(std::string_view name) {
    // The cast matters: tolower is undefined for a negative char. The four-iterator std::equal
    // used below also compares lengths, so "Spa" does not match "Space".
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    for (std::size_t i = 0; i < kRunStages.size(); ++i)
        if (std::equal(name.begin(), name.end(), kRunStages[i].begin(), kRunStages[i].end(), same))
            return static_cast<int>(i);
    return std::nullopt;
}

void LevelGeneration::OnCreate() {
    instance = this;
    events_ = scene().FindComponent<GameEvents>();
}

void LevelGeneration::OnDestroy() {
    // Cleared only if it still points here, so that destroying an old generator does not wipe out
    // a newer one's registration.
    if (instance == this) instance = nullptr;
}

void LevelGeneration::OnStart() { SetFps(); }

void LevelGeneration::SetFps() { scene().SetTargetFrameRate(Time().qualityLevel == 0 ? 30 : 60); }

void LevelGeneration::Init() {
    sbc = scene().FindComponent<SkyBoxController>();
    tutorialLogick->Init(*manHolder, *levelObstacles, *stationsHolder, *levelObstacles);
    spaceLogick->Init(*levelObstacles, *manHolder, *stationsHolder, *this);
    astersLogick->Init();
    warpLogick->Init(*this, *sbc);
    battleLogick->Init(*manHolder, *levelObstacles, *stationsHolder, *levelObstacles, *lm);
    // The first four follow the order of kRunStages and the tutorial sits at kTutorialStage, since
    // names, firstStage and the random draws all index this array. StartOver below reads it, so it
    // must be filled first.
    stages = {spaceLogick.get(), astersLogick.get(), warpLogick.get(), battleLogick.get(), tutorialLogick.get()};
    score = 0.0f;
    StartOver();
    for (int i = 0; i < mansCount; ++i) {
        GameObject& man = Pool::MakeParked(*spaceMan, *manHolder);
        man.transform().SetPosition(glm::vec3(0.0f));
        man.GetComponent<SpaceMan>()->Init();
    }
    for (int i = 0; i < stationsCount; ++i) {
        GameObject& station = Pool::MakeParked(*busStation, *stationsHolder);
        station.transform().SetPosition(glm::vec3(0.0f));
        station.GetComponent<BusStop>()->Init();
    }
    // The pickups already stand in their holders, unlike the men and stations above, which are
    // copied from templates; they only need their Init.
    for (GameObject* holder : {shieldsHolder, magnetHolder, scoreMultHolder})
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) holder->Child(i).GetComponent<Obstacle>()->Init();
    // Set last, so that FrameStep cannot reach a null curStage or a half-filled pool.
    inited = true;
}

void LevelGeneration::StartOver() {
    // A stage tried out comes first for a player who has had the lesson, and the save says so.
    if (firstStage >= 0) PlayerInfo.tutorialWas = true;
    const std::size_t first = firstStage >= 0 ? static_cast<std::size_t>(firstStage) : 0;
    // With firstStage at -1, first is 0: a player who has had the lesson starts in Space, a new
    // one in the tutorial at index 4.
    curStage = PlayerInfo.tutorialWas ? stages[first] : stages[4];
    // A lesson begun before a reset begins again from its first step.
    tutorialLogick->StartOver();
}

void LevelGeneration::BeginLane() {
    PlayerInfo.tutorialWas = true;
    for (LevelMove* mover : {lm, lmb, bslm}) mover->BackToLaunch();
    // Four run stages give an index from 0 to 3, which leaves the tutorial out. The array must be
    // filled by then, so Init comes before this.
    curStage = stages[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(kRunStages.size())))];
}

std::optional<int> LevelGeneration::StageNamed(std::string_view name) {
    if (name == "Tutorial") return kTutorialStage;
    return RunStageNamed(name);
}

void LevelGeneration::FrameStep() {
    if (stop || !inited) return;
    curStage->ObstaclesLogick();
    Score();
    Bonuses();
}

void LevelGeneration::Score() {
    // The lesson earns nothing; scoring begins once tutorialWas is set, which NextGeneration does
    // when the lesson ends.
    if (!PlayerInfo.tutorialWas) return;
    score += GameInfo.pointsPerSecond * Time().deltaTime * (GameInfo.scoreMultOn ? 2.0f : 1.0f);
    const int n = Tally::Whole(score);
    // The sum grows by fractions, so the event goes out only when the whole number changes. The
    // comparison needs the old curScore, which is why that is overwritten last.
    if (n != GameInfo.curScore && events_) events_->scoreChanged.Send(n);
    ShowScore(n);
    GameInfo.curScore = n;
}

void LevelGeneration::ShowScore(int shown) {
    // As it stands, without leading zeros: a figure the player reads, not a counter's face. Each
    // digit in a cell of its own, so that the figure keeps still as it grows.
    char text[48];
    // The tags take 20 characters, the longest int 11 and the terminator 1: 32 in all, within the
    // 48 of the buffer.
    std::snprintf(text, sizeof text, "<mspace=32>%d</mspace>", shown);
    scoreText->SetText(text);
}

void LevelGeneration::Bonuses() {
    const float now = Time().Now();
    if (now < nextBonusSpawnTime) return;
    // One roll picks both the holder and its upgrade track, so the two conditions must stay alike.
    // Rolls 0 to 32 give a shield, 33 to 65 a magnet and 66 to 99 a score multiplier: 33, 33 and
    // 34 chances in 100.
    const int r = Rand().Range(0, 100);
    GameObject* holder = r <= 32 ? shieldsHolder : (r <= 65 ? magnetHolder : scoreMultHolder);
    const GameUpgradesControl& upgrades = *GameUpgradesControl::instance;
    const Upgrade& track = r <= 32 ? upgrades.shield : (r <= 65 ? upgrades.magnet : upgrades.scoreMult);
    if (!track.specs.empty() && track.specs[0].unlocked) {
        GameObject* pickup = Pool::TakeRandom(*holder, Rand());
        if (!pickup) return;  // the next frame draws again
        const float x = Rand().Range(-10.0f, 11.0f);
        Pool::Spawn(*pickup, *levelObstacles, {x, 0.0f, 40.0f});
    }
    // Reached for a locked kind as well: that roll yields no pickup, and the next one comes only
    // after another full delay.
    nextBonusSpawnTime = now + Rand().Range(minBonusDelayTimeToSpawn, maxBonusDelayTimeToSpawn);
}

void LevelGeneration::StartLevelGeneration() {
    stageChanges = 0;
    // The last run's score has no place on this one's HUD, the lesson's (which scores nothing) included.
    ShowScore(0);
    // The first stage skips the five-second delay of later ones: its header appears after 0.5 s
    // and its PreLogick runs 3 s after that.
    StartTask(ShowHeader());
    lm->stop = false;
    lm->obstaclesSpeed = startLevelSpeed;
    lmb->stop = false;
    sbc->SetMove(true);
    bslm->stop = false;
    stop = false;
    for (std::size_t i = 0; i < staticBackground->ChildCount(); ++i) staticBackground->Child(i).SetActive(true);
    nextBonusSpawnTime = Time().Now() + Rand().Range(minBonusDelayTimeToSpawn, maxBonusDelayTimeToSpawn);
}

void LevelGeneration::StopLevelGeneration() {
    curStage->PostLogick(false);
    // A header or stage change of this run still under way must not show over the hold screen
    // or begin a stage while nothing runs (and so spawn into the next run's header); nor may a
    // ramp go on climbing while no run goes on.
    ++run_;
    // The ShowHeader task will quit at its next check without hiding anything, so an open header
    // has to be closed here.
    if (headerShown_) HideHeader();
    StopDifCor();
    lm->stop = true;
    lmb->stop = true;
    sbc->SetMove(false);
    bslm->stop = true;
    score = 0.0f;
    stop = true;
    for (std::size_t i = 0; i < staticBackground->ChildCount(); ++i) staticBackground->Child(i).SetActive(false);
}

RunLevel::StageTime LevelGeneration::CurrentStageTime() const {
    return {curStage->minNextStage, curStage->maxNextStage};
}

void LevelGeneration::NextGeneration() {
    curStage->PostLogick(true);
    const Stage* ended = curStage;
    // The upper bound is exclusive: with five stages the draw gives 0 to 3 and leaves out the
    // tutorial, which is last. It is made even when the lesson has just ended and the result goes
    // unused, as Space then always follows.
    const int a = Rand().Range(0, static_cast<int>(stages.size()) - 1);
    if (PlayerInfo.tutorialWas) {
        curStage = stages[static_cast<std::size_t>(a)];
    } else {
        PlayerInfo.tutorialWas = true;
        curStage = stages[0];
    }
    ++stageChanges;
    // Nothing on screen tells a stage that follows itself from one that goes on.
    if (curStage == ended) Log::Line(std::string("stage ") + curStage->Name() + " drawn again");
    // The new stage is already current during the wait, so FrameStep calls its ObstaclesLogick and
    // CurrentStageTime reports its limits. Its PreLogick comes 5 + 0.5 + 3 = 8.5 seconds from now.
    StartTask(DelayBeforePreLogick(5.0f));
}

Task LevelGeneration::DelayBeforePreLogick(float time) {
    const unsigned run = run_;
    co_await WaitSeconds{time};
    // A changed run_ means that the run which asked for this header has ended, even if another has
    // begun since.
    if (run != run_) co_return;
    StartTask(ShowHeader());
}

Task LevelGeneration::ShowHeader() {
    const unsigned run = run_;
    co_await WaitSeconds{0.5f};
    if (run != run_) co_return;
    if (events_) {
        events_->stageHeaderShown.Send(Texts::Get(curStage->header));
        events_->stageBegun.Send(curStage->Name());
    }
    // From here until HideHeader, StopLevelGeneration knows that there is a header to take down.
    headerShown_ = true;
    co_await WaitSeconds{3.0f};
    if (run != run_) co_return;
    HideHeader();
    curStage->PreLogick();
}

void LevelGeneration::HideHeader() {
    if (events_) events_->stageHeaderHidden.Send();
    headerShown_ = false;
}

void LevelGeneration::PreLogickDelay() { StartTask(ShowHeader()); }

void LevelGeneration::RestartLevelGeneration() {
    for (Stage* stage : stages) stage->RestartLogick();
    std::array<Stage*, 4> candidates{};
    std::size_t count = 0;
    // Space needs no unlocking, so there is at least one candidate and the draw below has a valid
    // range.
    candidates[count++] = spaceLogick.get();
    if (PlayerInfo.asterUnlocked) candidates[count++] = astersLogick.get();
    if (PlayerInfo.warpUnlocked) candidates[count++] = warpLogick.get();
    if (PlayerInfo.battleUnlocked) candidates[count++] = battleLogick.get();
    // A stage tried out is not drawn: the random numbers after it differ from a drawn start's.
    curStage = firstStage >= 0 ? stages[static_cast<std::size_t>(firstStage)]
                               : candidates[static_cast<std::size_t>(Rand().Range(0, static_cast<int>(count)))];
    lm->Restart();
    ReturnTimedObjects();
    lmb->Restart();
    sbc->Restart();
    bslm->Restart();
}

// Counting down keeps the indices still to be visited valid when Return takes a child out of the
// holder.
void LevelGeneration::ReturnTimedObjects() {
    // The flush carries the lane past every despawn line, but an object that lives for a time
    // instead comes back with the holder half a second later: the next run must not meet it.
    for (std::size_t i = levelObstacles->ChildCount(); i-- > 0;)
        if (WarpObstacle* timed = levelObstacles->Child(i).GetComponent<WarpObstacle>()) timed->Return();
}

// Called by Space's first PreLogick of a run, so a run that opens with another stage keeps its
// starting speed until Space comes up.
void LevelGeneration::StartDifCor() {
    difSpeedCor = StartTask(IncreaseDifficult());
    difSpawnCor = StartTask(IncreaseDifficult(*spaceLogick));
}

void LevelGeneration::StopDifCor() {
    // The flags keep StopTask from a handle that was never given a task, as when a run ends before
    // Space has begun.
    if (difSpeedCorRun) StopTask(difSpeedCor);
    if (difSpawnCorRun) StopTask(difSpawnCor);
}

// Raises the lane speed through difficultSpeedStages, one entry at a time: wait out the interval,
// climb, then start a new interval. The entries should ascend, as a lower one would be set at once
// without a climb.
Task LevelGeneration::IncreaseDifficult() {
    lm->obstaclesSpeed = 10.0f;
    difSpeedCorRun = true;
    float endTime = Time().Now() + static_cast<float>(nextSpeedDifEverySec);
    for (const float step : difficultSpeedStages) {
        while (pauseDifCors) {
            // The deadline moves along with the clock while paused, so a full interval has to pass
            // after the pause ends.
            endTime = Time().Now() + static_cast<float>(nextSpeedDifEverySec);
            co_await NextFrame{};
        }
        while (Time().Now() < endTime) co_await NextFrame{};
        // At 0.5 units per second each second, going from 10 to 12 takes about 4 seconds. The last
        // frame may overshoot, so the exact step is set afterwards.
        while (lm->obstaclesSpeed < step) {
            lm->obstaclesSpeed += 0.5f * Time().deltaTime;
            co_await NextFrame{};
        }
        lm->obstaclesSpeed = step;
        endTime = Time().Now() + static_cast<float>(nextSpeedDifEverySec);
    }
}

// The same pattern as the speed ramp, but downwards: the obstacle interval shrinks by 0.1 s each
// second, so a cut of 0.5 s takes about 5 seconds. It writes the very fields that Space reads when
// it schedules a spawn; Space's RestartLogick restores them.
Task LevelGeneration::IncreaseDifficult(Space& space) {
    difSpawnCorRun = true;
    float endTime = Time().Now() + static_cast<float>(space.nextSpawnDifEverySec);
    for (std::size_t i = 0; i < space.difficultSpawnRateStages.size(); ++i) {
        const float step = space.difficultSpawnRateStages[i];
        while (pauseDifCors) {
            endTime = Time().Now() + static_cast<float>(space.nextSpawnDifEverySec);
            co_await NextFrame{};
        }
        while (Time().Now() < endTime) co_await NextFrame{};
        while (space.delayToNextObstacleSpawn > step) {
            space.delayToNextObstacleSpawn -= 0.1f * Time().deltaTime;
            co_await NextFrame{};
        }
        space.delayToNextObstacleSpawn = step;
        // A shorter man list keeps the man interval it has reached.
        if (i < space.spaceMansSpawnRateStages.size()) space.delayToNextManSpawn = space.spaceMansSpawnRateStages[i];
        endTime = Time().Now() + static_cast<float>(space.nextSpawnDifEverySec);
    }
}

// The fade is not tied to run_, so ending the run does not stop it. The task holds the material by
// reference, which must therefore outlive it.
void LevelGeneration::ChangeMatTrans(Material& material, float step, float from, float to) {
    StartTask(ChangeMatTransCor(material, step, from, to));
}

void LevelGeneration::ChangeLight(DirectionalLight& light, glm::vec4 to, float time) {
    StartTask(ChangeLightCor(light, to, time));
}

// step is alpha per second: from 0 to 1 at 0.5 takes about two seconds.
Task LevelGeneration::ChangeMatTransCor(Material& material, float step, float from, float to) {
    const float sign = to > from ? 1.0f : -1.0f;
    glm::vec4 color = material.GetColor("_Color");
    color.a = from;
    material.SetColor("_Color", color);
    while (color.a != to) {
        color.a += Time().deltaTime * step * sign;
        material.SetColor("_Color", color);
        // Frame steps rarely land exactly on the target, so passing it counts as arrival and the
        // alpha is set to it; without this the loop would run on.
        if ((sign > 0.0f && color.a > to) || (sign < 0.0f && color.a < to)) {
            color.a = to;
            material.SetColor("_Color", color);
            co_return;
        }
        co_await NextFrame{};
    }
}

Task LevelGeneration::ChangeLightCor(DirectionalLight& light, glm::vec4 to, float time) {
    float elapsed = 0.0f;
    const glm::vec4 start = light.Color();
    // A time of zero or less skips the loop, and with it the division, and the target colour is
    // set at once. Blending from the saved start colour keeps the change linear.
    while (elapsed < time) {
        elapsed += Time().deltaTime;
        const float t = glm::clamp(elapsed / time, 0.0f, 1.0f);
        light.SetColor(start + (to - start) * t);
        co_await NextFrame{};
    }
    light.SetColor(to);
}
