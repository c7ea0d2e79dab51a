#pragma once

// The transcendental functions of everything that decides play. The C library's differ in their
// last bits from one build to another (glibc, emscripten's musl), and one bit apart is a run apart
// a few minutes later. These use only additions, multiplications, divisions and square roots of
// doubles, each rounded exactly as IEEE 754 says, and integer arithmetic, so every build gets the
// same bits. Each works in double and rounds once to float: within about half an ulp of the
// true value over the whole range of floats (tests/platform/core/PortableMathTest.cpp measures it).
// Drawing and sound may keep the C library's.
namespace PortableMath {

float Sin(float x);
float Cos(float x);
float Tan(float x);
float Asin(float x);
float Acos(float x);
float Atan2(float y, float x);
float Exp(float x);
// Exact, as the C library's: x - n * y for the integer n nearest zero that leaves |result| < |y|.
float Fmod(float x, float y);

}  // namespace PortableMath
