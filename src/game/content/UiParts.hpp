#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/content/UiStyle.hpp"
#include "game/core/Texts.hpp"
#include "platform/ui/ElementRect.hpp"

class Button;
class GameObject;
class Image;
class Label;

// The building blocks of the UI tree on the portrait reference canvas: elements on the layer
// "UI", texts, pictures and buttons with a caption, in the sizes and colours of UiStyle.
namespace UiParts {

// Fills the parent.
inline const RectLayout kFill{};

// A fixed-size element at `position` from the `anchor` point of its parent.
RectLayout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));
// A line of text `width` wide set at `size`, a step of UiStyle::Type.
RectLayout TextAt(glm::vec2 anchor, glm::vec2 position, float width, float size, glm::vec2 pivot = glm::vec2(0.5f));
GameObject& Element(GameObject& parent, const char* name, const RectLayout& layout);
Label& Text(GameObject& parent, const char* name, const RectLayout& layout, const char* text,
            glm::vec4 color = UiStyle::kWhite);
// A text of the table, kept in the current language (TranslatedText).
Label& Text(GameObject& parent, const char* name, const RectLayout& layout, TextKey text,
            glm::vec4 color = UiStyle::kWhite);
Image& Picture(GameObject& element, const char* picture, glm::vec4 color = UiStyle::kWhite);
// What a button does, which its look says: the step forward, a way back or a quiet choice, or
// one that destroys what the player has. One that cannot be pressed looks inert whatever its kind.
enum class ButtonKind { Primary, Secondary, Destructive };

// The smallest button a thumb hits: 44 CSS pixels on a 360-wide phone; neighbours keep kButtonGap
// apart (8 CSS pixels).
inline constexpr float kThumb = 132.0f;
inline constexpr float kButtonGap = 24.0f;

// A button with its picture and a caption label named "caption", set at `captionSize` across the
// button's middle whatever the button's height, kept clear of its rim (a long word shrinks).
Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, const char* caption,
                   float captionSize = UiStyle::Type::kLabel, ButtonKind kind = ButtonKind::Primary);
Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, TextKey caption,
                   float captionSize = UiStyle::Type::kLabel, ButtonKind kind = ButtonKind::Primary);
// A square button of an icon over a short caption, as the hold screen's row of services has.
Button& IconButton(GameObject& parent, const char* name, const RectLayout& layout, TextKey caption, const char* icon);
// A popup over a dimmed screen, hidden until shown: the dim layer catches every press so nothing
// below reacts.
GameObject& PopupPanel(GameObject& canvas, const char* name);
// The popup's panel, in its middle, opaque.
GameObject& Panel(GameObject& popup, glm::vec2 size = {900.0f, 800.0f});
// A card's title along its top. After the labels a popup fills, which it takes in tree order.
Label& CardTitle(GameObject& card, TextKey title);

}  // namespace UiParts
