/*
 * Keeps one save as a file on disk and answers who may write it. Reading and replacing go through
 * DiskFile; both ways of keeping a copy first ask AsideName for the link-resolved file and a free
 * name beside it. Failures come back as text, with an empty optional for success. HeldBy turns the
 * lock's state into an answer for the caller, and TakeOver sets the flag that changes that answer.
 */
#include "platform/save/SaveFolderMedium.hpp"

#include <utility>

#include "platform/save/DiskFile.hpp"

SaveFolderMedium::SaveFolderMedium(std::filesystem::path folder, Sharing sharing)
    : folder_(std::move(folder)), file_(folder_ / "save.json") {
    // Unlocked leaves lock_ empty, and HeldBy then always answers ThisGame.
    if (sharing == Sharing::Locked) lock_.emplace(folder_);
}

std::string SaveFolderMedium::Name() const { return file_.string(); }

SaveContent SaveFolderMedium::Read(std::size_t maxBytes) const { return DiskFile::ReadWhole(file_, maxBytes); }

std::optional<std::string> SaveFolderMedium::AsideName(std::string_view stamp, std::filesystem::path& target,
                                                       std::string& aside) const {
    // Through a link, the copy goes beside the file it leads to, and the link stays where the
    // player put it.
    const std::optional<std::filesystem::path> followed = DiskFile::FollowLinks(file_);
    if (!followed) return "cannot follow the links of " + file_.string() + ": too many levels of symbolic links";
    target = *followed;
    // symlink_status looks at the name itself, so even a dangling link counts as taken and is not
    // overwritten by the rename.
    aside = DamagedName(target.string(), stamp, [](const std::string& name) {
        std::error_code unknown;
        return std::filesystem::exists(std::filesystem::symlink_status(name, unknown));
    });
    return std::nullopt;
}

std::optional<std::string> SaveFolderMedium::SetAside(std::string_view stamp, std::string& keptAs) {
    std::filesystem::path target;
    std::string aside;
    if (std::optional<std::string> failure = AsideName(stamp, target, aside)) return failure;
    std::error_code error;
    // A missing target passes this check and is left to the rename, whose own error tells that
    // case apart.
    const std::filesystem::file_status status = std::filesystem::status(target, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return target.string() + " is no regular file; it stays as it is";
    std::filesystem::rename(target, aside, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;  // gone meanwhile: nothing left to keep
    if (error) return "cannot move it aside to " + aside + ": " + error.message();
    keptAs = aside;
    return std::nullopt;
}

std::optional<std::string> SaveFolderMedium::KeepAside(std::string_view bytes, std::string_view stamp,
                                                       std::string& keptAs) {
    std::filesystem::path target;
    std::string aside;
    if (std::optional<std::string> failure = AsideName(stamp, target, aside)) return failure;
    if (std::optional<std::string> failure = DiskFile::ReplaceAtomically(aside, bytes)) return failure;
    keptAs = aside;
    return std::nullopt;
}

std::optional<std::string> SaveFolderMedium::Replace(std::string_view bytes) {
    std::error_code error;
    // An empty folder_ means the working folder, and create_directories would report an error for
    // an empty path.
    if (!folder_.empty()) std::filesystem::create_directories(folder_, error);
    if (error) return "cannot create the folder " + folder_.string() + ": " + error.message();
    return DiskFile::ReplaceAtomically(file_, bytes);
}

SaveMedium::Holder SaveFolderMedium::HeldBy() {
    if (!lock_) return Holder::ThisGame;
    // The result is dropped because a loss shows in Lost(), which must be asked before the switch:
    // the state is then HeldElsewhere too, and would read as Another.
    if (lock_->Get() == SaveFolderLock::State::Owned) lock_->StillOurs();
    if (lock_->Lost()) return Holder::TakenOver;
    switch (lock_->Get()) {
        case SaveFolderLock::State::Owned:
            return Holder::ThisGame;
        case SaveFolderLock::State::HeldElsewhere:
            // Once taken over, the lock is ours as soon as the other game lets it go.
            if (takenOver_) lock_->Retry();
            return takenOver_ ? Holder::ThisGame : Holder::Another;
        case SaveFolderLock::State::Unavailable:
            break;
    }
    return Holder::ThisGame;  // no lock to be had here (said once): the writes check the file instead
}

bool SaveFolderMedium::TakeOver() {
    if (!lock_ || lock_->Get() != SaveFolderLock::State::HeldElsewhere) return true;
    if (!lock_->Claim()) return false;
    // Set only once the mark is written. If B claims from A, A's next HeldBy finds B's mark,
    // closes its descriptor and answers TakenOver; B answers ThisGame from now on, and its Retry
    // gets the lock once A has let go.
    takenOver_ = true;
    return true;
}
