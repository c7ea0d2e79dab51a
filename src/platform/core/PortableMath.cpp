#include "platform/core/PortableMath.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// A float's parts: |x| = mantissa * 2^exponent, the mantissa a whole number below 2^24.
struct Parts {
    std::uint32_t mantissa;
    int exponent;
};

Parts Split(float x) {
    std::uint32_t bits;  // std::bit_cast is not in every build's library yet
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xffu);
    const std::uint32_t fraction = bits & 0x7fffffu;
    if (biased == 0) return {fraction, -149};  // subnormal
    return {fraction | 0x800000u, biased - 150};
}

// 2/pi's bits after the point, 32 to a word: enough for the largest float (bit 198) and 26 over.
constexpr std::array<std::uint32_t, 7> kTwoOverPi{0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0,
                                                  0xdb629599, 0x3c439041, 0xfe5163ab};

// 2/pi's bits `first` to first + 95 (bit i is worth 2^-i; those before the point are 0) as one
// number, bit `first` the highest.
unsigned __int128 TwoOverPiWindow(int first) {
    if (first < 1) return first <= -95 ? 0 : TwoOverPiWindow(1) >> (1 - first);
    const int offset = first - 1;
    const auto word = static_cast<std::size_t>(offset / 32);
    unsigned __int128 four = 0;
    for (std::size_t i = word; i < word + 4; ++i) four = (four << 32) | (i < kTwoOverPi.size() ? kTwoOverPi[i] : 0u);
    return (four << (offset % 32)) >> 32;
}

// x = quarter * pi/2 + r, |r| <= pi/4, with 2/pi to 96 bits past the place x's own bits reach:
// exact to well past a double even for 1e38, where a double's pi/2 would leave nothing of r.
struct Reduced {
    double r;
    int quarter;  // mod 4
};

Reduced Reduce(float x) {
    const double d = x;
    if (d <= kHalfPi / 2 && d >= -kHalfPi / 2) return {d, 0};
    const Parts parts = Split(x);
    // mantissa * 2^e * bit_i * 2^-i is a whole multiple of 4 for i <= e - 2: only bits from
    // e - 1 on count, and their product with the mantissa has its point 94 bits up.
    const unsigned __int128 product =
        static_cast<unsigned __int128>(parts.mantissa) * TwoOverPiWindow(parts.exponent - 1);
    constexpr unsigned __int128 kOne = static_cast<unsigned __int128>(1) << 94;
    int quarter = static_cast<int>((product >> 94) & 3u);
    auto fraction = static_cast<__int128>(product & (kOne - 1));
    if (fraction >= static_cast<__int128>(kOne >> 1)) {  // nearer the next quarter
        fraction -= static_cast<__int128>(kOne);
        ++quarter;
    }
    // To a double in one rounding: the high 53 bits exactly, then the rest added once.
    const bool negative = fraction < 0;
    const auto magnitude = static_cast<unsigned __int128>(negative ? -fraction : fraction);
    const double high = static_cast<double>(static_cast<std::uint64_t>(magnitude >> 41)) * 0x1p41;
    const double low = static_cast<double>(static_cast<std::uint64_t>(magnitude & ((std::uint64_t{1} << 41) - 1)));
    double r = (high + low) * 0x1p-94 * kHalfPi;
    if (negative) r = -r;
    if (x < 0.0f) {
        r = -r;
        quarter = -quarter;
    }
    return {r, quarter & 3};
}

// Taylor series on |r| <= pi/4 (and atan's on |t| <= tan(pi/16)): their first left-out terms are
// below 2^-54 of the result, a double's own rounding.
double SinNear(double r) {
    const double r2 = r * r;
    double sum = 1.0 / 355687428096000.0;  // 1/17!
    constexpr std::array<double, 7> kTerms{
        -1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0,
        -1.0 / 5040.0,          1.0 / 120.0,        -1.0 / 6.0};
    for (const double term : kTerms) sum = sum * r2 + term;
    return r * (1.0 + r2 * sum);  // a zero keeps its sign
}

double CosNear(double r) {
    const double r2 = r * r;
    double sum = 1.0 / 6402373705728000.0;  // 1/18!
    constexpr std::array<double, 8> kTerms{
        -1.0 / 20922789888000.0, 1.0 / 87178291200.0, -1.0 / 479001600.0, 1.0 / 3628800.0,
        -1.0 / 40320.0,          1.0 / 720.0,         -1.0 / 24.0,        0.5};
    for (const double term : kTerms) sum = sum * r2 + term;
    return 1.0 - r2 * sum;
}

// atan of t >= 0 (infinity too), in double.
double AtanOf(double t) {
    if (t > 1.0) return kHalfPi - AtanOf(1.0 / t);
    // Two halvings of the angle, tan(a/2) = tan a / (1 + sqrt(1 + tan^2 a)), bring t under
    // tan(pi/16), where the series needs 13 terms.
    for (int i = 0; i < 2; ++i) t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    double sum = 0.0;
    for (int n = 25; n >= 3; n -= 2) sum = sum * t2 + ((n / 2) % 2 == 0 ? 1.0 : -1.0) / n;
    return 4.0 * (t + t * t2 * sum);
}

}  // namespace

