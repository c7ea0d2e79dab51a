#include "game/content/ShipHud.hpp"

#include <cassert>

#include "game/content/UiStyle.hpp"
#include "game/player/ModelControls.hpp"
#include "game/player/PlayerControl.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/ElementRect.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ProgressIndicator.hpp"

namespace {
// The line's anchor, a quarter up the screen: with the default offset of 140 below it the ship
// may back off about 40% of the way to the bottom edge, never out of sight.
constexpr float kLineAnchorY = 0.25f;

ElementRect& Element(GameObject& parent, const char* name, const RectLayout& layout) {
    GameObject& element = parent.scene().CreateObject(name, &parent);
    element.SetLayer("UI");
    ElementRect& rect = element.AddComponent<ElementRect>(layout);
    rect.SetHitTarget(false);  // shows only: presses go to what lies below
    return rect;
}

ProgressIndicator& Ring(GameObject& canvas, const char* name, int row, glm::vec4 color) {
    const RectLayout layout{{1.0f, 1.0f},
                            {1.0f, 1.0f},
                            {1.0f, 1.0f},
                            {-70.0f, -170.0f - 120.0f * static_cast<float>(row)},
                            {100.0f, 100.0f}};
    GameObject& ring = Element(canvas, name, layout).gameObject();
    Image& image = ring.AddComponent<Image>();
    image.SetPicture("progress_ring");
    image.SetColor(color);
    return ring.AddComponent<ProgressIndicator>();
}
}  // namespace

namespace ShipHud {

void Build(GameObject& canvas) {
    PlayerControl* pc = canvas.scene().FindComponent<PlayerControl>();
    assert(pc && pc->taxi && "the ship and its model come before the HUD");
    const RectLayout line{{0.0f, kLineAnchorY}, {1.0f, kLineAnchorY}, {0.5f, 0.5f}, glm::vec2(0.0f), {0.0f, 4.0f}};
    pc->limitLine = &Element(canvas, "limitLine", line);
    pc->SetupLine();

    ModelControls& model = *pc->taxi;
    model.shieldProgressor = &Ring(canvas, "shieldProgress", 0, UiStyle::kShield);
    model.magnetProgressor = &Ring(canvas, "magnetProgress", 1, UiStyle::kMagnet);
    model.scoreMultProgressor = &Ring(canvas, "scoreMultProgress", 2, UiStyle::kScoreMult);
}

}  // namespace ShipHud
