#pragma once

#include <filesystem>
#include <string>

// One game at a time on a save folder: an advisory lock (flock) on the file `save.json.lock`
// beside the save, held for as long as the object lives, and released by the kernel when the
// process ends however it ends, so that a crash never leaves the folder locked. The lock file holds
// the owner's process id, for the line that names it to a second game, and which of the process's
// locks it is.
class SaveFolderLock {
public:
    enum class State {
        Owned,          // this process holds the folder
        HeldElsewhere,  // another process holds it
        Unavailable,    // no lock can be had here (the lock file is no regular file, a read-only folder, ...)
    };

    // Makes the folder when it is missing (the lock file must live in it) and tries the lock once,
    // without waiting.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    State Get() const { return state_; }
    // Why the lock is not this process's, for a line: "held by process 4242", "cannot create ...".
    const std::string& Why() const { return why_; }
    // Tries once more, without waiting: the other game may have closed since.
    State Retry();
    // Whether the lock file still names this process, for an owner before it writes. When
    // another game has claimed the folder, the lock is let go and this stays false.
    bool StillOurs();
    // Names this process in the lock file while another holds the lock: a take-over, which the
    // holder sees at its next StillOurs(). False when the file cannot be written.
    bool Claim();
    bool Lost() const { return lost_; }

private:
    void Try();
    bool WriteMark();
    // What the lock file says: "<process id> <which lock>", empty when it cannot be read.
    std::string Held() const;
    // "another Starlane (process 4242)", from what the lock file says.
    static std::string ProcessOf(const std::string& mark);

    std::filesystem::path file_;
    std::string mark_;  // what this lock writes into the file
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string why_;
    bool lost_ = false;  // another game claimed the folder from this one
};
