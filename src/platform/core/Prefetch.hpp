#pragma once

#include <cstddef>

// Asks the memory for every cache line of `bytes` bytes from `start`, wherever in a line they
// begin, for a pass that will read them a little later. Always inlined: GCC takes a call whose
// only effect is a prefetch for one without effect, and drops it.
[[gnu::always_inline]] inline void AskForLines(const void* start, std::size_t bytes) {
    const char* at = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes + 63; offset += 64)
        __builtin_prefetch(at + (offset < bytes ? offset : bytes - 1));
}
