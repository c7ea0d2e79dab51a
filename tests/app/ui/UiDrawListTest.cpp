/*
 * Builds small element trees on a canvas and checks the quads the draw list makes of them: their
 * order, mode, colour and shape, and the camera views noted between them. Element and Picture set
 * up the tree, and Draw collects it anew. Draw returns the list's own storage, so a test that
 * compares two drawings copies what it needs from the first. Tests of animated elements tick the
 * scene before they draw, because the state's age decides how much shows.
 */
#include <gmock/gmock.h>

#include "FixedGlyphs.hpp"
#include "app/text/Atlas.hpp"
#include "app/ui/PictureBook.hpp"
#include "app/ui/UiDrawList.hpp"
#include "game/content/UiStyle.hpp"
#include "platform/render/AnimationController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ProgressIndicator.hpp"
#include "platform/ui/RawImage.hpp"

using ::testing::Each;
using ::testing::Field;
using ::testing::SizeIs;

namespace {
// Both anchors sit in the parent's lower left corner and the pivot in the element's middle, so
// `centre` is measured from that corner. A centre of (100, 100) with a size of (50, 50) covers 75
// to 125 both ways.
RectLayout Box(glm::vec2 centre, glm::vec2 size) {
    return {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.5f), centre, size};
}

class UiDrawing : public ::testing::Test {
protected:
    // At this size a canvas unit is one pixel, so the tests can compare quads with layout numbers
    // directly.
    UiDrawing() { scene.SetScreen({1080, 1920}); }

    // Without a parent the element hangs directly under the canvas.
    GameObject& Element(const char* name, const RectLayout& layout, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent ? parent : &canvas.gameObject());
        object.AddComponent<ElementRect>(layout);
        return object;
    }
    Image& Picture(GameObject& element, const char* picture, glm::vec4 color = glm::vec4(1.0f)) {
        Image& image = element.AddComponent<Image>();
        image.SetPicture(picture);
        image.SetColor(color);
        return image;
    }
    const std::vector<UiQuad>& Draw() {
        // AddCanvas adds to what the list already holds, so without clearing, a second drawing
        // would still contain the first.
        list.Clear();
        list.AddCanvas(canvas);
        return list.Quads();
    }

    Atlas atlas{256, 256};
    PictureBook pictures{atlas};
    FixedGlyphs glyphs;
    UiDrawList list{pictures, &glyphs};
    Scene scene;
    // Members are built in the order they are declared, so the canvas has to come after the scene
    // that creates it.
    Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
};
}  // namespace

TEST_F(UiDrawing, DrawsTheTreeDepthFirstSoTheLastQuadUnderAPointIsWhatTheHitTestFindsFirst) {
    GameObject& back = Element("back", Box({500.0f, 500.0f}, {400.0f, 400.0f}));
    Picture(back, "panel", {1.0f, 0.0f, 0.0f, 1.0f});
    GameObject& inner = Element("inner", Box({0.0f, 0.0f}, {100.0f, 100.0f}), &back);
    // Replaces the corner layout with one anchored in the middle, so `inner` covers 450 to 550
    // both ways, the centre of `back`.
    inner.GetComponent<ElementRect>()->SetLayout(
        {glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0.0f, 0.0f}, {100.0f, 100.0f}});
    Picture(inner, "panel", {0.0f, 1.0f, 0.0f, 1.0f});
    GameObject& front = Element("front", Box({550.0f, 600.0f}, {400.0f, 100.0f}));
    Picture(front, "panel", {0.0f, 0.0f, 1.0f, 1.0f});

    const auto& quads = Draw();
    ASSERT_THAT(quads, SizeIs(3));
    EXPECT_EQ(quads[0].color.r, 1.0f);
    EXPECT_EQ(quads[1].color.g, 1.0f);
    EXPECT_EQ(quads[2].color.b, 1.0f);
    // The first point lies in `back` and `inner`, the second only in `back`, the third only in
    // `front`, so each of the three is on top once.
    for (glm::vec2 point : {glm::vec2(500.0f, 500.0f), glm::vec2(320.0f, 650.0f), glm::vec2(720.0f, 600.0f)}) {
        const ElementRect* top = canvas.ElementsAt(point).front();
        const UiQuad* lastDrawn = nullptr;
        // Runs through every quad without stopping, so the last match, the one painted on top, is
        // kept. The lower edges belong to a quad and the upper ones do not.
        for (const UiQuad& q : quads)
            if (point.x >= q.min.x && point.x < q.max.x && point.y >= q.min.y && point.y < q.max.y) lastDrawn = &q;
        ASSERT_NE(lastDrawn, nullptr);
        // The lower left corners differ, (300, 300), (450, 450) and (350, 550), so the corner
        // alone tells the elements apart.
        EXPECT_EQ(lastDrawn->min, top->ScreenRect().min) << "at " << point.x << "," << point.y;
    }
}

