#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/ElementRect.hpp"

class Button;
class GameObject;
class Image;
class Label;

// UI elements are built from a few kinds of part: an element on the "UI" layer, a text, a
// picture, a button with a caption.
namespace UiParts {

inline constexpr glm::vec4 kWhite{1.0f};
inline const RectLayout kFill{};

// A fixed-size element whose pivot sits `position` away from the anchor point.
RectLayout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));

GameObject& Element(GameObject& parent, const char* name, const RectLayout& layout);
Label& Text(GameObject& parent, const char* name, const RectLayout& layout, const char* text, glm::vec4 color = kWhite);
Image& Picture(GameObject& element, const char* picture, glm::vec4 color = kWhite);
Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, const char* caption);

}  // namespace UiParts
