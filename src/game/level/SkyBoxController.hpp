#pragma once

#include <vector>

#include "platform/scene/Component.hpp"

class Material;
class RenderSettings;

// Turns the sky slowly while a run goes on and swaps it for a random one every fifth restart
// (and at the end of each warp).
class SkyBoxController : public Component {
public:
    void OnStart() override;
    void FrameStep() override;

    void SetMove(bool what);
    void Restart();
    void SetSkyBox();

    std::vector<Material*> skyBoxMats;
    int count = 0;
    float speed = 1.0f;
    bool stop = true;
    float startRot = 0.0f;
    float startCountTime = 0.0f;

private:
    Material& Sky() const;
    RenderSettings* settings_ = nullptr;
};
