#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/input/ControlPointer.hpp"
#include "app/input/PointerInput.hpp"
#include "app/window/WindowSession.hpp"
#include "game/content/Game.hpp"
#include "game/content/GameSession.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/PlayerInfo.hpp"
#include "game/player/PlayerControl.hpp"
#include "game/ui/Popup1Button.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "platform/device/Device.hpp"
#include "platform/physics/Volume.hpp"
#include "platform/render/Camera.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Popup.hpp"
#include "sim/HeadlessRunner.hpp"

namespace {
constexpr ScreenSize kScreen{540, 960};
constexpr float kDelta = 1.0f / 60.0f;
constexpr int kSpace = 0;  // in LevelGeneration::kRunStages

// The game in a window played on the keys and a gamepad only, as App wires them: the controls'
// pointer goes into the window's input, and the window's session plays it (a tap on a button
// through ButtonDispatch, as a finger's), recording it when asked to.
class KeysAtTheWindow {
public:
    explicit KeysAtTheWindow(std::filesystem::path record = {}, std::uint64_t seed = 3) {
        Session::KeepToOneDate(device_);
        PlayerInfo.tutorialWas = true;
        const ReplayFormat::Header header{seed, 0, true, 0.0, kSpace, kScreen, {}};
        launch_.Start(GameServices{device_, store_, false, 1, header.stage}, header.seed).scene().SetScreen(kScreen);
        WindowSession::Options options;
        options.record = std::move(record);
        options.emit = [this](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
        session = std::make_unique<WindowSession>(game(), header, std::move(options));
        controls = std::make_unique<ControlPointer>(game());
    }
    ~KeysAtTheWindow() {
        controls.reset();
        session.reset();
    }

    Game& game() { return launch_.game(); }
    PlayerControl& ship() { return game().Ship(); }

    void Frame() {
        pointer_.HoldAt(controls->Frame(pad));
        session->Play(kDelta, pointer_.Poll());
    }
    void Frames(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDelta + 0.5f); ++i) Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; !done() && i < static_cast<int>(seconds / kDelta); ++i) Frame();
        return done();
    }
    void Key(WindowKey key, bool down) { controls->OnKey(key, down ? KeyChange::Down : KeyChange::Up); }
    // Down and up between two frames, as a quick tap comes.
    void Tap(WindowKey key) {
        Key(key, true);
        Key(key, false);
        Frame();
        Frame();
    }
    bool OnHoldScreen() { return game().HoldButton().ActiveInHierarchy() && !game().Manager().generateStarted; }
    void MakeShipUntouchable() {
        std::vector<Volume*> volumes;
        ship().gameObject().GetComponentsInChildren(volumes);
        for (Volume* volume : volumes) volume->SetEnabled(false);
    }
    glm::vec2 ShipOnScreen() {
        return glm::vec2(Camera::FindMain(game().scene())->WorldToScreenPoint(ship().transform().Position()));
    }

    GamepadState pad;
    std::string lines;
    std::unique_ptr<WindowSession> session;
    std::unique_ptr<ControlPointer> controls;

private:
    ScratchFolder folder_;
    Device device_;
    SaveStore store_{folder_.Path()};
    GameSession launch_;
    PointerInput pointer_;
};

// The double-cash offer's decline, once it can be pressed.
const GameObject* Decline(Game& game) {
    const Popup* offer = game.UiCanvas().FindPopup("x3Money");
    const Popup1Button* controller = offer ? offer->gameObject().GetComponent<Popup1Button>() : nullptr;
    const GameObject* no = controller ? controller->noButton : nullptr;
    return no && no->ActiveInHierarchy() && no->GetComponent<Button>()->IsInteractable() ? no : nullptr;
}

class ControlPointerTest : public ::testing::Test {
protected:
    void StartARunWithEnter() {
        ASSERT_TRUE(play.FramesUntil([this] { return play.OnHoldScreen(); }, 30.0f));
        play.Tap(WindowKey::Enter);  // the first target of the hold screen is the hold button
        ASSERT_TRUE(play.FramesUntil([this] { return play.ship().started; }, 1.0f));
        play.MakeShipUntouchable();
    }

    KeysAtTheWindow play;
};
}  // namespace

// The keys hold the pointer ahead of the ship: the steering's ramp, glide and limit line apply.
TEST_F(ControlPointerTest, HeldKeysSteerTheShipAsAHeldFingerDoes) {
    StartARunWithEnter();
    play.Frames(1.0f);
    const glm::vec3 start = play.ship().transform().Position();

    play.Key(WindowKey::Right, true);
    play.Frames(0.5f);
    const float earlyPace = play.ship().transform().Position().x - start.x;
    play.Frames(2.5f);
    const glm::vec3 held = play.ship().transform().Position();
    EXPECT_GT(earlyPace, 0.0f);
    // The rate ramps up while held: the last half second covers more than the first.
    play.Frames(0.5f);
    EXPECT_GT(play.ship().transform().Position().x - held.x, earlyPace);
    EXPECT_NEAR(play.ship().transform().Position().z, start.z, 0.5f);

    // Let go: the ship glides on toward the last target, then stops.
    play.Key(WindowKey::Right, false);
    const float released = play.ship().transform().Position().x;
    play.Frames(0.5f);
    EXPECT_GT(play.ship().transform().Position().x, released);
    play.Frames(3.0f);
    EXPECT_FALSE(play.ship().slowDown);
    const float stopped = play.ship().transform().Position().x;
    play.Frames(0.5f);
    EXPECT_EQ(play.ship().transform().Position().x, stopped);

    // W is forward as the up arrow is.
    const float before = play.ship().transform().Position().z;
    play.Key(WindowKey::W, true);
    play.Frames(2.0f);
    play.Key(WindowKey::W, false);
    EXPECT_GT(play.ship().transform().Position().z, before + 1.0f);

    // Held back for long, the ship comes down to the limit line and no further.
    const float line = play.ship().limitLine->ScreenPosition().y;
    play.Key(WindowKey::Down, true);
    float lowest = play.ShipOnScreen().y;
    for (int i = 0; i < 1200; ++i) {
        play.Frame();
        lowest = std::min(lowest, play.ShipOnScreen().y);
    }
    EXPECT_GE(lowest, line - 1.0f);
    EXPECT_NEAR(play.ShipOnScreen().y, line, 20.0f);
}