namespace PortableMath {

float Sin(float x) {
    if (x != x || x - x != 0.0f) return kNan;  // NaN, infinity
    const Reduced reduced = Reduce(x);
    switch (reduced.quarter) {
        case 0:
            return static_cast<float>(SinNear(reduced.r));
        case 1:
            return static_cast<float>(CosNear(reduced.r));
        case 2:
            return static_cast<float>(-SinNear(reduced.r));
        default:
            return static_cast<float>(-CosNear(reduced.r));
    }
}

float Cos(float x) {
    if (x != x || x - x != 0.0f) return kNan;
    const Reduced reduced = Reduce(x);
    switch (reduced.quarter) {
        case 0:
            return static_cast<float>(CosNear(reduced.r));
        case 1:
            return static_cast<float>(-SinNear(reduced.r));
        case 2:
            return static_cast<float>(-CosNear(reduced.r));
        default:
            return static_cast<float>(SinNear(reduced.r));
    }
}

float Tan(float x) {
    if (x != x || x - x != 0.0f) return kNan;
    const Reduced reduced = Reduce(x);
    const double sine = SinNear(reduced.r), cosine = CosNear(reduced.r);
    return static_cast<float>(reduced.quarter % 2 == 0 ? sine / cosine : -cosine / sine);
}

float Atan2(float y, float x) {
    if (x != x || y != y) return kNan;
    const double ay = y < 0.0f ? -static_cast<double>(y) : y;
    const double ax = x < 0.0f ? -static_cast<double>(x) : x;
    const bool left = std::signbit(x);  // -0 counts as left, as in C
    double angle;
    if (ay == 0.0) {
        angle = left ? kPi : 0.0;
    } else if (ax == 0.0) {
        angle = kHalfPi;
    } else if (ax == ay && ax > std::numeric_limits<double>::max()) {
        angle = left ? 3.0 * kHalfPi / 2.0 : kHalfPi / 2.0;  // both infinite
    } else {
        // A float's quotient is a double's without overflow or underflow.
        const double a = AtanOf(ay / ax);
        angle = left ? kPi - a : a;
    }
    return static_cast<float>(std::signbit(y) ? -angle : angle);
}

float Asin(float x) {
    if (!(x >= -1.0f && x <= 1.0f)) return kNan;
    const double d = x;
    // (1 - d) and (1 + d) are exact: near 1 nothing of the root is lost to rounding.
    const double a = AtanOf((d < 0.0 ? -d : d) / std::sqrt((1.0 - d) * (1.0 + d)));
    return static_cast<float>(d < 0.0 ? -a : a);
}

float Acos(float x) {
    if (!(x >= -1.0f && x <= 1.0f)) return kNan;
    const double d = x;
    // acos x = 2 atan(sqrt((1 - x) / (1 + x))): no cancellation near either end.
    return static_cast<float>(2.0 * AtanOf(std::sqrt((1.0 - d) / (1.0 + d))));
}

float Exp(float x) {
    if (x != x) return kNan;
    if (x > 100.0f) return std::numeric_limits<float>::infinity();
    if (x < -110.0f) return 0.0f;
    // x = k ln 2 + r, |r| <= ln2 / 2; ln 2's high part has 32 bits, so k times it is exact.
    constexpr double kLn2High = 0x1.62e42feep-1, kLn2Low = 0x1.a39ef35793c76p-33;
    const double d = x;
    const double k = std::floor(d * 0x1.71547652b82fep0 + 0.5);
    const double r = (d - k * kLn2High) - k * kLn2Low;
    double sum = 1.0 / 6227020800.0;  // 1/13!
    constexpr std::array<double, 12> kTerms{
        1.0 / 479001600.0, 1.0 / 39916800.0, 1.0 / 3628800.0, 1.0 / 362880.0, 1.0 / 40320.0, 1.0 / 5040.0,
        1.0 / 720.0,       1.0 / 120.0,      1.0 / 24.0,      1.0 / 6.0,      0.5,           1.0};
    for (const double term : kTerms) sum = sum * r + term;
    const double value = 1.0 + r * sum;
    // Scaling by 2^k is exact (k is within a double's exponents).
    return static_cast<float>(std::ldexp(value, static_cast<int>(k)));
}

float Fmod(float x, float y) {
    if (x != x || y != y || x - x != 0.0f || y == 0.0f) return kNan;
    if (y - y != 0.0f || (x < 0.0f ? -x : x) < (y < 0.0f ? -y : y)) return x;  // y infinite, or |x| < |y|
    const bool negative = std::signbit(x);
    const Parts a = Split(x), b = Split(y);  // a.exponent >= b.exponent, as |x| >= |y|
    // |x| mod |y| = (ma * 2^(ea - eb) mod mb) * 2^eb, the power taken 32 bits at a time.
    std::uint64_t rest = a.mantissa % b.mantissa;
    for (int left = a.exponent - b.exponent; left > 0;) {
        const int step = left < 32 ? left : 32;
        rest = (rest << step) % b.mantissa;
        left -= step;
    }
    // rest < 2^24 times a power of two at or above the smallest subnormal's: exact in float.
    const float magnitude = std::ldexp(static_cast<float>(rest), b.exponent);
    return negative ? -magnitude : magnitude;
}

}  // namespace PortableMath
