#include <cstdio>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace {
struct Outcome {
    int code;
    std::string output;  // standard output and error together
};

Outcome Launch(const std::string& arguments) {
    const std::string command = std::string(STARLANE_SERVER_PROGRAM) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome{-1, {}};
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = pclose(pipe);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
}  // namespace

// The game's exit codes: 0 for help and version, 2 for a command line to refuse, 1 when what it
// needs at start (the database) is not there, each with a line that says so.
TEST(ServerCommandLine, ExitCodesAsTheGames) {
    const Outcome help = Launch("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("--database"), std::string::npos);
    EXPECT_NE(help.output.find("STARLANE_DATABASE"), std::string::npos);
    EXPECT_EQ(Launch("--version").output, std::string("starlane-server ") + STARLANE_VERSION + "\n");

    for (const char* bad : {"--listen nowhere", "--listen 127.0.0.1:70000", "--verifiers -1", "--frobnicate"}) {
        const Outcome refused = Launch(bad);
        EXPECT_EQ(refused.code, 2) << bad;
        EXPECT_NE(refused.output.find("starlane-server:"), std::string::npos) << bad;
    }
    // Port 1 of 127.0.0.1 takes no connections.
    const Outcome unreachable = Launch("--listen 127.0.0.1:0 --database postgresql://nobody@127.0.0.1:1/none");
    EXPECT_EQ(unreachable.code, 1);
    EXPECT_NE(unreachable.output.find("cannot use the database"), std::string::npos) << unreachable.output;
}
