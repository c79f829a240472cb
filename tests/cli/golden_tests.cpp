// reelcut-cli as a process on the folders under tests/data/: each holds the input files, an "args"
// file (one argument a line; {dir} stands for the working copy), and what must come out:
// "expected.stdout", "expected.stderr", "exit" (the code, 0 when absent), files under "expected/"
// that the run must leave in the working copy, and "absent" (paths that must not exist).
// The seconds of log timing lines and the "Duration:" line vary from run to run and are masked.
#include "support/test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <sys/wait.h>
#include <vector>

namespace reelcut::test {
namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = REELCUT_TEST_DATA_DIR;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            out.push_back(line);
        }
    }
    return out;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string masked(const std::string& text) {
    static const std::regex timing(R"(^(-?\d+\tComb:\d+\t)[0-9.,]+(\tC:\d+\r?)$)");
    static const std::regex duration(R"(^(Duration:\s+)[0-9.,]+( s)$)");
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line = std::regex_replace(line, timing, "$1#$2");
        line = std::regex_replace(line, duration, "$1#$2");
        out += line + "\n";
    }
    if (!text.empty() && text.back() != '\n') {
        out.pop_back();
    }
    return out;
}

std::string quoted(const std::string& arg) {
    return "'" + replaceAll(arg, "'", "'\\''") + "'";
}

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kDataDir)) {
        if (fs::exists(entry.path() / "args")) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, Case) {
    const fs::path source = kDataDir / GetParam();
    TempFolder work;
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "args" && name.rfind("expected", 0) != 0 &&
            name != "exit" && name != "absent") {
            fs::copy_file(entry.path(), work.path() / name);
        }
    }
    std::string command = quoted(REELCUT_CLI_PATH);
    for (const std::string& arg : lines(readBytes(source / "args"))) {
        command += " " + quoted(replaceAll(arg, "{dir}", work.path().string()));
    }
    command += " >" + quoted((work.path() / ".stdout").string()) + " 2>" +
               quoted((work.path() / ".stderr").string()) + " </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;

    const int expectedExit =
        fs::exists(source / "exit") ? std::stoi(readBytes(source / "exit")) : 0;
    EXPECT_EQ(WEXITSTATUS(status), expectedExit) << readBytes(work.path() / ".stderr");
    auto expectText = [&](const char* expectedName, const char* actualName) {
        if (fs::exists(source / expectedName)) {
            EXPECT_EQ(
                masked(readBytes(work.path() / actualName)),
                masked(replaceAll(readBytes(source / expectedName), "{dir}", work.path().string())))
                << expectedName;
        }
    };
    expectText("expected.stdout", ".stdout");
    expectText("expected.stderr", ".stderr");
    if (fs::exists(source / "expected")) {
        for (const auto& entry : fs::recursive_directory_iterator(source / "expected")) {
            if (!entry.is_regular_file()) {
                continue;
            }
            const fs::path relative = fs::relative(entry.path(), source / "expected");
            ASSERT_TRUE(fs::exists(work.path() / relative)) << relative;
            EXPECT_EQ(masked(readBytes(work.path() / relative)), masked(readBytes(entry.path())))
                << relative;
        }
    }
    if (fs::exists(source / "absent")) {
        for (const std::string& path : lines(readBytes(source / "absent"))) {
            EXPECT_FALSE(fs::exists(work.path() / path)) << path;
        }
    }
}

TEST(CliProcess, AFullStandardOutputIsAnError) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    const fs::path source = kDataDir / "worked-example";
    TempFolder work;
    for (const bool json : {false, true}) {
        const std::string command =
            quoted(REELCUT_CLI_PATH) + " --stock " + quoted((source / "St.dat").string()) +
            " --order " + quoted((source / "Or.dat").string()) + (json ? " --json" : "") +
            " >/dev/full 2>" + quoted((work.path() / ".stderr").string()) + " </dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), 1) << command;
        EXPECT_EQ(readBytes(work.path() / ".stderr"), "Cannot write the plan to standard output\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, Golden, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) { return replaceAll(info.param, "-", "_"); });

} // namespace
} // namespace reelcut::test
