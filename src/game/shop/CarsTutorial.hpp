#pragma once

#include "platform/scene/Component.hpp"

// The one-time shop tutorial hints. A stand-in until the garage brings the hints themselves.
class CarsTutorial : public Component {
public:
    static inline CarsTutorial* instance = nullptr;

    void OnCreate() override { instance = this; }
    void OnDestroy() override;

    void EnableShopTutorial();
};
