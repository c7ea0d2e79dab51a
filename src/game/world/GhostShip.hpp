#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.hpp"

class MeshRenderer;

// A translucent ship on a path flown before: the ship's positions kRate times a second from the
// start of that run, met exactly at each sample and in a straight line between two. Where the
// path ends (where that run crashed) it stays and fades out over kFade seconds. Drawn only:
// it has no volume and nothing in the lane meets it.
class GhostShip : public Component {
public:
    static constexpr float kRate = 20.0f;
    static constexpr float kFade = 1.0f;
    static constexpr float kAlpha = 0.35f;

    void OnCreate() override;
    void FrameStep() override;

    // Flies `path` from now on (an empty one: nothing), shown.
    void Follow(const std::vector<glm::vec3>& path);
    // Hidden until the next Follow.
    void Stop();
    bool Flying() const { return !path_.empty(); }

    // Where the path puts the ghost `seconds` after its start.
    glm::vec3 At(float seconds) const;

private:
    void Show(float alpha);

    std::vector<glm::vec3> path_;
    std::vector<MeshRenderer*> parts_;
    double start_ = 0.0;
};
