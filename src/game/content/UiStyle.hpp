#pragma once

#include <glm/vec4.hpp>

// The look of the interface in one place: a few steps of one type scale and one palette, so that
// every screen reads as the same game. The front end's own overlays draw from here too.
namespace UiStyle {

// Text sizes in reference units of the 1080-wide canvas, each step about a fifth larger than the
// one below; a label's rectangle is twice its text size high (the front end sets type at half the
// height). The smallest is 12 CSS pixels on a 360-wide phone and 18 pixels in a 540-wide window:
// nothing the player must read is set smaller.
namespace Type {
inline constexpr float kSmall = 36.0f;    // small print: captions of icons, the score's caption
inline constexpr float kBody = 40.0f;     // rows, hints, durations
inline constexpr float kLabel = 46.0f;    // button captions, captions beside values, messages
inline constexpr float kHeading = 56.0f;  // titles of cards and popups, values, the score, main buttons
inline constexpr float kFigure = 72.0f;   // the big amount of a card
inline constexpr float kBanner = 88.0f;   // the stage header, the hold button
inline constexpr float kTitle = 124.0f;   // the game's name
}  // namespace Type

// Text.
inline constexpr glm::vec4 kWhite{1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.85f, 0.3f, 1.0f};   // cash and what costs it
inline constexpr glm::vec4 kPale{0.75f, 0.8f, 0.95f, 1.0f};  // captions beside the values they name
inline constexpr glm::vec4 kGain{0.45f, 1.0f, 0.5f, 1.0f};   // cash just won, doubled cash

// Surfaces, from the deepest up.
inline constexpr glm::vec4 kNight{0.02f, 0.03f, 0.09f, 1.0f};     // the load screen
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.04f, 0.78f};        // over the screen behind a card
inline constexpr glm::vec4 kSheet{0.08f, 0.10f, 0.20f, 1.0f};     // a whole screen's panel (the shop)
inline constexpr glm::vec4 kPanel{0.12f, 0.14f, 0.25f, 1.0f};     // cards, popups, notices: opaque
inline constexpr glm::vec4 kBackdrop{0.16f, 0.19f, 0.32f, 1.0f};  // a view set into a panel
inline constexpr glm::vec4 kRow{1.0f, 1.0f, 1.0f, 0.06f};         // a row on a panel
inline constexpr glm::vec4 kSlot{1.0f, 1.0f, 1.0f, 0.18f};        // an empty slot on a row
// Buttons by what they do: the step forward, a way back or out, one that destroys, and one the
// player cannot press now.
inline constexpr glm::vec4 kAction{0.2f, 0.45f, 0.95f, 1.0f};      // primary
inline constexpr glm::vec4 kQuiet{0.22f, 0.26f, 0.42f, 1.0f};      // secondary
inline constexpr glm::vec4 kDanger{0.78f, 0.2f, 0.2f, 1.0f};       // destructive
inline constexpr glm::vec4 kInert{0.2f, 0.21f, 0.27f, 1.0f};       // disabled
inline constexpr glm::vec4 kInertText{0.55f, 0.57f, 0.64f, 1.0f};  // a disabled button's caption
inline constexpr glm::vec4 kBadge{1.0f, 0.85f, 0.3f, 0.18f};       // behind a figure that stands out
inline constexpr glm::vec4 kMainAction{0.2f, 0.6f, 1.0f, 0.85f};   // the hold button
inline constexpr glm::vec4 kProgress{0.3f, 0.75f, 1.0f, 1.0f};     // the load bar
inline constexpr glm::vec4 kAlert{1.0f, 0.45f, 0.25f, 1.0f};       // a warning's bar
inline constexpr glm::vec4 kBannerBack{0.0f, 0.0f, 0.05f, 0.55f};  // behind a line over the game

// The power-ups, the same in the lane and on the HUD, and the space men's notices.
inline constexpr glm::vec4 kShield{0.3f, 0.6f, 1.0f, 1.0f};
inline constexpr glm::vec4 kMagnet{1.0f, 0.3f, 0.75f, 1.0f};
inline constexpr glm::vec4 kScoreMult{1.0f, 0.85f, 0.2f, 1.0f};
inline constexpr glm::vec4 kManTaken{0.55f, 1.0f, 0.95f, 1.0f};
inline constexpr glm::vec4 kManRefused{1.0f, 0.3f, 0.25f, 1.0f};

}  // namespace UiStyle
