#pragma once

#include <filesystem>

#include "platform/save/SaveMedium.hpp"

// The save as the file `folder`/save.json, written through DiskFile's crash-safe replacement. The
// folder is made on the first write, so that a player who never saves leaves nothing behind; a
// damaged file is renamed aside beside it.
class SaveFolderMedium final : public SaveMedium {
public:
    explicit SaveFolderMedium(std::filesystem::path folder);

    std::string Name() const override;
    SaveContent Read(std::size_t maxBytes) const override;
    std::optional<std::string> SetAside(std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> Replace(std::string_view bytes) override;

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};
