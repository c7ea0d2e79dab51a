#include "game/ui/CollectedSprite.hpp"

#include <cassert>

#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/ui/Label.hpp"

void CollectedSprite::OnStart() {
    sprite = gameObject().GetComponent<SpriteRenderer>();
    isSprite = sprite != nullptr;
    if (!isSprite) txt = gameObject().GetComponent<Label>();
    assert((sprite || txt) && "CollectedSprite needs a sprite or a label on its object");
    startColor = Color();
}

void CollectedSprite::FrameStep() {
    if (!enable) return;
    glm::vec4 color = Color();
    if (color.a <= 0.0f) {
        enable = false;
        gameObject().SetActive(false);
        return;
    }
    color.a -= disapearAlphaStep * Time().deltaTime;
    SetColor(color);
}

void CollectedSprite::OnDeactivate() {
    // A notice hidden before its first frame has not faded, and its start colour is not known
    // yet: writing it would leave the notice invisible for good.
    if (!sprite && !txt) return;
    SetColor(startColor);
}

glm::vec4 CollectedSprite::Color() const { return isSprite ? sprite->Color() : txt->Color(); }

void CollectedSprite::SetColor(glm::vec4 color) {
    if (isSprite)
        sprite->SetColor(color);
    else
        txt->SetColor(color);
}
