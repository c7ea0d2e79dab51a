#pragma once

#include <string>

// What one whole read of a save's bytes found. Denied is a save that is there but that this
// process may not read (its permissions): not damage, and nothing may be written over it.
struct SaveContent {
    enum class Outcome { Missing, Failed, Denied, Read };
    Outcome outcome = Outcome::Missing;
    std::string bytes;    // when Read
    std::string failure;  // when Failed or Denied
};
