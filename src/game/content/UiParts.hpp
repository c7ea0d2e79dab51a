#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/ElementRect.hpp"

class GameObject;
class Label;

// UI elements on the portrait reference canvas, as ModelParts are for models: each part is a
// child object on the "UI" layer with its rectangle.
namespace UiParts {

// Pinned at one anchor point of the parent, at `position` from it, `size` big.
RectLayout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));

GameObject& Element(GameObject& parent, const char* name, const RectLayout& layout);
Label& Text(GameObject& parent, const char* name, const RectLayout& layout, const char* text,
            glm::vec4 color = glm::vec4(1.0f));

}  // namespace UiParts
