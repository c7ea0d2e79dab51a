#pragma once

#include <cstddef>

// Counts calls of the global operator new in this process (the benchmarks link the
// replacement in AllocationCounter.cpp).
namespace AllocationCounter {
std::size_t Count();
}
