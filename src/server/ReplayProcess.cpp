/*
 * Runs each replay in a child process and brings its verdict back over a pair of pipes. Verify, in
 * the server, starts the program again with --verify-run, sends the recording to its standard
 * input and parses the JSON it prints. Serve is the other end: it reads to the end of input,
 * replays with ReplayVerifier and prints the verdict. Trouble in starting a child is thrown, while
 * a child that fails gives a verdict that was not played.
 */
#include "server/ReplayProcess.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "server/ReplayVerifier.hpp"

extern char** environ;

namespace {
Verdict Failed(std::string why) {
    Verdict verdict;
    verdict.reason = std::move(why);
    return verdict;
}

// A pipe's two ends, closed when it goes.
class Pipe {
public:
    Pipe() {
        // Close-on-exec keeps these ends out of children other threads start meanwhile; a stray
        // copy of a write end would hold back the end of input. The dup2 actions in Verify give
        // the child copies without the flag.
        if (pipe2(ends_, O_CLOEXEC) != 0) ends_[0] = ends_[1] = -1;
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool Ok() const { return ends_[0] >= 0; }
    int End(int which) const { return ends_[which]; }
    void Close(int which) {
        // Marking the end as closed lets Verify close it early and the destructor pass over it. A
        // second close could hit a descriptor another thread has since been given the same number
        // for.
        if (ends_[which] >= 0) close(ends_[which]);
        ends_[which] = -1;
    }

private:
    int ends_[2];
};

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // A pipe may take only part of the data, so writing goes on from where the last call
        // stopped.
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The keys must match those Verify reads with at(); a missing one there makes the whole replay
// count as failed.
nlohmann::json VerdictJson(const Verdict& verdict) {
    return {{"played", verdict.played},   {"reason", verdict.reason}, {"score", verdict.score},
            {"seconds", verdict.seconds}, {"stage", verdict.stage},   {"lane", verdict.lane}};
}
}  // namespace

Verdict ReplayProcess::Verify(const std::string& recording) {
    Pipe in;
    Pipe out;
    // The server's own trouble, not the run's: the run stays queued for another try.
    if (!in.Ok() || !out.Ok()) throw std::runtime_error("no pipe for a replay child");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.End(0), 0);
    posix_spawn_file_actions_adddup2(&actions, out.End(1), 1);
    // The game's own lines about its save and sound are no concern of the server's log.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string flag = "--verify-run";
    const std::string longest = "--longest-run=" + std::to_string(longestRun_);
    char* argv[] = {const_cast<char*>(program_.c_str()), const_cast<char*>(flag.c_str()),
                    const_cast<char*>(longest.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number itself, so the message below is made from its result
    // and not from errno.
    const int spawned = posix_spawn(&child, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start a replay child: " + std::string(std::strerror(spawned)));
    // The child has its own copies. Were the write end of `out` kept open here, read would never
    // report the end of the child's answer.
    in.Close(0);
    out.Close(1);

    // The child reads all of its input before it writes, so this cannot wait on a full pipe.
    WriteAll(in.End(1), recording);
    // This is the end of input that Serve reads up to; without it the child would wait for more.
    in.Close(1);
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + limit_;
    bool late = false;
    for (char buffer[4096];;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        pollfd wait{out.End(0), POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        const ssize_t n = read(out.End(0), buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // Zero means the child has closed its output, normally by exiting, so the answer is
        // complete.
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    if (late) kill(child, SIGKILL);
    int status = 0;
    // Collects the child so that it does not stay behind as a zombie; a signal that interrupts the
    // wait only repeats it.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (late) return Failed("the replay took longer than the server allows");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Failed("the replay failed in the server");
    // A cut-off answer, a missing key and a value of the wrong type all throw a json::exception,
    // so none leaves a half-filled verdict.
    try {
        const nlohmann::json line = nlohmann::json::parse(answer);
        Verdict verdict;
        verdict.played = line.at("played").get<bool>();
        verdict.reason = line.at("reason").get<std::string>();
        verdict.score = line.at("score").get<int>();
        verdict.seconds = line.at("seconds").get<double>();
        verdict.stage = line.at("stage").get<int>();
        verdict.lane = line.at("lane").get<std::string>();
        return verdict;
    } catch (const nlohmann::json::exception&) {
        return Failed("the replay failed in the server");
    }
}

int ReplayProcess::Serve(double longestRun) {
    // Ends with the server even when the server is killed outright.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) return 1;  // the server went before the line above took effect
    std::string recording;
    std::string chunk(65536, '\0');
    // The last read comes up short and fails, yet gcount still tells what it brought. For 70000
    // bytes the reads bring 65536, then 4464, then 0, which ends the loop.
    while (std::cin.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || std::cin.gcount() > 0) {
        recording.append(chunk.data(), static_cast<std::size_t>(std::cin.gcount()));
        // Keeps the memory bounded: at most one chunk is held beyond the largest recording.
        if (recording.size() > ReplayVerifier::kLargestRecording) break;
    }
    const Verdict verdict = ReplayVerifier(longestRun).Verify(recording);
    std::cout << VerdictJson(verdict).dump() << '\n' << std::flush;
    return 0;
}
