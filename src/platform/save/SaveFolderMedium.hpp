#pragma once

#include <filesystem>
#include <optional>

#include "platform/save/SaveFolderLock.hpp"
#include "platform/save/SaveMedium.hpp"

// The save as the file `folder`/save.json, written through DiskFile's crash-safe replacement. A
// game's own save is Locked: the folder is made at once, for the lock (SaveFolderLock) that keeps a
// second game from writing the same save; else the folder is made on the first write, and
// nothing is locked (tools, tests that read a save back). A damaged file is renamed aside beside it. A save.json that
// is a symbolic link is read and written through the link, and its damaged copies go beside the file it leads to. A
// game that takes the save over writes its process id into the lock file; the one that held it finds another id there
// before its next write and stops.
class SaveFolderMedium final : public SaveMedium {
public:
    enum class Sharing { Unlocked, Locked };
    explicit SaveFolderMedium(std::filesystem::path folder, Sharing sharing = Sharing::Unlocked);

    std::string Name() const override;
    SaveContent Read(std::size_t maxBytes) const override;
    std::optional<std::string> SetAside(std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> KeepAside(std::string_view bytes, std::string_view stamp, std::string& keptAs) override;
    std::optional<std::string> Replace(std::string_view bytes) override;
    Holder HeldBy() override;
    std::string HolderText() const override { return lock_ ? lock_->Why() : std::string(); }
    bool TakeOver() override;

private:
    // The file save.json leads to and the free damaged name beside it, or why there is none.
    std::optional<std::string> AsideName(std::string_view stamp, std::filesystem::path& target,
                                         std::string& aside) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::optional<SaveFolderLock> lock_;
    bool takenOver_ = false;  // this game took the save over from one that still holds the lock
};
