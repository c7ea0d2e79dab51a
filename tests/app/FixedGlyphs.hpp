#pragma once

#include "app/text/GlyphSource.hpp"

// Every character of printable ASCII half an em wide, its picture 0.4 em wide and 0.7 em tall
// on the baseline (a space has none); bold glyphs sit at u 0.5 in the atlas, regular ones at 0.
// Other characters are missing.
class FixedGlyphs final : public GlyphSource {
public:
    FixedGlyphs() {
        regular_ = {0.5f, {0.05f, 0.0f}, {0.45f, 0.7f}, {0.0f, 0.0f}, {0.1f, 0.1f}};
        bold_ = regular_;
        bold_.uvMin = {0.5f, 0.0f};
        space_ = {0.5f, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    }
    const Glyph* Find(char32_t c, bool bold) const override {
        if (c == ' ') return &space_;
        if (c < 33 || c > 126) return nullptr;
        return bold ? &bold_ : &regular_;
    }
    float Ascent() const override { return 0.8f; }
    float Descent() const override { return 0.2f; }

private:
    Glyph regular_, bold_, space_;
};
