#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// JSON text read into a tree that every later walk can afford, and in which one bad value costs
// only itself. nlohmann::json copies, compares and dumps a tree recursively: a file of nested
// brackets would exhaust the stack at the first of them. Past a bound on the nesting a value is
// cut instead; so is a value that cannot be had (a number beyond a double's range, a string with a
// control byte, a lone surrogate or bytes that are no UTF-8, a string over kMaxStringBytes): each
// becomes one value of type discarded, in its place, and the rest of the text is read as it is.
// Only broken structure (a missing bracket, comma or quote, the text ending early) makes the text
// no JSON at all.
namespace BoundedJson {

// No string of the game's comes near this; a longer one is damage, or another program's.
constexpr std::size_t kMaxStringBytes = 1u << 20;

struct Parsed {
    nlohmann::json tree;
    std::string error;  // why the text is not JSON at all; empty when it is
    // How many values were cut, and the first of them with where it is
    // ("the number 1e400, beyond the range of a number at byte 57").
    std::size_t unreadable = 0;
    std::string firstUnreadable;
};

// `text` as a tree; an array or object that would sit inside `maxDepth` others is replaced,
// content and all, by one value of type discarded, as is each value that cannot be had. A member
// whose name cannot be read is left out. Nothing is thrown for any text.
Parsed Parse(std::string_view text, std::size_t maxDepth);

// Whether `tree` holds a value Parse() cut. Recursive: only for trees that Parse() bounded.
bool HasCut(const nlohmann::json& tree);

}  // namespace BoundedJson
