#pragma once

#include <cstddef>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character at `at` of UTF-8 text, `at` moved past it; a broken sequence gives one
// replacement character per byte.
inline char32_t Next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF8) return kReplacement;
    char32_t value = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return kReplacement;
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return value;
}

}  // namespace Utf8
