#pragma once

#include <glm/vec4.hpp>

#include "platform/scene/Component.hpp"

class Label;
class SpriteRenderer;

// One pickup notice of a ManCollected pool: once shown it fades out, hides itself and comes back
// opaque for the next time. It fades its sprite, or its label when it has no sprite.
class CollectedSprite : public Component {
public:
    void OnStart() override;
    void OnActivate() override { enable = true; }
    void FrameStep() override;
    void OnDeactivate() override;

    SpriteRenderer* sprite = nullptr;
    Label* txt = nullptr;
    bool isSprite = true;
    glm::vec4 startColor{1.0f};
    bool enable = false;
    float disapearAlphaStep = 1.0f;  // alpha removed per second

private:
    glm::vec4 Color() const;
    void SetColor(glm::vec4 color);
};
