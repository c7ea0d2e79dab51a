#include "platform/device/PicturesFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/save/DiskFile.hpp"

namespace PicturesFolder {
namespace {
constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHome = "$HOME";

bool Set(const char* value) { return value && *value; }

// No user-dirs.dirs of a desktop comes near these.
constexpr std::size_t kMostUserDirsBytes = 64u << 10;
constexpr std::size_t kLongestUserDirsLine = 4u << 10;

std::size_t LongestLine(std::string_view text) {
    std::size_t longest = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        longest = std::max(longest, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return longest;
}

// The folder the file's line names: "$HOME/Pictures" or an absolute path, in double quotes
// (the file's own rule); none for anything else.
std::optional<std::filesystem::path> FromUserDirs(std::string_view text, const char* home) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::optional<std::filesystem::path> found;
    while (std::getline(lines, line)) {
        std::string_view rest = line;
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        if (!rest.starts_with(kKey)) continue;
        rest.remove_prefix(kKey.size());
        if (rest.size() < 2 || rest.front() != '"') continue;
        const std::size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) continue;
        const std::string_view value = rest.substr(1, close - 1);
        std::filesystem::path folder;
        if (value.starts_with(kHome) && (value.size() == kHome.size() || value[kHome.size()] == '/')) {
            const std::string_view below = value.substr(std::min(kHome.size() + 1, value.size()));
            // The home folder itself: the folder is switched off.
            if (!Set(home) || below.find_first_not_of('/') == std::string_view::npos) {
                found.reset();
                continue;
            }
            folder = std::filesystem::path(home) / std::string(below);
        } else if (value.starts_with('/')) {
            folder = std::string(value);
        } else {
            continue;
        }
        // The last line that says so counts, as for a shell reading the file.
        found = folder.lexically_normal();
    }
    return found;
}
}  // namespace

std::filesystem::path Choose(const char* xdgPicturesDir, const char* home, std::optional<std::string_view> userDirs) {
    if (Set(xdgPicturesDir) && std::filesystem::path(xdgPicturesDir).is_absolute()) return xdgPicturesDir;
    if (userDirs)
        if (std::optional<std::filesystem::path> folder = FromUserDirs(*userDirs, home)) return *folder;
    if (Set(home)) return std::filesystem::path(home) / "Pictures";
    return "Pictures";
}

std::filesystem::path FromEnvironment() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path file;
    if (Set(config) && std::filesystem::path(config).is_absolute())
        file = std::filesystem::path(config) / "user-dirs.dirs";
    else if (Set(home))
        file = std::filesystem::path(home) / ".config" / "user-dirs.dirs";
    std::optional<std::string> text;
    if (!file.empty()) {
        // Read whole only when it is a regular file of a sane size: a FIFO would freeze the game,
        // a huge line the frame that shares.
        SaveContent content = DiskFile::ReadWhole(file, kMostUserDirsBytes);
        if (content.outcome == SaveContent::Outcome::Read && LongestLine(content.bytes) <= kLongestUserDirsLine)
            text = std::move(content.bytes);
        else if (content.outcome != SaveContent::Outcome::Missing)
            Log::Line(
                "share: " + file.string() + " is " +
                (content.outcome == SaveContent::Outcome::Read ? "a file with a line over 4 KiB" : content.failure) +
                "; sharing to the pictures folder under the home folder instead");
    }
    return Choose(std::getenv("XDG_PICTURES_DIR"), home, text ? std::optional<std::string_view>(*text) : std::nullopt);
}

}  // namespace PicturesFolder
