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

// Each folder under this one that holds an "args" file is one case; see caseNames.
const fs::path kDataDir = REELCUT_TEST_DATA_DIR;

// Splits text into lines and drops a trailing '\r', so files with CRLF endings read the same as LF
// ones. It also skips empty lines, so a blank line in "args" or "absent" never becomes an empty
// argument or path.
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

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. For example, with from "'" and to "'\\''", the text "a'b" becomes "a'\''b" after
// one pass.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Puts '#' in place of the varying seconds so that two runs compare equal. A timing line
// "12\tComb:3\t0.25\tC:7" becomes "12\tComb:3\t#\tC:7", and "Duration:   1.5 s" becomes "Duration:
// # s". The optional \r lets CRLF lines match, because getline keeps the \r.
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
    // A "\n" is added after every line, so one that the text did not have is taken off again. This
    // keeps both sides' final newline as it was.
    if (!text.empty() && text.back() != '\n') {
        out.pop_back();
    }
    return out;
}

// Wraps the argument in single quotes for the shell and turns each quote inside it into '\''
// (close, escaped quote, reopen). A path with spaces or quotes then reaches the program as one
// unchanged argument.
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
    // Sorting keeps the order of the instantiated tests the same whatever order the directory is
    // listed in.
    std::sort(names.begin(), names.end());
    return names;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, Case) {
    const fs::path source = kDataDir / GetParam();
    TempFolder work;
    // Only top-level regular files that are not args, exit, absent or expected* are copied, so the
    // run can change its working copy but never the data folder. Subfolders are not copied.
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "args" && name.rfind("expected", 0) != 0 &&
            name != "exit" && name != "absent") {
            fs::copy_file(entry.path(), work.path() / name);
        }
    }
    // The shell line quotes every argument after {dir} is put in. It sends stdout and stderr to
    // dot-files inside the working copy and reads stdin from /dev/null, so the program cannot wait
    // for input.
    std::string command = quoted(REELCUT_CLI_PATH);
    for (const std::string& arg : lines(readBytes(source / "args"))) {
        command += " " + quoted(replaceAll(arg, "{dir}", work.path().string()));
    }
    command += " >" + quoted((work.path() / ".stdout").string()) + " 2>" +
               quoted((work.path() / ".stderr").string()) + " </dev/null";
    const int status = std::system(command.c_str());
    // A run ended by a signal stops the test here, because WEXITSTATUS would mean nothing for it.
    ASSERT_TRUE(WIFEXITED(status)) << command;

    // std::stoi skips leading whitespace and stops at the newline, so an "exit" file holding "2\n"
    // reads as 2.
    const int expectedExit =
        fs::exists(source / "exit") ? std::stoi(readBytes(source / "exit")) : 0;
    EXPECT_EQ(WEXITSTATUS(status), expectedExit) << readBytes(work.path() / ".stderr");
    // When an expected stream file is missing, that stream goes unchecked. {dir} in the expected
    // text is replaced by the working-copy path before both sides are masked.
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
    // Each regular file under expected/, at any depth, must be at the same relative path in the
    // working copy with equal masked contents. Extra files in the working copy are not checked,
    // and these files get no {dir} substitution.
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

// /dev/full fails every write. Both plain and --json output must exit with 1 and print only this
// message.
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

// A module cut short (a full disk during an install, say) is refused with a message, where loading
// it would end the program with SIGBUS.
TEST(CliProcess, AModuleCutShortIsReportedNotACrash) {
    const fs::path built = fs::path(REELCUT_CLI_PATH).parent_path();
    const fs::path source = kDataDir / "worked-example";
    TempFolder work;
    const struct {
        const char* module;
        std::size_t bytes;
        const char* flags;
        int exit;
        const char* after; ///< what the message says after the loader's reason
    } cases[] = {
        {"reelcut_optimise.so", 4096, "--method optimise", 2, ""},
        {"reelcut_optimise.so", 65536, "--method optimise", 2, ""},
        {"reelcut_labels.so", 4096, "--labels {dir}/labels.pdf", 1,
         ". The labels were not written."},
    };
    // Each case builds a fresh bin folder holding a copy of the program and a module cut to
    // c.bytes. The previous case's folder is removed first because copy_file fails when its target
    // already exists.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + std::to_string(c.bytes));
        // A copy of the program finds its modules beside itself.
        const fs::path program = work.path() / "bin" / "reelcut-cli";
        fs::remove_all(work.path() / "bin");
        fs::create_directories(program.parent_path());
        fs::copy_file(REELCUT_CLI_PATH, program);
        fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
        const std::string whole = readBytes(built / c.module);
        // This makes sure the cut really removes part of the module.
        ASSERT_GT(whole.size(), c.bytes);
        const fs::path module = program.parent_path() / c.module;
        writeBytes(module, std::string_view(whole).substr(0, c.bytes));

        // The quoted folder replaces {dir} inside the flags, so "{dir}/labels.pdf" becomes
        // "'/path'/labels.pdf", which the shell joins into one word.
        const std::string command = quoted(program.string()) + " --stock " +
                                    quoted((source / "St.dat").string()) + " --order " +
                                    quoted((source / "Or.dat").string()) + " --out " +
                                    quoted(work.path().string()) + " " +
                                    replaceAll(c.flags, "{dir}", quoted(work.path().string())) +
                                    " >" + quoted((work.path() / ".stdout").string()) + " 2>" +
                                    quoted((work.path() / ".stderr").string()) + " </dev/null";
        const int status = std::system(command.c_str());
        // If the program dies, the signal (SIGBUS, for instance) is printed.
        ASSERT_TRUE(WIFEXITED(status)) << command << ": signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), c.exit) << command;
        const std::string err = readBytes(work.path() / ".stderr");
        // Only the start and the end of the message are checked; the byte count the contents reach
        // to, between them, is not.
        const std::string start = "The module \"" + module.string() +
                                  "\" cannot be loaded: it is damaged: the file holds " +
                                  std::to_string(c.bytes) +
                                  " bytes where its contents reach to byte ";
        EXPECT_TRUE(err.starts_with(start)) << err;
        EXPECT_TRUE(err.ends_with(std::string("; install the program again") + c.after + "\n"))
            << err;
        EXPECT_FALSE(fs::exists(work.path() / "labels.pdf"));
        // An optimisation that cannot start writes nothing; the labels come after the plan.
        EXPECT_EQ(fs::exists(work.path() / "Result.dat"), c.exit == 1);
        // Removed so that the next case starts without a plan file.
        fs::remove(work.path() / "Result.dat");
    }
}

// Dashes become underscores because test names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cli, Golden, ::testing::ValuesIn(caseNames()),
                         [](const auto& info) { return replaceAll(info.param, "-", "_"); });

} // namespace
} // namespace reelcut::test
