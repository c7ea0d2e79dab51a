#include "game/content/UiParts.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/ui/Label.hpp"

namespace UiParts {

RectLayout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    return {anchor, anchor, pivot, position, size};
}

GameObject& Element(GameObject& parent, const char* name, const RectLayout& layout) {
    GameObject& element = parent.scene().CreateObject(name, &parent);
    element.SetLayer("UI");
    element.AddComponent<ElementRect>(layout);
    return element;
}

Label& Text(GameObject& parent, const char* name, const RectLayout& layout, const char* text, glm::vec4 color) {
    Label& label = Element(parent, name, layout).AddComponent<Label>();
    label.SetText(text);
    label.SetColor(color);
    return label;
}

}  // namespace UiParts
