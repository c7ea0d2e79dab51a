#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/input/PointerInput.hpp"
#include "app/window/WindowSession.hpp"
#include "game/content/Game.hpp"
#include "game/content/GameSession.hpp"
#include "game/core/GameMngr.hpp"
#include "game/core/Texts.hpp"
#include "game/ui/Popup1Button.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/SaveStore.hpp"
#include "platform/save/ScratchFolder.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Popup.hpp"
#include "sim/HeadlessRunner.hpp"
#include "sim/ReplayReader.hpp"

namespace {
constexpr ScreenSize kScreen{540, 960};
// A window's frame times: never quite the same twice, now and then a stall (which the scene caps)
// and two frames within the clock's resolution.
constexpr std::array<double, 9> kFrameTimes{1.0 / 60, 0.0171, 1.0 / 75, 0.0198, 1.0 / 144, 0.0, 0.0163, 0.4, 0.021};

// The window's session as App builds it for a recorded or replayed session, played by a person
// whose mouse goes through PointerInput as the window's does, at the window's own frame times.
class WindowPlay {
public:
    WindowPlay(const ReplayFormat::Header& header, WindowSession::Options options) {
        Session::KeepToOneDate(device_);
        launch_.Start(GameServices{device_, store_, false, 1, header.stage}, header.seed)
            .scene()
            .SetScreen(header.screen);
        options.emit = [this](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
        if (options.autopilot) options.handOver = [this] { ++handOvers; };
        session = std::make_unique<WindowSession>(game(), header, std::move(options));
    }
    ~WindowPlay() { session.reset(); }

    Game& game() { return launch_.game(); }
    double Time() const { return launch_.game().scene().Time().time; }

    // One window frame: the mouse as it is now.
    void Frame() { session->Play(kFrameTimes[frame_++ % kFrameTimes.size()], mouse_.Poll()); }
    // Frames until `done` holds, at most `seconds` of game time.
    bool FramesUntil(const std::function<bool()>& done, double seconds) {
        const double end = Time() + seconds;
        while (!done() && Time() < end) Frame();
        return done();
    }
    void MouseTo(glm::vec2 pixels) {
        const glm::vec2 size(static_cast<float>(kScreen.width), static_cast<float>(kScreen.height));
        mouse_.MoveTo({pixels.x, size.y - pixels.y}, size, kScreen);
    }
    void Button(bool down) { mouse_.SetButton(down); }
    // A click on a UI element: down, a frame, up, a frame.
    void Click(const GameObject& element) {
        MouseTo(element.GetComponent<ElementRect>()->ScreenPosition());
        Button(true);
        Frame();
        Button(false);
        Frame();
    }

    std::string lines;
    int handOvers = 0;
    std::unique_ptr<WindowSession> session;

private:
    ScratchFolder folder_;
    Device device_;
    SaveStore store_{folder_.Path()};
    GameSession launch_;
    PointerInput mouse_;
    std::size_t frame_ = 0;
};

// The double-cash offer's decline, once it can be pressed.
const GameObject* Decline(Game& game) {
    const Popup* offer = game.UiCanvas().FindPopup("x3Money");
    const Popup1Button* controller = offer ? offer->gameObject().GetComponent<Popup1Button>() : nullptr;
    const GameObject* no = controller ? controller->noButton : nullptr;
    return no && no->ActiveInHierarchy() && no->GetComponent<::Button>()->IsInteractable() ? no : nullptr;
}

bool HoldScreen(Game& game) { return game.HoldButton().ActiveInHierarchy() && !game.Manager().generateStarted; }

// What the person at the window saw of the demo.
struct DemoSeen {
    bool botFlew = false;
    std::string bannerBefore;
    std::string bannerAfterTheClick;
    bool botRunEndedAtTheClick = false;
    int handOversBeforeTheHoldScreen = -1;
    bool noRunStartedByItself = false;
    std::string bannerAtTheHandOver = "unset";
};

// The bot flies the first run of a demo in the asteroid field; the person clicks during it, and
// from the next hold screen on flies by hand: closes the results, presses the hold button, steers
// from side to side with the button held until something is in the way, and declines the offer if
// there is one. Then the window closes.
DemoSeen PlayDemoThenByHand(WindowPlay& play) {
    DemoSeen seen;
    Game& game = play.game();
    seen.bannerBefore = play.session->Banner();
    seen.botFlew = play.FramesUntil([&] { return game.Manager().generateStarted; }, 30.0);
    play.FramesUntil([] { return false; }, 20.0);
    play.MouseTo({100.0f, 100.0f});
    play.Button(true);
    play.Frame();
    play.Button(false);
    play.Frame();
    seen.bannerAfterTheClick = play.session->Banner();
    seen.botRunEndedAtTheClick = !game.Manager().generateStarted;
    seen.handOversBeforeTheHoldScreen = play.handOvers;
    if (!play.FramesUntil([&] { return HoldScreen(game); }, 3600.0)) return seen;
    play.FramesUntil([] { return false; }, 10.0);
    seen.noRunStartedByItself = !game.Manager().generateStarted;
    seen.bannerAtTheHandOver = play.session->Banner();

    if (const GameObject* ok = ScreenFlow::instance->results->FindChild("ok"); ok && ok->ActiveInHierarchy())
        play.Click(*ok);
    play.Click(game.HoldButton());
    play.Button(true);
    for (int i = 0; game.Manager().generateStarted && i < 36000; ++i) {
        play.MouseTo({270.0f + 200.0f * static_cast<float>((i / 90) % 3 - 1), 300.0f});
        play.Frame();
    }
    play.Button(false);
    if (play.FramesUntil([&] { return Decline(game) != nullptr; }, 6.0)) play.Click(*Decline(game));
    play.FramesUntil([&] { return HoldScreen(game); }, 30.0);
    play.FramesUntil([] { return false; }, 5.0);
    play.session->Finish();
    return seen;
}

std::string Replayed(const std::filesystem::path& path) {
    HeadlessRunner::Options options;
    options.replay = path;
    return HeadlessRunner(options).Run();
}

std::vector<nlohmann::json> Parsed(const std::string& lines) {
    std::istringstream in(lines);
    std::vector<nlohmann::json> parsed;
    for (std::string line; std::getline(in, line);) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
}

// One recorded window session, played once for every test: a demo handed over, then a run by hand.
class RecordedWindowSession : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new ScratchFolder;
        WindowSession::Options options;
        options.autopilot = true;
        options.demoHoldWait = 3.0;
        options.record = Path();
        WindowPlay play(ReplayFormat::Header{5, 0, true, 0.0, 1, kScreen, {}}, std::move(options));
        seen_ = PlayDemoThenByHand(play);
        handOvers_ = play.handOvers;
        lines_ = new std::string(play.lines);
    }
    static void TearDownTestSuite() {
        delete lines_;
        delete folder_;
    }
    static std::filesystem::path Path() { return folder_->Path() / "window.rec"; }

