#include "platform/save/SaveFolderMedium.hpp"

#include <utility>

#include "platform/save/DiskFile.hpp"

SaveFolderMedium::SaveFolderMedium(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / "save.json") {}

std::string SaveFolderMedium::Name() const { return file_.string(); }

SaveContent SaveFolderMedium::Read(std::size_t maxBytes) const { return DiskFile::ReadWhole(file_, maxBytes); }

std::optional<std::string> SaveFolderMedium::SetAside(std::string_view stamp, std::string& keptAs) {
    std::error_code error;
    const std::string aside = DamagedName(stamp, [&](const std::string& name) {
        return std::filesystem::exists(std::filesystem::symlink_status(name, error));
    });
    std::filesystem::rename(file_, aside, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;  // gone meanwhile: nothing left to keep
    if (error) return "cannot move it aside to " + aside + ": " + error.message();
    keptAs = aside;
    return std::nullopt;
}

std::optional<std::string> SaveFolderMedium::Replace(std::string_view bytes) {
    std::error_code error;
    if (!folder_.empty()) std::filesystem::create_directories(folder_, error);
    if (error) return "cannot create the folder " + folder_.string() + ": " + error.message();
    return DiskFile::ReplaceAtomically(file_, bytes);
}
