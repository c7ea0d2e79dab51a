#pragma once

#include <array>
#include <cstdint>

// The first draws of the scene's random numbers for a few seeds, written down once from the
// generator: a seed must replay the same run on every machine, compiler and standard library, in
// the window and in the browser alike. Each case alternates the two forms, an integer in
// [-500, 500) and then a float in [-10, 30], six times. A changed number here changes every
// recorded run and every golden line: fix the generator, not the table.
struct RandomSequence {
    std::uint64_t seed;
    std::array<int, 6> ints;
    std::array<float, 6> floats;
};

constexpr int kSequenceIntLow = -500;
constexpr int kSequenceIntHigh = 500;
constexpr float kSequenceFloatLow = -10.0f;
constexpr float kSequenceFloatHigh = 30.0f;

// clang-format off
constexpr std::array<RandomSequence, 4> kRandomSequences{{
    {1, {-106, -353, -334, 379, 165, -94}, {3.25379133f, -0.0513537861f, 28.9898701f, 15.2464876f, 15.0495491f, 18.1914501f}},
    {7, {-81, 196, -17, 274, -392, 265}, {4.47578812f, 23.4249859f, -0.343967915f, -7.03821278f, 5.22363329f, 29.2566109f}},
    {20261224, {352, -470, 202, 90, -105, 415}, {4.66691494f, -0.174882188f, -1.40168583f, -7.85723686f, 16.8893166f, 26.5607262f}},
    {0xFFFFFFFFFFFFFFFF, {-389, -371, -486, 77, -80, -187}, {13.2271719f, -4.33934307f, -7.19236994f, 13.8965855f, 26.7101383f, -2.78591466f}},
}};
// clang-format on
