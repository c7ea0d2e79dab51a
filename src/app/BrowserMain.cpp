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
#include "game/level/LevelGeneration.hpp"
#include "game/ui/ScreenFlow.hpp"
#include "game/ui/UIManager.hpp"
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
        probe["screen"] = ScreenFlow::instance ? ScreenName(ScreenFlow::instance->Current()) : "none";
        probe["score"] = TextOf(game.Level().scoreText);
        probe["totalCash"] = TextOf(game.Ui().totalCashCount);
        probe["canvas"] = {scene.Screen().width, scene.Screen().height};
        probe["hold"] = PagePoint(scene, game.HoldButton());
        if (const GameObject* share = ShareButton(scene)) probe["share"] = PagePoint(scene, *share);
        if (const GameObject* decline = OfferDecline(game)) probe["decline"] = PagePoint(scene, *decline);
    }
    text = probe.dump();
    return text.c_str();
}

int main() {
    try {
        // `?autopilot` in the page's address: the demo, the bot flying run after run, as
        // `--autopilot` opens it in the window; the page's tests time a busy lane with it.
        CommandLine options;
        options.autopilot = EM_ASM_INT({ return new URLSearchParams(location.search).has('autopilot') ? 1 : 0; }) != 0;
        app = std::make_unique<App>(options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "starlane: %s\n", failure.what());
        return 1;
    }
    emscripten_set_main_loop_arg(Frame, nullptr, 0, false);
    return 0;
}
