#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

#include "golden/PortableMathTable.hpp"
#include "platform/core/PortableMath.hpp"

namespace {

// The distance from `value` to the true `reference`, in units of the float spacing there.
long double UlpsOff(float value, long double reference) {
    if (std::isnan(reference)) return std::isnan(value) ? 0.0L : std::numeric_limits<long double>::infinity();
    constexpr long double kLargest = std::numeric_limits<float>::max();
    // Past the largest float, infinity is the rounding.
    if (std::fabs(reference) > kLargest * (1.0L + 0x1p-25L) && std::isinf(value) && (value > 0) == (reference > 0))
        return 0.0L;
    int exponent = 0;
    std::frexp(reference, &exponent);
    const long double ulp = std::ldexp(1.0L, std::max(exponent - 24, -149));
    return std::fabs(static_cast<long double>(value) - reference) / ulp;
}

// Every `stride`th float bit pattern, both signs, that lies in [low, high].
template <typename Visit>
void EachFloat(float low, float high, std::uint32_t stride, Visit visit) {
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += stride) {
        const float x = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (x >= low && x <= high) visit(x);
    }
}

struct OneArgument {
    const char* name;
    float (*portable)(float);
    long double (*reference)(long double);
    float low, high;
};

long double SinL(long double x) { return sinl(x); }
long double CosL(long double x) { return cosl(x); }
long double TanL(long double x) { return tanl(x); }
long double AsinL(long double x) { return asinl(x); }
long double AcosL(long double x) { return acosl(x); }
long double ExpL(long double x) { return expl(x); }

class PortableMathAccuracy : public ::testing::TestWithParam<OneArgument> {};

constexpr float kLargest = std::numeric_limits<float>::max();

}  // namespace

// Half an ulp is the best a rounded result can be; the worst of about a million inputs spread
// over the function's whole range must stay under one (the figure is printed for the README).
TEST_P(PortableMathAccuracy, WithinOneUlpOverTheWholeRange) {
    const OneArgument& f = GetParam();
    long double worst = 0.0L;
    float worstAt = 0.0f;
    long count = 0;
    EachFloat(f.low, f.high, 4093, [&](float x) {
        const long double off = UlpsOff(f.portable(x), f.reference(x));
        if (off > worst) worst = off, worstAt = x;
        ++count;
    });
    std::printf("%s: at most %.6Lf ulp over %ld inputs in [%g, %g] (at %a)\n", f.name, worst, count,
                static_cast<double>(f.low), static_cast<double>(f.high), static_cast<double>(worstAt));
    EXPECT_LT(worst, 1.0L) << f.name << " at " << worstAt;
}

INSTANTIATE_TEST_SUITE_P(Functions, PortableMathAccuracy,
                         ::testing::Values(OneArgument{"Sin", PortableMath::Sin, SinL, -kLargest, kLargest},
                                           OneArgument{"Cos", PortableMath::Cos, CosL, -kLargest, kLargest},
                                           OneArgument{"Tan", PortableMath::Tan, TanL, -kLargest, kLargest},
                                           OneArgument{"Asin", PortableMath::Asin, AsinL, -1.0f, 1.0f},
                                           OneArgument{"Acos", PortableMath::Acos, AcosL, -1.0f, 1.0f},
                                           OneArgument{"Exp", PortableMath::Exp, ExpL, -110.0f, 100.0f}),
                         [](const ::testing::TestParamInfo<OneArgument>& row) { return std::string(row.param.name); });

TEST(PortableMath, Atan2WithinOneUlpOverBothArguments) {
    long double worst = 0.0L;
    long count = 0;
    EachFloat(-kLargest, kLargest, 4093 * 1031, [&](float y) {
        EachFloat(-kLargest, kLargest, 4093 * 1031 + 2, [&](float x) {
            worst = std::max(worst, UlpsOff(PortableMath::Atan2(y, x), atan2l(y, x)));
            ++count;
        });
    });
    std::printf("Atan2: at most %.6Lf ulp over %ld pairs\n", worst, count);
    EXPECT_LT(worst, 1.0L);
}

// fmod is exact: the C library's must agree to the bit.
TEST(PortableMath, FmodIsExact) {
    long count = 0;
    EachFloat(-kLargest, kLargest, 4093 * 1031, [&](float x) {
        EachFloat(-kLargest, kLargest, 4093 * 1031 + 2, [&](float y) {
            const float expected = std::fmod(x, y), got = PortableMath::Fmod(x, y);
            if (std::isnan(expected))
                ASSERT_TRUE(std::isnan(got)) << x << " mod " << y;
            else
                ASSERT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
                    << x << " mod " << y;
            ++count;
        });
    });
    EXPECT_GT(count, 1000000);
}

// The edges the C standard names: the game never asks for them, but a bad value must not become
// a plausible angle.
TEST(PortableMath, SpecialValuesAsTheCLibrary) {
    constexpr float kInf = std::numeric_limits<float>::infinity(), kNan = std::numeric_limits<float>::quiet_NaN();
    for (const float x : {kInf, -kInf, kNan}) {
        EXPECT_TRUE(std::isnan(PortableMath::Sin(x)));
        EXPECT_TRUE(std::isnan(PortableMath::Cos(x)));
        EXPECT_TRUE(std::isnan(PortableMath::Tan(x)));
        EXPECT_TRUE(std::isnan(PortableMath::Fmod(x, 2.0f)));
    }
    EXPECT_TRUE(std::isnan(PortableMath::Asin(1.0001f)));
    EXPECT_TRUE(std::isnan(PortableMath::Acos(-1.0001f)));
    EXPECT_EQ(PortableMath::Exp(kInf), kInf);
    EXPECT_EQ(PortableMath::Exp(-kInf), 0.0f);
    EXPECT_TRUE(std::isnan(PortableMath::Fmod(1.0f, 0.0f)));
    EXPECT_EQ(PortableMath::Fmod(5.0f, kInf), 5.0f);
    for (const float y : {0.0f, -0.0f, 1.0f, -1.0f, kInf, -kInf})
        for (const float x : {0.0f, -0.0f, 1.0f, -1.0f, kInf, -kInf})
            EXPECT_EQ(std::bit_cast<std::uint32_t>(PortableMath::Atan2(y, x)),
                      std::bit_cast<std::uint32_t>(std::atan2(y, x)))
                << "atan2(" << y << ", " << x << ")";
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PortableMath::Sin(-0.0f)), std::bit_cast<std::uint32_t>(-0.0f));
}

// The bits the browser build must give too (tests/web/PortableMathTable.cpp checks them there).
TEST(PortableMath, PinnedTable) {
    for (const PinnedMath& row : kPinnedMath)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(PinnedMathValue(row)), row.bits)
            << kPinnedMathNames[row.function] << "(" << row.x << ", " << row.y << ")";
}
