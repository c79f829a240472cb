// reelcut-cli --cut-list: the plan as a spreadsheet file, beside the plan on standard output.
#include "cli_run.h"
#include "support/test_support.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace reelcut::test {
namespace {

namespace fs = std::filesystem;

// With --min 100 the plan cuts 600 and 396 from the drum of 1000 (rest 1, scrap) and 300 from the
// drum of 500 (rest 200, back to stock); the piece of 100 finds no drum.
const std::string kStock =
    "Number\tLength\tReference\tPlace\r\n1\t500\tD-5\thall\r\n3\t80\tends\tbin"
    "\r\n1\t1000\t\tyard\r\n";
const std::string kOrder = "Number\tLength\tReference\r\n1\t600\tA\r\n1\t396\tB, \"north\"\r\n"
                           "1\t300\t=C\r\n1\t100\tD\r\n";
const std::string kCutList =
    "\xEF\xBB\xBF"
    "Drum,Drum reference,Drum length,Piece,Pieces on drum,Piece length,Piece reference,Rest,"
    "Rest goes\r\n"
    "1,,1000,1,2,600,A,1,scrap\r\n"
    "1,,1000,2,2,396,\"B, \"\"north\"\"\",1,scrap\r\n"
    "2,D-5,500,1,1,300,'=C,200,back to stock\r\n";

class CliCutList : public ::testing::Test {
protected:
    void SetUp() override {
        writeBytes(m_dir / "St.dat", kStock);
        writeBytes(m_dir / "Or.dat", kOrder);
    }
    /// Runs on the test folder's stock and order with --min 100 and the arguments given.
    CliRun runOnInputs(std::vector<std::string> extra) {
        std::vector<std::string> args{"--stock", (m_dir / "St.dat").string(),
                                      "--order", (m_dir / "Or.dat").string(),
                                      "--min",   "100"};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args);
    }
    void expectInputsUntouched() {
        EXPECT_EQ(readBytes(m_dir / "St.dat"), kStock);
        EXPECT_EQ(readBytes(m_dir / "Or.dat"), kOrder);
    }
    TempFolder m_dir;
    fs::path m_file = m_dir.path() / "cut list.csv";
};

TEST_F(CliCutList, WritesOneLinePerPieceWithItsDrumReferencesAndRest) {
    const CliRun r = runOnInputs({"--cut-list", m_file.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readBytes(m_file), kCutList);
    const std::string tail = "Finished!\n\nCut list written: " + m_file.string() + "\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
    expectInputsUntouched();
    // Without the flag the plan reads as it always did (but for its duration, which varies).
    const auto timeless = [](std::string text) {
        return std::regex_replace(text, std::regex("Duration: +[0-9.]+ s"), "Duration: ? s");
    };
    const CliRun plain = runOnInputs({});
    EXPECT_EQ(timeless(plain.out) + "\nCut list written: " + m_file.string() + "\n",
              timeless(r.out));
}

TEST_F(CliCutList, FilesWithoutReferencesGiveEmptyReferenceCells) {
    writeBytes(m_dir / "St.dat", "Number\tLength\r\n1\t500\r\n1\t1000\r\n");
    writeBytes(m_dir / "Or.dat", "Number\tLength\r\n1\t600\r\n1\t300\r\n");
    const CliRun r = runOnInputs({"--cut-list", m_file.string(), "--json"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readBytes(m_file),
              "\xEF\xBB\xBF"
              "Drum,Drum reference,Drum length,Piece,Pieces on drum,Piece length,Piece "
              "reference,Rest,Rest goes\r\n"
              "1,,500,1,1,300,,200,back to stock\r\n"
              "2,,1000,1,1,600,,400,back to stock\r\n");
    const std::string tail = R"("cut_list":{"file":")" + m_file.string() +
                             R"(","written":true}})"
                             "\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
    // No reference in the files: the rows carry no reference keys.
    EXPECT_EQ(r.out.find("reference"), std::string::npos) << r.out;
}

