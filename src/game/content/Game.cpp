/*
 * Builds the whole game scene in one constructor: the banks and templates first, then the
 * managers, the lane, the ship, the view and the screens over them. The pieces are joined in two
 * ways, by plain pointers assigned here and by event subscriptions kept in wiring_. BuildLane,
 * BuildShip and BuildView are steps of that constructor and lean on members and components set
 * before them. Activating the managers closes the main wiring; the start-up object and the ghost
 * follow it.
 */
#include "game/content/Game.hpp"

#include <algorithm>

#include "game/audio/AudioCollectManager.hpp"
#include "game/audio/MusicPlayer.hpp"
#include "game/audio/SettingsVolumes.hpp"
#include "game/content/Garage.hpp"
#include "game/content/Hud.hpp"
#include "game/content/LaneTemplates.hpp"
#include "game/content/ModelParts.hpp"
#include "game/content/MusicBank.hpp"
#include "game/content/Palette.hpp"
#include "game/content/PickupNotices.hpp"
#include "game/content/RecordScreens.hpp"
#include "game/content/ShipModel.hpp"
#include "game/content/ShopScreen.hpp"
#include "game/content/SoundBank.hpp"
#include "game/content/StageSetup.hpp"
#include "game/content/StageTemplates.hpp"
#include "game/content/TaxiModel.hpp"
#include "game/content/Tuning.hpp"
#include "game/content/TutorialMarks.hpp"
#include "game/content/UpgradeTables.hpp"
#include "game/core/AchievementList.hpp"
#include "game/core/GameEvents.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/Texts.hpp"
#include "game/level/Asters.hpp"
#include "game/level/Battle.hpp"
#include "game/level/LevelMove.hpp"
#include "game/level/SkyBoxController.hpp"
#include "game/level/Space.hpp"
#include "game/level/Stage.hpp"
#include "game/level/Tutorial.hpp"
#include "game/level/Warp.hpp"
#include "game/player/CheckHold.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/player/TriggerObstacles.hpp"
#include "game/save/SaveManager.hpp"
#include "game/services/AchivementsManager.hpp"
#include "game/services/AdsManager.hpp"
#include "game/services/DailyLaneManager.hpp"
#include "game/services/LeaderboardManager.hpp"
#include "game/services/ServicesInitializer.hpp"
#include "game/services/ShareManager.hpp"
#include "game/shop/Cars.hpp"
#include "game/shop/GameUpgradesControl.hpp"
#include "game/ui/ManCollected.hpp"
#include "game/ui/SettingsLanguage.hpp"
#include "game/ui/Toast.hpp"
#include "game/ui/UIManager.hpp"
#include "game/world/CameraShake.hpp"
#include "game/world/DestroyManager.hpp"
#include "game/world/GhostShip.hpp"
#include "game/world/Pool.hpp"
#include "platform/audio/MixLevels.hpp"
#include "platform/audio/MixerSnapshot.hpp"
#include "platform/audio/SoundMixer.hpp"
#include "platform/audio/SoundSource.hpp"
#include "platform/device/Device.hpp"
#include "platform/physics/Body.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DirectionalLight.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/RawImage.hpp"

namespace {
// Makes `count` copies of the recipe, already parked under the holder, and puts each at the
// holder's origin. A count of zero or less makes none.
void Fill(GameObject& holder, const Template& recipe, int count) {
    for (int i = 0; i < count; ++i) Pool::MakeParked(recipe, holder).transform().SetLocalPosition(glm::vec3(0.0f));
}
}  // namespace

