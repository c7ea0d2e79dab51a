#include "app/text/FontAtlas.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#include <stb_truetype.h>

#include "platform/core/Log.hpp"

namespace {
constexpr float kBakeSize = 40.0f;  // pixels per em in the atlas
constexpr int kPadding = 5;         // pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;
#ifndef __EMSCRIPTEN__
// Threads that make the distance fields of a large batch (every glyph at once, before a
// screenshot or in tests): they are most of the time it takes.
constexpr unsigned kMostBakers = 8;
// Fields a thread is worth starting for: a frame's few later letters are made on the spot.
constexpr std::size_t kFieldsPerBaker = 32;
#endif

// One glyph's distance field as stb_truetype makes it, rows top down; none for a glyph without an
// outline (a space).
struct Field {
    struct Free {
        void operator()(unsigned char* bytes) const { stbtt_FreeSDF(bytes, nullptr); }
    };
    std::unique_ptr<unsigned char, Free> pixels;
    int width = 0, height = 0, x = 0, y = 0;
};

std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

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
    if (face > size || size - face < 12) return std::nullopt;
    const std::uint32_t version = BigEndian(bytes, face, 4);
    if (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F)  // 1.0, "true", "OTTO"
        return std::nullopt;
    const std::size_t tables = BigEndian(bytes, face + 4, 2);
    if (tables == 0 || (size - face - 12) / 16 < tables) return std::nullopt;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = face + 12 + i * 16;
        const std::size_t offset = BigEndian(bytes, entry + 8, 4), length = BigEndian(bytes, entry + 12, 4);
        if (offset > size || length > size - offset) return std::nullopt;
    }
    return static_cast<int>(face);
}
}  // namespace

struct FontAtlas::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    float scale = 1.0f;
};

FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::Load(const FontFiles& files, Atlas& atlas, std::span<const char32_t> now,
                                           std::span<const char32_t> later) {
    std::unique_ptr<FontAtlas> fonts(new FontAtlas());
    for (std::size_t face = 0; face < 2; ++face) {
        const std::filesystem::path& path = face == 1 ? files.bold : files.regular;
        auto loaded = std::make_unique<Face>();
        std::optional<std::vector<unsigned char>> bytes = ReadFile(path);
        const std::optional<int> start = bytes ? FirstFace(*bytes) : std::nullopt;
        if (start) loaded->bytes = std::move(*bytes);
        if (!start || !stbtt_InitFont(&loaded->info, loaded->bytes.data(), *start))
            throw std::runtime_error("the font " + path.string() + " cannot be read");
        loaded->scale = stbtt_ScaleForMappingEmToPixels(&loaded->info, kBakeSize);
        fonts->faces_[face] = std::move(loaded);
        // Room for all at once: baking later never reallocates. A glyph found stays valid until
        // the next batch is baked, which happens before any text of a frame is laid out.
        fonts->extras_[face].reserve(now.size() + later.size());
        fonts->Bake(face, now, atlas);
        if (!fonts->ascii_[face]['?']) throw std::runtime_error("the font " + path.string() + " cannot be read");
    }
    const Face& regular = *fonts->faces_[0];
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&regular.info, &ascent, &descent, &gap);
    fonts->ascent_ = static_cast<float>(ascent) * regular.scale / kBakeSize;
    fonts->descent_ = static_cast<float>(-descent) * regular.scale / kBakeSize;
    fonts->later_.assign(later.begin(), later.end());
    return fonts;
}

bool FontAtlas::BakeLater(std::size_t count, Atlas& atlas) {
    const std::size_t end = next_ + std::min(later_.size() - next_, count);
    if (end == next_) return false;
    const std::span<const char32_t> batch(later_.data() + next_, end - next_);
    for (std::size_t face = 0; face < 2; ++face) Bake(face, batch, atlas);
    next_ = end;
    return true;
}

