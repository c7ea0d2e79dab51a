#pragma once

// Where random numbers come from: a seeded generator in play, a script in tests.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Integer in [a, b); a when b <= a.
    virtual int Range(int a, int b) = 0;
    // Float in [a, b], both bounds included.
    virtual float Range(float a, float b) = 0;
};
