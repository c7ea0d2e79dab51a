#include "FontAtlas.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stb_truetype.h>

#include "platform/core/Log.hpp"

namespace {
constexpr float kBakeSize = 40.0f;  // pixels per em in the atlas
constexpr int kPadding = 5;         // pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;
constexpr char32_t kExtras[] = {0x00D7, 0x2013, 0x2014, 0x2026, 0x2022, 0x20AC, 0x00A3, 0x00B0};

std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return std::nullopt;
    return bytes;
}
}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::Load(const FontFiles& files, Atlas& atlas) {
    std::unique_ptr<FontAtlas> fonts(new FontAtlas());
    for (bool bold : {false, true}) {
        const std::filesystem::path& path = bold ? files.bold : files.regular;
        const std::optional<std::vector<unsigned char>> bytes = ReadFile(path);
        if (!bytes || !fonts->Bake(*bytes, bold, atlas))
            throw std::runtime_error("the font " + path.string() + " cannot be read");
    }
    return fonts;
}

bool FontAtlas::Bake(const std::vector<unsigned char>& bytes, bool bold, Atlas& atlas) {
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) return false;
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, kBakeSize);
    if (!bold) {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
        ascent_ = static_cast<float>(ascent) * scale / kBakeSize;
        descent_ = static_cast<float>(-descent) * scale / kBakeSize;
    }
    auto bake = [&](char32_t codepoint) -> std::optional<Glyph> {
        const int index = stbtt_FindGlyphIndex(&font, static_cast<int>(codepoint));
        if (index == 0 && codepoint != ' ') return std::nullopt;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font, index, &advance, &bearing);
        Glyph glyph;
        glyph.advance = static_cast<float>(advance) * scale / kBakeSize;
        int width = 0, height = 0, x = 0, y = 0;
        unsigned char* field = stbtt_GetGlyphSDF(&font, scale, index, kPadding, kOnEdge,
                                                 static_cast<float>(kOnEdge) / kPadding, &width, &height, &x, &y);
        if (!field) return glyph;  // no outline: a space
        const std::optional<AtlasRegion> region = atlas.Reserve(width, height);
        if (region) {
            // The field's rows run top down, the atlas's bottom up.
            for (int row = 0; row < height; ++row)
                for (int column = 0; column < width; ++column)
                    atlas.Set(region->x + column, region->y + height - 1 - row, 255, 255, 255,
                              field[row * width + column]);
            glyph.min = glm::vec2(static_cast<float>(x), static_cast<float>(-(y + height))) / kBakeSize;
            glyph.max = glm::vec2(static_cast<float>(x + width), static_cast<float>(-y)) / kBakeSize;
            glyph.uvMin = region->uvMin;
            glyph.uvMax = region->uvMax;
        }
        stbtt_FreeSDF(field, nullptr);
        if (!region) Log::Line("the text atlas is full; a glyph is left out");
        return glyph;
    };
    const std::size_t face = bold ? 1 : 0;
    for (char32_t c = 32; c < 127; ++c) ascii_[face][c] = bake(c);
    for (char32_t c : kExtras)
        if (std::optional<Glyph> glyph = bake(c)) extras_[face].push_back({c, *glyph});
    return ascii_[face]['?'].has_value();
}

const Glyph* FontAtlas::Find(char32_t codepoint, bool bold) const {
    const std::size_t face = bold ? 1 : 0;
    if (codepoint < 128) return ascii_[face][codepoint] ? &*ascii_[face][codepoint] : nullptr;
    for (const Extra& extra : extras_[face])
        if (extra.codepoint == codepoint) return &extra.glyph;
    return nullptr;
}
