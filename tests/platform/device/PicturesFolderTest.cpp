/*
 * Checks which folder PicturesFolder::Choose picks from the XDG_PICTURES_DIR value, the home
 * folder and the text of user-dirs.dirs. All three are passed in as arguments, so neither the
 * environment nor the disk of the machine affects the result.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/device/PicturesFolder.hpp"

namespace {
struct FolderCase {
    const char* name;
    // Null stands for an unset variable, which is a different case from an empty one.
    const char* xdgPicturesDir;
    const char* home;
    std::optional<std::string> userDirs;  // the text of user-dirs.dirs; none: no such file
    const char* chosen;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FolderCase.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class Pictures : public ::testing::TestWithParam<FolderCase> {};
}  // namespace

TEST_P(Pictures, GoWhereTheUserKeepsThem) {
    const FolderCase& c = GetParam();
    const std::optional<std::string_view> text =
        c.userDirs ? std::optional<std::string_view>(*c.userDirs) : std::nullopt;
    EXPECT_EQ(PicturesFolder::Choose(c.xdgPicturesDir, c.home, text), std::filesystem::path(c.chosen));
}

constexpr const char* kUserDirs =
    "# written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";

// An absolute variable wins, then the last pictures line of the file, then Pictures under home,
// and a bare relative "Pictures" without a home. A line counts only if its value is quoted and is
// absolute or starts with $HOME; "$HOME/" alone means switched off and falls through to the
// default.
INSTANTIATE_TEST_SUITE_P(
    Places, Pictures,
    ::testing::Values(
        FolderCase{"variable", "/data/shots", "/home/ann", kUserDirs, "/data/shots"},
        FolderCase{"relativeVariableIgnored", "shots", "/home/ann", kUserDirs, "/home/ann/Bilder"},
        FolderCase{"emptyVariableIgnored", "", "/home/ann", std::nullopt, "/home/ann/Pictures"},
        FolderCase{"userDirsUnderHome", nullptr, "/home/ann", kUserDirs, "/home/ann/Bilder"},
        FolderCase{"userDirsAbsolute", nullptr, "/home/ann", "  XDG_PICTURES_DIR=\"/srv/pics\"\n", "/srv/pics"},
        FolderCase{"userDirsLastLineCounts", nullptr, "/home/ann",
                   "XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", "/home/ann/New"},
        FolderCase{"userDirsSwitchedOff", nullptr, "/home/ann", "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ann/Pictures"},
        FolderCase{"userDirsUnquoted", nullptr, "/home/ann", "XDG_PICTURES_DIR=$HOME/Bilder\n", "/home/ann/Pictures"},
        FolderCase{"userDirsRelative", nullptr, "/home/ann", "XDG_PICTURES_DIR=\"Bilder\"\n", "/home/ann/Pictures"},
        FolderCase{"userDirsWithoutTheLine", nullptr, "/home/ann", "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
                   "/home/ann/Pictures"},
        FolderCase{"noFile", nullptr, "/home/ann", std::nullopt, "/home/ann/Pictures"},
        FolderCase{"noHome", nullptr, nullptr, std::nullopt, "Pictures"}),
    [](const auto& row) { return std::string(row.param.name); });