TEST_F(CliCutList, AJobWithNothingToCutGivesTheHeaderAlone) {
    writeBytes(m_dir / "Or.dat", "Number\tLength\r\n");
    const CliRun r = runOnInputs({"--cut-list", m_file.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readBytes(m_file), kCutList.substr(0, kCutList.find("\r\n") + 2));
}

TEST_F(CliCutList, NeverReplacesAFileTheRunReadsOrWrites) {
    const fs::path out = m_dir.path() / "app";
    fs::create_directories(out / "Logs");
    writeBytes(m_dir / "Reelcut.ini", "[MainForm1]\r\n");
    writeBytes(out / "Result.dat", "kept");
    fs::create_symlink(m_dir / "Or.dat", m_dir / "order link");
    // A link to the stock that --apply is about to make, not there yet.
    fs::create_symlink(out / "St.dat", m_dir / "dangling");
    const struct {
        fs::path target;
        std::string what;
    } cases[] = {
        {m_dir / "St.dat", "the stock file"},
        {m_dir / "order link", "the order file"},
        {m_dir / "." / "Reelcut.ini", "the settings file"},
        {m_dir / "St.dat.prev", "the copy of the stock file that an update keeps"},
        {out / "Result.dat", "the result file"},
        {out / "Logs" / "logfile.txt", "the log file"},
        {out / "St.dat", "the stock file"},
        {out / "Or.dat", "the order file"},
        {out / "St.dat.prev", "the copy of the stock file that an update keeps"},
        {out / "Or.dat.prev", "the copy of the order file that an update keeps"},
        {out / "St.dat.journal", "the journal of a stock update"},
        {m_dir / "dangling", "the stock file"},
    };
    const struct {
        const char* flag;
        const char* refusal;
    } outputs[] = {{"--cut-list", "the cut list is not written over it"},
                   {"--labels", "the labels are not written over it"}};
    for (const auto& output : outputs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(output.flag) + " " + c.target.string());
            const CliRun r = runOnInputs({"--ini", (m_dir / "Reelcut.ini").string(), "--out",
                                          out.string(), "--apply", output.flag, c.target.string()});
            EXPECT_EQ(r.code, 2);
            EXPECT_EQ(r.err, std::string(output.flag) + ": \"" + c.target.string() + "\" is " +
                                 c.what + "; " + output.refusal + ". Choose another file.\n");
            EXPECT_EQ(r.out, "");
            expectInputsUntouched();
            EXPECT_EQ(readBytes(out / "Result.dat"), "kept");
            EXPECT_FALSE(fs::exists(out / "St.dat"));
        }
    }
}

TEST_F(CliCutList, TheCutListAndTheLabelsNeverShareAFile) {
    const fs::path out = m_dir.path() / "app";
    const fs::path shared = m_dir.path() / "plan.out";
    fs::create_symlink(shared, m_dir / "link to it"); // to a file not made yet
    const struct {
        const char* name;
        fs::path cutList;
        fs::path labels;
        std::string err;
    } cases[] = {
        {"one name", shared, shared,
         "--labels: \"" + shared.string() +
             "\" is also the --cut-list file; the labels are not written over the cut list. "
             "Choose another file.\n"},
        {"a link", shared, m_dir / "link to it",
         "--labels: \"" + (m_dir / "link to it").string() + "\" is also the --cut-list file \"" +
             shared.string() +
             "\"; the labels are not written over the cut list. Choose another file.\n"},
        {"another spelling", m_dir / "." / "plan.out", shared,
         "--labels: \"" + shared.string() + "\" is also the --cut-list file \"" +
             (m_dir / "." / "plan.out").string() +
             "\"; the labels are not written over the cut list. Choose another file.\n"},
        {"labels to standard output", m_file, "-",
         "--labels: the labels are a PDF and are not written to standard output (-); name a "
         "file.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = runOnInputs({"--out", out.string(), "--apply", "--cut-list",
                                      c.cutList.string(), "--labels", c.labels.string()});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(shared));
        EXPECT_FALSE(fs::exists(m_file));
        EXPECT_FALSE(fs::exists(m_dir / "-"));
        EXPECT_FALSE(fs::exists(out / "St.dat")); // nothing ran
        expectInputsUntouched();
    }
}

TEST_F(CliCutList, APlanThatCutsNoPiecesWritesNoLabels) {
    writeBytes(m_dir / "Or.dat", "Number\tLength\r\n1\t5000\r\n");
    const fs::path labels = m_dir.path() / "labels.pdf";
    const CliRun text = runOnInputs({"--labels", labels.string()});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find("\nNo labels written: the plan cuts no pieces\n"), std::string::npos)
        << text.out;
    const CliRun json = runOnInputs({"--labels", labels.string(), "--json"});
    EXPECT_EQ(json.code, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out)["labels"],
              nlohmann::json({{"file", labels.string()}, {"written", false}}));
    EXPECT_FALSE(fs::exists(labels));
}

