#pragma once

#include <glm/vec2.hpp>

// One glyph of a font, measured in ems (multiples of the font size), y up from the baseline.
struct Glyph {
    float advance = 0.0f;
    glm::vec2 min{0.0f};  // corners of the glyph's picture relative to the pen on the baseline
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};  // where the picture lies in the atlas
    glm::vec2 uvMax{0.0f};
};

// The glyphs text is laid out with: a font baked into an atlas, or a fixed table in tests.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // Null for a character the font does not have.
    virtual const Glyph* Find(char32_t codepoint, bool bold) const = 0;
    // Above and below the baseline, in ems, both positive.
    virtual float Ascent() const = 0;
    virtual float Descent() const = 0;
};
