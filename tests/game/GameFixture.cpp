/*
 * Builds the game around devices the tests control and drives it frame by frame. The constructor
 * installs the clock, network and number format; the game itself is built at the first call of
 * game(), which scene() and the helpers go through. A test can therefore prepare the save or
 * settings before that.
 */
#include "GameFixture.hpp"

#include "game/player/PlayerControl.hpp"
#include "game/save/SaveManager.hpp"
#include "game/world/Obstacle.hpp"
#include "platform/core/ScriptedRandom.hpp"
#include "platform/physics/SphereVolume.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/ui/ElementRect.hpp"

GameFixture::GameFixture() {
    // The device takes ownership; the raw pointer stays behind so that tests can change the time.
    auto settable = std::make_unique<SettableClock>(kToday);
    clock = settable.get();
    device.SetClock(std::move(settable));
    auto fixed = std::make_unique<FixedReachability>(Reachability::Reachable);
    network = fixed.get();
    device.SetReachability(std::move(fixed));
    device.SetNumbers(NumberFormat{});  // whatever locale the tests run under
}

GameFixture::~GameFixture() = default;

void GameFixture::Build(std::uint64_t seed) {
    if (!store) store = std::make_unique<SaveStore>(folder.Path(), *clock);
    Game& built = session_->Start(GameServices{device, *store, false, 1, -1, &pictures}, seed);
    auto scripted = std::make_unique<ScriptedInput>();
    input = scripted.get();
    built.scene().SetInputSource(std::move(scripted));
}

void GameFixture::Relaunch() {
    game().Saves().SaveGame();
    // The session goes before the store, since the game was given a reference to it. References
    // into the old scene end here, and Build replaces `input`.
    session_.reset();
    store.reset();
    session_.emplace();
    Build();
}

Game& GameFixture::game() {
    if (!session_->Started()) Build();
    return session_->game();
}

void GameFixture::Tick(int frames) {
    for (int i = 0; i < frames; ++i) scene().Tick(kDelta);
}

// Rounds to the nearest frame: 0.55 s gives 33 ticks, even if the division lands just below 33.
void GameFixture::RunFor(float seconds) { Tick(static_cast<int>(seconds / kDelta + 0.5f)); }

void GameFixture::PressHold() {
    if (scene().Time().frameCount == 0) Tick();  // every component has started
    input->SetPointer(true, game().HoldButton().GetComponent<ElementRect>()->ScreenPosition());
    Tick();
    input->ReleasePointer();
}

void GameFixture::MakeShipUntouchable() {
    std::vector<Volume*> volumes;
    game().Ship().gameObject().GetComponentsInChildren(volumes);
    for (Volume* volume : volumes) volume->SetEnabled(false);
}

void GameFixture::ScriptRandom(std::vector<double> values) {
    scene().Rand().SetSource(std::make_unique<ScriptedRandom>(std::move(values)));
}

GameObject& GameFixture::PlaceOnShip(const char* tag, bool destroyable) {
    GameObject& thing = scene().CreateObject(tag);
    thing.SetTag(tag);
    // The position is taken once, so the object doesn't follow the ship afterwards.
    thing.transform().SetPosition(game().Ship().transform().Position());
    thing.AddComponent<SphereVolume>(0.5f);
    thing.AddComponent<Obstacle>().isDestroyable = destroyable;
    return thing;
}
