// The job's files as every front end reads them: the settings file and the stock and order files.
#include "app/job_files.h"
#include "app/stock_update.h"
#include "support/test_support.h"
#include "tables/atomic_file.h"
#include "tables/file_stamp.h"
#include "tables/table_file.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace reelcut {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

TEST(SettingsFile, WrongValuesAreReportedAndTakeTheirDefaults) {
    TempFolder folder;
    writeBytes(folder / "Reelcut.ini", "[MainForm1]\nEMin_Value=500\nEMax_Value=x\nEStep_Value=-3\n"
                                       "EFixed_Value=\nLanguage=2\n");
    const SettingsRead read = readSettingsFile(folder / "Reelcut.ini");
    ASSERT_TRUE(read.fileStatus.ok());
    EXPECT_EQ(read.settings.minRest, 500);
    EXPECT_EQ(read.settings.maxCutLoss, 10) << "the default of a value that is not a number";
    EXPECT_EQ(read.settings.step, 1) << "raised to the minimum";
    EXPECT_EQ(read.settings.fixedCutLoss, 0) << "an empty value";
    // Only the value that is not a number is reported: the negative step is raised to 1 and the
    // empty fixed loss reads as 0, both without a problem entry.
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].status.values().setting, "EMax_Value");
    EXPECT_EQ(read.problems[0].defaultText, "10");
    EXPECT_EQ(read.problems[0].status.message(),
              "'x' is not a valid integer value for setting 'EMax_Value'");
    EXPECT_EQ(read.language, "2");
    // The file has no FormVersion key, so the form version stays empty while the Language value is
    // passed on as its text.
    EXPECT_FALSE(read.formVersion.has_value());

    // A settings file that does not exist is not an error: the status is ok and every setting
    // keeps its default, such as 250 for minRest.
    const SettingsRead none = readSettingsFile(folder / "missing.ini");
    EXPECT_TRUE(none.fileStatus.ok());
    EXPECT_EQ(none.settings.minRest, 250);
    // A folder at the path cannot be read as a file, so unlike a missing file it fails the file
    // status.
    EXPECT_FALSE(readSettingsFile(folder.path()).fileStatus.ok());
}

TEST(SettingsFile, TheMethodIsReadAndRememberedOnlyWhenItChanges) {
    TempFolder folder;
    const auto ini = folder / "Reelcut.ini";
    writeBytes(ini, "[MainForm1]\r\nEMin_Value=300\r\n");
    EXPECT_EQ(readSettingsFile(ini).method, MethodSettings{}) << "sweep and 10 s when not named";
    // The file names neither method key, and the defaults are what it already means, so the bytes,
    // CRLF line ends included, stay as they were.
    ASSERT_TRUE(writeMethodSettings(ini, MethodSettings{}).ok());
    EXPECT_EQ(readBytes(ini), "[MainForm1]\r\nEMin_Value=300\r\n") << "defaults: left as it was";

    const MethodSettings chosen{PlanMethod::Optimise, 30};
    ASSERT_TRUE(writeMethodSettings(ini, chosen).ok());
    // The two keys are added at the end of the MainForm1 section with the file's own CRLF line
    // ends, and reading the file back gives the chosen method.
    EXPECT_EQ(readBytes(ini), "[MainForm1]\r\nEMin_Value=300\r\nCBMethod_Value=optimise\r\n"
                              "ETimeLimit_Value=30\r\n");
    EXPECT_EQ(readSettingsFile(ini).method, chosen);

    // Both method values are refused here, so each one is reported with the default that takes its
    // place.
    writeBytes(ini, "[MainForm1]\r\nCBMethod_Value=best\r\nETimeLimit_Value=0\r\n");
    const SettingsRead bad = readSettingsFile(ini);
    EXPECT_EQ(bad.method, MethodSettings{}) << "the defaults in place of both";
    ASSERT_EQ(bad.methodProblems.size(), 2u);
    EXPECT_EQ(
        bad.methodProblems[0].status.message(),
        "'best' is not a valid value for setting 'CBMethod_Value'; it may be sweep, optimise");
    EXPECT_EQ(bad.methodProblems[0].defaultText, "sweep");
    EXPECT_EQ(bad.methodProblems[1].status.message(),
              "'0' is not a valid value for setting 'ETimeLimit_Value'; it must be from 1 to "
              "86400");
    EXPECT_EQ(bad.methodProblems[1].defaultText, "10");
    // Method problems are kept in their own list, apart from the problems of the cut settings.
    EXPECT_TRUE(bad.problems.empty()) << "the cut settings are not at fault";
}

