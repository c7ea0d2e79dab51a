/*
 * Turns the held keys into a unit direction; each axis counts a way once, so Right and D together
 * push no further than one.
 */
#include "app/input/KeySteering.hpp"

#include <glm/geometric.hpp>

glm::vec2 KeySteering::Deflection() const {
    const auto axis = [this](Key minus, Key altMinus, Key plus, Key altPlus) {
        return static_cast<float>(Held(plus) || Held(altPlus)) - static_cast<float>(Held(minus) || Held(altMinus));
    };
    const glm::vec2 way(axis(Key::Left, Key::A, Key::Right, Key::D), axis(Key::Down, Key::S, Key::Up, Key::W));
    return way == glm::vec2(0.0f) ? way : glm::normalize(way);
}
