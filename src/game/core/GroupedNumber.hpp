#pragma once

#include <string>
#include <string_view>

// `value` with `separator` between each group of three digits, counted from the right, as the
// device writes large numbers: 12345 -> "12,345".
std::string GroupedNumber(long long value, std::string_view separator);
