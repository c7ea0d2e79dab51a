#pragma once

#include <cstdint>
#include <vector>

// Draws Starlane's icon: the ship climbing a glowing lane under a night of stars. Every edge is
// a distance field, so one sample a pixel is smooth at any size from 16 to 1024 pixels.
class IconPainter {
public:
    enum class Shape {
        Rounded,   // a rounded square with clear corners: desktops and browsers' tabs
        FullBleed  // the background to the edges, the ship inside the central circle a launcher may
                   // cut out: a "maskable" icon for phones' home screens
    };

    // size x size pixels, RGBA, rows from the top; size is at least 1.
    static std::vector<std::uint8_t> Paint(int size, Shape shape);
};
