/*
 * Asks a canvas which elements lie under a point and compares their names, front to back. HitScene
 * builds one fixed layout, and HitFilter applies a small change to it before asking again at a
 * chosen point. Expected lists follow from sibling order, depth, active state, the hit-target flag
 * and the element bounds.
 */
#include <functional>

#include <gmock/gmock.h>

#include "UiFixture.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

using ::testing::ElementsAreArray;

namespace {
// On the reference screen: a full-screen background, a centred panel (240,760)-(840,1160) filled
// by a button with a caption and an icon at (250,770)-(350,870), a badge on the panel's top right
// corner at (740,1060)-(840,1160), and a full-screen overlay that is switched off.
class HitScene : public UiFixture {
public:
    using UiFixture::canvas;
    using UiFixture::scene;

    std::vector<std::string> NamesAt(glm::vec2 point) {
        std::vector<std::string> names;
        for (ElementRect* hit : canvas.ElementsAt(point)) names.push_back(hit->gameObject().Name());
        return names;
    }

    // Initializers run in declaration order, which fixes both the sibling order and the need to
    // declare parents before their children. Moving overlay up, for example, would place it behind
    // the panel.
    GameObject& background = WithImage(Element("background"));
    GameObject& panel = Element("panel", Pinned({0.5f, 0.5f}, {0, 0}, {600, 400}));
    GameObject& button = Element("button", {}, &panel);
    GameObject& caption = Element("caption", {}, &button);
    // Offsets count from the parent's lower left corner here: 240 + 10 and 760 + 10 give
    // (250,770).
    GameObject& icon = WithImage(Element("icon", Pinned({0, 0}, {10, 10}, {100, 100}), &button));
    GameObject& badge = WithImage(Element("badge", Pinned({1, 1}, {0, 0}, {100, 100}), &panel));
    GameObject& overlay = WithImage(Element("overlay"));

protected:
    HitScene() {
        button.AddComponent<Button>();
        // The caption fills the button but is missing from the expected hits, as a label does not
        // make its element a hit target.
        caption.AddComponent<Label>();
        overlay.SetActive(false);
    }

private:
    static GameObject& WithImage(GameObject& object) {
        object.AddComponent<Image>();
        return object;
    }
};

TEST_F(HitScene, LaterSiblingsAndDeeperChildrenComeFirst) {
    EXPECT_THAT(NamesAt({300, 800}), ElementsAreArray({"icon", "button", "background"}));
    EXPECT_THAT(NamesAt({800, 1100}), ElementsAreArray({"badge", "button", "background"}));
    // Being the last child of the canvas, the overlay goes ahead of everything in the panel,
    // however deep.
    overlay.SetActive(true);
    EXPECT_THAT(NamesAt({800, 1100}), ElementsAreArray({"overlay", "badge", "button", "background"}));
}

struct HitCase {
    const char* name;
    // Runs on the finished layout from outside the class, which is why HitScene makes its
    // elements, canvas and scene public.
    std::function<void(HitScene&)> change;
    glm::vec2 point;
    std::vector<std::string> expected;
};

void PrintTo(const HitCase& hit, std::ostream* out) { *out << hit.name; }

class HitFilter : public HitScene, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitFilter, OnlyActiveHitTargetsUnderThePoint) {
    GetParam().change(*this);
    EXPECT_THAT(NamesAt(GetParam().point), ElementsAreArray(GetParam().expected));
}

// Bounds include the lower edge but not the upper one: (350,870) is the icon's upper right corner
// and hits just the button and background. An inactive panel takes its button and badge along, and
// x = -1 misses even the full-screen background.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitFilter,
    ::testing::Values(
        HitCase{"IconNotAHitTarget",
                [](HitScene& ui) { ui.icon.GetComponent<ElementRect>()->SetHitTarget(false); },
                {300, 800},
                {"button", "background"}},
        HitCase{"PanelMadeAHitTarget",
                [](HitScene& ui) { ui.panel.GetComponent<ElementRect>()->SetHitTarget(true); },
                {300, 800},
                {"icon", "button", "panel", "background"}},
        HitCase{"ButtonInactive", [](HitScene& ui) { ui.button.SetActive(false); }, {300, 800}, {"background"}},
        HitCase{"PanelInactive", [](HitScene& ui) { ui.panel.SetActive(false); }, {800, 1100}, {"background"}},
        HitCase{"CanvasInactive", [](HitScene& ui) { ui.canvas.gameObject().SetActive(false); }, {300, 800}, {}},
        HitCase{"BesideThePanel", [](HitScene&) {}, {850, 800}, {"background"}},
        HitCase{"OffTheScreen", [](HitScene&) {}, {-1, 800}, {}},
        HitCase{"MaxEdgeIsOutside", [](HitScene&) {}, {350, 870}, {"button", "background"}},
        HitCase{"HalfSizeScreen",
                [](HitScene& ui) {
                    // Half of 1080 by 1920, so the layout shrinks by 2: the icon covers
                    // (125,385)-(175,435), and (150,400) matches (300,800) on the reference
                    // screen.
                    ui.scene.SetScreen({540, 960});
                },
                {150, 400},
                {"icon", "button", "background"}}),
    [](const auto& test) { return std::string(test.param.name); });
}  // namespace