TEST_F(UiDrawing, InactiveElementsAndDisabledGraphicsDrawNothing) {
    GameObject& off = Element("off", Box({100.0f, 100.0f}, {50.0f, 50.0f}));
    Picture(off, "panel");
    // This child is active itself and must vanish only because its parent is switched off.
    Picture(Element("child of off", Box({0.0f, 0.0f}, {50.0f, 50.0f}), &off), "panel");
    off.SetActive(false);
    // Here the element stays active and only its image is disabled.
    Picture(Element("seat", Box({200.0f, 100.0f}, {50.0f, 50.0f})), "spaceman").SetEnabled(false);
    Label& hidden = Element("hidden", Box({300.0f, 100.0f}, {200.0f, 50.0f})).AddComponent<Label>();
    hidden.SetText("x");
    hidden.SetEnabled(false);
    EXPECT_THAT(Draw(), SizeIs(0));
}

TEST_F(UiDrawing, PicturesByName) {
    Picture(Element("seat", Box({100.0f, 100.0f}, {80.0f, 80.0f})), "spaceman");
    Picture(Element("odd", Box({300.0f, 100.0f}, {80.0f, 80.0f})), "no such picture");
    Picture(Element("hold", Box({500.0f, 500.0f}, {760.0f, 300.0f})), "button_hold");
    const auto& quads = Draw();
    ASSERT_THAT(quads, SizeIs(3));
    EXPECT_EQ(quads[0].mode, UiMode::Picture);
    EXPECT_EQ(quads[0].uvMin, pictures.Find("spaceman").region.uvMin);
    EXPECT_EQ(quads[1].mode, UiMode::Box);
    EXPECT_GT(quads[1].radius, 0.0f) << "an unknown picture is a rounded panel";
    // Half of the 300 units of height, which makes the short ends full half circles.
    EXPECT_EQ(quads[2].radius, 150.0f) << "the hold button is a pill";
}

TEST_F(UiDrawing, LabelsDrawTheirGlyphsInTheirColourOverTheirImage) {
    GameObject& button = Element("button", Box({500.0f, 500.0f}, {400.0f, 100.0f}));
    Picture(button, "button");
    Label& caption = button.AddComponent<Label>();
    caption.SetText("<b>GO</b>");
    caption.SetColor({1.0f, 0.85f, 0.3f, 1.0f});
    const auto& quads = Draw();
    // One box for the image and one glyph each for G and O; the bold tags draw nothing.
    ASSERT_THAT(quads, SizeIs(3));
    EXPECT_EQ(quads[0].mode, UiMode::Box);
    EXPECT_EQ(quads[1].mode, UiMode::Glyph);
    EXPECT_EQ(quads[2].color, caption.Color());
}

struct RevealCase {
    const char* name;
    const char* state;
    // Time between entering the state and drawing; 0 draws before any further tick.
    float secondsAfter;
    float alpha;
};

void PrintTo(const RevealCase& c, std::ostream* out) { *out << c.name; }

class HeaderReveal : public UiDrawing, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(HeaderReveal, FadesWithItsState) {
    GameObject& header = Element("stageHeader", Box({540.0f, 1200.0f}, {1000.0f, 180.0f}));
    header.AddComponent<Label>().SetText("Warp");
    AnimationController& anim = header.AddComponent<AnimationController>();
    anim.AddState("Hide");
    anim.AddState("Show");
    anim.AddState("Open");
    scene.Tick(0.1f);
    anim.Play(GetParam().state);
    // Ticks at most 0.125 s at a time, so 0.175 s becomes 0.125 and 0.05. The small threshold
    // keeps a rounding remainder from causing one more tick.
    for (float left = GetParam().secondsAfter; left > 1e-6f; left -= 0.125f) scene.Tick(std::min(left, 0.125f));
    const auto& quads = Draw();
    // Fully clear text is left out of the list, not added with an alpha of 0.
    if (GetParam().alpha == 0.0f) {
        EXPECT_THAT(quads, SizeIs(0));
        return;
    }
    // One quad for each letter of "Warp"; the header has no image of its own.
    ASSERT_THAT(quads, SizeIs(4));
    EXPECT_NEAR(quads[0].color.a, GetParam().alpha, 0.01f);
}

