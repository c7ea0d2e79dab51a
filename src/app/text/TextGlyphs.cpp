/*
 * Gathers the characters the UI's texts can need, as sorted lists without duplicates. All joins a
 * fixed list, printable ASCII, the languages' own names and every text of the table in each
 * language. ForFirstFrames takes the few needed at once for one language and leaves the rest of
 * All for later, so the two lists share no character.
 */
#include "app/text/TextGlyphs.hpp"

#include <algorithm>
#include <string_view>

#include "app/text/Utf8.hpp"
#include "game/core/Texts.hpp"

namespace {
// Numbers, dates and file names are written by code, not the table: the separators of the
// locales' number formats (no-break spaces, the apostrophe), quotes, dashes and a few symbols.
constexpr char32_t kOutsideTheTable[] = {0x00A0, 0x00AB, 0x00B7, 0x00BB, 0x00D7, 0x2013, 0x2014, 0x2018, 0x2019,
                                         0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x202F, 0x20AC};

void Add(std::vector<char32_t>& codepoints, std::string_view text) {
    // The loop has no step of its own: Utf8::Next moves `at` on.
    for (std::size_t at = 0; at < text.size();)
        if (const char32_t c = Utf8::Next(text, at); c >= 0x20) codepoints.push_back(c);  // not line breaks
}

void AddTexts(std::vector<char32_t>& codepoints, Language language) {
    for (std::size_t key = 0; key < kTextCount; ++key) Add(codepoints, Texts::Get(static_cast<TextKey>(key), language));
}

std::vector<char32_t> Sorted(std::vector<char32_t> codepoints) {
    // std::unique drops only neighbouring duplicates, so the sort must come first.
    std::sort(codepoints.begin(), codepoints.end());
    codepoints.erase(std::unique(codepoints.begin(), codepoints.end()), codepoints.end());
    return codepoints;
}
}  // namespace

namespace TextGlyphs {

std::vector<char32_t> All() {
    std::vector<char32_t> codepoints(std::begin(kOutsideTheTable), std::end(kOutsideTheTable));
    for (char32_t c = 0x20; c < 0x7F; ++c) codepoints.push_back(c);
    for (const Language language : kLanguages) {
        Add(codepoints, Texts::NativeName(language));
        AddTexts(codepoints, language);
    }
    return Sorted(std::move(codepoints));
}

Split ForFirstFrames(Language first) {
    // FontAtlas::Load throws when '?' is not in its first batch.
    std::vector<char32_t> now{U' ', U'?'};
    for (const TextKey key : {TextKey::Title, TextKey::Loading}) Add(now, Texts::Get(key, first));
    Split split{Sorted(std::move(now)), All()};
    // The binary search needs split.now sorted, as it is above; remove_if keeps the order of what
    // stays, so split.later remains sorted.
    const auto known = std::remove_if(split.later.begin(), split.later.end(), [&split](char32_t c) {
        return std::binary_search(split.now.begin(), split.now.end(), c);
    });
    split.later.erase(known, split.later.end());
    return split;
}

}  // namespace TextGlyphs
