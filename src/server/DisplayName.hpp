#pragma once

#include <string>
#include <string_view>

// A player's name as the boards show it: 1 to 16 characters after trimming, letters and digits
// of one script (Latin, Cyrillic, Greek, ...) with single spaces between words. It is kept in
// Unicode's composed form (NFC), so that two spellings of one name are one name.
namespace DisplayName {

inline constexpr int kLongest = 16;

struct Result {
    std::string name;   // the normalised name, when it is one
    std::string error;  // else why not
    bool Ok() const { return error.empty(); }
};
Result Normalise(std::string_view utf8);

}  // namespace DisplayName
