#pragma once

#include <vector>

#include "game/core/Language.hpp"

// The characters beyond ASCII that the game can draw, in rising order, each once: those of every
// text of the table in every language, the languages' own names, and what texts made outside the
// table use (the number separators locales have, quotes, dashes, the euro). The font atlas bakes
// these and no more: a letter no text writes would only cost start-up time.
namespace TextGlyphs {

std::vector<char32_t> BeyondAscii();

// BeyondAscii in two parts: what the first frames in `first` can ask for (its texts and the signs
// outside the table), and the rest, which can wait a few frames.
struct Split {
    std::vector<char32_t> now;
    std::vector<char32_t> later;
};
Split ForFirstFrames(Language first);

}  // namespace TextGlyphs