TEST_F(CliCutList, AFileThatCannotBeWrittenIsReportedAfterThePlan) {
    fs::create_directory(m_file); // a folder where the file is to go
    const CliRun r = runOnInputs({"--cut-list", m_file.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("Finished!\n"), std::string::npos);
    EXPECT_EQ(r.out.find("Cut list written"), std::string::npos);
    EXPECT_NE(r.err.find(m_file.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("The cut list was not written."), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_directory(m_file));
    const CliRun json = runOnInputs({"--cut-list", m_file.string(), "--json"});
    EXPECT_EQ(json.code, 1);
    EXPECT_NE(json.out.find(R"("written":false)"), std::string::npos) << json.out;
}

TEST_F(CliCutList, GoesWithApplyTheCutListOfThePlanApplied) {
    const fs::path out = m_dir.path() / "app";
    const CliRun r = runOnInputs({"--out", out.string(), "--apply", "--cut-list", m_file.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(readBytes(m_file), kCutList);
    EXPECT_EQ(readBytes(out / "St.dat"),
              "Number\tLength\tReference\tPlace\r\n3\t80\tends\tbin\r\n1\t200\tD-5 rest\thall\r\n");
}

TEST_F(CliCutList, ADeviceOrAPipeIsWrittenIntoAndDashIsStandardOutput) {
    const CliRun null = runOnInputs({"--cut-list", "/dev/null"});
    EXPECT_EQ(null.code, 0) << null.err;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    const CliRun dash = runOnInputs({"--cut-list", "-"});
    EXPECT_EQ(dash.code, 0) << dash.err;
    ASSERT_GE(dash.out.size(), kCutList.size());
    EXPECT_EQ(dash.out.substr(dash.out.size() - kCutList.size()), kCutList);
    EXPECT_NE(dash.out.find("Finished!\n"), std::string::npos);
    EXPECT_EQ(dash.out.find("Cut list written"), std::string::npos);
    // Anything else that is no regular file is refused, and stays what it is.
    const fs::path socketPlace = m_dir.path() / "socket";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPlace.c_str());
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const CliRun socketRun = runOnInputs({"--cut-list", socketPlace.string()});
    ::close(listening);
    EXPECT_EQ(socketRun.code, 1);
    EXPECT_NE(socketRun.err.find("special file"), std::string::npos) << socketRun.err;
    EXPECT_TRUE(fs::is_socket(socketPlace));
}

TEST_F(CliCutList, AReadOnlyFileIsNotReplaced) {
    writeBytes(m_file, "kept");
    ASSERT_EQ(::chmod(m_file.c_str(), 0444), 0);
    const CliRun r = runOnInputs({"--cut-list", m_file.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "\"" + m_file.string() +
                         "\" is read-only, so it is not replaced. The cut list was not written.\n");
    EXPECT_EQ(readBytes(m_file), "kept");
}

TEST_F(CliCutList, ReferencesReachTheTerminalWithTheirControlCharactersShown) {
    writeBytes(m_dir / "Or.dat", "Number\tLength\tReference\r\n1\t600\t\x1B]0;X\x07\x1B[2J\r\n"
                                 "1\t300\tfine \xC2\x9B"
                                 "c\r\n");
    const CliRun r = runOnInputs({});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(r.out.find('\x07'), std::string::npos);
    EXPECT_NE(r.out.find("\\x1B]0;X\\x07\\x1B[2J"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("fine \\u009Bc"), std::string::npos) << r.out;
    // The JSON carries them escaped its own way.
    const std::string json = runOnInputs({"--json"}).out;
    EXPECT_NE(json.find(R"("\u001b]0;X\u0007\u001b[2J")"), std::string::npos) << json;
}

TEST(CliNames, AnEmptyFileOrFolderNameIsRefused) {
    TempFolder dir;
    writeBytes(dir / "St.dat", "Number\tLength\r\n1\t100\r\n");
    writeBytes(dir / "Or.dat", "Number\tLength\r\n1\t50\r\n");
    for (const char* flag : {"--cut-list", "--labels", "--out", "--ini", "--stock"}) {
        SCOPED_TRACE(flag);
        std::vector<std::string> args{"--stock", (dir / "St.dat").string(), "--order",
                                      (dir / "Or.dat").string()};
        if (std::string(flag) == "--stock") {
            args[1] = "";
        } else {
            args.insert(args.end(), {flag, ""});
        }
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, std::string(flag) + ": the file or folder name is empty\n");
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace reelcut::test
