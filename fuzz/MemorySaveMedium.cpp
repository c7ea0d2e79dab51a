/*
 * Keeps the save as one optional string, where no value means no save; setting it aside drops the
 * bytes and raises a count.
 */
#include "MemorySaveMedium.hpp"

#include <utility>

MemorySaveMedium::MemorySaveMedium(std::optional<std::string> content) : content_(std::move(content)) {}

SaveContent MemorySaveMedium::Read(std::size_t maxBytes) const {
    if (!content_) return {};
    // A save of exactly maxBytes is still read.
    if (content_->size() > maxBytes)
        return {SaveContent::Outcome::Failed, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
    return {SaveContent::Outcome::Read, *content_, {}};
}

std::optional<std::string> MemorySaveMedium::SetAside(std::string_view stamp, std::string& keptAs) {
    // With nothing held, keptAs and the count stay unchanged.
    if (!content_) return std::nullopt;
    ++setAside_;
    keptAs = DamagedName(stamp, [](const std::string&) { return false; });
    content_.reset();
    return std::nullopt;
}

std::optional<std::string> MemorySaveMedium::Replace(std::string_view bytes) {
    content_.emplace(bytes);
    return std::nullopt;
}
