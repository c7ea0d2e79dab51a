/*
 * Maps the save onto one file in a folder. Reading and replacing are handed to DiskFile; for
 * damaged or repaired saves, AsideName() first finds the real file behind any links and a free
 * name beside it, and then SetAside() renames the file there while KeepAside() writes given bytes
 * there. Both fill `keptAs` only once the copy is in place.
 */
#include "platform/save/SaveFolderMedium.hpp"

#include <utility>

#include "platform/save/DiskFile.hpp"

// file_ is built from the member folder_, as the parameter has been moved from by then; this
// relies on folder_ being declared first.
SaveFolderMedium::SaveFolderMedium(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / "save.json") {}

std::string SaveFolderMedium::Name() const { return file_.string(); }

SaveContent SaveFolderMedium::Read(std::size_t maxBytes) const { return DiskFile::ReadWhole(file_, maxBytes); }

std::optional<std::string> SaveFolderMedium::AsideName(std::string_view stamp, std::filesystem::path& target,
                                                       std::string& aside) const {
    // Through a link, the copy goes beside the file it leads to, and the link stays where the
    // player put it.
    const std::optional<std::filesystem::path> followed = DiskFile::FollowLinks(file_);
    if (!followed) return "cannot follow the links of " + file_.string() + ": too many levels of symbolic links";
    target = *followed;
    // symlink_status() looks at the name itself, so a link whose target is gone still counts as
    // taken. The check matters because a rename replaces an existing file without asking.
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
    std::filesystem::rename(target, aside, error);
    // `keptAs` stays empty here, which tells the caller that there was nothing to move.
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
    // An empty folder means the working folder, where there is nothing to create and
    // create_directories() would report an error for the empty path.
    if (!folder_.empty()) std::filesystem::create_directories(folder_, error);
    if (error) return "cannot create the folder " + folder_.string() + ": " + error.message();
    return DiskFile::ReplaceAtomically(file_, bytes);
}
