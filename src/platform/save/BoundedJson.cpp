#include "platform/save/BoundedJson.hpp"

#include <exception>
#include <utility>
#include <vector>

namespace BoundedJson {
namespace {

using json = nlohmann::json;

// Builds the tree from the parser's events. A container past the bound becomes one discarded
// value, and the events inside it are only counted, so a cut costs no memory however deep it goes.
class TreeBuilder {
public:
    explicit TreeBuilder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Scalar(nullptr); }
    bool boolean(bool value) { return Scalar(value); }
    bool number_integer(json::number_integer_t value) { return Scalar(value); }
    bool number_unsigned(json::number_unsigned_t value) { return Scalar(value); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Scalar(value); }
    bool string(json::string_t& value) { return Scalar(std::move(value)); }
    bool binary(json::binary_t& value) { return Scalar(json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool key(json::string_t& name) {
        if (skipped_ == 0) key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& error) {
        // "[json.exception.parse_error.101] parse error at ...": the part after the tag.
        const std::string_view what = error.what();
        const std::size_t tag = what.find("] ");
        error_ = tag == std::string_view::npos ? what : what.substr(tag + 2);
        return false;
    }

    Parsed Take() { return {std::move(root_), std::move(error_)}; }

private:
    // Puts `value` where the parser stands: the root, the next element of the open array, or the
    // member of the open object under the last key (the last of duplicate keys wins).
    json* Place(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& member = parent[key_];
        member = std::move(value);
        return &member;
    }
    bool Scalar(json value) {
        if (skipped_ == 0) Place(std::move(value));
        return true;
    }
    bool Open(json container) {
        if (skipped_ > 0 || open_.size() >= maxDepth_) {
            if (skipped_++ == 0) Place(json(json::value_t::discarded));
            return true;
        }
        // Only the innermost open container grows, so the pointers to the outer ones stay valid.
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        if (skipped_ > 0)
            --skipped_;
        else
            open_.pop_back();
        return true;
    }

    std::size_t maxDepth_;
    json root_;
    std::vector<json*> open_;
    std::string key_;
    std::size_t skipped_ = 0;  // containers open inside the one being cut
    std::string error_;
};

}  // namespace

Parsed Parse(std::string_view text, std::size_t maxDepth) {
    TreeBuilder builder(maxDepth);
    try {
        json::sax_parse(text, &builder);
    } catch (const std::exception& error) {
        // The parser reports bad text through parse_error(); what is left is running out of memory.
        return {json(), error.what()};
    }
    return builder.Take();
}

bool HasCut(const nlohmann::json& tree) {
    if (tree.is_discarded()) return true;
    if (!tree.is_structured()) return false;
    for (const nlohmann::json& element : tree)
        if (HasCut(element)) return true;
    return false;
}

}  // namespace BoundedJson
