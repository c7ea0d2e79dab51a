#pragma once

// The one place that reaches the coroutine library: the standard header where the compiler
// ships it, the experimental one where only that exists (clang 14 with libc++, emscripten).
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
