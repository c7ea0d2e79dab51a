#include "platform/save/DiskFile.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DiskFile {
namespace {

// Reads errno, so it must run before another system call can change it.
std::string Failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string Failure(const char* what, const std::filesystem::path& where) {
    return std::string(what) + " " + where.string() + ": " + std::strerror(errno);
}

// Closes on every path out; the result of an explicit Close() is kept for the caller.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor never closes the same number twice, even when
        // this close fails.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A single write may take only part of the bytes, so the rest is offered again until none is left;
// an interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    // A leftover from a crash is ours to reclaim; O_EXCL with O_NOFOLLOW then makes sure the bytes
    // go into a fresh file and never through a link planted in its place.
    ::unlink(temporary.c_str());
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.Get() < 0) return Failure("cannot create", temporary);
    if (!WriteAll(file.Get(), bytes)) return Failure("cannot write", temporary);
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(file.Get()) != 0) return Failure("cannot flush", temporary);
    if (!file.Close()) return Failure("cannot close", temporary);
    return std::nullopt;
}

// A rename changes the folder, so the folder itself needs flushing for the new name to survive a
// crash.
std::optional<std::string> FlushFolder(const std::filesystem::path& folder) {
    Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() < 0 || ::fsync(handle.Get()) != 0) return Failure("cannot flush the folder", folder);
    return std::nullopt;
}

}  // namespace

std::string KindOf(unsigned mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

std::optional<std::filesystem::path> FollowLinks(const std::filesystem::path& file) {
    // The kernel's own limit on the links one path may pass through.
    constexpr int kMaxLinks = 40;
    std::filesystem::path current = file;
    // Runs one time more than the limit: after 40 links, the last round finds that the path
    // reached is no link.
    for (int link = 0; link <= kMaxLinks; ++link) {
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(current, notALink);
        // A missing file ends the walk as well, so a first save gets its own path back.
        if (notALink) return current;
        // A relative target counts from the link's folder: /a/save leading to b/real gives
        // /a/b/real.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return std::nullopt;
}

// Same folder as the file, which keeps the later rename within one file system. The suffix is
// appended, so save.json becomes save.json.tmp.
std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

std::optional<std::string> ReplaceAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // Renaming over a link would replace the link: the player's link stays, the file it leads to changes.
    const std::optional<std::filesystem::path> target = FollowLinks(file);
    if (!target) return "cannot follow the links of " + file.string() + ": too many levels of symbolic links";
    // A FIFO, a device or a folder in the file's place is the player's, not ours to replace
    // (save.json -> /dev/null is a way to keep the game from saving).
    struct stat info {};
    if (::stat(target->c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return target->string() + " is " + KindOf(info.st_mode) + "; it stays as it is";
    const std::filesystem::path temporary = TemporaryFor(*target);
    std::optional<std::string> failure = WriteTemporary(temporary, bytes);
    if (!failure && std::rename(temporary.c_str(), target->c_str()) != 0)
        failure = Failure("cannot rename the temporary file over", *target);
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    const std::filesystem::path folder = target->has_parent_path() ? target->parent_path() : ".";
    return FlushFolder(folder);
}

SaveContent ReadWhole(const std::filesystem::path& file, std::size_t maxBytes) {
    SaveContent content;
    // Looked at before it is opened: opening a FIFO for reading waits for a writer, forever when
    // none comes, and opening a device can do something of its own.
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        content.outcome = SaveContent::Outcome::NotAFile;
        content.failure = KindOf(info.st_mode);
        return content;
    }
    // Non-blocking still, for a FIFO put in its place since the look.
    Descriptor handle(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (handle.Get() < 0) {
        if (errno == ENOENT) return content;
        content.outcome =
            errno == EACCES || errno == EPERM ? SaveContent::Outcome::Denied : SaveContent::Outcome::Failed;
        content.failure = Failure("cannot open");
        return content;
    }
    content.outcome = SaveContent::Outcome::Failed;
    if (::fstat(handle.Get(), &info) != 0) {
        content.failure = Failure("cannot inspect");
        return content;
    }
    if (!S_ISREG(info.st_mode)) {
        content.outcome = SaveContent::Outcome::NotAFile;
        content.failure = KindOf(info.st_mode);
        return content;
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        content.failure = "larger than " + std::to_string(maxBytes) + " bytes";
        return content;
    }
    content.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < content.bytes.size()) {
        const ssize_t got = ::read(handle.Get(), content.bytes.data() + filled, content.bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            content.failure = Failure("cannot read");
            return content;
        }
        if (got == 0) break;  // shrank while we read; take what is there
        filled += static_cast<std::size_t>(got);
    }
    content.bytes.resize(filled);
    content.outcome = SaveContent::Outcome::Read;
    return content;
}

}  // namespace DiskFile
