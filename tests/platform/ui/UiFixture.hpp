#pragma once

#include <string>

#include "SceneFixture.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ElementRect.hpp"

// A scene with a canvas at the top, on the reference screen unless a test changes it.
class UiFixture : public SceneFixture {
protected:
    // A new element under `parent` (null: the canvas).
    GameObject& Element(std::string name, const RectLayout& layout = {}, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateObject(std::move(name), parent ? parent : &canvas.gameObject());
        object.AddComponent<ElementRect>(layout);
        return object;
    }

    Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
};

// A fixed-size element at `position` from its anchor point, anchors and pivot at the same point.
inline RectLayout Pinned(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .anchoredPosition = position, .size = size};
}
