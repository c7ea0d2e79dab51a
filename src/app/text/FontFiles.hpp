#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// The files of the UI's two faces, DejaVu Sans and DejaVu Sans Bold. The text is laid out by
// their measures, so no other family stands in for them.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;

    // Asks fontconfig first, so that the installed game finds them from any folder and under
    // any distro's layout, then looks in `folders`; nothing when neither has both faces. The
    // browser has no fontconfig: its fonts are packed into the first of the default folders.
    static std::optional<FontFiles> Locate(const std::vector<std::filesystem::path>& folders = DefaultFolders());
    // Where Debian, Fedora and Arch put them.
    static std::vector<std::filesystem::path> DefaultFolders();
};
