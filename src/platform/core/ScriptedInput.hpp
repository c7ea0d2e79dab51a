#pragma once

#include <glm/vec2.hpp>

#include "platform/core/InputSource.hpp"

// Input driven by code: say where the pointer is and whether it is down, and the snapshot of
// the next frame carries the matching pressed and released edges. Keys pressed are reported
// once, in the next frame.
class ScriptedInput final : public InputSource {
public:
    void SetPointer(bool down, glm::vec2 position);
    void ReleasePointer() { SetPointer(false, position_); }
    void PressKey(Key key);

    InputSnapshot Poll() override;

private:
    bool down_ = false;
    bool wasDown_ = false;
    glm::vec2 position_{0.0f};
    InputSnapshot::KeySet pendingKeys_;
};
