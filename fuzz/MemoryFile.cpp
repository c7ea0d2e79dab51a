/*
 * Copies the bytes into an anonymous memory file and names it through /proc/self/fd, so the path
 * works only while this object holds the descriptor open.
 */
#include "MemoryFile.hpp"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <system_error>
#include <unistd.h>

MemoryFile::MemoryFile(std::string_view bytes) : descriptor_(::memfd_create("fuzz-input", MFD_CLOEXEC)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "memfd_create");
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) {
            // Saved first because close may overwrite errno; closed here because a throwing
            // constructor never reaches the destructor.
            const int error = errno;
            ::close(descriptor_);
            throw std::system_error(error, std::generic_category(), "write to a memory file");
        }
        done += static_cast<std::size_t>(wrote);
    }
    path_ = "/proc/self/fd/" + std::to_string(descriptor_);
}

MemoryFile::~MemoryFile() { ::close(descriptor_); }