void FontAtlas::Bake(std::size_t face, std::span<const char32_t> codepoints, Atlas& atlas) {
    const Face& font = *faces_[face];
    std::vector<int> indices(codepoints.size());
    for (std::size_t i = 0; i < codepoints.size(); ++i)
        indices[i] = stbtt_FindGlyphIndex(&font.info, static_cast<int>(codepoints[i]));

    // The fields side by side (stb_truetype only reads the font), then into the atlas in order,
    // so that the atlas is the same however many threads made them.
    std::vector<Field> fields(codepoints.size());
    auto make = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < fields.size(); i += step) {
            Field& field = fields[i];
            field.pixels.reset(stbtt_GetGlyphSDF(&font.info, font.scale, indices[i], kPadding, kOnEdge,
                                                 static_cast<float>(kOnEdge) / kPadding, &field.width, &field.height,
                                                 &field.x, &field.y));
        }
    };
#ifdef __EMSCRIPTEN__
    make(0, 1);  // no threads in the browser build
#else
    {
        const std::size_t bakers = std::clamp<std::size_t>(
            std::min<std::size_t>(std::thread::hardware_concurrency(), fields.size() / kFieldsPerBaker), 1,
            kMostBakers);
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < bakers; ++t) helpers.emplace_back(make, t, bakers);
        make(0, bakers);
    }
#endif

    const std::size_t sortedUpTo = extras_[face].size();
    bool full = false;
    for (std::size_t i = 0; i < codepoints.size(); ++i) {
        const char32_t codepoint = codepoints[i];
        if (indices[i] == 0 && codepoint != ' ') continue;  // not in the face: drawn as '?'
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font.info, indices[i], &advance, &bearing);
        Glyph glyph;
        glyph.advance = static_cast<float>(advance) * font.scale / kBakeSize;
        const Field& field = fields[i];
        if (field.pixels) {
            if (const std::optional<AtlasRegion> region = atlas.Reserve(field.width, field.height)) {
                // The field's rows run top down, the atlas's bottom up.
                for (int row = 0; row < field.height; ++row)
                    for (int column = 0; column < field.width; ++column)
                        atlas.Set(region->x + column, region->y + field.height - 1 - row, 255, 255, 255,
                                  field.pixels.get()[row * field.width + column]);
                glyph.min =
                    glm::vec2(static_cast<float>(field.x), static_cast<float>(-(field.y + field.height))) / kBakeSize;
                glyph.max =
                    glm::vec2(static_cast<float>(field.x + field.width), static_cast<float>(-field.y)) / kBakeSize;
                glyph.uvMin = region->uvMin;
                glyph.uvMax = region->uvMax;
            } else {
                full = true;
            }
        }
        if (codepoint < 128)
            ascii_[face][codepoint] = glyph;
        else
            extras_[face].push_back({codepoint, glyph});
    }
    std::vector<Extra>& extras = extras_[face];
    const auto byCodepoint = [](const Extra& a, const Extra& b) { return a.codepoint < b.codepoint; };
    std::sort(extras.begin() + static_cast<std::ptrdiff_t>(sortedUpTo), extras.end(), byCodepoint);
    std::inplace_merge(extras.begin(), extras.begin() + static_cast<std::ptrdiff_t>(sortedUpTo), extras.end(),
                       byCodepoint);
    if (full) Log::Line("the text atlas is full; some glyphs are left out");
}

const Glyph* FontAtlas::Find(char32_t codepoint, bool bold) const {
    const std::size_t face = bold ? 1 : 0;
    if (codepoint < 128) return ascii_[face][codepoint] ? &*ascii_[face][codepoint] : nullptr;
    // Baked in rising order.
    const std::vector<Extra>& extras = extras_[face];
    const auto found = std::lower_bound(extras.begin(), extras.end(), codepoint,
                                        [](const Extra& extra, char32_t wanted) { return extra.codepoint < wanted; });
    return found != extras.end() && found->codepoint == codepoint ? &found->glyph : nullptr;
}
