#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "app/text/Atlas.hpp"

// How a named picture is drawn: a shape the UI shader draws at any size (a box with rounded
// corners, a pill), or an icon painted by code into the atlas.
struct PictureStyle {
    enum class Kind { Box, Pill, Icon };
    Kind kind = Kind::Box;
    float radius = 0.0f;    // Box: corner radius, reference units
    float rim = 0.0f;       // a lighter edge this wide, reference units
    glm::vec4 color{1.0f};  // the picture's own colour, which the element's colour tints
    AtlasRegion region;     // Icon
};

namespace UiParts {
enum class ButtonKind;
}

// The pictures the game names ("panel", "button", "button_hold", "dim", "spaceman", ...), drawn
// by code. An unknown name is drawn as a rounded panel. "dot" is the soft round particle and
// "white" a plain square, used by the world's particles and sprites.
class PictureBook {
public:
    // Paints the icons into the atlas; an atlas too small to hold them is a programmer error.
    explicit PictureBook(Atlas& atlas);

    const PictureStyle& Find(std::string_view name) const;
    // The look of a button of that kind: the pictures "button", "button_quiet" and
    // "button_danger", for what draws buttons outside the UI tree.
    static PictureStyle Button(UiParts::ButtonKind kind);

private:
    struct Entry {
        std::string name;
        PictureStyle style;
    };
    void AddIcon(Atlas& atlas, std::string name, int size, float (*coverage)(float x, float y));

    std::vector<Entry> entries_;
    PictureStyle fallback_;
};
