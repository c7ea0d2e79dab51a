// The game in a web page: the same App as on the desktop, driven by the browser's animation frames
// instead of a loop of its own, with a probe the page's tests read the game through.
#include <cstdio>
#include <emscripten/emscripten.h>
#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/App.hpp"
#include "game/content/Game.hpp"
#include "game/core/Language.hpp"
#include "game/core/Texts.hpp"
#include "game/level/LevelGeneration.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "game/ui/UIManager.hpp"
#include "platform/device/SystemLanguage.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// Lives as long as the page: main returns at once and leaves the frames to the browser.
std::unique_ptr<App> app;
long frames = 0;
double firstFrameMs = -1.0;

const char* ScreenName(ScreenFlow::Screen screen) {
    switch (screen) {
        case ScreenFlow::Screen::Loading:
            return "loading";
        case ScreenFlow::Screen::Hold:
            return "hold";
        case ScreenFlow::Screen::Run:
            return "run";
        case ScreenFlow::Screen::Results:
            return "results";
    }
    return "unknown";
}

std::string TextOf(const Label* label) { return label ? label->Text() : std::string(); }

// The element's centre in canvas pixels with the origin top left, as the page measures them.
nlohmann::json PagePoint(const Scene& scene, const GameObject& element) {
    const PixelRect rect = element.GetComponent<ElementRect>()->ScreenRect();
    const glm::vec2 centre = rect.Centre();
    return {centre.x, static_cast<float>(scene.Screen().height) - centre.y};
}

// A rectangle in canvas pixels with the origin top left: left, top, width, height.
nlohmann::json PageRect(const Scene& scene, const PixelRect& rect) {
    return {rect.min.x, static_cast<float>(scene.Screen().height) - rect.max.y, rect.Size().x, rect.Size().y};
}

// What a player must see and touch on the screen now: each active button's and text's rectangle,
// with its name, walked as the canvas lays them out (a text's rectangle holds its lines).
void AddPlaced(const Scene& scene, const GameObject& object, const PixelRect& parent, float scale,
               nlohmann::json& targets, nlohmann::json& texts) {
    if (!object.ActiveInHierarchy()) return;
    PixelRect placed = parent;
    if (const ElementRect* rect = object.GetComponent<ElementRect>()) {
        placed = rect->PlaceIn(parent, scale);
        const Label* label = object.GetComponent<Label>();
        if (label && !label->Text().empty()) texts.push_back({object.Name(), PageRect(scene, placed)});
        if (rect->IsHitTarget() && object.GetComponent<Button>())
            targets.push_back({object.Name(), PageRect(scene, placed)});
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        AddPlaced(scene, object.Child(i), placed, scale, targets, texts);
}

// The double-cash offer's "No, thanks" while the player can press it.
const GameObject* OfferDecline(Game& game) {
    const Popup* offer = game.UiCanvas().FindPopup("x3Money");
    if (!offer || !offer->gameObject().ActiveInHierarchy()) return nullptr;
    const GameObject* panel = offer->gameObject().FindChild("panel");
    const GameObject* decline = panel ? panel->FindChild("no") : nullptr;
    return decline && decline->ActiveInHierarchy() ? decline : nullptr;
}

// The hold screen's Share button while it shows.
const GameObject* ShareButton(const Scene& scene) {
    const GameObject* services = scene.Find("services");
    return services ? services->FindChild("share") : nullptr;
}

void Frame(void*) {
    app->Frame();
    ++frames;
    if (firstFrameMs < 0.0) firstFrameMs = emscripten_get_now();
}

// Builds the game and hands the frames to the browser.
void Start(void*) {
    try {
        // `?autopilot` in the page's address: the demo, the bot flying run after run, as
        // `--autopilot` opens it in the window; the page's tests time a busy lane with it.
        CommandLine options;
        options.autopilot = EM_ASM_INT({ return new URLSearchParams(location.search).has('autopilot') ? 1 : 0; }) != 0;
        app = std::make_unique<App>(options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "starlane: %s\n", failure.what());
        return;
    }
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
}
}  // namespace

