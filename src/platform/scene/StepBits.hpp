#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// One bit per component of the scene, in creation order: whether it takes a step now. Beside
// the bits, a bit per word tells the words that have any set, so that a pass over a scene of
// mostly parked objects skips their empty words 64 at a time.
class StepBits {
public:
    std::size_t Words() const { return words_.size(); }
    std::uint64_t Word(std::size_t word) const { return words_[word]; }

    // One word more, all clear.
    void Grow() {
        if (words_.size() % 64 == 0) filled_.push_back(0);
        words_.push_back(0);
    }
    // `words` words, all clear.
    void Reset(std::size_t words) {
        words_.assign(words, 0);
        filled_.assign((words + 63) / 64, 0);
    }
    void Set(std::size_t index, bool on) {
        const std::size_t word = index / 64;
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        words_[word] = on ? words_[word] | bit : words_[word] & ~bit;
        const std::uint64_t filled = std::uint64_t{1} << (word % 64);
        filled_[word / 64] = words_[word] != 0 ? filled_[word / 64] | filled : filled_[word / 64] & ~filled;
    }

    // The first word from `word` on with a bit set, or Words() when none is.
    std::size_t NextFilled(std::size_t word) const {
        std::size_t group = word / 64;
        if (group >= filled_.size()) return words_.size();
        std::uint64_t left = filled_[group] & (~std::uint64_t{0} << (word % 64));
        while (left == 0) {
            if (++group >= filled_.size()) return words_.size();
            left = filled_[group];
        }
        return group * 64 + static_cast<std::size_t>(std::countr_zero(left));
    }

private:
    std::vector<std::uint64_t> words_;
    std::vector<std::uint64_t> filled_;  // bit w: words_[w] is not 0
};
