#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/SaveMedium.hpp"

// A save kept in memory, as the disk would keep it: its bytes are served whole (or refused when
// longer than asked), set aside on request and replaced by each write.
class MemorySaveMedium final : public SaveMedium {
public:
    // Nothing: no save yet, as on a first launch.
    explicit MemorySaveMedium(std::optional<std::string> content = std::nullopt);

    std::string Name() const override { return "memory/save.json"; }
    SaveContent Read(std::size_t maxBytes) const override;
    std::optional<std::string> SetAside(std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> Replace(std::string_view bytes) override;

    // The save as the last write left it.
    const std::optional<std::string>& Content() const { return content_; }
    int SetAsideCount() const { return setAside_; }

private:
    std::optional<std::string> content_;
    int setAside_ = 0;
};