    static inline ScratchFolder* folder_ = nullptr;
    static inline std::string* lines_ = nullptr;
    static inline DemoSeen seen_;
    static inline int handOvers_ = 0;
};
}  // namespace

// A click during the bot's run ends it there, as the end of its time would; at the hold screen
// that follows the ship waits for the person, on the person's own progress (handed over once),
// and the banner has said so meanwhile.
TEST_F(RecordedWindowSession, TheDemoHandsTheShipOverAtTheClick) {
    EXPECT_EQ(seen_.bannerBefore, "DEMO \u2014 click to play");
    EXPECT_TRUE(seen_.botFlew);
    EXPECT_TRUE(seen_.botRunEndedAtTheClick);
    EXPECT_EQ(seen_.handOversBeforeTheHoldScreen, 0);
    EXPECT_EQ(handOvers_, 1);
    EXPECT_EQ(seen_.bannerAfterTheClick, "DEMO \u2014 the next run is yours");
    EXPECT_TRUE(seen_.noRunStartedByItself);
    EXPECT_EQ(seen_.bannerAtTheHandOver, "");

    const std::vector<nlohmann::json> lines = Parsed(*lines_);
    ASSERT_EQ(lines.size(), 3u) << *lines_;  // the bot's run, the person's, the summary
    EXPECT_EQ(lines[0]["stop"], "time");
    EXPECT_LT(lines[0]["seconds"].get<double>(), 21.0);  // the click came 20 s into the run
    EXPECT_EQ(lines[1]["stop"], "crash");
    for (std::size_t run = 0; run < 2; ++run) {
        EXPECT_EQ(lines[run]["stages"][0], "Asters");
        EXPECT_GT(lines[run]["score"].get<int>(), 0);  // the lesson counts as done
    }
    EXPECT_EQ(lines[2]["runs"], 2);
}

