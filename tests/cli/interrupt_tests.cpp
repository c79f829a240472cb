// Ctrl+C during a run of the real reelcut-cli: the run stops with its plan so far, printed as
// usual and marked stopped.
#include "support/test_support.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace reelcut::test {
namespace {

/// Whether the process has a handler for SIGINT and SIGTERM (its SigCgt mask in /proc).
bool catchesInterrupt(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return ((mask >> (SIGINT - 1)) & 1U) && ((mask >> (SIGTERM - 1)) & 1U);
        }
    }
    return false;
}

/// Starts reelcut-cli with its standard output in a file, sends it the signal once it catches
/// Ctrl+C, and returns its exit status and output.
std::pair<int, std::string> interrupted(const std::vector<std::string>& args,
                                        const std::filesystem::path& outFile, int signal) {
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDOUT_FILENO);
        std::vector<char*> argv{const_cast<char*>(REELCUT_CLI_PATH)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        execv(REELCUT_CLI_PATH, argv.data());
        _exit(127);
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!catchesInterrupt(child) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // into the run
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), readBytes(outFile)};
}

/// A job that keeps either method busy for seconds: 40 drums, 800 pieces of 100 lengths.
void writeLongJob(const TempFolder& dir) {
    std::string stock = "Number\tLength\r\n";
    for (int length : {500, 750, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000}) {
        stock += "4\t" + std::to_string(length) + "\r\n";
    }
    std::mt19937 random(7);
    std::string order = "Number\tLength\r\n";
    for (int row = 0; row < 100; ++row) {
        order +=
            "8\t" + std::to_string(std::uniform_int_distribution<int>(20, 900)(random)) + "\r\n";
    }
    writeBytes(dir / "St.dat", stock);
    writeBytes(dir / "Or.dat", order);
}

TEST(CliInterrupt, CtrlCEndsTheRunWithItsPlanSoFar) {
    TempFolder dir;
    writeLongJob(dir);
    const std::vector<std::string> job{"--stock", (dir / "St.dat").string(), "--order",
                                       (dir / "Or.dat").string(), "--json"};
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        int signal;
    };
    // SIGTERM is what `timeout` and a shutdown send: it stops the run as Ctrl+C does.
    for (const Case& c :
         {Case{"sweep, plain engine", {"--engine", "reference"}, SIGINT},
          Case{"optimise", {"--method", "optimise", "--time-limit", "600"}, SIGINT},
          Case{"sweep, SIGTERM", {"--engine", "reference"}, SIGTERM},
          Case{"optimise, SIGTERM", {"--method", "optimise", "--time-limit", "600"}, SIGTERM}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = job;
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        const auto [code, out] = interrupted(args, dir / "out.json", c.signal);
        ASSERT_EQ(code, 0) << out;
        const nlohmann::json plan = nlohmann::json::parse(out);
        EXPECT_TRUE(plan["stopped"].get<bool>());
        EXPECT_FALSE(plan["rows"].empty());
        if (c.flags.front() == "--method") {
            EXPECT_TRUE(plan.contains("bound"));
            EXPECT_FALSE(plan["bound"]["proven"].get<bool>());
        }
    }
}

} // namespace
} // namespace reelcut::test
