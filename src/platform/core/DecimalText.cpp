#include "platform/core/DecimalText.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {
// More than any decimal the game writes; longer texts are not numbers of ours.
constexpr std::size_t kMaxDigits = 31;
}  // namespace

namespace DecimalText {

std::string Shortest(float value) {
    char digits[64];
    // Fixed notation with as few decimals as read back the same, as a player reads durations;
    // a value that needs more than nine (none of the game's) falls back to nine significant digits.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(digits, sizeof digits, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(digits, nullptr) == value) return digits;
    }
    std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(value));
    return digits;
}

std::optional<float> Parse(std::string_view text) {
    if (text.empty() || text.size() > kMaxDigits || text == ".") return std::nullopt;
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
    if (!plain || std::count(text.begin(), text.end(), '.') > 1) return std::nullopt;
    char copy[kMaxDigits + 1];
    text.copy(copy, text.size());
    copy[text.size()] = '\0';
    return std::strtof(copy, nullptr);
}

}  // namespace DecimalText
