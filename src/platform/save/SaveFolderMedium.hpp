#pragma once

#include <filesystem>

#include "platform/save/SaveMedium.hpp"

// The save as the file `folder`/save.json, written through DiskFile's crash-safe replacement. The
// folder is made on the first write, so that a player who never saves leaves nothing behind; a
// damaged file is renamed aside beside it. A save.json that is a symbolic link is read and
// written through the link, and its damaged copies go beside the file it leads to.
class SaveFolderMedium final : public SaveMedium {
public:
    explicit SaveFolderMedium(std::filesystem::path folder);

    std::string Name() const override;
    SaveContent Read(std::size_t maxBytes) const override;
    std::optional<std::string> SetAside(std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> KeepAside(std::string_view bytes, std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> Replace(std::string_view bytes) override;

private:
    // The file save.json leads to and the free damaged name beside it, or why there is none.
    std::optional<std::string> AsideName(std::string_view stamp, std::filesystem::path& target,
                                         std::string& aside) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
};
