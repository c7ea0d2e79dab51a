#pragma once

#include <vector>

#include "game/core/Language.hpp"

// The characters the game can draw, in rising order, each once: printable ASCII, and beyond it
// those of every text of the table in every language, the languages' own names, and what texts
// made outside the table use (the number separators locales have, quotes, dashes, the euro). The
// font atlas bakes these and no more: a letter no text writes would only cost start-up time.
namespace TextGlyphs {

std::vector<char32_t> All();

// All in two parts: what the first frame draws (the load screen's words in `first`, and '?', which
// stands for any character not baked yet), and the rest, baked in the frames after while the load
// screen shows.
struct Split {
    std::vector<char32_t> now;
    std::vector<char32_t> later;
};
Split ForFirstFrames(Language first);

}  // namespace TextGlyphs
