/*
 * Expands a 64-bit seed into four 32-bit words of state, then turns each step of that state into
 * one bounded draw. Both Range overloads take one Next() per draw, except that an integer draw
 * over an empty range takes none, so adding, dropping or reordering draws changes what later ones
 * return.
 */
#include "platform/core/SeededRandom.hpp"

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    const std::uint64_t a = SplitMix(seed);
    const std::uint64_t b = SplitMix(seed);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t SeededRandom::Next() {
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int SeededRandom::Range(int a, int b) {
    if (b <= a) return a;
    // Widened before subtracting, since b - a can overflow an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // The high half of the product stays below span: a = 2, b = 5 and a draw of 2^31 give 3 * 2^31
    // >> 32 = 1, so 3.
    return static_cast<int>(a + static_cast<std::int64_t>((Next() * span) >> 32));
}

float SeededRandom::Range(float a, float b) {
    // Dividing by 2^32 - 1 makes both ends reachable.
    const double unit = Next() / 4294967295.0;
    const float value = static_cast<float>(a + (static_cast<double>(b) - a) * unit);
    // Rounding to float can step a hair past an end; keep the promise of [a, b].
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    return value < lo ? lo : (value > hi ? hi : value);
}