// What the page's tests see of the game, as JSON: frames drawn, the time of the first one (ms
// since the page began), whether the game is paused, the screen showing, the score and bank labels as drawn, the canvas
// size, and where to tap the hold button and (while it shows) the offer's decline button.
extern "C" EMSCRIPTEN_KEEPALIVE const char* starlane_probe() {
    static std::string text;
    nlohmann::json probe = {{"frames", frames}, {"firstFrameMs", firstFrameMs}};
    if (app) {
        Game& game = app->game();
        Scene& scene = game.scene();
        probe["paused"] = app->Paused();
        probe["countdown"] = app->Countdown();
        const ScreenInsets& safe = scene.SafeArea();
        probe["safeArea"] = {safe.top, safe.right, safe.bottom, safe.left};
        nlohmann::json targets = nlohmann::json::array(), texts = nlohmann::json::array();
        const Canvas& canvas = game.UiCanvas();
        AddPlaced(scene, canvas.gameObject(), canvas.ScreenRect(), canvas.Scale(), targets, texts);
        for (auto [name, target] :
             {std::pair{"pauseButton", PauseScreen::Target::Pause}, std::pair{"goOn", PauseScreen::Target::GoOn},
              std::pair{"sound", PauseScreen::Target::Sound}, std::pair{"settings", PauseScreen::Target::Settings}}) {
            const PixelRect rect = app->ButtonRect(target);
            if (rect.Size().x <= 0.0f) continue;
            probe[name] = PageRect(scene, rect);
            targets.push_back({name, PageRect(scene, rect)});
        }
        probe["targets"] = std::move(targets);
        probe["texts"] = std::move(texts);
        probe["screen"] = ScreenFlow::instance ? ScreenName(ScreenFlow::instance->Current()) : "none";
        probe["score"] = TextOf(game.Level().scoreText);
        probe["totalCash"] = TextOf(game.Ui().totalCashCount);
        probe["canvas"] = {scene.Screen().width, scene.Screen().height};
        probe["hold"] = PagePoint(scene, game.HoldButton());
        if (const GameObject* share = ShareButton(scene)) probe["share"] = PagePoint(scene, *share);
        if (const GameObject* decline = OfferDecline(game)) probe["decline"] = PagePoint(scene, *decline);
        const GameObject* takeOver = scene.Find("takeOver");
        if (takeOver && takeOver->ActiveInHierarchy()) probe["takeOver"] = PagePoint(scene, *takeOver);
        // The notice on screen (a shared picture, a save that failed), empty when none shows.
        const GameObject* notice = scene.Find("shareToast");
        const GameObject* message = notice && notice->ActiveInHierarchy() ? notice->FindChild("message") : nullptr;
        probe["notice"] = TextOf(message ? message->GetComponent<Label>() : nullptr);
    }
    text = probe.dump();
    return text.c_str();
}

int main() {
    // Without WebGL 2 there is nothing to draw with: the page says so in words, in the player's
    // language, where the canvas would be.
    if (!EM_ASM_INT({ return document.createElement('canvas').getContext('webgl2') ? 1 : 0; })) {
        const std::string_view text = Texts::Get(TextKey::NoWebGl, LanguageForSystem(SystemLanguage::Current()));
        const std::string line(text);
        EM_ASM(
            {
                document.getElementById('canvas').remove();
                // The loading line was taken away as the script started; it comes back as the message.
                const status = document.getElementById('status') || document.createElement('div');
                status.id = 'status';
                status.textContent = UTF8ToString($0);
                status.className = 'message';
                document.body.appendChild(status);
            },
            line.c_str());
        return 1;
    }
    // In a task of its own, apart from the one that compiled the program: each stays short
    // enough for the page to answer a touch meanwhile.
    emscripten_async_call(Start, nullptr, 0);
    return 0;
}