// The session's frame lengths, taps and input are all in the file: a headless replay gives the
// very lines the window gave.
TEST_F(RecordedWindowSession, ReplaysHeadlessToTheSameLines) {
    const ReplayFormat::Recording recording = ReplayReader::Load(Path());
    EXPECT_TRUE(recording.header.open);
    EXPECT_EQ(recording.header.stage, 1);
    EXPECT_EQ(recording.actions.size(), 2u);  // the bot's decline of the offer, the person's OK on the results
    EXPECT_EQ(Replayed(Path()), *lines_);
}

// In the window, at four times its pace, the recording plays the same run: a quarter of the
// window frames its frames took when it was played at 60 a second, and the same lines.
TEST_F(RecordedWindowSession, ReplaysInTheWindowToTheSameRunAtItsSpeed) {
    WindowSession::Options options;
    options.replay = ReplayReader::Load(Path());
    double played = 0.0;
    for (const ReplayFormat::Repeat& repeat : options.replay->input)
        played += static_cast<double>(repeat.delta) * static_cast<double>(repeat.count);
    WindowPlay replay(options.replay->header, std::move(options));
    replay.session->SetSpeed(4);
    EXPECT_EQ(replay.session->Banner(), "REPLAY 4x \u2014 keys 1, 2, 4: speed");
    int frames = 0;
    for (; !replay.session->Ended() && frames < 1000000; ++frames) replay.session->Play(1.0 / 60, InputSnapshot{});
    EXPECT_EQ(replay.lines, *lines_);
    EXPECT_NEAR(frames, played * 60.0 / 4.0, 2.0);
    EXPECT_EQ(replay.session->Banner(), "REPLAY \u2014 the end");
}

// A recording whose session outlasts its frames (its time limit raised in the header) is refused
// in the window as it is headless, when its frames run out.
TEST(WindowReplay, ARecordingThatEndsBeforeItsSessionIsRefused) {
    ScratchFolder folder;
    HeadlessRunner::Options recorded;
    recorded.seconds = 20.0;
    recorded.record = folder.Path() / "short.rec";
    HeadlessRunner(recorded).Run();
    ReplayFormat::Recording recording = ReplayReader::Load(recorded.record);
    recording.header.seconds = 40.0;
    WindowSession::Options options;
    options.replay = recording;
    options.replaySource = "short.rec";
    WindowPlay replay(recording.header, std::move(options));
    try {
        for (int frame = 0; frame < 10000; ++frame) replay.session->Play(1.0 / 60, InputSnapshot{});
        FAIL() << "played past the recording's end";
    } catch (const ReplayFormat::Error& error) {
        EXPECT_NE(std::string(error.what()).find("short.rec ends before the session does"), std::string::npos)
            << error.what();
    }
    EXPECT_NEAR(replay.Time(), 20.0, 0.05);
}

// The line over a demo speaks the player's language, as every other text does.
TEST(WindowDemo, TheBannerIsInThePlayersLanguage) {
    WindowSession::Options options;
    options.autopilot = true;
    WindowPlay play(ReplayFormat::Header{5, 0, true, 0.0, 1, kScreen, {}}, std::move(options));
    Texts::Use(Language::German);
    EXPECT_EQ(play.session->Banner(), "DEMO \u2014 klicken zum Spielen");
    Texts::Use(Language::Russian);
    EXPECT_EQ(play.session->Banner(), "ДЕМО \u2014 щёлкни, чтобы играть");
    Texts::Use(Language::English);
}
