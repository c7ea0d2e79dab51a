#pragma once

#include <cstdint>

// Names one started task or scheduled call; it goes stale (and stopping it does nothing) once
// what it named has ended.
struct TaskHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: names nothing

    bool IsSet() const { return generation != 0; }
};
