/*
 * Chooses the save folder from up to two environment values, which Default() takes as parameters
 * so that its choice depends on nothing else.
 */
#include "platform/save/SaveFolder.hpp"

#include <cstdlib>

#include "platform/core/Log.hpp"

namespace SaveFolder {

std::filesystem::path Default(const char* xdgDataHome, const char* home) {
    // An empty value is no absolute path either, so this one test covers both unset and relative.
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "starlane";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "starlane";
    Log::Line("save: neither XDG_DATA_HOME nor HOME is set; saving in ./starlane");
    return "starlane";
}

std::filesystem::path FromEnvironment() { return Default(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace SaveFolder
