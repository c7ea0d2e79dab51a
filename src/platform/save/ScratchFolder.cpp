/*
 * Makes a temporary folder with mkdtemp, which replaces the X's of the pattern in place with a
 * unique ending, and removes it on destruction, ignoring filesystem errors.
 */
#include "platform/save/ScratchFolder.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starlane-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder under " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}
