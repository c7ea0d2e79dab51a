#pragma once

#include <string>

// What one whole read of a save's bytes found.
struct SaveContent {
    enum class Outcome { Missing, Failed, Read };
    Outcome outcome = Outcome::Missing;
    std::string bytes;    // when Read
    std::string failure;  // when Failed
};
