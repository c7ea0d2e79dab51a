#include <chrono>
#include <climits>
#include <cstdio>
#include <httplib.h>
#include <memory>
#include <pqxx/pqxx>
#include <pthread.h>
#include <signal.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "server/ConnectionPool.hpp"
#include "server/Migrations.hpp"
#include "server/OneLine.hpp"
#include "server/ReplayProcess.hpp"
#include "server/RunQueue.hpp"
#include "server/ScoreApi.hpp"
#include "server/ServerOptions.hpp"

namespace {
// A replay of the longest run allowed takes a few seconds; this is for a child that hangs.
constexpr std::chrono::seconds kReplayLimit{120};

std::string OwnProgram() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "starlane-server: %s\nRun with --help for the options.\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ServerOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts(ServerOptions::Version().c_str());
        return 0;
    }
    if (options->verifyRun) return ReplayProcess::Serve(options->longestRun);

    // A client that hangs up must not end the server; the stop signals are waited for below,
    // by this thread alone.
    signal(SIGPIPE, SIG_IGN);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        pqxx::connection connection(options->database);
        const int applied = Migrations::Apply(connection);
        std::fprintf(stderr, "starlane-server: schema at migration %d (%d applied now)\n",
                     Migrations::Files().back().number, applied);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "starlane-server: cannot use the database: %s\n", OneLine(failure.what()).c_str());
        return 1;
    }

    ConnectionPool pool(options->database, static_cast<std::size_t>(options->httpThreads));
    httplib::Server server;
    const auto threads = static_cast<std::size_t>(options->httpThreads);
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_read_timeout(options->readTimeout);
    server.set_write_timeout(options->readTimeout);
    server.set_keep_alive_timeout(options->readTimeout);
    // The library listens with a backlog of 5: clients that reconnect after every fifth request
    // (its default) overflow it under load and wait a second for their SYN to be sent again.
    server.set_keep_alive_max_count(1000);
    // An answer goes out in a few writes: Nagle's wait for the ACK the client delays costs 40 ms.
    server.set_tcp_nodelay(true);
    ScoreApi api(pool, *options);
    api.Mount(server);
    const int port = options->port == 0 ? server.bind_to_any_port(options->host)
                                        : (server.bind_to_port(options->host, options->port) ? options->port : -1);
    if (port < 0) {
        std::fprintf(stderr, "starlane-server: cannot listen on %s:%d\n", options->host.c_str(), options->port);
        return 1;
    }

    const std::string program = OwnProgram();
    const double longest = options->longestRun;
    RunQueue queue(options->database, options->verifiers,
                   [&] { return std::make_unique<ReplayProcess>(program, longest, kReplayLimit); });
    std::thread http([&server] { server.listen_after_bind(); });
    std::printf("starlane-server: listening on http://%s:%d\n", options->host.c_str(), port);
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stops, &signal);
    std::fprintf(stderr, "starlane-server: stopping\n");
    server.stop();
    http.join();
    return 0;
}
