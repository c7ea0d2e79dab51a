#pragma once

#include <filesystem>

// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the object goes. A headless run without a save folder of its own keeps its save here, so it
// never touches the player's progress.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