// Showing and hiding are both half done after 0.175 s. Opening is still clear at 1.1 s, half way
// at 1.45 s and complete by 1.75 s.
INSTANTIATE_TEST_SUITE_P(
    States, HeaderReveal,
    ::testing::Values(RevealCase{"ShownAtOnceIsStillClear", "Show", 0.0f, 0.0f},
                      RevealCase{"ShowingHalfWay", "Show", 0.175f, 0.5f}, RevealCase{"Shown", "Show", 1.0f, 1.0f},
                      RevealCase{"HidingHalfWay", "Hide", 0.175f, 0.5f}, RevealCase{"Hidden", "Hide", 1.0f, 0.0f},
                      RevealCase{"OpeningHeldBackWhileTheExplosionBurns", "Open", 1.1f, 0.0f},
                      RevealCase{"OpeningHalfWay", "Open", 1.45f, 0.5f}, RevealCase{"Opened", "Open", 1.75f, 1.0f}),
    [](const auto& test) { return std::string(test.param.name); });

// A popup that animates its opening does so each time it opens, however long it was closed.
TEST_F(UiDrawing, AnOpeningThatRestartsOnEnableIsHeldBackAtEveryOpening) {
    GameObject& popup = Element("popup", Box({540.0f, 960.0f}, {900.0f, 800.0f}));
    Picture(popup, "panel");
    AnimationController& opening = popup.AddComponent<AnimationController>();
    opening.AddState("Open");
    opening.SetRestartOnEnable(true);
    // The second round is the real test: an animation that ran on from the first opening would
    // show the panel at once.
    for (int opened = 0; opened < 2; ++opened) {
        popup.SetActive(false);
        // Five seconds closed, longer than the whole opening takes.
        for (int i = 0; i < 40; ++i) scene.Tick(0.125f);
        popup.SetActive(true);
        scene.Tick(0.125f);
        EXPECT_THAT(Draw(), SizeIs(0)) << "opening " << opened;
        // Brings the time since opening to 1.875 s, past the 1.75 s at which an opening is
        // complete.
        for (int i = 0; i < 14; ++i) scene.Tick(0.125f);
        EXPECT_THAT(Draw(), SizeIs(1)) << "opening " << opened;
    }
}

TEST_F(UiDrawing, ProgressShowsAsARingOnASquareAndABarOnAWideElementInItsImagesColour) {
    GameObject& ring = Element("ring", Box({200.0f, 200.0f}, {120.0f, 120.0f}));
    Picture(ring, "panel", {0.2f, 0.6f, 1.0f, 1.0f});
    // The image lends the ring its colour and adds no quad of its own, which is why three quads
    // cover both indicators.
    ring.AddComponent<ProgressIndicator>().SetValue(0.25f);
    GameObject& bar = Element("bar", Box({540.0f, 200.0f}, {800.0f, 40.0f}));
    bar.AddComponent<ProgressIndicator>().SetValue(0.5f);
    const auto& quads = Draw();
    ASSERT_THAT(quads, SizeIs(3));
    EXPECT_EQ(quads[0].mode, UiMode::Ring);
    // A ring quad carries the progress value in `rim`, the field that holds the line's width in an
    // outline.
    EXPECT_EQ(quads[0].rim, 0.25f);
    EXPECT_EQ(quads[0].color, glm::vec4(0.2f, 0.6f, 1.0f, 1.0f));
    EXPECT_EQ(quads[1].max.x - quads[1].min.x, 800.0f) << "the track";
    EXPECT_LT(quads[1].color.a, 1.0f);
    // Half of the track's 800 units.
    EXPECT_EQ(quads[2].max.x - quads[2].min.x, 400.0f) << "the fill, half way";
}

// A raw image that shows a camera's view leaves the view over its own backdrop and under what is
// drawn after it (its text, its children, later siblings); one without a camera leaves none.
TEST_F(UiDrawing, ACamerasViewGoesBetweenTheRawImagesBackdropAndWhatIsDrawnOverIt) {
    const Camera& camera = scene.CreateObject("eye").AddComponent<Camera>();
    GameObject& view = Element("view", Box({540.0f, 960.0f}, {600.0f, 400.0f}));
    RawImage& picture = view.AddComponent<RawImage>();
    picture.SetPicture("dim");
    Picture(Element("hint", Box({0.0f, 0.0f}, {100.0f, 50.0f}), &view), "panel");
    Picture(Element("later", Box({540.0f, 200.0f}, {100.0f, 50.0f})), "panel");

    Draw();
    EXPECT_THAT(list.Views(), SizeIs(0));
    picture.SetSource(&camera);
    // The backdrop, the hint and the later sibling; the view itself is kept in Views and is no
    // quad.
    ASSERT_THAT(Draw(), SizeIs(3));
    ASSERT_THAT(list.Views(), SizeIs(1));
    const UiDrawList::View& shown = list.Views().front();
    EXPECT_EQ(shown.camera, &camera);
    // The index of the first quad to paint over the view: quad 0 is the backdrop below it, quads 1
    // and 2 come on top.
    EXPECT_EQ(shown.firstQuadOver, 1u);
    EXPECT_EQ(shown.rect.min, list.Quads()[0].min);
    EXPECT_EQ(shown.rect.max, list.Quads()[0].max);

    // Switching the element off must take its view along with its quads, though the camera is
    // still set.
    view.SetActive(false);
    Draw();
    EXPECT_THAT(list.Views(), SizeIs(0));
}

