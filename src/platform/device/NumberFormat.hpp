#pragma once

#include <string>

// How the device writes numbers for the player.
struct NumberFormat {
    // Between groups of three digits. A locale that has none (C, POSIX) gives the comma, so that
    // a long number still reads in groups wherever the game runs.
    std::string groupSeparator = ",";
    // Between the whole and the fractional part.
    std::string decimalSeparator = ".";

    // The format of a named locale; "" names the one the environment selects. A locale that
    // cannot be opened gives the defaults.
    static NumberFormat OfLocale(const char* name);
};