// LaneTemplates takes the palette and the sounds by dereferencing their pointers, and
// StageTemplates takes the lane templates the same way, so those members must be initialised
// first. C++ follows the order of declaration in the class, not the order of this list. A
// poolScale below 1 counts as 1, since it multiplies the pool sizes: 0 would leave the pools
// empty.
Game::Game(const GameServices& services, std::uint64_t seed)
    : palette_(std::make_unique<Palette>()),
      sounds_(std::make_unique<SoundBank>()),
      music_(std::make_unique<MusicBank>()),
      templates_(std::make_unique<LaneTemplates>(*palette_, *sounds_)),
      stageTemplates_(std::make_unique<StageTemplates>(*palette_, *templates_)),
      marks_(std::make_unique<TutorialMarks>()),
      scene_(seed),
      poolScale_(std::max(services.poolScale, 1)) {
    // The managers are set up inactive and switched on together once the scene around them
    // exists, so that each of them finds its partners when it is created.
    GameObject& managers = scene_.CreateObject("Managers");
    managers.SetActive(false);
    // First: every piece looks the events up when it is created.
    GameEvents& events = managers.AddComponent<GameEvents>();
    RenderSettings& render = managers.AddComponent<RenderSettings>();
    render.SetSky(palette_->skies[0]);
    SoundMixer& mixer = managers.AddComponent<SoundMixer>();
    // BuildShip looks both snapshots up by these names, so they have to be added before it runs
    // and renamed in both places. The second changes only the music group, to 0.35, and leaves the
    // rest of MixLevels as constructed.
    mixer.AddSnapshot("Default", MixLevels{});
    MixLevels crashed;
    crashed.Group(SoundGroup::Music) = 0.35f;
    mixer.AddSnapshot("Effect", crashed);
    managers.AddComponent<SettingsVolumes>();
    managers.AddComponent<SettingsLanguage>().device = &services.device;

    GameUpgradesControl& powerUps = managers.AddComponent<GameUpgradesControl>();
    powerUps.device = &services.device;
    UpgradeTables::Fill(powerUps);

    AudioCollectManager& audio = managers.AddComponent<AudioCollectManager>();
    audio.ACCollectSounds = {&sounds_->pickup};
    audio.ACCantCollect = &sounds_->refusal;
    // Each source gets an object of its own under the managers, so it stays inactive until they
    // are switched on. The clips belong to sounds_, a member of the game.
    auto source = [&](const char* name, const SoundClip& clip) {
        SoundSource& made = scene_.CreateObject(name, &managers).AddComponent<SoundSource>();
        made.SetClip(&clip);
        return &made;
    };
    audio.ASBonus = source("BonusAS", sounds_->bonus);
    audio.ASLose = source("LoseAS", sounds_->crash);
    // The length of each list is how many of that sound can overlap: three cash sounds may play at
    // once, and a fourth asked for meanwhile is dropped.
    audio.ASCash = {source("CashAS", sounds_->cash), source("CashAS", sounds_->cash), source("CashAS", sounds_->cash)};
    audio.ASBuy = {source("BuyAS", sounds_->buy), source("BuyAS", sounds_->buy)};
    managers.AddComponent<MusicPlayer>().loops = music_.get();

    manager_ = &managers.AddComponent<GameMngr>();
    hud_ = &managers.AddComponent<UIManager>();
    hud_->device = &services.device;
    level_ = &managers.AddComponent<LevelGeneration>();
    level_->firstStage = services.firstStage;
    SaveManager& saves = managers.AddComponent<SaveManager>();
    saves_ = &saves;
    saves.store = &services.store;
    saves.guc = &powerUps;
    saves.developerKeys = services.developerKeys;
    managers.AddComponent<AdsManager>().device = &services.device;
    LeaderboardManager& leaderboard = managers.AddComponent<LeaderboardManager>();
    // The leaderboard, the achievements, the daily lane and the record screens all point into the
    // one set of records inside the SaveManager, so a change made by one is seen by the others.
    // The SaveManager therefore has to exist before them.
    leaderboard.records = &saves.records;
    leaderboard.device = &services.device;
    AchivementsManager& achievements = managers.AddComponent<AchivementsManager>();
    achievements.book = &saves.records.achievements;
    achievements.device = &services.device;
    DailyLaneManager& daily = managers.AddComponent<DailyLaneManager>();
    daily.records = &saves.records;
    daily.device = &services.device;
    daily.manager = manager_;
    daily.powerUps = &powerUps;

    // The order matters: BuildLane fills level_, BuildShip needs the mixer with its snapshots and
    // sets ship_, which the pickup notices hang on, and BuildView supplies the sun that StageSetup
    // takes. StageSetup also needs canvas_, so the HUD comes before it.
    BuildLane(managers);
    BuildShip();
    DirectionalLight& sun = BuildView();
    const Hud hud = Hud::Build(managers, *hud_, *sounds_);
    canvas_ = hud.canvas;
    holdButton_ = hud.holdButton;
    level_->scoreText = hud.score;
    StageSetup::Build(*level_, *stageTemplates_, *palette_, *canvas_, sun, poolScale_);
    const PickupNotices notices = PickupNotices::Build(ship_->gameObject(), hud.canvas->gameObject());
    // The handlers copy the pointers out of `notices`, because that struct is a local and is gone
    // when the constructor returns, while the events go on firing.
    wiring_.push_back(events.spaceManPicked.Connect([notice = notices.manCollected] { notice->ShowSprite(); }));
    wiring_.push_back(events.spaceManRefused.Connect([notice = notices.cantManCollected] { notice->ShowSprite(); }));
    wiring_.push_back(events.cashAwarded.Connect([notice = notices.cashText](int cash) { notice->ShowSprite(cash); }));
    const Garage garage = Garage::Build(scene_, *palette_);
    ShopScreen::Build(*hud.shopLayer, *holdButton_, garage, powerUps, &services.device);
    saves.cars = garage.cars;  // set here, so the load at start-up need not wait for the garage
    achievements.ship = garage.cars->taxi;
    daily.ship = garage.cars->taxi;
    achievements.powerUps = &powerUps;
    const RecordScreens records = RecordScreens::Build({*hud.recordsLayer, *hud.serviceButtons, canvas_->gameObject()},
                                                       saves.records, services.device);
    leaderboard.screen = records.leaderboard;
    achievements.screen = records.achievements;
    // The toast gets a function, not a finished string, so the title and the pattern are looked up
    // whenever the toast calls it. The index goes straight into kAll, so whoever emits the event
    // must give a valid position in that table.
    wiring_.push_back(events.achievementUnlocked.Connect([toast = records.achievementToast](int index) {
        toast->Show([title = AchievementList::kAll[static_cast<std::size_t>(index)].title] {
            return Texts::Format(TextKey::AchievementToast, {Texts::Get(title)});
        });
    }));
    for (Signal<TextKey, std::string_view>* notice : {&events.pictureShared, &events.saveTrouble})
        wiring_.push_back(notice->Connect([toast = records.shareToast](TextKey told, std::string_view detail) {
            // `detail` is only a view of the sender's text, and the toast may call this function
            // after the event is over, so the text is copied into the function itself.
            toast->Show([told, what = std::string(detail)] { return Texts::Format(told, {what}); });
        }));

    // The preview is switched off before its image is added, so the image starts out hidden with
    // it.
    GameObject& share = scene_.CreateObject("SharePreview", &canvas_->gameObject());
    share.SetActive(false);
    ShareManager& sharing = managers.AddComponent<ShareManager>();
    sharing.device = &services.device;
    sharing.pictures = services.pictures;
    sharing.shareImage = &scene_.CreateObject("shareImage", &share).AddComponent<RawImage>();

    managers.SetActive(true);
    // Last of all: start-up loads the save, which initialises the level.
    scene_.CreateObject("Startup").AddComponent<ServicesInitializer>();
    // The daily lane's ghost: the taxi's body alone, see-through, hidden until a lane flies. Made
    // after everything else, so that no older recording's tap names another object.
    GameObject& ghost = scene_.CreateObject("Ghost");
    TaxiModel::Add(ghost, *palette_);
    // These two pointers are set after the managers went active, unlike the rest of the wiring, so
    // DailyLaneManager cannot count on them while it is being created.
    daily.ghost = &ghost.AddComponent<GhostShip>();
    daily.shipBody = &ship_->gameObject();
}

