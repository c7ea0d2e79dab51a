#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/StepBits.hpp"

namespace {
// The words a pass visits, walking the filled ones from the first.
std::vector<std::size_t> FilledWords(const StepBits& bits) {
    std::vector<std::size_t> words;
    for (std::size_t word = bits.NextFilled(0); word < bits.Words(); word = bits.NextFilled(word + 1))
        words.push_back(word);
    return words;
}

StepBits WithWords(std::size_t words) {
    StepBits bits;
    for (std::size_t i = 0; i < words; ++i) bits.Grow();
    return bits;
}
}  // namespace

// Words on both sides of the 64-word groups the summary keeps, set and cleared in any order.
TEST(StepBits, APassVisitsExactlyTheWordsWithABitSetAcrossEveryGroup) {
    StepBits bits = WithWords(200);
    EXPECT_TRUE(FilledWords(bits).empty());
    for (std::size_t index : {0u, 63u, 64u, 4095u, 4096u, 8191u, 12799u}) bits.Set(index, true);
    EXPECT_EQ(FilledWords(bits), (std::vector<std::size_t>{0, 1, 63, 64, 127, 199}));

    bits.Set(0, false);  // word 0 keeps bit 63
    bits.Set(63, false);
    bits.Set(4096, false);
    EXPECT_EQ(FilledWords(bits), (std::vector<std::size_t>{1, 63, 127, 199}));
    EXPECT_EQ(bits.Word(1), 1u);

    bits.Reset(200);
    EXPECT_TRUE(FilledWords(bits).empty());
    EXPECT_EQ(bits.NextFilled(500), bits.Words());
}
