#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

// Where the user keeps pictures, for a shared screenshot.
namespace PicturesFolder {

// $XDG_PICTURES_DIR when it is an absolute path; else the XDG_PICTURES_DIR line of the user's
// user-dirs.dirs (`userDirs`: the file's text, none when there is no file) when it names a folder
// other than the home folder itself (which is how that file switches a folder off); else
// $HOME/Pictures; else "Pictures" in the working folder. Null or empty values count as unset.
std::filesystem::path Choose(const char* xdgPicturesDir, const char* home, std::optional<std::string_view> userDirs);
// Choose() with this process's environment and $XDG_CONFIG_HOME/user-dirs.dirs (else
// $HOME/.config/user-dirs.dirs).
std::filesystem::path FromEnvironment();

}  // namespace PicturesFolder
