/*
 * Stands in for a save on a disk with plain members that a test sets and inspects. Setting aside
 * goes through KeepAside() and then empties `content`, so a later Read() finds no save until
 * Replace() fills it again.
 */
#include "platform/save/MemoryMedium.hpp"

#include <utility>

SaveContent MemoryMedium::Read(std::size_t maxBytes) const {
    // Tested before absence, so a denied save reads as Denied even when `content` holds nothing.
    if (!denied.empty()) return {SaveContent::Outcome::Denied, {}, denied};
    if (!content) return {};
    if (content->size() > maxBytes)
        return {SaveContent::Outcome::Failed, {}, "larger than " + std::to_string(maxBytes) + " bytes"};
    return {SaveContent::Outcome::Read, *content, {}};
}

std::optional<std::string> MemoryMedium::SetAside(std::string_view stamp, std::string& keptAs) {
    if (!content) return std::nullopt;
    if (std::optional<std::string> failure = KeepAside(*content, stamp, keptAs)) return failure;
    // Dropped only once the copy is kept: a failing shelf leaves the save readable.
    content.reset();
    return std::nullopt;
}

std::optional<std::string> MemoryMedium::KeepAside(std::string_view bytes, std::string_view stamp,
                                                   std::string& keptAs) {
    if (shelfFailures > 0) {
        --shelfFailures;
        return "the shelf is out of order";
    }
    keptAs = DamagedName(Name(), stamp, [this](const std::string& name) { return aside.contains(name); });
    aside.emplace(keptAs, bytes);
    return std::nullopt;
}

std::optional<std::string> MemoryMedium::Replace(std::string_view bytes) {
    content = writes.emplace_back(bytes);
    return std::nullopt;
}
