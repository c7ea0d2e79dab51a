/*
 * Turns the command line and the environment into a ServerOptions value, or into an error text.
 * Declare binds the options to the fields of one such value, so parsing writes straight into it
 * and a field nobody sets keeps the struct's default. Parse runs that declaration on real
 * arguments and Usage on a throwaway value, which keeps the help in step with what is accepted.
 * Help and version requests leave the parser as exceptions and come back as flags for the caller
 * to act on.
 */
#include "server/ServerOptions.hpp"

#include <charconv>

#include <CLI/CLI.hpp>

namespace {
// HOST:PORT with an IPv4 address or a name, and a port from 0 to 65535.
bool SplitListen(const std::string& text, ServerOptions& options) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    int port = -1;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + colon + 1, end, port);
    // The whole tail must be a number: "host:80x" stops short of the end, "host:" holds no digits,
    // and from_chars reads a minus sign, hence the lower bound. The options are written after
    // these checks, so refused text leaves them untouched.
    if (ec != std::errc() || ptr != end || port < 0 || port > 65535) return false;
    options.host = text.substr(0, colon);
    options.port = port;
    return true;
}

void Declare(CLI::App& app, ServerOptions& options) {
    app.name("starlane-server");
    app.description(
        "Starlane's score server: takes recorded runs, replays each with the game's own code and\n"
        "ranks the score the replay computes.");
    // Removes the library's own help flag, whose names would clash with the pair declared next.
    // That pair triggers while parsing, so a help request wins over a bad value elsewhere on the
    // line.
    app.set_help_flag();
    app.add_flag_callback(
           "-h,--help", [] { throw CLI::CallForHelp(); }, "this text")
        ->trigger_on_parse();
    app.set_version_flag("--version", ServerOptions::Version(), "print the version and exit")->trigger_on_parse();
    app.get_formatter()->column_width(26);
    app.add_option_function<std::string>(
           "--listen",
           [&options](const std::string& text) {
               if (!SplitListen(text, options)) throw CLI::ValidationError("--listen", "HOST:PORT expected");
           },
           "address and port to serve on (default 127.0.0.1:8088; port 0: any free one)")
        ->type_name("HOST:PORT")
        ->envname("STARLANE_LISTEN");
    // The default stands both in the struct and in this help text, so a change to one needs the
    // other; the same goes for the numeric options below.
    app.add_option("--database", options.database, "PostgreSQL connection URI (default postgresql:///starlane)")
        ->type_name("URI")
        ->envname("STARLANE_DATABASE");
    app.add_option("--verifiers", options.verifiers, "replaying threads, each with a connection (default 2; 0: none)")
        ->type_name("N")
        ->check(CLI::Range(0, 256))
        ->envname("STARLANE_VERIFIERS");
    app.add_option("--http-threads", options.httpThreads, "threads answering requests (default 8)")
        ->type_name("N")
        ->check(CLI::Range(1, 1024))
        ->envname("STARLANE_HTTP_THREADS");
    app.add_option("--read-timeout", options.readTimeout, "seconds a client may stall while sending (default 5)")
        ->type_name("S")
        ->check(CLI::Range(1, 300))
        ->envname("STARLANE_READ_TIMEOUT");
    app.add_option("--player-rate", options.playerRate, "signed requests a minute per player (default 30)")
        ->type_name("N")
        ->check(CLI::Range(1.0, 1e7))
        ->envname("STARLANE_PLAYER_RATE");
    app.add_option("--address-rate", options.addressRate, "requests a minute per client address (default 120)")
        ->type_name("N")
        ->check(CLI::Range(1.0, 1e7))
        ->envname("STARLANE_ADDRESS_RATE");
    app.add_option("--longest-run", options.longestRun, "game seconds a recording may hold (default 10800)")
        ->type_name("S")
        ->check(CLI::Range(1.0, 1e6))
        ->envname("STARLANE_LONGEST_RUN");
    app.add_option("--address-header", options.addressHeader,
                   "behind a reverse proxy: the header it names the client's address in (X-Real-IP)")
        ->type_name("NAME")
        ->envname("STARLANE_ADDRESS_HEADER");
    app.add_flag("--verify-run", options.verifyRun,
                 "(the server's own) replay the recording on standard input, print the verdict");
    app.footer(
        "Each option can be given by the environment variable beside it. Exit codes: 0 stopped by\n"
        "SIGINT or SIGTERM, 1 the database or the address cannot be used, 2 a bad command line.");
}
}  // namespace

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    ServerOptions options;
    CLI::App app;
    Declare(app, options);
    // CLI11's vector overload takes its arguments from the back, so they are handed over in
    // reverse.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Both requests derive from ParseError, so their handlers have to stand before the general
        // one. The reset drops whatever was stored before the exception, leaving the defaults and
        // one flag.
        options = {};
        options.help = true;
    } catch (const CLI::CallForVersion&) {
        options = {};
        options.version = true;
    } catch (const CLI::ParseError& failure) {
        error = failure.what();
        return std::nullopt;
    }
    return options;
}

std::string ServerOptions::Usage() {
    ServerOptions options;
    CLI::App app;
    Declare(app, options);
    return app.help();
}

std::string ServerOptions::Version() { return std::string("starlane-server ") + STARLANE_VERSION; }
