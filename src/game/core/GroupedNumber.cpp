/*
 * Writes an integer in decimal, its sign kept apart from the digit count.
 */
#include "game/core/GroupedNumber.hpp"

#include <charconv>
#include <cstdlib>

std::string GroupedNumber(long long value, std::string_view separator) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, std::llabs(value)).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    std::string text;
    if (value < 0) text += '-';
    for (std::size_t i = 0; i < count; ++i) {
        // For 12345, i = 2 leaves three digits, so the separator follows 12.
        if (i > 0 && (count - i) % 3 == 0) text += separator;
        text += digits[i];
    }
    return text;
}
