#pragma once

// The size of the screen (or window) in pixels; the UI scales its portrait reference canvas to
// it and the camera maps pointer positions through it.
struct ScreenSize {
    int width = 1080;
    int height = 1920;
};
