#pragma once

#include <filesystem>
#include <string_view>

// Bytes as a file that readers open by path, kept in memory (memfd), gone with this object.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Opens at the first byte each time.
    const std::filesystem::path& Path() const { return path_; }

private:
    int descriptor_;
    std::filesystem::path path_;
};
