#include "game/content/UiParts.hpp"

#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"

namespace UiParts {

RectLayout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    return {anchor, anchor, pivot, position, size};
}

RectLayout TextAt(glm::vec2 anchor, glm::vec2 position, float width, float size, glm::vec2 pivot) {
    return At(anchor, position, {width, 2.0f * size}, pivot);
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

Image& Picture(GameObject& element, const char* picture, glm::vec4 color) {
    Image& image = element.AddComponent<Image>();
    image.SetPicture(picture);
    image.SetColor(color);
    return image;
}

Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, const char* caption,
                   float captionSize) {
    GameObject& element = Element(parent, name, layout);
    Picture(element, "button");
    const RectLayout across{{0.0f, 0.5f}, {1.0f, 0.5f}, glm::vec2(0.5f), glm::vec2(0.0f), {0.0f, 2.0f * captionSize}};
    Text(element, "caption", across, caption);
    return element.AddComponent<Button>();
}

}  // namespace UiParts
