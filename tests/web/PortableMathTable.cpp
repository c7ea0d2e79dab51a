// The browser build's play math against the bits the desktop's tests pin (tests/golden): a run
// recorded in one must replay the same in the other. scripts/web-test runs it in Node.js; exit
// code 1 and the first differing value when they part.
#include "golden/PortableMathTable.hpp"

#include <cstdio>
#include <cstring>

int main() {
    int rows = 0;
    for (const PinnedMath& row : kPinnedMath) {
        const float value = PinnedMathValue(row);
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        if (bits != row.bits) {
            std::printf("portable-math: %s(%a, %a) gives 0x%08x, not 0x%08x\n", kPinnedMathNames[row.function],
                        static_cast<double>(row.x), static_cast<double>(row.y), bits, row.bits);
            return 1;
        }
        ++rows;
    }
    std::printf("portable-math: %d values give the pinned bits\n", rows);
    return 0;
}
