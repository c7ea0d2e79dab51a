#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// How the UI shader fills a quad.
enum class UiMode : int { Glyph = 0, Picture = 1, Box = 2, Ring = 3, Outline = 4 };

// One quad of the UI in pixels, origin bottom left. Box: `radius` rounds the corners and `rim`
// lightens an edge that wide. Ring: `radius` is the ring's thickness and `rim` the part filled.
// Outline: only the edge of a box, `rim` wide inside it, its corners rounded by `radius`.
struct UiQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    glm::vec4 color{1.0f};
    UiMode mode = UiMode::Box;
    float radius = 0.0f;
    float rim = 0.0f;
    float skewTop = 0.0f;
    float skewBottom = 0.0f;
};
