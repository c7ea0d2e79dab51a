#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decimal numbers as the game writes and reads them: always with a point, whatever the machine's
// locale. On the C library rather than <charconv>, whose floating-point forms the browser build's
// libc++ lacks; the game never sets a locale, so the C library's numbers are the "C" ones.
namespace DecimalText {

// The shortest plain decimal that reads back as `value`: "7.5", "10", "0.25".
std::string Shortest(float value);

// A plain decimal ("12", "0.5", ".5"): digits with at most one point, nothing around them, no
// sign, no exponent. Nothing for anything else.
std::optional<float> Parse(std::string_view text);

}  // namespace DecimalText
