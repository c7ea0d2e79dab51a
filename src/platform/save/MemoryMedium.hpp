#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/save/SaveMedium.hpp"

// A save held in memory, for tests and fuzzing: it serves the bytes it was given as the save,
// keeps every write in order, and fails as a disk or a full browser storage does when told to.
// Nothing touches the disk, so the whole load can run on any bytes:
//   SaveStore store(std::make_unique<MemoryMedium>(bytes));
class MemoryMedium final : public SaveMedium {
public:
    MemoryMedium() = default;
    explicit MemoryMedium(std::string bytes) : content(std::move(bytes)) {}

    std::string Name() const override { return "memory/save.json"; }
    SaveContent Read(std::size_t maxBytes) const override;
    std::optional<std::string> SetAside(std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> KeepAside(std::string_view bytes, std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> Replace(std::string_view bytes) override;

    std::optional<std::string> content;                     // the save; nothing when there is none
    std::map<std::string, std::string, std::less<>> aside;  // the copies set or kept aside, by name
    std::vector<std::string> writes;                        // every replacement, first one first
    int shelfFailures = 0;  // the next this many set-asides and keep-asides fail (not for want of room)
    std::string denied;     // when not empty: why the save may not be read, as a file without read permission
};
