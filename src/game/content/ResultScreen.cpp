/*
 * Lays out the run results panel and wires it to the components that fill and show it. Each value
 * label carries its own component, so Build writes only placeholder text. A separate EventScreen
 * holds the panel's address and the two event names that switch it.
 */
#include "game/content/ResultScreen.hpp"

#include "game/content/UiParts.hpp"
#include "game/ui/EventScreen.hpp"
#include "game/ui/GetGameCash.hpp"
#include "game/ui/GetGameScore.hpp"
#include "game/ui/GetNewRecord.hpp"
#include "game/ui/GetRecordScore.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

using UiParts::At;
using UiParts::Text;

namespace {
constexpr glm::vec4 kCaption{0.7f, 0.75f, 0.85f, 1.0f};
constexpr glm::vec4 kCash{1.0f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 kDoubledCash{0.45f, 1.0f, 0.5f, 1.0f};
constexpr glm::vec4 kRecord{1.0f, 0.45f, 0.3f, 1.0f};

// A caption on the left of a row and its value, named `name`, on the right.
GameObject& Row(GameObject& panel, const char* name, const char* caption, float y) {
    // Both boxes are 380 wide with centres 380 apart (-190 and 190), so they meet in the middle
    // without overlapping. Build spaces rows by 120, which leaves 10 between boxes 110 high.
    Text(panel, "caption", At({0.5f, 1.0f}, {-190.0f, y}, {380.0f, 110.0f}), caption, kCaption);
    return Text(panel, name, At({0.5f, 1.0f}, {190.0f, y}, {380.0f, 110.0f}), "0").gameObject();
}
}  // namespace

namespace ResultScreen {

GameObject& Build(GameObject& canvasRoot, const Device& device) {
    // Up between runs together with the hold button, above it, and never in its way: nothing on
    // it takes the pointer.
    GameObject& screen = UiParts::Element(canvasRoot, "runStats", At({0.5f, 0.5f}, {0.0f, 180.0f}, {860.0f, 760.0f}));
    // Hidden before its labels and components are added, so none of them is active while the panel
    // is being built.
    screen.SetActive(false);
    Image& backdrop = screen.AddComponent<Image>();
    backdrop.SetPicture("panel");
    backdrop.SetColor({0.12f, 0.14f, 0.25f, 0.85f});
    screen.GetComponent<ElementRect>()->SetHitTarget(false);

    Text(screen, "title", At({0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 110.0f}), "<b>Run over</b>");
    GetGameCash& cash = Row(screen, "cash", "Cash", -230.0f).AddComponent<GetGameCash>();
    // The component needs both colours, as it is given one for ordinary and one for doubled cash.
    cash.defaultColor = kCash;
    cash.x2Color = kDoubledCash;
    Row(screen, "score", "Score", -350.0f).AddComponent<GetGameScore>();
    Row(screen, "best", "Best", -470.0f).AddComponent<GetRecordScore>().device = &device;
    Text(screen, "newRecord", At({0.5f, 1.0f}, {0.0f, -610.0f}, {800.0f, 120.0f}), "<b>New record!</b>", kRecord)
        .gameObject()
        .AddComponent<GetNewRecord>();

    // The switch sits on its own object beside the panel. On the panel itself it would be
    // deactivated along with it, and could not be relied on to bring it back.
    EventScreen& shown = canvasRoot.scene().CreateObject("runStatsSwitch", &canvasRoot).AddComponent<EventScreen>();
    shown.screen = &screen;
    shown.showOn = "ShowRunStats";
    shown.hideOn = "Game";
    return screen;
}

}  // namespace ResultScreen
