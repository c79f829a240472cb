// Malformed files for each reader: the message the user sees, and nothing on disk changed.
#include "cli/cli.h"
#include "support/test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace reelcut::test {
namespace {

namespace fs = std::filesystem;

// Builds UTF-16LE bytes from ASCII text by following each byte with a zero byte, optionally behind
// the two-byte byte order mark; for example "N" with bom gives FF FE 4E 00. Characters above 0x7F
// would not come out as UTF-16.
std::string utf16le(const std::string& ascii, bool bom) {
    std::string out = bom ? std::string("\xFF\xFE", 2) : std::string();
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// One case: the bytes written as the stock file and, when not empty, as the settings file, with
// the exit code, exact stderr and plan flag the CLI must give. ran defaults to false, so refusals
// and empty jobs can leave it out.
struct BadFile {
    const char* name;
    std::string stock;   ///< the bytes of the stock file
    std::string ini;     ///< the bytes of the settings file ("" for none)
    int code;            ///< exit code
    std::string message; ///< the whole of stderr; {dir} stands for the folder
    bool ran = false;    ///< a plan was made
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping its bytes, some
// of which are binary or a megabyte long.
std::ostream& operator<<(std::ostream& os, const BadFile& c) {
    return os << c.name;
}

class BadInputFiles : public ::testing::TestWithParam<BadFile> {};

// Each case writes its stock file next to a valid one-piece order, runs in JSON mode with --out,
// and compares code and stderr exactly; then it checks the inputs are byte for byte as written and
// that a run without a plan left no Result.dat.
TEST_P(BadInputFiles, MessageAndNothingChanged) {
    const BadFile& c = GetParam();
    TempFolder dir;
    writeBytes(dir / "St.dat", c.stock);
    // The order is always well formed, so any message must come from the stock or settings file.
    writeBytes(dir / "Or.dat", "Number\tLength\r\n1\t300\r\n");
    std::vector<std::string> args{"reelcut-cli",
                                  "--stock",
                                  (dir / "St.dat").string(),
                                  "--order",
                                  (dir / "Or.dat").string(),
                                  "--out",
                                  (dir / "app").string(),
                                  "--json"};
    // An empty ini means no settings file at all: the file is not written and --ini is not passed.
    if (!c.ini.empty()) {
        writeBytes(dir / "Reelcut.ini", c.ini);
        args.push_back("--ini");
        args.push_back((dir / "Reelcut.ini").string());
    }
    // The pointers point into args, which must stay alive and unchanged until runCli returns.
    std::vector<const char*> argv;
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    std::ostringstream out, err;
    EXPECT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), out, err), c.code);
    std::string message = c.message;
    // Replaces each {dir} (five characters) with the temporary folder, searching again from the
    // start after every replacement.
    for (auto at = message.find("{dir}"); at != std::string::npos; at = message.find("{dir}")) {
        message.replace(at, 5, dir.path().string());
    }
    EXPECT_EQ(err.str(), message);
    // A plan counts as made when the JSON text holds "ran":true, which must match the case's flag.
    EXPECT_EQ(out.str().find("\"ran\":true") != std::string::npos, c.ran);
    // The inputs are untouched, and a refused or empty job writes nothing.
    EXPECT_EQ(readBytes(dir / "St.dat"), c.stock);
    if (!c.ini.empty()) {
        EXPECT_EQ(readBytes(dir / "Reelcut.ini"), c.ini);
    }
    // Result.dat is only checked for absence; where a plan ran its content is left to other tests.
    if (!c.ran) {
        EXPECT_FALSE(fs::exists(dir / "app" / "Result.dat"));
    }
}

const std::string kHeader = "Number\tLength\r\n";

