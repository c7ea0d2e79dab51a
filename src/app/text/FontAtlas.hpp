#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/text/Atlas.hpp"
#include "app/text/FontFiles.hpp"
#include "app/text/GlyphSource.hpp"

// The UI's two faces, regular and bold, baked as signed distance fields into the atlas, so that
// one bake draws crisp text at every size: the characters it is given (TextGlyphs: what the game's
// texts write). What the first frame needs is baked at once; the rest waits for BakeLater, a few a
// frame, so that the game shows sooner. A character not (yet) baked is drawn as '?', which must be
// among the first.
class FontAtlas final : public GlyphSource {
public:
    // Throws std::runtime_error naming the file when a font cannot be read: without text the
    // game cannot be played.
    static std::unique_ptr<FontAtlas> Load(const FontFiles& files, Atlas& atlas, std::span<const char32_t> now,
                                           std::span<const char32_t> later = {});
    ~FontAtlas() override;

    // Bakes up to `count` of the characters still waiting, in both faces; true when it baked any
    // (the atlas's changed rows then want uploading).
    bool BakeLater(std::size_t count, Atlas& atlas);
    bool Waiting() const { return next_ < later_.size(); }

    const Glyph* Find(char32_t codepoint, bool bold) const override;
    float Ascent() const override { return ascent_; }
    float Descent() const override { return descent_; }

private:
    struct Face;  // a font file and stb_truetype's view of it

    FontAtlas();
    void Bake(std::size_t face, std::span<const char32_t> codepoints, Atlas& atlas);

    struct Extra {
        char32_t codepoint;
        Glyph glyph;
    };
    std::array<std::array<std::optional<Glyph>, 128>, 2> ascii_;
    std::array<std::vector<Extra>, 2> extras_;  // in rising order
    std::array<std::unique_ptr<Face>, 2> faces_;
    std::vector<char32_t> later_;
    std::size_t next_ = 0;
    float ascent_ = 0.8f;
    float descent_ = 0.2f;
};
