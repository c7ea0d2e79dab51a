/*
 * Pairs each input with the exact bit pattern that a PortableMath function must return for it. A
 * checker walks kPinnedMath, passes each row to PinnedMathValue, casts the float it gets back to a
 * 32-bit integer and compares that with the row's bits. The names serve only to say which function
 * a failing row belongs to. The table holds constants and keeps no state, so rows can be checked
 * in any order.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/PortableMath.hpp"

// The play's math at a few inputs, as bits, written down once from the desktop build: every build
// must give these (the browser's too, tests/web/PortableMathTable.cpp), or a run recorded in one
// would part from its replay in another. The inputs reach each function's hard places: whole
// multiples of pi/2, huge angles, subnormals, the ends of asin and acos.
enum PinnedFunction { kSin, kCos, kTan, kAsin, kAcos, kAtan2, kExp, kFmod };
// Indexed by the value of PinnedFunction, so the two lists must stay in the same order: kAtan2 is
// 5 and entry 5 is "Atan2". A new function needs its name at the same position and a larger array
// size.
inline constexpr std::array<const char*, 8> kPinnedMathNames{"Sin",  "Cos",   "Tan", "Asin",
                                                             "Acos", "Atan2", "Exp", "Fmod"};

// Inputs are written as hexadecimal floats so that no decimal rounding comes between the table and
// the function. One-argument functions leave y at 0, and it is not read for them.
struct PinnedMath {
    PinnedFunction function;
    float x, y;  // y: the second argument of Atan2 (x is its first) and Fmod
    // Compared as an integer, because float equality would let -0 pass for +0 and could never
    // match a NaN. For example 0x3f800000 is 1.0f, the cosine of 0, while the sine of the float
    // nearest pi is the tiny negative 0xb3bbbd2e and not zero.
    std::uint32_t bits;
};

inline float PinnedMathValue(const PinnedMath& row) {
    switch (row.function) {
        case kSin:
            return PortableMath::Sin(row.x);
        case kCos:
            return PortableMath::Cos(row.x);
        case kTan:
            return PortableMath::Tan(row.x);
        case kAsin:
            return PortableMath::Asin(row.x);
        case kAcos:
            return PortableMath::Acos(row.x);
        // The argument order matters: the row with 0x1.4484cp-100 and -1 expects 0x40490fdb, which
        // is pi, while swapped arguments would give about -pi/2.
        case kAtan2:
            return PortableMath::Atan2(row.x, row.y);
        case kExp:
            return PortableMath::Exp(row.x);
        // The remainder takes the sign of x and not of y: 725.5 by 360 leaves 5.5 (0x40b00000),
        // -30.25 by 360 stays -30.25 (0xc1f20000), and 5.5 by -2 leaves 1.5 (0x3fc00000).
        case kFmod:
            return PortableMath::Fmod(row.x, row.y);
    }
    // Reached only when function holds a value outside the enumeration. The switch has no default,
    // so a compiler that warns about unhandled enumerators can point out a new one.
    return 0.0f;
}

// clang-format off
inline constexpr PinnedMath kPinnedMath[] = {
    {kSin, 0x0p+0, 0, 0x00000000},
    {kSin, 0x1.4484cp-100, 0, 0x0da24260},
    {kSin, 0x1p-1, 0, 0x3ef57744},
    {kSin, 0x1.921fb6p-1, 0, 0x3f3504f3},
    {kSin, 0x1p+0, 0, 0x3f576aa4},
    {kSin, 0x1.921fb6p+0, 0, 0x3f800000},
    {kSin, 0x1.921fb6p+1, 0, 0xb3bbbd2e},
    {kSin, -0x1.4p+1, 0, 0xbf193578},
    {kSin, 0x1.921fb6p+2, 0, 0x343bbd2e},
    {kSin, 0x1.9p+6, 0, 0xbf01a12e},
    {kSin, 0x1.63p+8, 0, 0xb7fcde82},
    {kSin, 0x1.81cd6cp+13, 0, 0xbf344b08},
    {kSin, 0x1.2a05f2p+33, 0, 0xbef99a64},
    {kSin, -0x1.c363ccp+127, 0, 0xbf5ff9c4},
    {kCos, 0x0p+0, 0, 0x3f800000},
    {kCos, 0x1.4484cp-100, 0, 0x3f800000},
    {kCos, 0x1p-1, 0, 0x3f60a940},
    {kCos, 0x1.921fb6p-1, 0, 0x3f3504f3},
    {kCos, 0x1p+0, 0, 0x3f0a5140},
    {kCos, 0x1.921fb6p+0, 0, 0xb33bbd2e},
    {kCos, 0x1.921fb6p+1, 0, 0xbf800000},
    {kCos, -0x1.4p+1, 0, 0xbf4d17bf},
    {kCos, 0x1.921fb6p+2, 0, 0x3f800000},
    {kCos, 0x1.9p+6, 0, 0x3f5cc0ee},
    {kCos, 0x1.63p+8, 0, 0xbf800000},
    {kCos, 0x1.81cd6cp+13, 0, 0x3f35be20},
    {kCos, 0x1.2a05f2p+33, 0, 0x3f5f84c5},
    {kCos, -0x1.c363ccp+127, 0, 0xbef7f57c},
    {kTan, 0x0p+0, 0, 0x00000000},
    {kTan, 0x1.4484cp-100, 0, 0x0da24260},
    {kTan, 0x1p-1, 0, 0x3f0bda7b},
    {kTan, 0x1.921fb6p-1, 0, 0x3f800000},
    {kTan, 0x1p+0, 0, 0x3fc75923},
    {kTan, 0x1.921fb6p+0, 0, 0xcbae8a4a},
    {kTan, 0x1.921fb6p+1, 0, 0x33bbbd2e},
    {kTan, -0x1.4p+1, 0, 0x3f3f3cda},
    {kTan, 0x1.921fb6p+2, 0, 0x343bbd2e},
    {kTan, 0x1.9p+6, 0, 0xbf1653a7},
    {kTan, 0x1.63p+8, 0, 0x37fcde82},
    {kTan, 0x1.81cd6cp+13, 0, 0xbf7df549},
    {kTan, 0x1.2a05f2p+33, 0, 0xbf0ef000},
    {kTan, -0x1.c363ccp+127, 0, 0x3fe73d2d},
    {kAsin, -0x1p+0, 0, 0xbfc90fdb},
    {kAsin, -0x1.666666p-1, 0, 0xbf468073},
    {kAsin, -0x1.79ca1p-67, 0, 0x9e3ce508},
    {kAsin, 0x1p-2, 0, 0x3e815f4e},
    {kAsin, 0x1p-1, 0, 0x3f060a92},
    {kAsin, 0x1.fffffep-1, 0, 0x3fc9048a},
    {kAsin, 0x1p+0, 0, 0x3fc90fdb},
    {kAcos, -0x1p+0, 0, 0x40490fdb},
    {kAcos, -0x1.666666p-1, 0, 0x4016280a},
    {kAcos, -0x1.79ca1p-67, 0, 0x3fc90fdb},
    {kAcos, 0x1p-2, 0, 0x3fa8b807},
    {kAcos, 0x1p-1, 0, 0x3f860a92},
    {kAcos, 0x1.fffffep-1, 0, 0x39b504f3},
    {kAcos, 0x1p+0, 0, 0x00000000},
    {kAtan2, 0x1p+0, 0x1p+0, 0x3f490fdb},
    {kAtan2, -0x1p-1, -0x1.8p+1, 0xc03e7e0f},
    {kAtan2, 0x1.4484cp-100, -0x1p+0, 0x40490fdb},
    {kAtan2, 0x1.8p+1, 0x1.0624dep-10, 0x3fc904ee},
    {kAtan2, -0x1p+1, 0x1.5af1d8p+66, 0x9ebce508},
    {kAtan2, 0x1.666666p-1, -0x1.666666p-1, 0x4016cbe4},
    {kExp, -0x1.9f999ap+6, 0, 0x00000001},
    {kExp, -0x1.4p+4, 0, 0x310da433},
    {kExp, -0x1.5798eep-27, 0, 0x3f800000},
    {kExp, 0x1.62eb1cp-2, 0, 0x3fb5062c},
    {kExp, 0x1p+0, 0, 0x402df854},
    {kExp, 0x1.5p+3, 0, 0x470ddb81},
    {kExp, 0x1.62ccccp+6, 0, 0x7f7a37fc},
    {kFmod, 0x1.6acp+9, 0x1.68p+8, 0x40b00000},
    {kFmod, -0x1.e4p+4, 0x1.68p+8, 0xc1f20000},
    {kFmod, 0x1.93e594p+99, 0x1.68p+8, 0x42f00000},
    {kFmod, 0x1.6p+2, -0x1p+1, 0x3fc00000},
    {kFmod, 0x1.99999ap-4, 0x1.eb851ep-6, 0x3c23d70e},
    {kFmod, -0x1.16c2p-133, 0x1.bep-137, 0x80000002},
};
// clang-format on
