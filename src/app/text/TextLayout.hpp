#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "app/text/RichText.hpp"
#include "platform/ui/ElementRect.hpp"

class GlyphSource;
struct Glyph;

enum class TextAlign { Left, Center, Right };

// A glyph's picture placed on the screen, in pixels. Italic glyphs lean: their top corners move
// right by skewTop and their bottom corners by skewBottom.
struct PlacedGlyph {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    float skewTop = 0.0f;
    float skewBottom = 0.0f;
};

// Places styled runs in a label's rectangle: lines break at '\n', each line is aligned, the block
// sits in the middle of the rectangle's height, and the whole text shrinks (never grows) until it
// fits the rectangle. A character the font lacks shows as '?'.
class TextLayout {
public:
    // A label's own size: this fraction of its rectangle's height.
    static constexpr float kSizeOfHeight = 0.5f;
    static constexpr float kLineSpacing = 1.2f;
    static constexpr float kItalicSlant = 0.2f;

    // `scale` is pixels per reference unit. The glyphs stay valid until the next Layout; the
    // buffers are reused, so a warm layout does not allocate.
    void Layout(const std::vector<TextRun>& runs, const GlyphSource& glyphs, const PixelRect& rect, float scale,
                TextAlign align);
    const std::vector<PlacedGlyph>& Glyphs() const { return placed_; }

private:
    struct Item {
        const Glyph* glyph;
        float size;     // reference units
        float advance;  // reference units
        float cell;     // the monospace cell, 0 when off
        bool italic;
    };
    struct Line {
        std::size_t first = 0;
        std::size_t count = 0;
        float width = 0.0f;
        float size = 0.0f;
    };

    void Measure(const std::vector<TextRun>& runs, const GlyphSource& glyphs);

    std::vector<Item> items_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> placed_;
};
