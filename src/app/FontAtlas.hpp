#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Atlas.hpp"
#include "FontFiles.hpp"
#include "GlyphSource.hpp"

// The UI's two faces, regular and bold, baked as signed distance fields into the atlas, so that
// one bake draws crisp text at every size: printable ASCII and the characters beyond it that it is
// given (TextGlyphs: what the game's texts write), each in rising order.
class FontAtlas final : public GlyphSource {
public:
    // Throws std::runtime_error naming the file when a font cannot be read: without text the
    // game cannot be played.
    static std::unique_ptr<FontAtlas> Load(const FontFiles& files, Atlas& atlas, std::span<const char32_t> beyondAscii);

    const Glyph* Find(char32_t codepoint, bool bold) const override;
    float Ascent() const override { return ascent_; }
    float Descent() const override { return descent_; }

private:
    FontAtlas() = default;
    bool Bake(const std::vector<unsigned char>& font, bool bold, std::span<const char32_t> beyondAscii, Atlas& atlas);

    struct Extra {
        char32_t codepoint;
        Glyph glyph;
    };
    std::array<std::array<std::optional<Glyph>, 128>, 2> ascii_;
    std::array<std::vector<Extra>, 2> extras_;
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
};
