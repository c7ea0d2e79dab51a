/*
 * Turns key events and gamepad states into at most one held pointer position per frame. Key events
 * only change state, which is the steering keys, the set of holders and the focus; Frame then
 * combines that state with the gamepad's and returns a point or nothing. Whether the ship has
 * started decides what a direction does: during a run it places the point ahead of the ship,
 * otherwise it steps the focus. A press on the menus fixes its point when it begins, so moving the
 * focus afterwards does not drag the pointer along.
 */
#include "app/input/ControlPointer.hpp"

#include <cassert>

#include "app/input/SteeringReach.hpp"
#include "game/content/Game.hpp"
#include "game/player/PlayerControl.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Canvas.hpp"

namespace {
// The constructor keeps this reference for good, so the scene must have its main camera before a
// ControlPointer is built and keep it as long as that lives.
const Camera& MainCamera(Game& game) {
    const Camera* camera = Camera::FindMain(game.scene());
    assert(camera && "the keys steer through the main camera");
    return *camera;
}

std::optional<KeySteering::Key> SteerKeyOf(WindowKey key) {
    switch (key) {
        case WindowKey::Up:
            return KeySteering::Key::Up;
        case WindowKey::Down:
            return KeySteering::Key::Down;
        case WindowKey::Left:
            return KeySteering::Key::Left;
        case WindowKey::Right:
            return KeySteering::Key::Right;
        case WindowKey::W:
            return KeySteering::Key::W;
        case WindowKey::A:
            return KeySteering::Key::A;
        case WindowKey::S:
            return KeySteering::Key::S;
        case WindowKey::D:
            return KeySteering::Key::D;
        default:
            return std::nullopt;
    }
}

ButtonFocus::Move MoveOf(KeySteering::Key key) {
    switch (key) {
        case KeySteering::Key::Up:
        case KeySteering::Key::W:
            return ButtonFocus::Move::Up;
        case KeySteering::Key::Down:
        case KeySteering::Key::S:
            return ButtonFocus::Move::Down;
        case KeySteering::Key::Left:
        case KeySteering::Key::A:
            return ButtonFocus::Move::Left;
        default:
            return ButtonFocus::Move::Right;
    }
}

ButtonFocus::Move MoveOf(GamepadSteering::Way way) {
    switch (way) {
        case GamepadSteering::Way::Up:
            return ButtonFocus::Move::Up;
        case GamepadSteering::Way::Down:
            return ButtonFocus::Move::Down;
        case GamepadSteering::Way::Left:
            return ButtonFocus::Move::Left;
        default:
            return ButtonFocus::Move::Right;
    }
}

}  // namespace

ControlPointer::ControlPointer(Game& game)
    : game_(game), camera_(MainCamera(game)), focus_(game.UiCanvas(), game.HoldButton()) {}

bool ControlPointer::Flying() const { return game_.Ship().started; }

glm::vec2 ControlPointer::ShipOnScreen() const {
    return glm::vec2(camera_.WorldToScreenPoint(game_.Ship().transform().Position()));
}

// The focus may be marked as shown during a run; it is masked here and appears once the run is
// over.
const ElementRect* ControlPointer::Focused() const { return Flying() ? nullptr : focus_.Focused(); }

void ControlPointer::OnKey(WindowKey key, KeyChange change) {
    if (const std::optional<KeySteering::Key> steer = SteerKeyOf(key)) {
        // Set on the menus too, so a key already down when a run starts steers at once.
        keys_.Set(*steer, change != KeyChange::Up);
        if (change != KeyChange::Up) Move(MoveOf(*steer));
        return;
    }
    switch (key) {
        case WindowKey::Tab:
        case WindowKey::BackTab:
            if (change != KeyChange::Up)
                Move(key == WindowKey::Tab ? ButtonFocus::Move::Next : ButtonFocus::Move::Previous);
            return;
        case WindowKey::Enter:
        case WindowKey::Space:
            // A repeat must not get through: it differs from Down, so Hold would take it for a
            // release while the key is still held.
            if (change != KeyChange::Repeat)
                Hold(key == WindowKey::Enter ? Holder::Enter : Holder::Space, change == KeyChange::Down);
            return;
        default:
            return;
    }
}

// A press that Frame has not seen yet keeps tapped_ and still gets its one frame; any other hold
// ends at the next Frame.
void ControlPointer::ReleaseAll() {
    keys_.ReleaseAll();
    holders_.reset();
}

void ControlPointer::Move(ButtonFocus::Move move) {
    // During a run the same keys steer; the focus waits for the menus.
    if (Flying()) {
        focus_.Show();
        return;
    }
    // Apply looks the focused element up in the gathered targets, so they have to be fresh.
    focus_.Refresh();
    focus_.Apply(move);
}

void ControlPointer::Hold(Holder holder, bool down) {
    // Recorded during a run as well, or a key let go in flight would stay in the set.
    holders_.set(static_cast<std::size_t>(holder), down);
    if (!down || Flying()) return;
    focus_.Refresh();
    focus_.Show();
    if (const ElementRect* focused = focus_.Focused()) {
        pressedAt_ = focused->ScreenRect().Centre();
        tapped_ = true;
    }
}

std::optional<glm::vec2> ControlPointer::Frame(const GamepadState& pad) {
    const GamepadSteering::Changes changes = pad_.Update(pad);
    // The A button comes before the step, so when both arrive in one frame the press lands on the
    // element focused before the move.
    if (changes.aDown || changes.aUp) Hold(Holder::PadA, changes.aDown);
    if (changes.step) Move(MoveOf(*changes.step));
    // A hidden focus marks nothing: it gathers the screen again when a key or a button shows it.
    if (!Flying() && focus_.Shown()) focus_.Refresh();

    glm::vec2 way = keys_.Deflection();
    if (way == glm::vec2(0.0f) && pad.connected) way = GamepadSteering::Deflection(pad);
    if (Flying() && way != glm::vec2(0.0f)) {
        // The direction takes over from a hold begun on the hold button; letting go of it is
        // the release, whatever else is still down.
        pressedAt_.reset();
        tapped_ = false;
        // With way (1, 0) and a scale of 0.5 the point lies 720 * 0.5 = 360 pixels to the right of
        // the ship.
        return SteeringReach::Target(ShipOnScreen(), way, Canvas::ScaleFor(game_.scene().Screen()));
    }
    if (pressedAt_ && (holders_.any() || tapped_)) {
        // A key pressed and let go between two frames gives the point once here; the next Frame
        // finds no holder and returns nothing, which is the release.
        tapped_ = false;
        return pressedAt_;
    }
    pressedAt_.reset();
    return std::nullopt;
}
