#include "game/core/Tally.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tally {
namespace {
constexpr int kMost = std::numeric_limits<int>::max();
}  // namespace

int Add(int tally, long long amount) {
    // Amounts in play are far from the long long's ends, so the sum itself cannot overflow.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(tally) + amount, 0, kMost));
}

int Whole(double value) {
    if (!(value > 0.0)) return 0;
    return value >= kMost ? kMost : static_cast<int>(std::floor(value));
}

}  // namespace Tally