TEST_F(ControlPointerTest, TheStickSteersAndCentredLetsGo) {
    StartARunWithEnter();
    play.Frames(1.0f);
    const float start = play.ship().transform().Position().x;
    play.pad.connected = true;
    play.pad.leftStick = {-1.0f, 0.0f};
    play.Frames(2.0f);
    EXPECT_LT(play.ship().transform().Position().x, start - 0.5f);
    EXPECT_FALSE(play.ship().slowDown);
    play.pad.leftStick = {0.05f, 0.0f};  // within the dead zone: centred
    play.Frame();
    EXPECT_TRUE(play.ship().slowDown);
}

// On the menus the arrows move the focus; Enter presses the focused button as a tap does.
TEST_F(ControlPointerTest, TheFocusMovesOverTheHoldScreenAndEnterClicks) {
    ASSERT_TRUE(play.FramesUntil([this] { return play.OnHoldScreen(); }, 30.0f));
    EXPECT_EQ(play.controls->Focused(), nullptr);  // hidden until a key is used
    play.Key(WindowKey::Up, true);
    play.Key(WindowKey::Up, false);
    ASSERT_NE(play.controls->Focused(), nullptr);
    EXPECT_EQ(&play.controls->Focused()->gameObject(), &play.game().HoldButton());
    play.Key(WindowKey::Up, true);
    play.Key(WindowKey::Up, false);
    const GameObject* shop = play.game().HoldButton().FindChild("shop");
    ASSERT_EQ(&play.controls->Focused()->gameObject(), shop);
    // A mouse press hides it; an arrow shows it again where it was.
    play.controls->PointerUsed();
    EXPECT_EQ(play.controls->Focused(), nullptr);
    play.Key(WindowKey::Left, true);
    play.Key(WindowKey::Left, false);
    ASSERT_EQ(&play.controls->Focused()->gameObject(), shop);

    play.Tap(WindowKey::Space);
    EXPECT_FALSE(play.game().Manager().generateStarted);
    const GameObject* shopScreen = play.game().UiCanvas().gameObject().FindChild("shop")->FindChild("shopScreen");
    ASSERT_NE(shopScreen, nullptr);
    EXPECT_TRUE(shopScreen->ActiveInHierarchy());
    // The hold screen's buttons lie under the shop now: the focus goes to the shop's own.
    play.Frame();
    ASSERT_NE(play.controls->Focused(), nullptr);
    EXPECT_TRUE(play.controls->Focused()->gameObject().IsChildOf(*shopScreen));
}

// What the keys do reaches the game through the input snapshot and the taps the window
// records: the recording replays headless to the same lines.
TEST(ControlPointerRecording, AKeysSessionReplaysToItsLines) {
    ScratchFolder folder;
    const std::filesystem::path path = folder.Path() / "keys.rec";
    std::string lines;
    {
        KeysAtTheWindow play(path);
        ASSERT_TRUE(play.FramesUntil([&] { return play.OnHoldScreen(); }, 30.0f));
        play.Key(WindowKey::Enter, true);  // held into the run, as a finger on the button is
        play.Frames(0.5f);
        for (int i = 0; play.game().Manager().generateStarted && i < 200; ++i) {
            const WindowKey way = i % 2 ? WindowKey::Left : WindowKey::D;
            play.Key(way, true);
            play.Frames(0.7f);
            play.Key(way, false);
            play.Frames(0.3f);
            if (i == 0) play.Key(WindowKey::Enter, false);
        }
        ASSERT_FALSE(play.game().Manager().generateStarted);
        // A run that earned cash ends with the offer to double it; its decline is below the
        // offer's main button.
        if (play.FramesUntil([&] { return Decline(play.game()) != nullptr; }, 6.0f)) {
            play.Tap(WindowKey::Down);
            ASSERT_NE(play.controls->Focused(), nullptr);
            ASSERT_EQ(&play.controls->Focused()->gameObject(), Decline(play.game()));
            play.Tap(WindowKey::Enter);
        }
        ASSERT_TRUE(play.FramesUntil([&] { return play.OnHoldScreen(); }, 30.0f));
        // The results' OK, reached by Tab from the hold button, closes them.
        const GameObject* ok = ScreenFlow::instance->results->FindChild("ok");
        ASSERT_TRUE(play.FramesUntil([&] { return ok->ActiveInHierarchy(); }, 5.0f));
        for (int i = 0; i < 12 && !(play.controls->Focused() && &play.controls->Focused()->gameObject() == ok); ++i)
            play.Tap(WindowKey::Tab);
        ASSERT_NE(play.controls->Focused(), nullptr);
        ASSERT_EQ(&play.controls->Focused()->gameObject(), ok);
        play.Tap(WindowKey::Enter);
        EXPECT_FALSE(ok->ActiveInHierarchy());
        ASSERT_TRUE(play.FramesUntil([&] { return play.OnHoldScreen(); }, 30.0f));
        play.Frames(1.0f);
        play.session->Finish();
        lines = play.lines;
    }
    ASSERT_FALSE(lines.empty());
    HeadlessRunner::Options options;
    options.replay = path;
    EXPECT_EQ(HeadlessRunner(options).Run(), lines);
}
