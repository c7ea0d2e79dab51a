#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/SaveContent.hpp"

// Whole-file reads and crash-safe replacement, on POSIX calls so that every failure carries its
// errno text.
namespace DiskFile {

// The file that `file` names once the symbolic links it is (a link to a link, ...) are followed:
// `file` itself when it is no link, the target when that does not exist yet; nothing for a loop.
std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& file);

// The temporary file that ReplaceAtomically() writes beside `file`.
std::filesystem::path TemporaryFor(const std::filesystem::path& file);

// Puts `bytes` in `file` so that a crash at any moment leaves either the old content or the new
// one whole: write a temporary file in the same folder, flush it to the disk, rename it over
// `file`, flush the folder. When `file` is a symbolic link, all of that happens beside the file it
// leads to, so the link stays a link. The folder must exist. On failure no temporary file is left and the
// reason (what, where, errno text) is returned; nothing means the new content is on the disk. A
// folder that cannot be flushed is a failure too, though the new content is then in place. A
// `file` that is (or leads to) anything but a regular file is never replaced: a failure.
std::optional<std::string> ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes);

// The whole of a regular file of at most `maxBytes`; a file this process may not open is Denied,
// and a name that holds anything but a regular file (through its links) is NotAFile, found
// without a read that could block.
SaveContent ReadWhole(const std::filesystem::path& file, std::size_t maxBytes);

// What a stat() mode that is no regular file holds, for a line: "a FIFO, not a regular file".
std::string KindOf(unsigned mode);

}  // namespace DiskFile
