#pragma once

#include "platform/scene/Component.hpp"

// Marks its object, with everything under it, as one moving body. Only volumes of a body meet
// other volumes; two volumes of the same body never meet each other.
class Body final : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
};