// emptyFile and headerOnly exit 0 silently with no plan; UTF-16 with or without a byte order mark,
// mixed line ends and a tab-only line are read and plan. Refused values are shown cut to 60
// characters plus "...", a NUL byte as \x00, and 4294967296 (2^32) is not taken. A settings file
// over 1 MB is refused unread, while a UTF-16 or binary one is read without error. The lambda
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cli, BadInputFiles,
    ::testing::Values(
        BadFile{"emptyFile", "", "", 0, ""}, BadFile{"headerOnly", kHeader, "", 0, ""},
        BadFile{"binaryGarbage", kHeader + "\x89PNG\r\n\x1a\n" + std::string(3, '\0') + "IHDR", "",
                2,
                "{dir}/St.dat: line 2: '\xE2\x80\xB0PNG' is not a valid integer value for field "
                "'Number'\n"},
        BadFile{"notATableFile", "\x89PNG\r\n\x1a\n", "", 2,
                "{dir}/St.dat: line 1: The first line '\xE2\x80\xB0PNG' names none of the "
                "fields Number, Length\n"},
        BadFile{"oneMegabyteLine", kHeader + "1\t" + std::string(1 << 20, '9') + "\r\n", "", 2,
                "{dir}/St.dat: line 2: '" + std::string(60, '9') +
                    "...' is not a valid integer value for field 'Length'\n"},
        BadFile{"beyond32Bits", kHeader + "1\t4294967296\r\n", "", 2,
                "{dir}/St.dat: line 2: '4294967296' is not a valid integer value for field "
                "'Length'\n"},
        BadFile{"utf16WithBom", utf16le(kHeader + "2\t1000\r\n", true), "", 0, "", true},
        BadFile{"utf16WithoutBom", utf16le(kHeader + "2\t1000\r\n", false), "", 0, "", true},
        BadFile{"mixedLineEnds", "Number\tLength\n2\t1000\r1\t500\r\n", "", 0, "", true},
        BadFile{"nulByte", kHeader + "1\t10" + std::string(1, '\0') + "0\r\n", "", 2,
                "{dir}/St.dat: line 2: '10\\x000' is not a valid integer value for field "
                "'Length'\n"},
        BadFile{"tabOnlyLine", kHeader + "\t\r\n2\t1000\r\n", "", 0, "", true},
        BadFile{"iniNulByte", kHeader + "2\t1000\r\n",
                "[MainForm1]\r\nEMin_Value=1" + std::string(1, '\0') + "0\r\n", 2,
                "{dir}/Reelcut.ini: '1\\x000' is not a valid integer value for setting "
                "'EMin_Value'\n"},
        BadFile{"iniHugeValue", kHeader + "2\t1000\r\n",
                "[MainForm1]\r\nEStep_Value=" + std::string(100000, '7') + "\r\n", 2,
                "{dir}/Reelcut.ini: '" + std::string(60, '7') +
                    "...' is not a valid integer value for setting 'EStep_Value'\n"},
        BadFile{"iniTooLarge", kHeader + "2\t1000\r\n",
                "[MainForm1]\r\nEStep_Value=" + std::string(1 << 20, '7') + "\r\n", 2,
                "Cannot open file \"{dir}/Reelcut.ini\". It is larger than 1 MB, the most this "
                "file may hold, so it is not read.\n"},
        BadFile{"iniUtf16", kHeader + "2\t1000\r\n",
                utf16le("[MainForm1]\r\nEMin_Value=100\r\n", true), 0, "", true},
        BadFile{"iniGarbage", kHeader + "2\t1000\r\n", "\x89PNG\r\n\x1a\n", 0, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A FIFO with no writer, /dev/zero, /dev/null and a folder given as the settings file must each be
// refused with exit 2, "is not a regular file" on stderr and nothing on stdout, instead of being
// read.
TEST(CliInputs, ThatAreNoPlainFilesAreRefusedAtOnce) {
    TempFolder dir;
    writeBytes(dir / "Or.dat", "Number\tLength\r\n1\t300\r\n");
    // ASSERT stops the test if the FIFO cannot be made, since the first case needs it.
    ASSERT_EQ(::mkfifo((dir / "St.dat").c_str(), 0644), 0); // no writer: reading would block
    fs::create_directory(dir / "folder.ini");
    const struct {
        const char* flag;
        std::string path;
    } cases[] = {{"--stock", (dir / "St.dat").string()},
                 {"--stock", "/dev/zero"}, // would be read for ever
                 {"--order", "/dev/null"},
                 {"--ini", (dir / "folder.ini").string()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The base arguments give Or.dat as both stock and order, so each case swaps in only the
        // path under test.
        std::vector<std::string> args{"reelcut-cli", "--stock", (dir / "Or.dat").string(),
                                      "--order", (dir / "Or.dat").string()};
        // Where the flag is already present, flag[1] is the path after it and is replaced; --ini
        // is absent, so it is appended together with its path.
        const auto flag = std::find(args.begin(), args.end(), c.flag);
        if (flag == args.end()) {
            args.insert(args.end(), {c.flag, c.path});
        } else {
            flag[1] = c.path;
        }
        std::vector<const char*> argv;
        for (const std::string& a : args) {
            argv.push_back(a.c_str());
        }
        std::ostringstream out, err;
        EXPECT_EQ(runCli(static_cast<int>(argv.size()), argv.data(), out, err), 2);
        EXPECT_NE(err.str().find("is not a regular file"), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

} // namespace
} // namespace reelcut::test