// One ETimeLimit_Value text with the limit the read must give and the kind of problem, if any, it
// must report.
struct TimeLimitCase {
    const char* text; ///< as ETimeLimit_Value holds it
    // The limit after the read: 10, the default, whenever the text is refused.
    std::int32_t seconds;
    ErrorKind problem; ///< None when the value is taken
    // Lets gtest show the case as its quoted text in failure output.
    friend void PrintTo(const TimeLimitCase& c, std::ostream* os) { *os << '\'' << c.text << '\''; }
};

class TimeLimitInSettingsFile : public testing::TestWithParam<TimeLimitCase> {};

// A time the window's Time field cannot hold is reported and the default used, never brought
// into range without a word.
TEST_P(TimeLimitInSettingsFile, IsTakenOnlyWithinItsRange) {
    const TimeLimitCase& c = GetParam();
    TempFolder folder;
    // The value ends the file with no line end after it, so the read must accept a last line
    // without CRLF.
    writeBytes(folder / "Reelcut.ini", std::string("[MainForm1]\r\nETimeLimit_Value=") + c.text);
    const SettingsRead read = readSettingsFile(folder / "Reelcut.ini");
    EXPECT_EQ(read.method.timeLimitSeconds, c.seconds);
    // A value that is taken must report nothing.
    if (c.problem == ErrorKind::None) {
        EXPECT_TRUE(read.methodProblems.empty());
        return;
    }
    ASSERT_EQ(read.methodProblems.size(), 1u);
    EXPECT_EQ(read.methodProblems[0].status.kind(), c.problem)
        << read.methodProblems[0].status.message();
    EXPECT_EQ(read.methodProblems[0].defaultText, "10");
}

// The range is 1 to 86400 inclusive. Zero, negative and empty texts and 1000000000 are out of
// range, while 9999999999, beyond 2147483647 (the largest std::int32_t), is reported as not an
// integer at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeLimitInSettingsFile,
    testing::Values(TimeLimitCase{"1", 1, ErrorKind::None},
                    TimeLimitCase{"86400", 86400, ErrorKind::None},
                    TimeLimitCase{"86401", 10, ErrorKind::SettingOutOfRange},
                    TimeLimitCase{"1000000000", 10, ErrorKind::SettingOutOfRange},
                    TimeLimitCase{"0", 10, ErrorKind::SettingOutOfRange},
                    TimeLimitCase{"-5", 10, ErrorKind::SettingOutOfRange},
                    TimeLimitCase{"", 10, ErrorKind::SettingOutOfRange},
                    TimeLimitCase{"9999999999", 10, ErrorKind::InvalidSettingInteger}));

TEST(SettingsFile, RememberingTheMethodKeepsALinkAndNeverWritesAFileItCannotRead) {
    TempFolder folder;
    writeBytes(folder / "shared.ini", "[MainForm1]\r\nEMin_Value=300\r\n");
    // Reelcut.ini is a relative link to shared.ini in the same folder.
    std::filesystem::create_symlink("shared.ini", folder / "Reelcut.ini");
    ASSERT_TRUE(writeMethodSettings(folder / "Reelcut.ini", {PlanMethod::Optimise, 5}).ok());
    // The write goes through the link into shared.ini, and the link itself stays a link.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "Reelcut.ini"));
    EXPECT_EQ(readBytes(folder / "shared.ini"),
              "[MainForm1]\r\nEMin_Value=300\r\n"
              "CBMethod_Value=optimise\r\nETimeLimit_Value=5\r\n");

    // With a folder at the settings path, the write fails and the folder is left in place.
    std::filesystem::create_directory(folder / "busy.ini");
    EXPECT_FALSE(writeMethodSettings(folder / "busy.ini", {PlanMethod::Optimise, 5}).ok());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "busy.ini"));
}