// A button the player cannot press is drawn inert, its kind's colour and its caption's given up
// for the same greys; pressable again, it has them back.
TEST_F(UiDrawing, AnInertButtonIsGreyWhateverItsKind) {
    GameObject& buy = Element("buy", Box({540.0f, 960.0f}, {300.0f, 132.0f}));
    Picture(buy, "button_danger");
    Button& button = buy.AddComponent<Button>();
    // Centred on the button, whose 300 by 132 units have their middle at (150, 66). Being a child,
    // it is drawn after the button's box.
    GameObject& caption = Element("caption", Box({150.0f, 66.0f}, {260.0f, 80.0f}), &buy);
    caption.AddComponent<Label>().SetText("Buy");
    // Taken by value, because the next Draw overwrites the list it comes from.
    const glm::vec4 pressable = Draw()[0].color;
    button.SetInteractable(false);
    // A copy for the same reason: the list is drawn again at the end of the test.
    const std::vector<UiQuad> inert = Draw();
    EXPECT_EQ(inert[0].color, UiStyle::kInert);
    EXPECT_NE(pressable, UiStyle::kInert);
    // The last quad is the caption's last glyph. Only red, green and blue are compared, so its
    // alpha is left open.
    EXPECT_EQ(glm::vec3(inert.back().color), glm::vec3(UiStyle::kInertText));
    button.SetInteractable(true);
    EXPECT_EQ(Draw()[0].color, pressable);
}

// The keys' focus rings the button in its own shape: round ends round a pill, the corners of a
// box grown by the ring's margin.
TEST_F(UiDrawing, TheFocusRingFollowsTheButtonsShape) {
    GameObject& pill = Element("hold", Box({540.0f, 500.0f}, {760.0f, 260.0f}));
    Picture(pill, "button_hold");
    GameObject& box = Element("ok", Box({540.0f, 1200.0f}, {400.0f, 132.0f}));
    Picture(box, "button");
    list.Clear();
    // Called without AddCanvas, so the list holds just the two rings. The 10 is the margin around
    // the button and the 9 the width of the line.
    list.AddOutline(pill, pill.GetComponent<ElementRect>()->ScreenRect(), UiStyle::kGold, 1.0f, 10.0f, 9.0f);
    list.AddOutline(box, box.GetComponent<ElementRect>()->ScreenRect(), UiStyle::kGold, 1.0f, 10.0f, 9.0f);
    const std::vector<UiQuad>& quads = list.Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].mode, UiMode::Outline);
    // The margin is added above and below, so the ring is 280 high and its round ends have a
    // radius of 140.
    EXPECT_FLOAT_EQ(quads[0].radius, (260.0f + 20.0f) / 2.0f);
    EXPECT_FLOAT_EQ(quads[1].radius, pictures.Find("button").radius + 10.0f);
    EXPECT_FLOAT_EQ(quads[1].rim, 9.0f);
    // The margin counts on both sides: 400 + 20 by 132 + 20.
    EXPECT_EQ(quads[1].max - quads[1].min, glm::vec2(420.0f, 152.0f));
}

TEST_F(UiDrawing, BackdropsThatFillTheCanvasRunUnderTheSafeAreaInsetsAndNothingElseDoes) {
    // The insets leave the canvas the heights from 80 to 2240 - 120 = 2120, still 1080 wide.
    scene.SetScreen({1080, 2240});
    scene.SetSafeArea({.top = 120, .bottom = 80});
    // An empty layout fills its parent, which is what makes this element a backdrop when that
    // parent is the canvas.
    GameObject& dim = Element("dim", {});
    Picture(dim, "dim");
    GameObject& panel = Element("panel", {}, &dim);  // fills the dim, but is no backdrop of the canvas
    Picture(panel, "panel");
    Picture(Element("button", Box({540.0f, 100.0f}, {200.0f, 100.0f})), "button");

    const auto& quads = Draw();
    ASSERT_THAT(quads, SizeIs(3));
    EXPECT_EQ(quads[0].min, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(quads[0].max, glm::vec2(1080.0f, 2240.0f));
    // The panel fills the dim's layout, not its drawn quad, so it stays between the insets
    // although its parent is painted beyond them.
    EXPECT_EQ(quads[1].min, glm::vec2(0.0f, 80.0f));
    EXPECT_EQ(quads[1].max, glm::vec2(1080.0f, 2120.0f));
    // The canvas starts 80 above the screen's edge, so the button's lower side is at 80 + 100 - 50
    // = 130.
    EXPECT_EQ(quads[2].min, glm::vec2(440.0f, 130.0f));
}