// Defined here, where the included headers make the owned types complete: unique_ptr needs that to
// delete them.
Game::~Game() = default;

// Fills in level_, which must already be set, along with the stage logic objects it holds. Nearly
// all the counts are a Tuning value times poolScale_, so a larger scale deepens the pools without
// touching the speeds or the spawn delays.
void Game::BuildLane(GameObject& managers) {
    LevelGeneration& lg = *level_;
    // Each layer is an object with its own LevelMove, so whatever is put under it travels at that
    // layer's speed: obstacles, backgrounds and far scenery move independently.
    auto scroller = [&](const char* name, float speed) {
        LevelMove& move = scene_.CreateObject(name).AddComponent<LevelMove>();
        move.obstaclesSpeed = speed;
        return &move;
    };
    lg.lm = scroller("LevelObstacles", Tuning::kStartLevelSpeed);
    lg.lmb = scroller("Backgrounds", Tuning::kBackgroundSpeed);
    lg.bslm = scroller("FarScene", Tuning::kFarSceneSpeed);
    lg.levelObstacles = &lg.lm->gameObject();
    lg.startLevelSpeed = Tuning::kStartLevelSpeed;
    lg.difficultSpeedStages.assign(Tuning::kSpeedSteps.begin(), Tuning::kSpeedSteps.end());
    lg.nextSpeedDifEverySec = Tuning::kSpeedStepEverySeconds;
    // Space men and stations are handed over as a recipe and a count, with nothing made here; the
    // shield, magnet and multiplier pools below are filled on the spot and get no count.
    lg.spaceMan = &templates_->SpaceMan();
    lg.mansCount = Tuning::kSpaceMen * poolScale_;
    lg.busStation = &templates_->Station();
    lg.stationsCount = Tuning::kStations * poolScale_;

    GameObject& pools = scene_.CreateObject("Pools");
    lg.manHolder = &scene_.CreateObject("SpaceMen", &pools);
    lg.stationsHolder = &scene_.CreateObject("Stations", &pools);
    lg.shieldsHolder = &scene_.CreateObject("Shields", &pools);
    lg.magnetHolder = &scene_.CreateObject("Magnets", &pools);
    lg.scoreMultHolder = &scene_.CreateObject("ScoreMults", &pools);
    Fill(*lg.shieldsHolder, templates_->Shield(), Tuning::kPickupsPerPowerUp * poolScale_);
    Fill(*lg.magnetHolder, templates_->Magnet(), Tuning::kPickupsPerPowerUp * poolScale_);
    Fill(*lg.scoreMultHolder, templates_->ScoreMult(), Tuning::kPickupsPerPowerUp * poolScale_);

    // Scenery that stands while a run goes on: none. The ship reaches wherever the finger can
    // point, the screen's whole width, so lines along the lane would mark a bound that is not there.
    lg.staticBackground = &scene_.CreateObject("StaticScenery");

    LevelGeneration::Space& space = *lg.spaceLogick;
    space.header = TextKey::OpenSpace;
    space.holder = &scene_.CreateObject("Obstacles", &pools);
    space.obstacles = templates_->ObstacleGroups();
    space.eachObstacleCount = Tuning::kEachObstacleCount * poolScale_;
    space.backgroundsHolder = &scene_.CreateObject("Planets", &pools);
    space.backgroundsMove = &lg.lmb->gameObject();
    space.difficultSpawnRateStages.assign(Tuning::kObstacleDelaySteps.begin(), Tuning::kObstacleDelaySteps.end());
    space.spaceMansSpawnRateStages.assign(Tuning::kSpaceManDelaySteps.begin(), Tuning::kSpaceManDelaySteps.end());
    space.nextSpawnDifEverySec = Tuning::kSpawnStepEverySeconds;
    // Needs backgroundsHolder from above. The planets come in fours: a scale of 1 parks 4 of them,
    // a scale of 3 parks 12.
    Fill(*space.backgroundsHolder, templates_->Planet(), 4 * poolScale_);
    lg.tutorialLogick->header = TextKey::FlightSchool;
    marks_->Equip(*lg.tutorialLogick);
    lg.astersLogick->header = TextKey::AsteroidField;
    lg.warpLogick->header = TextKey::Warp;
    lg.battleLogick->header = TextKey::BattleZone;

    SkyBoxController& sky = managers.AddComponent<SkyBoxController>();
    sky.skyBoxMats.assign(palette_->skies.begin(), palette_->skies.end());

    // Explosions have two homes: the pool holder under Pools, and the scrolling obstacle layer,
    // which is given both as their place in the level and as the holder of the obstacles.
    DestroyManager& explosions = managers.AddComponent<DestroyManager>();
    explosions.poolCount = Tuning::kExplosions * poolScale_;
    explosions.particlesHolder = &scene_.CreateObject("Explosions", &pools);
    explosions.particlesLevelHolder = lg.levelObstacles;
    explosions.obstaclesHolder = lg.levelObstacles;
    explosions.particlesArray = {&templates_->Explosion()};
}

