// The browser build's generator against the numbers the desktop's tests pin (tests/golden): a
// seed recorded in one must replay the same run in the other. scripts/web-test runs it in
// Node.js; exit code 1 and the first differing draw when they part.
#include "golden/RandomSequences.hpp"

#include <cstdio>

#include "platform/core/Random.hpp"

int main() {
    for (const RandomSequence& golden : kRandomSequences) {
        Random random(golden.seed);
        for (std::size_t i = 0; i < golden.ints.size(); ++i) {
            const int n = random.Range(kSequenceIntLow, kSequenceIntHigh);
            const float f = random.Range(kSequenceFloatLow, kSequenceFloatHigh);
            if (n != golden.ints[i] || f != golden.floats[i]) {
                std::printf("random-sequences: seed %llu, pair %zu gives %d and %.9g, not %d and %.9g\n",
                            static_cast<unsigned long long>(golden.seed), i, n, static_cast<double>(f), golden.ints[i],
                            static_cast<double>(golden.floats[i]));
                return 1;
            }
        }
    }
    std::printf("random-sequences: %zu seeds give the pinned numbers\n", kRandomSequences.size());
    return 0;
}