TEST(SettingsFile, FormStorageIsWrittenOnlyWhenItChanges) {
    TempFolder folder;
    const auto ini = folder / "Reelcut.ini";
    writeBytes(ini, "; mine\n[MainForm1]\nFormVersion=0\nLanguage=-1\n");
    // The inode is recorded so the test can show that writing the values the file already holds
    // leaves the same file in place, not a new one.
    struct stat before {};
    ASSERT_EQ(::stat(ini.c_str(), &before), 0);
    ASSERT_TRUE(writeFormStorage(ini, "0", "-1").ok());
    struct stat after {};
    ASSERT_EQ(::stat(ini.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // A changed language rewrites only its own value: the leading comment line and the LF line
    // ends are kept.
    ASSERT_TRUE(writeFormStorage(ini, "0", "3").ok());
    EXPECT_EQ(readBytes(ini), "; mine\n[MainForm1]\nFormVersion=0\nLanguage=3\n");
    EXPECT_FALSE(writeFormStorage(folder.path(), "0", "3").ok()) << "an unreadable file";
}

TEST(JobTables, ALoadSaysWhatItKeptAndWhetherACopyIsDue) {
    TempFolder folder;
    writeBytes(folder / "bad.dat", "Number\tLength\r\n2\t500\r\n1\tabc\r\n3\t700\r\n");
    const TableLoad bad = loadJobTable(folder / "bad.dat", "QStock");
    EXPECT_FALSE(bad.status.ok());
    EXPECT_EQ(bad.badLine, 3);
    // A file that was read and failed is due a copy, and the table stays open with the rows read
    // so far.
    EXPECT_TRUE(bad.copyDue());
    EXPECT_EQ(bad.table.recordCount(), 1);
    EXPECT_TRUE(bad.table.isOpen());

    // A missing file is not an error: the load reports it as missing and gives an open, empty
    // table.
    const TableLoad missing = loadJobTable(folder / "none.dat", "QStock");
    EXPECT_TRUE(missing.status.ok());
    EXPECT_TRUE(missing.missing());
    EXPECT_TRUE(missing.table.isOpen());

    // A folder cannot be read at all, so its stamp is Unreadable and there is no content to copy.
    const TableLoad folderLoad = loadJobTable(folder.path(), "QStock");
    EXPECT_FALSE(folderLoad.status.ok());
    EXPECT_FALSE(folderLoad.copyDue()) << "nothing was read to copy";
    EXPECT_EQ(folderLoad.stamp.kind, FileStamp::Kind::Unreadable);
}

TEST(JobTables, TheCopyOfABadFileIsReportedWhenItCannotBeMade) {
    TempFolder folder;
    writeBytes(folder / "St.dat", "Number\tLength\r\nx\r\n");
    // The returned path names the copy, which holds the bad file's bytes unchanged.
    const auto kept = keepCopyOfBadFile(folder / "St.dat");
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(readBytes(*kept), "Number\tLength\r\nx\r\n");
    // The next write is made to fail as a full disk would. The failure is switched back off with
    // -1 before any ASSERT can return early, so later tests write normally.
    setWriteFailureAfter(0);
    const auto failed = keepCopyOfBadFile(folder / "St.dat");
    setWriteFailureAfter(-1);
    ASSERT_FALSE(failed.ok());
    EXPECT_NE(failed.message().find("No space left on device"), std::string::npos);
}

TEST(JobTables, CopiesKeptBesideATableNeverFollowALinkAndKeepItsMode) {
    TempFolder folder;
    writeBytes(folder / "victim", "the victim's");
    writeBytes(folder / "St.dat", "Number\tLength\r\nx\r\n");
    // The table gets mode 0600 so the copies can be checked to carry the same mode.
    ASSERT_EQ(::chmod((folder / "St.dat").c_str(), 0600), 0);
    RecordTable table = makeNumberLengthTable("QStock");
    table.open();
    // Each way of keeping a file beside St.dat, with the name its copy takes: .bad for a bad file
    // read and .unsaved for a table kept aside.
    const struct {
        const char* name;
        const char* copy;
        std::function<Expected<std::filesystem::path>()> keep;
    } cases[] = {
        {"the copy of a bad file", "St.dat.bad",
         [&] { return keepCopyOfBadFile(folder / "St.dat"); }},
        {"a table kept aside", "St.dat.unsaved",
         [&] { return keepTableAside(table, folder / "St.dat"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A link to another file is placed first at the name the copy will take.
        std::filesystem::create_symlink(folder / "victim", folder / c.copy);
        const auto kept = c.keep();
        ASSERT_TRUE(kept.ok()) << kept.message();
        // The copy must be a plain file, and the file the link pointed at must keep its bytes.
        EXPECT_FALSE(std::filesystem::is_symlink(*kept));
        EXPECT_EQ(readBytes(folder / "victim"), "the victim's");
        struct stat info {};
        ASSERT_EQ(::stat(kept->c_str(), &info), 0);
        // The copy takes the table's mode, 0600, rather than a default one.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

TEST(SettingsFile, AReadOnlySettingsFileIsNotReplacedWhenTheMethodChanges) {
    TempFolder folder;
    const std::string text = "[MainForm1]\r\nEMin_Value=300\r\n";
    writeBytes(folder / "Reelcut.ini", text);
    // Mode 0444 makes the settings file read only for its owner.
    ASSERT_EQ(::chmod((folder / "Reelcut.ini").c_str(), 0444), 0);
    const Status saved =
        writeMethodSettings(folder / "Reelcut.ini", MethodSettings{PlanMethod::Optimise, 30});
    // The read-only file is reported as such and not replaced: its bytes and its mode stay as they
    // were.
    EXPECT_EQ(saved.kind(), ErrorKind::FileReadOnly) << saved.message();
    EXPECT_EQ(readBytes(folder / "Reelcut.ini"), text);
    struct stat info {};
    ASSERT_EQ(::stat((folder / "Reelcut.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);
}

TEST(JobTables, TheJobsOwnFilesAreKnownByAnyNameAndLink) {
    TempFolder folder;
    const std::filesystem::path app = folder / "app";
    std::filesystem::create_directories(app / "Logs");
    writeBytes(app / "St.dat", "x");
    std::filesystem::create_symlink(app, folder / "app link");
    // This link points at a copy of the order file that does not exist yet, so it dangles.
    std::filesystem::create_symlink(app / "Or.dat.prev", folder / "to a copy not made yet");
    // A relative link to the dangling link, so the target is reached only through a chain of two
    // links.
    std::filesystem::create_symlink("to a copy not made yet", folder / "chain");
    // The list of the job's own files is built once for the app folder and matched against each
    // target.
    const std::vector<JobFile> own = jobFilesIn(app);
    const struct {
        std::filesystem::path target;
        const char* what; ///< nullptr: none of them
    } cases[] = {
        {folder / "app link" / "St.dat", "the stock file"},
        {app / "Logs" / ".." / "Result.dat", "the result file"},
        {folder / "chain", "the copy of the order file that an update keeps"},
        {app / "St.dat.journal", "the journal of a stock update"},
        {app / "Logs" / "logfile.txt", "the log file"},
        {app / "CutList.csv", nullptr},
        {folder / "St.dat", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        const auto found = jobFileAt(c.target, own);
        if (c.what == nullptr) {
            // The message after the check is built only when the check fails, that is, when a file
            // was found, so what is read only then.
            EXPECT_FALSE(found.has_value()) << found->what;
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_STREQ(found->what, c.what);
        }
    }
}

// One saving situation: whether the load failed, whether the table changed since it was saved, the
// file's stamp now, and the decision expected.
struct SaveCase {
    const char* name;
    bool loadFailed;
    bool changedHere;
    FileStamp now;
    SaveDecision expected;
    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class SaveDecisionTest : public ::testing::TestWithParam<SaveCase> {};

// Stamps of two different contents stand for the file as loaded and as someone else rewrote it.
const FileStamp kLoaded = stampOfBytes("Number\tLength\r\n1\t100\r\n");
const FileStamp kTheirs = stampOfBytes("Number\tLength\r\n7\t700\r\n");
// A default-constructed stamp, used here for a file that is not there.
const FileStamp kMissing{};
const FileStamp kUnreadable{FileStamp::Kind::Unreadable, 0, 0};

TEST(SaveDecision, AFolderWhereNoFileWasIsTriedAndReported) {
    // Nothing was there to keep: the write is tried, and its failure offers Retry.
    EXPECT_EQ(decideSave(TableFileState{false, kMissing, 5}, 6, kUnreadable), SaveDecision::Write);
}

TEST_P(SaveDecisionTest, NothingOfAnyonesIsWrittenOver) {
    const SaveCase& c = GetParam();
    // Revision 5 was saved, so passing 6 means the table changed here and passing 5 means it did
    // not.
    const TableFileState state{c.loadFailed, kLoaded, 5};
    EXPECT_EQ(decideSave(state, c.changedHere ? 6 : 5, c.now), c.expected);
}

// Write is chosen only when nothing outside can be lost: the file still holds what was loaded, or
// it is gone. A change made only outside leaves the file alone, and changes on both sides, or a
// file now unreadable, ask first. After a failed load, an unchanged table leaves the file and a
// changed one asks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDecisionTest,
    ::testing::Values(
        SaveCase{"UnchangedFileHoldsIt", false, false, kLoaded, SaveDecision::LeaveFile},
        SaveCase{"ChangedHere", false, true, kLoaded, SaveDecision::Write},
        SaveCase{"ChangedOutsideOnly", false, false, kTheirs, SaveDecision::LeaveFile},
        SaveCase{"ChangedBothWays", false, true, kTheirs, SaveDecision::AskChangedFile},
        SaveCase{"FileGone", false, false, kMissing, SaveDecision::Write},
        SaveCase{"FileNowUnreadable", false, true, kUnreadable, SaveDecision::AskChangedFile},
        SaveCase{"LoadFailedUnchanged", true, false, kLoaded, SaveDecision::LeaveFile},
        SaveCase{"LoadFailedChanged", true, true, kUnreadable, SaveDecision::AskLoadFailed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Paste, IsReadWholeOrNotAtAll) {
    const PasteRead good = readPastedTable("2\t500\r\n3\t700\r\n", "QStock");
    ASSERT_TRUE(good.status.ok());
    EXPECT_EQ(good.table.recordCount(), 2);
    // The pasted rows get the Number and Length header line in front to make the file text.
    EXPECT_EQ(good.fileText, "Number\tLength\r\n2\t500\r\n3\t700\r\n");

    const PasteRead bad = readPastedTable("2\t500\r\n3\tabc\r\n", "QStock");
    EXPECT_EQ(bad.status.message(), "'abc' is not a valid integer value for field 'Length'");
    EXPECT_EQ(bad.clipboardLine, 2);
    EXPECT_TRUE(bad.fileText.empty());
}

struct PasteCase {
    const char* name;
    std::string clipboard;
    std::string fileText;   ///< empty: refused
    // An empty reference also shows as "-".
    std::string references; ///< of every pasted row, "|" between; "-" for none
    std::string message;    ///< of a refused paste
    int clipboardLine = 0;
    friend void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }
};

class PasteReferences : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteReferences, AThirdColumnFillsReferenceAllOrNothing) {
    const PasteCase& c = GetParam();
    const PasteRead read = readPastedTable(c.clipboard, "QOrder");
    EXPECT_EQ(read.status.message(), c.message);
    EXPECT_EQ(read.clipboardLine, c.clipboardLine);
    EXPECT_EQ(read.fileText, c.fileText);
    if (!read.status.ok()) {
        return;
    }
    std::string references;
    // A row whose Reference holds no string is shown as "-".
    for (int row = 0; row < read.table.recordCount(); ++row) {
        const FieldValue value = read.table.value(row, read.table.fieldIndex("Reference"));
        const auto* reference = std::get_if<std::string>(&value);
        references += (row > 0 ? "|" : "") + (reference ? *reference : std::string("-"));
    }
    EXPECT_EQ(references, c.references);
    // The file written holds what was pasted.
    RecordTable loaded = makeNumberLengthTable("QOrder");
    // The file text is read back into a fresh table and must give the same rows, so what is
    // written matches what was pasted.
    ASSERT_TRUE(loadTableLines(loaded, decodeTextLines(read.fileText).lines).ok());
    EXPECT_EQ(test::rowsOf(loaded), test::rowsOf(read.table));
}

// One character over the 100 the Reference field takes.
const std::string kLongReference(101, 'r');

// A third column adds the Reference header, and a fourth adds Cable, while a trailing empty TAB
// adds nothing. More values than named columns refuse the paste. Header names are matched in any
// case with spaces trimmed and are written in their own spelling.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteReferences,
    ::testing::Values(
        PasteCase{"TwoColumnsAsAlways", "2\t500\r\n3\t700\r\n",
                  "Number\tLength\r\n2\t500\r\n3\t700\r\n", "-|-", ""},
        // A spreadsheet's empty third column ends each line in a TAB, which adds no value.
        PasteCase{"EmptyThirdColumnAsAlways", "2\t500\t\r\n3\t700\t\r\n",
                  "Number\tLength\r\n2\t500\t\r\n3\t700\t\r\n", "-|-", ""},
        PasteCase{"ThirdColumn",
                  "2\t500\tcircuit A\r\n3\t700\r\n1\t700\t\xC5\xBB"
                  "ary\r\n",
                  "Number\tLength\tReference\r\n2\t500\tcircuit A\r\n3\t700\r\n1\t700\t\xC5\xBB"
                  "ary\r\n",
                  "circuit A|-|\xC5\xBB"
                  "ary",
                  ""},
        PasteCase{"FourColumnsFillTheCableType", "2\t500\tD-7\r\n1\t2\t\tNYM-J 3x1.5\r\n",
                  "Number\tLength\tReference\tCable\r\n2\t500\tD-7\r\n1\t2\t\tNYM-J 3x1.5\r\n",
                  "D-7|-", ""},
        PasteCase{"FiveColumns", "2\t500\tD-7\r\n1\t2\t3\t4\t5\r\n", "", "",
                  "List index out of bounds (4): the line has 5 values, more than the 4 columns "
                  "named in the header",
                  2},
        // A first line naming the columns, in any order and case, maps them by name.
        PasteCase{"HeaderLine", "cable\t Number \tLENGTH\r\nNYY-J 5x2.5\t2\t500\r\n\t1\t700\r\n",
                  "Cable\tNumber\tLength\r\nNYY-J 5x2.5\t2\t500\r\n\t1\t700\r\n", "-|-", ""},
        PasteCase{"HeaderLineLineNumbers", "Reference\tLength\tNumber\r\nD-7\t500\tx\r\n", "",
                  "", "'x' is not a valid integer value for field 'Number'", 2},
        // A first line that is no header is a row, as it always was.
        PasteCase{"NoHeaderLine", "Number\tLength\tColour\r\n", "", "",
                  "'Number' is not a valid integer value for field 'Number'", 1},
        PasteCase{"TooLong", "2\t500\tD-7\r\n3\t700\t" + kLongReference + "\r\n", "", "",
                  "The text '" + std::string(60, 'r') +
                      "...' for field 'Reference' is 101 characters long; the field takes at "
                      "most 100 characters",
                  2},
        PasteCase{"LineBreak", "2\t500\tD\v7\r\n", "", "",
                  "The text 'D\\x0B7' for field 'Reference' holds a line break; the field takes "
                  "one line of text without TABs",
                  1},
        // A spreadsheet quotes a cell that holds a line break: the line is cut there, and its
        // second half is no row.
        PasteCase{"CellWithALineBreak", "2\t500\t\"site A\nhall 3\"\r\n", "", "",
                  "'hall 3\"' is not a valid integer value for field 'Number'", 2}),
    [](const auto& info) { return std::string(info.param.name); });

/// Rows as "<number>x<length>:<reference>", a space between.
std::string shown(const std::vector<ReferencedRow>& rows) {
    std::string text;
    for (const ReferencedRow& row : rows) {
        text += (text.empty() ? "" : " ") + std::to_string(row.number) + "x" +
                std::to_string(row.length) + ":" + row.reference;
    }
    return text;
}

// All four routes must give the same rows. Without a Reference column each row's reference is
// empty, and an empty Number or a missing Length reads as 0. Columns are found by name, unknown
// ones such as Note are passed over, and a Number of -1 is kept as it is.
TEST(ReferencedRows, FollowTheTableOrderFromAFileOrALoadedTable) {
    TempFolder folder;
    const struct {
        const char* name;
        std::string file;
        std::string rows;
    } cases[] = {
        {"without the column", "Number\tLength\r\n2\t1000\r\n\t500\r\n1\r\n",
         "2x1000: 0x500: 1x0:"},
        {"with unknown columns",
         "Note\tReference\tNumber\tLength\r\nx\tshelf "
         "4\t2\t1000\r\n\t\t3\t500\r\ny\tD-9\t-1\t1000\r\n",
         "2x1000:shelf 4 3x500: -1x1000:D-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(folder / "St.dat", c.file);
        const auto fromFile = loadReferencedRows(folder / "St.dat", "QStock");
        ASSERT_TRUE(fromFile.ok()) << fromFile.message();
        EXPECT_EQ(shown(*fromFile), c.rows);
        EXPECT_EQ(shown(referencedRows(loadJobTable(folder / "St.dat", "QStock").table)), c.rows);
        const auto both = loadJobFileRows(folder / "St.dat", "QStock");
        ASSERT_TRUE(both.ok()) << both.message();
        EXPECT_EQ(shown(both->referenced), c.rows);
        EXPECT_EQ(both->rows, *loadJobRows(folder / "St.dat", "QStock"));
    }

    writeBytes(folder / "Or.dat",
               "Number\tLength\tReference\r\n1\t20\tA\r\n2\t30\t" + std::string(101, 'r') + "\r\n");
    for (const Status& failed : {loadReferencedRows(folder / "Or.dat", "QOrder").status(),
                                 loadJobFileRows(folder / "Or.dat", "QOrder").status()}) {
        EXPECT_EQ(failed.kind(), ErrorKind::InFile);
        EXPECT_EQ(failed.values().line, 3);
        ASSERT_NE(failed.inner(), nullptr);
        EXPECT_EQ(failed.inner()->kind(), ErrorKind::TextTooLong);
    }
}

TEST(ReferencedRows, GiveThePlanItsReferences) {
    TempFolder folder;
    writeBytes(folder / "St.dat", "Number\tLength\tReference\r\n1\t1000\tD-7\r\n1\t1000\tD-8\r\n");
    writeBytes(folder / "Or.dat",
               "Number\tLength\tReference\r\n1\t400\tcircuit A\r\n2\t400\tsite B\r\n1\t150\t\r\n");
    const auto stock = loadJobFileRows(folder / "St.dat", "QStock");
    const auto order = loadJobFileRows(folder / "Or.dat", "QOrder");
    ASSERT_TRUE(stock.ok() && order.ok());
    // Each drum takes the reference of its stock row in order: D-7, then D-8.
    const std::vector<ResultRow> plan{{0, 1000, {400, 400, 150}, 950}, {600, 1000, {400}, 400}};
    const auto sheet = planSheet(plan, stock->referenced, order->referenced, CutSettings{});
    ASSERT_TRUE(sheet.ok()) << sheet.message();
    ASSERT_EQ(sheet->drums.size(), 2u);
    EXPECT_EQ(sheet->drums[0].reference, "D-7");
    EXPECT_EQ(sheet->drums[1].reference, "D-8");
    std::vector<std::string> pieces;
    for (const SheetDrum& drum : sheet->drums) {
        for (const SheetPiece& piece : drum.pieces) {
            pieces.push_back(std::to_string(piece.length) + ":" + piece.reference);
        }
    }
    // The order lists 400 once as circuit A and twice as site B, so the three pieces of 400 take
    // circuit A, then site B twice. The 150 keeps its empty reference.
    EXPECT_EQ(pieces,
              (std::vector<std::string>{"400:circuit A", "400:site B", "150:", "400:site B"}));
}

TEST(JobTables, ASaveNotesTheFileOnlyWhenItWorked) {
    TempFolder folder;
    RecordTable table = makeNumberLengthTable("QStock");
    table.open();
    ASSERT_TRUE(table.appendRecord({std::int64_t{2}, std::int64_t{500}}).ok());
    // Before saving, the state records a failed load, an empty stamp and revision 7.
    const TableFileState before{true, {}, 7};

    TableFileState failed = before;
    std::filesystem::create_directory(folder / "St.dat");
    // With a folder at the path the save fails, and the state must keep both the failed load and
    // the old revision.
    EXPECT_FALSE(saveJobTable(table, folder / "St.dat", failed).ok());
    EXPECT_EQ(failed.loadFailed, before.loadFailed);
    EXPECT_EQ(failed.savedRevision, before.savedRevision);

    TableFileState saved = before;
    ASSERT_TRUE(saveJobTable(table, folder / "Or.dat", saved).ok());
    EXPECT_EQ(readBytes(folder / "Or.dat"), "Number\tLength\r\n2\t500\r\n");
    // After a good save, the state holds the written file's stamp and the table's revision, so
    // saving again would leave the file alone.
    EXPECT_EQ(decideSave(saved, table.revision(), stampFile(folder / "Or.dat", 1 << 20)),
              SaveDecision::LeaveFile);
    EXPECT_FALSE(fileChangedOutside(saved, folder / "Or.dat"));
    // Rewriting the file from outside is noticed as a change, but a missing file is not, since
    // nothing there would be lost.
    writeBytes(folder / "Or.dat", "Number\tLength\r\n3\t500\r\n");
    EXPECT_TRUE(fileChangedOutside(saved, folder / "Or.dat"));
    EXPECT_FALSE(fileChangedOutside(saved, folder / "gone.dat")) << "nothing there to lose";

    const auto aside = keepTableAside(table, folder / "Or.dat");
    ASSERT_TRUE(aside.ok());
    // The table is kept aside as a .unsaved file beside the target, holding the table's own rows.
    // It fails when the target's folder does not exist.
    EXPECT_EQ(aside->filename(), "Or.dat.unsaved");
    EXPECT_EQ(readBytes(*aside), "Number\tLength\r\n2\t500\r\n");
    EXPECT_FALSE(keepTableAside(table, folder / "missing" / "Or.dat").ok());
}

TEST(Paste, AGoodPasteReplacesTheFileAndAFailedWriteLeavesItsState) {
    TempFolder folder;
    const PasteRead pasted = readPastedTable("2\t500\r\n", "QStock");
    ASSERT_TRUE(pasted.status.ok());
    TableFileState state{true, {}, 3};
    // The file gets the paste's file text, and the state clears the failed load since the file now
    // holds a whole table.
    ASSERT_TRUE(savePastedTable(pasted, folder / "St.dat", state).ok());
    EXPECT_EQ(readBytes(folder / "St.dat"), pasted.fileText);
    EXPECT_FALSE(state.loadFailed) << "the file now holds a whole table";
    EXPECT_FALSE(fileChangedOutside(state, folder / "St.dat"));

    TableFileState kept{true, {}, 3};
    // A write into a missing folder fails and leaves the state as it was, failed load included.
    EXPECT_FALSE(savePastedTable(pasted, folder / "gone" / "St.dat", kept).ok());
    EXPECT_TRUE(kept.loadFailed);
}

} // namespace
} // namespace reelcut
