/*
 * Builds interface elements out of a few small steps. Element makes the object, puts it on the UI
 * layer and gives it its rectangle; the other builders add a picture, label, button or popup to
 * such an object. The larger ones work by composition: PushButton names its label child "caption",
 * and the translated PushButton and IconButton find it again by that name to change it.
 */
#include "game/content/UiParts.hpp"

#include "game/ui/TranslatedText.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Popup.hpp"

namespace {
// Sets the text for the key at once, then leaves a TranslatedText on the same object holding the
// label and the key.
Label& Translated(Label& label, TextKey text) {
    label.SetText(Texts::Get(text));
    label.gameObject().AddComponent<TranslatedText>(label, text);
    return label;
}
}  // namespace

namespace UiParts {

// Both anchors are the same point, so the size is absolute and doesn't stretch with the parent.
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

Label& Text(GameObject& parent, const char* name, const RectLayout& layout, TextKey text, glm::vec4 color) {
    // The empty text is only a placeholder, which Translated replaces at once.
    return Translated(Text(parent, name, layout, "", color), text);
}

Image& Picture(GameObject& element, const char* picture, glm::vec4 color) {
    Image& image = element.AddComponent<Image>();
    image.SetPicture(picture);
    image.SetColor(color);
    return image;
}

Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, const char* caption,
                   float captionSize, ButtonKind kind) {
    GameObject& element = Element(parent, name, layout);
    Picture(element, kind == ButtonKind::Destructive ? "button_danger"
                     : kind == ButtonKind::Secondary ? "button_quiet"
                                                     : "button");
    // Clear of the rounded ends by about half a letter's height on each side.
    const float padding = 0.6f * captionSize;
    // The anchors span the button's whole width, so the x size is an offset from it: a caption
    // size of 30 gives -36, leaving 264 of a 300 wide button.
    const RectLayout across{
        {0.0f, 0.5f}, {1.0f, 0.5f}, glm::vec2(0.5f), glm::vec2(0.0f), {-2.0f * padding, 2.0f * captionSize}};
    Text(element, "caption", across, caption);
    return element.AddComponent<Button>();
}

Button& PushButton(GameObject& parent, const char* name, const RectLayout& layout, TextKey caption, float captionSize,
                   ButtonKind kind) {
    Button& button = PushButton(parent, name, layout, "", captionSize, kind);
    // Relies on the other overload having just made the "caption" child with a Label; rename it
    // there and this lookup breaks.
    Translated(*button.gameObject().FindChild("caption")->GetComponent<Label>(), caption);
    return button;
}

Button& IconButton(GameObject& parent, const char* name, const RectLayout& layout, TextKey caption, const char* icon) {
    constexpr float kIcon = 64.0f, kIconTop = 14.0f, kCaptionBottom = 10.0f, kInset = 4.0f;
    Button& button = PushButton(parent, name, layout, caption, UiStyle::Type::kSmall, ButtonKind::Secondary);
    GameObject& element = button.gameObject();
    // Moves the caption from mid-height to a strip along the bottom edge, making room for the icon
    // above.
    element.FindChild("caption")->GetComponent<ElementRect>()->SetLayout(
        {{0.0f, 0.0f},
         {1.0f, 0.0f},
         {0.5f, 0.0f},
         {0.0f, kCaptionBottom},
         {-2.0f * kInset, 2.0f * UiStyle::Type::kSmall}});
    GameObject& mark = Element(element, "icon", At({0.5f, 1.0f}, {0.0f, -kIconTop}, glm::vec2(kIcon), {0.5f, 1.0f}));
    Picture(mark, icon);
    // The icon lies over the button, so it is kept from taking the pointer itself.
    mark.GetComponent<ElementRect>()->SetHitTarget(false);
    return button;
}

GameObject& PopupPanel(GameObject& canvas, const char* name) {
    GameObject& root = Element(canvas, name, kFill);
    Picture(root, "dim", UiStyle::kDim);
    root.AddComponent<Popup>(name);
    // Built hidden: the popup must be activated before it shows.
    root.SetActive(false);
    return root;
}

GameObject& Panel(GameObject& popup, glm::vec2 size) {
    GameObject& panel = Element(popup, "panel", At({0.5f, 0.5f}, {0.0f, 0.0f}, size));
    Picture(panel, "panel", UiStyle::kPanel);
    return panel;
}

Label& CardTitle(GameObject& card, TextKey title) {
    // Needs a card with a fixed size, as Panel makes: 600 wide gives a 500 wide title.
    const float width = card.GetComponent<ElementRect>()->Layout().size.x - 100.0f;
    return Text(card, "title", TextAt({0.5f, 1.0f}, {0.0f, -90.0f}, width, UiStyle::Type::kHeading), title);
}

}  // namespace UiParts