void Game::BuildShip() {
    GameObject& ship = scene_.CreateObject("Ship");
    ship.SetTag("Player");
    ship.AddComponent<Body>();
    ship.AddComponent<SphereVolume>(1.2f);
    ship_ = &ship.AddComponent<PlayerControl>();
    // The upgrades are reached through the static instance at each call instead of being captured,
    // so a GameUpgradesControl must be registered there by the time a duration is asked for.
    ship_->powerUpDuration = [](int track) { return GameUpgradesControl::instance->Duration(track); };
    ship.AddComponent<CheckHold>();
    ship.AddComponent<TriggerObstacles>();
    ship_->taxi = &ShipModel::Build(ship, *palette_, *sounds_);
    // The result is dereferenced unchecked, so the mixer must be in the scene by now, and the
    // lookup has to find it although the managers are still inactive.
    const SoundMixer& mixer = *scene_.FindComponent<SoundMixer>();
    ship_->AMSDefault = mixer.FindSnapshot("Default");
    ship_->AMSEffect = mixer.FindSnapshot("Effect");
}

DirectionalLight& Game::BuildView() {
    // Straight above the lane, looking down: the finger's point maps onto the ship's plane at
    // the camera's height. From 50 units up a portrait screen shows the lane from just behind
    // the ship to z 41, where obstacles come in, and its whole width with the stations.
    GameObject& camera = scene_.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.0f, 50.0f, 12.0f});
    camera.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    // Half of the 60 degree view from 50 units up covers 50 * tan(30°) = 28.9 units, so around z
    // 12 the screen shows z -16.9 to 40.9. Height, z and angle have to be changed together, or
    // obstacles would come in within sight or too far off.
    camera.AddComponent<Camera>().SetFieldOfView(60.0f);
    camera.AddComponent<CameraShake>();

    GameObject& sun = scene_.CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    DirectionalLight& light = sun.AddComponent<DirectionalLight>();
    light.SetColor({1.0f, 0.95f, 0.85f, 1.0f});
    return light;
}
