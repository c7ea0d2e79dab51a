#include "platform/save/SaveFolderLock.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/core/Log.hpp"
#include "platform/save/DiskFile.hpp"

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder)
    : file_(folder / "save.json.lock"),
      // The process, and which of its locks: two games in one process (tests) tell each other apart.
      mark_(std::to_string(::getpid()) + " " +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        // The first write fails the same way, and says so.
        why_ = "cannot create the folder " + folder.string() + ": " + error.message();
        return;
    }
    Try();
    if (state_ == State::Unavailable)
        Log::Line("save: no lock on " + folder.string() + " (" + why_ +
                  "); saving without one, each write checking that the save is still this game's");
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

SaveFolderLock::State SaveFolderLock::Retry() {
    if (state_ != State::Owned) Try();
    return state_;
}

void SaveFolderLock::Try() {
    if (fd_ < 0) {
        // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO planted in its place is refused, not waited on.
        fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            state_ = State::Unavailable;
            why_ = "cannot open " + file_.string() + ": " + std::strerror(errno);
            return;
        }
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            state_ = State::Unavailable;
            why_ = file_.string() + " is " + DiskFile::KindOf(info.st_mode);
            return;
        }
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            state_ = State::HeldElsewhere;
            why_ = "held by " + ProcessOf(Held());
        } else {
            state_ = State::Unavailable;
            why_ = "cannot lock " + file_.string() + ": " + std::strerror(errno);
        }
        return;
    }
    state_ = State::Owned;
    why_.clear();
    WriteMark();  // for the other game's line and for StillOurs; the lock holds without it
}

bool SaveFolderLock::WriteMark() {
    return ::ftruncate(fd_, 0) == 0 &&
           ::pwrite(fd_, mark_.data(), mark_.size(), 0) == static_cast<ssize_t>(mark_.size());
}

std::string SaveFolderLock::Held() const {
    char held[64] = {};
    const ssize_t got = ::pread(fd_, held, sizeof held - 1, 0);
    return got > 0 ? std::string(held, static_cast<std::size_t>(got)) : std::string();
}

std::string SaveFolderLock::ProcessOf(const std::string& mark) {
    const std::string pid = mark.substr(0, mark.find(' '));
    return pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos
               ? std::string("another Starlane")
               : "another Starlane (process " + pid + ")";
}

bool SaveFolderLock::StillOurs() {
    if (lost_) return false;
    if (state_ != State::Owned) return true;
    const std::string held = Held();
    // An unreadable or empty file is no claim by anyone.
    if (held.empty() || held == mark_) return true;
    lost_ = true;
    ::close(fd_);  // lets the game that claimed the folder have the lock too
    fd_ = -1;
    state_ = State::HeldElsewhere;
    why_ = "taken over by " + ProcessOf(held);
    return false;
}

bool SaveFolderLock::Claim() { return fd_ >= 0 && WriteMark(); }
