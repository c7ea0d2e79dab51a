#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "game/content/UiStyle.hpp"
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
Image& Picture(GameObject& element, const char* picture, glm::vec4 color = UiStyle::kWhite);
// A button with its picture and a caption label named "caption", set at `captionSize` across the
// button's middle whatever the button's height.
Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, const char* caption,
                   float captionSize = UiStyle::Type::kLabel);

}  // namespace UiParts
