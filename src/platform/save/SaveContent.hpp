#pragma once

#include <string>

// What one whole read of a save's bytes found. Denied is a save that is there but that this
// process may not read (its permissions); NotAFile is a name that holds something other than a
// file (a FIFO, a device, a folder, or a link to one). Neither is damage, and nothing may be
// written over either, nor moved.
struct SaveContent {
    enum class Outcome { Missing, Failed, Denied, NotAFile, Read };
    Outcome outcome = Outcome::Missing;
    std::string bytes;    // when Read
    std::string failure;  // when Failed, Denied or NotAFile
};
