#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// JSON text read into a tree with a bound on its nesting. nlohmann::json parses without
// recursion, but copies, compares and dumps a tree recursively: a file of nested brackets would
// exhaust the stack at the first of them (and its indented dump grows with the square of the
// depth). Past the bound a value is cut instead, so every later walk of the tree is bounded.
namespace BoundedJson {

struct Parsed {
    nlohmann::json tree;
    std::string error;  // why the text is not JSON, as nlohmann says it; empty when it is
};

// `text` as a tree; an array or object that would sit inside `maxDepth` others is replaced,
// content and all, by one value of type discarded. Nothing is thrown for any text.
Parsed Parse(std::string_view text, std::size_t maxDepth);

// Whether Parse() cut something out of `tree`. Recursive: only for trees that Parse() bounded.
bool HasCut(const nlohmann::json& tree);

}  // namespace BoundedJson
