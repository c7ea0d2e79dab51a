#pragma once

#include <optional>
#include <string>
#include <vector>

// The server's settings, from the command line, each also from an environment variable (the
// command line wins). The database's address is best given by the environment: a password in
// it then stays out of the process list.
struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8088;  // 0: any free port (the line on standard output names it)
    std::string database = "postgresql:///starlane";
    int verifiers = 2;
    int httpThreads = 8;
    int readTimeout = 5;           // seconds a client may take between two reads of its request
    double playerRate = 30;        // signed requests a minute, per player
    double addressRate = 120;      // requests a minute, per address
    double longestRun = 3 * 3600;  // game seconds of one recording at most
    std::string addressHeader;     // the header a reverse proxy names the client in; empty: none

    bool help = false;
    bool version = false;
    bool verifyRun = false;  // the verifier's own child: replay one recording from standard input

    // Nothing, with `error` set, for a command line to refuse (exit code 2).
    static std::optional<ServerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
    static std::string Version();
};
