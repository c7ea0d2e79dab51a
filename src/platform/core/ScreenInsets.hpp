#pragma once

// How far in from each edge of the screen, in pixels, the parts a player must see and touch stay:
// a phone's notch, rounded corners and home bar cover what lies nearer. Zero on the desktop.
struct ScreenInsets {
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    bool operator==(const ScreenInsets&) const = default;
};
