#pragma once

#include "platform/core/InputSnapshot.hpp"

// Fills the snapshot of each frame: the window in play, a script in tests and headless runs.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual InputSnapshot Poll() = 0;
};
