#pragma once

#include <bitset>
#include <cstddef>

#include <glm/vec2.hpp>

// The arrow keys and W, A, S, D as a stick that is either centred or pushed all the way: the
// way the held keys point, whichever of the two sets holds them.
class KeySteering {
public:
    enum class Key : std::size_t { Up, Down, Left, Right, W, A, S, D, Count };

    void Set(Key key, bool down) { held_.set(static_cast<std::size_t>(key), down); }
    // Every key up: a window that loses the keyboard hears no more releases.
    void ReleaseAll() { held_.reset(); }

    // x to the right, y up, of length 1 (a diagonal too, so that it is no faster), or 0 when no
    // key is held or opposite keys cancel out.
    glm::vec2 Deflection() const;

private:
    bool Held(Key key) const { return held_.test(static_cast<std::size_t>(key)); }

    std::bitset<static_cast<std::size_t>(Key::Count)> held_;
};
