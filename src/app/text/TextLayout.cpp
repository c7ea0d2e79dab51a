/*
 * Turns styled runs into glyph quads in two passes. Measure resolves characters to glyphs and sums
 * line widths in reference units; Layout then picks one pixel factor for the whole block and walks
 * a pen along each line. Items point into the glyph source and are read only within the same
 * Layout call.
 */
#include "app/text/TextLayout.hpp"

#include <algorithm>
#include <string_view>

#include "app/text/GlyphSource.hpp"
#include "app/text/Utf8.hpp"

void TextLayout::Measure(const std::vector<TextRun>& runs, const GlyphSource& glyphs) {
    items_.clear();
    lines_.clear();
    lines_.emplace_back();
    for (const TextRun& run : runs) {
        const TextStyle& style = run.style;
        Line* line = &lines_.back();
        line->size = std::max(line->size, style.size);
        for (std::size_t at = 0; at < run.text.size();) {
            const char32_t codepoint = Utf8::Next(run.text, at);
            if (codepoint == '\n') {
                // The new line starts with this run's size, so a blank line still has height. The
                // pointer is taken again because push_back may move the lines.
                lines_.push_back({items_.size(), 0, 0.0f, style.size});
                line = &lines_.back();
                continue;
            }
            const Glyph* glyph = glyphs.Find(codepoint, style.bold);
            if (!glyph) glyph = glyphs.Find('?', style.bold);
            if (!glyph) continue;
            const float advance = style.monospace > 0.0f ? style.monospace : glyph->advance * style.size;
            items_.push_back({glyph, style.size, advance, style.monospace, style.italic});
            ++line->count;
            line->width += advance;
        }
    }
}

void TextLayout::Layout(const std::vector<TextRun>& runs, const GlyphSource& glyphs, const PixelRect& rect, float scale,
                        TextAlign align) {
    placed_.clear();
    Measure(runs, glyphs);
    const glm::vec2 room = rect.Size();
    float width = 0.0f, height = 0.0f;
    for (const Line& line : lines_) {
        width = std::max(width, line.width);
        height += line.size * kLineSpacing;
    }
    // Empty text leaves one line of zero width and ends here with nothing placed; the divisions
    // below rely on this check.
    if (width <= 0.0f || height <= 0.0f || room.x <= 0.0f || room.y <= 0.0f || scale <= 0.0f) return;
    // With scale 2, width 300 and room 400 across, 400 / 600 brings the factor down to 1.33, if
    // the height allows that much.
    const float pixels = scale * std::min({1.0f, room.x / (width * scale), room.y / (height * scale)});

    const float ascent = glyphs.Ascent(), descent = glyphs.Descent();
    float top = rect.min.y + room.y * 0.5f + height * pixels * 0.5f;
    for (const Line& line : lines_) {
        const float box = line.size * kLineSpacing * pixels;
        // Y runs upward. The line box's spare height is split evenly above and below the glyphs,
        // with descent counted as a positive depth.
        const float baseline =
            top - (box - (ascent + descent) * line.size * pixels) * 0.5f - ascent * line.size * pixels;
        top -= box;
        const float lineWidth = line.width * pixels;
        float pen = align == TextAlign::Left    ? rect.min.x
                    : align == TextAlign::Right ? rect.max.x - lineWidth
                                                : rect.min.x + (room.x - lineWidth) * 0.5f;
        for (std::size_t i = line.first; i < line.first + line.count; ++i) {
            const Item& item = items_[i];
            const Glyph& glyph = *item.glyph;
            const float centring = item.cell > 0.0f ? (item.cell - glyph.advance * item.size) * 0.5f : 0.0f;
            const float size = item.size * pixels;
            const float left = pen + centring * pixels;
            // The pen moves before the skip below, so a space still takes its width.
            pen += item.advance * pixels;
            if (glyph.max.x <= glyph.min.x || glyph.max.y <= glyph.min.y) continue;  // a space
            PlacedGlyph placed;
            placed.min = {left + glyph.min.x * size, baseline + glyph.min.y * size};
            placed.max = {left + glyph.max.x * size, baseline + glyph.max.y * size};
            placed.uvMin = glyph.uvMin;
            placed.uvMax = glyph.uvMax;
            if (item.italic) {
                // The lean is zero at the baseline: a top 30 pixels above it moves 6 right, a
                // bottom below it moves left.
                placed.skewTop = kItalicSlant * (placed.max.y - baseline);
                placed.skewBottom = kItalicSlant * (placed.min.y - baseline);
            }
            placed_.push_back(placed);
        }
    }
}
