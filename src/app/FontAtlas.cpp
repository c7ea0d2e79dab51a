/*
 * Bakes the regular and the bold font into the atlas as distance fields and looks the glyphs up
 * afterwards. Load reads each file and hands it to Bake, which has FirstFace check the bytes
 * before stb_truetype sees them, then stores ASCII in a table indexed by character and the rest in
 * a sorted list. Glyph sizes are kept in ems, that is, pixels divided by kBakeSize. Find only
 * reads what was stored then.
 */
#include "FontAtlas.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stb_truetype.h>

#include "platform/core/Log.hpp"

namespace {
constexpr float kBakeSize = 40.0f;  // pixels per em in the atlas
constexpr int kPadding = 5;         // pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;
// Beyond ASCII, in rising order: what the languages of the game's texts write (Latin-1's letters,
// the French ligatures, Cyrillic), the number separators locales use (the no-break spaces, the
// apostrophe), quotes, dashes and a few symbols.
struct Range {
    char32_t first;
    char32_t last;
};
// Both ends of a range are included. The ranges must rise without overlapping, because Find
// searches the baked list by halving.
constexpr Range kExtras[] = {{0x00A0, 0x00FF}, {0x0152, 0x0153}, {0x0400, 0x045F}, {0x2013, 0x2014}, {0x2018, 0x201E},
                             {0x2022, 0x2022}, {0x2026, 0x2026}, {0x202F, 0x202F}, {0x20AC, 0x20AC}, {0x2116, 0x2116}};

std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

// The most significant byte comes first: 0x01, 0x02 give 0x0102, which is 258. The caller makes
// sure that `count` bytes, at most 4, are there from `at` on.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// Where the first face starts. stb_truetype trusts the bytes it is given: a truncated or foreign
// file would send it past their end, so the face's table directory and every table it lists must
// lie inside them; nothing otherwise.
std::optional<int> FirstFace(const std::vector<unsigned char>& bytes) {
    const std::size_t size = bytes.size();
    std::size_t face = 0;
    if (size >= 16 && BigEndian(bytes, 0, 4) == 0x74746366) face = BigEndian(bytes, 12, 4);  // "ttcf": a collection
    // `face > size` comes first, since the unsigned subtraction would wrap around otherwise. The
    // 12 bytes are the header ahead of the table list.
    if (face > size || size - face < 12) return std::nullopt;
    const std::uint32_t version = BigEndian(bytes, face, 4);
    if (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F)  // 1.0, "true", "OTTO"
        return std::nullopt;
    const std::size_t tables = BigEndian(bytes, face + 4, 2);
    // With 100 bytes and the face at 0, 88 / 16 leaves room for 5 entries, so a count of 6 is
    // refused.
    if (tables == 0 || (size - face - 12) / 16 < tables) return std::nullopt;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = face + 12 + i * 16;
        const std::size_t offset = BigEndian(bytes, entry + 8, 4), length = BigEndian(bytes, entry + 12, 4);
        // Subtracting keeps a huge offset plus length from wrapping around and passing.
        if (offset > size || length > size - offset) return std::nullopt;
    }
    return static_cast<int>(face);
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
    const std::optional<int> start = FirstFace(bytes);
    if (!start || !stbtt_InitFont(&font, bytes.data(), *start)) return false;
    // Font units times scale are pixels. With 1000 units to the em, scale is 0.04, so an advance
    // of 500 is 20 pixels, stored as 0.5.
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, kBakeSize);
    // Both faces share the regular one's ascent and descent. stb_truetype gives a descent below
    // the baseline as negative, hence the minus.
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
        // The field changes by 128 / 5 = 25.6 a pixel: 128 on the outline, about 102 one pixel
        // outside and 0 five pixels out, where the padding ends.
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
            // stb_truetype measures y downward, the glyph upward: with y -30 and height 40, the
            // bottom is -10 / 40 = -0.25 and the top 30 / 40 = 0.75.
            glyph.min = glm::vec2(static_cast<float>(x), static_cast<float>(-(y + height))) / kBakeSize;
            glyph.max = glm::vec2(static_cast<float>(x + width), static_cast<float>(-y)) / kBakeSize;
            glyph.uvMin = region->uvMin;
            glyph.uvMax = region->uvMax;
        }
        // Freed whether or not the atlas had room; without room the glyph still keeps its advance.
        stbtt_FreeSDF(field, nullptr);
        if (!region) Log::Line("the text atlas is full; a glyph is left out");
        return glyph;
    };
    const std::size_t face = bold ? 1 : 0;
    for (char32_t c = 32; c < 127; ++c) ascii_[face][c] = bake(c);
    for (const Range& range : kExtras)
        for (char32_t c = range.first; c <= range.last; ++c)
            if (std::optional<Glyph> glyph = bake(c)) extras_[face].push_back({c, *glyph});
    // A face without a question mark counts as unreadable, and Load throws.
    return ascii_[face]['?'].has_value();
}

const Glyph* FontAtlas::Find(char32_t codepoint, bool bold) const {
    const std::size_t face = bold ? 1 : 0;
    if (codepoint < 128) return ascii_[face][codepoint] ? &*ascii_[face][codepoint] : nullptr;
    // Baked in rising order.
    const std::vector<Extra>& extras = extras_[face];
    // Finds the first entry not below the wanted character, which may be a different one: 0x0100
    // lies in no range and lands on a higher entry or the end, so the equality test decides.
    const auto found = std::lower_bound(extras.begin(), extras.end(), codepoint,
                                        [](const Extra& extra, char32_t wanted) { return extra.codepoint < wanted; });
    return found != extras.end() && found->codepoint == codepoint ? &found->glyph : nullptr;
}
