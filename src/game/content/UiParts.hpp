#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/core/Texts.hpp"
#include "platform/ui/ElementRect.hpp"

class Button;
class GameObject;
class Image;
class Label;

// The building blocks of the UI tree on the portrait reference canvas: elements on the layer
// "UI", texts, pictures and buttons with a caption.
namespace UiParts {

inline constexpr glm::vec4 kWhite{1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.85f, 0.3f, 1.0f};
inline constexpr glm::vec4 kPale{0.75f, 0.8f, 0.95f, 1.0f};
// Fills the parent.
inline const RectLayout kFill{};

// A fixed-size element at `position` from the `anchor` point of its parent.
RectLayout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));
GameObject& Element(GameObject& parent, const char* name, const RectLayout& layout);
Label& Text(GameObject& parent, const char* name, const RectLayout& layout, const char* text, glm::vec4 color = kWhite);
// A text of the table, kept in the current language (TranslatedText).
Label& Text(GameObject& parent, const char* name, const RectLayout& layout, TextKey text, glm::vec4 color = kWhite);
Image& Picture(GameObject& element, const char* picture, glm::vec4 color = kWhite);
// A button with its picture and a caption label named "caption".
Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, const char* caption);
Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, TextKey caption);
// A popup over a dimmed screen, hidden until shown: the dim layer catches every press so nothing
// below reacts.
GameObject& PopupPanel(GameObject& canvas, const char* name);
// The popup's panel, in its middle.
GameObject& Panel(GameObject& popup, glm::vec2 size = {900.0f, 800.0f});

}  // namespace UiParts
