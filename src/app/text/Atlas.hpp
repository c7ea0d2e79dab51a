#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

// A place in the atlas: its pixel corner and size, and the same as texture coordinates.
struct AtlasRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

// One RGBA picture that holds every small picture the UI draws (glyphs, icons), packed in
// shelves, so that the whole UI draws from one texture.
class Atlas {
public:
    Atlas(int width, int height);

    // Room for a picture of that size with a free pixel around it; nothing when the atlas is full.
    std::optional<AtlasRegion> Reserve(int width, int height);
    void Set(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

    // The band of rows Set has touched since the last call (none: count 0), for uploading only
    // what changed.
    struct Rows {
        int first = 0;
        int count = 0;
    };
    Rows TakeChanged();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int changedFrom_ = 0;
    int changedTo_ = 0;  // one past the last; equal to changedFrom_ when nothing changed
};
