// Ctrl+C and SIGTERM sent to the real reelcut-cli: during a run it stops with its plan so far,
// printed as usual and marked stopped; with --apply, an update is never cut short by the first
// one and, once made, never reported as a failure.
#include "support/test_support.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <poll.h>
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

/// In a forked child: becomes reelcut-cli with these arguments.
[[noreturn]] void execCli(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(REELCUT_CLI_PATH)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    execv(REELCUT_CLI_PATH, argv.data());
    _exit(127);
}

/// Starts reelcut-cli with its standard output in a file, sends it the signal once it catches
/// Ctrl+C, and returns its exit status and output.
std::pair<int, std::string> interrupted(const std::vector<std::string>& args,
                                        const std::filesystem::path& outFile, int signal) {
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, STDOUT_FILENO);
        execCli(args);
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

/// A job of 2,000 pieces that plans in a moment, one on each drum: 2,000 labels, drawn for a
/// second or more, and a cut list of 2,000 lines.
void writeJobOfManyPieces(const TempFolder& dir) {
    writeBytes(dir / "St.dat", "Number\tLength\r\n2000\t1000\r\n");
    writeBytes(dir / "Or.dat", "Number\tLength\r\n2000\t995\r\n");
}

/// Whether the process has the module mapped.
bool mapsModule(pid_t pid, const std::string& module) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    const std::string text{std::istreambuf_iterator<char>(maps), {}};
    return text.find(module) != std::string::npos;
}

/// reelcut-cli started with its standard output into a pipe that holds 4 KiB (so that a longer
/// output keeps the program writing until it is read) and its error output into a file.
class Started {
public:
    Started(const std::vector<std::string>& args, const std::filesystem::path& errFile) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        fcntl(ends[0], F_SETPIPE_SZ, 4096);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(ends[1], STDOUT_FILENO);
            const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, STDERR_FILENO);
            close(ends[0]);
            execCli(args);
        }
        close(ends[1]);
        m_out = ends[0];
    }
    ~Started() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    pid_t pid() const { return m_pid; }
    /// Waits until the program has begun to print.
    bool printing() {
        pollfd fd{m_out, POLLIN, 0};
        return poll(&fd, 1, 60'000) == 1;
    }
    /// Everything it prints until it closes its output.
    std::string output() {
        std::string text;
        char buffer[65536];
        for (ssize_t got; (got = read(m_out, buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        return text;
    }
    /// Its exit code, 128 + the signal that ended it, or -1 when it has not ended within a
    /// minute (it is then ended).
    int ended() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t m_pid = 0;
    int m_out = -1;
};

class CliUpdateInterrupt : public ::testing::Test {
protected:
    void SetUp() override {
        writeJobOfManyPieces(m_dir);
        m_stock = readBytes(m_dir / "St.dat");
    }
    std::vector<std::string> applying(std::vector<std::string> extra) const {
        std::vector<std::string> args{
            "--stock", (m_dir / "St.dat").string(), "--order", (m_dir / "Or.dat").string(),
            "--out",   m_dir.path().string(),       "--apply", "--json"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    bool stockUpdated() const { return readBytes(m_dir / "St.dat") != m_stock; }

    TempFolder m_dir;
    std::string m_stock;
};

// The labels are drawn before the stock is updated: a signal then ends the program at once, by
// the signal, and nothing is updated.
TEST_F(CliUpdateInterrupt, ASignalWhileTheLabelsAreDrawnEndsTheProgramWithoutAnUpdate) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        Started cli(applying({"--labels", (m_dir / "labels.pdf").string()}), m_dir / "err.txt");
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!mapsModule(cli.pid(), "reelcut_labels.so") &&
               std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        kill(cli.pid(), signal);
        const std::string out = cli.output();
        EXPECT_EQ(cli.ended(), 128 + signal) << readBytes(m_dir / "err.txt");
        EXPECT_TRUE(out.empty()) << out.substr(0, 200);
        EXPECT_FALSE(stockUpdated());
        EXPECT_FALSE(std::filesystem::exists(m_dir / "St.dat.prev"));
        EXPECT_FALSE(std::filesystem::exists(m_dir / "labels.pdf"));
    }
}

// Once the stock is updated the exit code is 0: the first signal lets the plan be printed whole,
// the second ends the program at once.
TEST_F(CliUpdateInterrupt, OnceTheStockIsUpdatedTheExitCodeStaysZero) {
    const struct {
        const char* name;
        std::vector<int> signals;
        bool printedWhole;
    } cases[] = {
        {"SIGTERM", {SIGTERM}, true},
        {"Ctrl+C", {SIGINT}, true},
        {"Ctrl+C twice", {SIGINT, SIGTERM}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::filesystem::remove(m_dir / "St.dat.prev");
        std::filesystem::remove(m_dir / "Or.dat.prev");
        // The cut list on standard output is far more than the pipe holds: the program is still
        // printing when the signals come.
        Started cli(applying({"--cut-list", "-"}), m_dir / "err.txt");
        ASSERT_TRUE(cli.printing());
        ASSERT_TRUE(stockUpdated());
        for (const int signal : c.signals) {
            kill(cli.pid(), signal);
        }
        if (!c.printedWhole) {
            EXPECT_EQ(cli.ended(), 0) << readBytes(m_dir / "err.txt");
            EXPECT_EQ(
                readBytes(m_dir / "err.txt"),
                "Ended by a second Ctrl+C or SIGTERM: the stock was updated, what was left of "
                "the output was not made\n");
            continue;
        }
        const std::string out = cli.output();
        EXPECT_EQ(cli.ended(), 0) << readBytes(m_dir / "err.txt");
        EXPECT_EQ(readBytes(m_dir / "err.txt"), "");
        const nlohmann::json plan = nlohmann::json::parse(out.substr(0, out.find('\n')));
        EXPECT_TRUE(plan["applied"].get<bool>());
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1 + 1 + 2000) << out.substr(0, 400);
    }
}

} // namespace
} // namespace reelcut::test
