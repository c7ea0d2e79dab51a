/*
 * Owns the generator behind the random numbers and replaces it whole, so reseeding also drops a
 * source set earlier.
 */
#include "platform/core/Random.hpp"

#include <cassert>
#include <utility>

#include "platform/core/SeededRandom.hpp"

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) { source_ = std::make_unique<SeededRandom>(seed); }

void Random::SetSource(std::unique_ptr<RandomSource> source) {
    assert(source && "Random needs a source");
    source_ = std::move(source);
}
