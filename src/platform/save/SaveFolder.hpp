#pragma once

#include <filesystem>

// Where the save lives when the command line names no folder.
namespace SaveFolder {

// $XDG_DATA_HOME/starlane when that is an absolute path (the XDG rule: relative ones are
// ignored), else $HOME/.local/share/starlane, else "starlane" in the working folder. Null or
// empty values count as unset.
std::filesystem::path Default(const char* xdgDataHome, const char* home);
// Default() with this process's environment.
std::filesystem::path FromEnvironment();

}  // namespace SaveFolder
