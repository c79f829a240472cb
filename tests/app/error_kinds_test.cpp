// Every kind of failure the libraries report, made the way a user meets it: its kind, the values
// it names and its English text.
#include "app/job_files.h"
#include "app/stock_update.h"
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "support/planted_files.h"
#include "support/test_support.h"
#include "tables/atomic_file.h"
#include "tables/file_pair.h"
#include "tables/ini_file.h"
#include "tables/table_file.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace reelcut {

/// Shows the values a failure names when a case fails.
void PrintTo(const ErrorValues& v, std::ostream* out) {
    // Folds over the named pairs: each pair whose optional is set prints as "name=value " and each
    // unset one prints nothing, so an empty ErrorValues prints an empty line.
    const auto show = [out](const auto&... named) {
        ((named.second ? void(*out << named.first << '=' << *named.second << ' ') : void()), ...);
    };
    // Lists every field in a fixed order, so two failing cases print their values in the same
    // order and can be compared by eye.
    show(std::pair("path", v.path), std::pair("line", v.line), std::pair("table", v.table),
         std::pair("row", v.row), std::pair("field", v.field), std::pair("setting", v.setting),
         std::pair("text", v.text), std::pair("value", v.value), std::pair("minimum", v.minimum),
         std::pair("maximum", v.maximum), std::pair("count", v.count),
         std::pair("errorNumber", v.errorNumber));
}

namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;

/// Replaces every "{dir}" with the test's folder.
std::string inFolder(std::string text, const fs::path& dir) {
    // Each "{dir}" of five characters is replaced and the search goes on from where the
    // replacement starts; with the folder "/tmp/x", "{dir}/St.dat" becomes "/tmp/x/St.dat".
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at)) {
        text.replace(at, 5, dir.string());
    }
    return text;
}

// The table comes back already open; the case for a closed table calls makeNumberLengthTable
// itself to get one that was never opened.
RecordTable openTable(const char* name = "QStock") {
    RecordTable table = makeNumberLengthTable(name);
    table.open();
    return table;
}

// Loads through loadTableFile, which reports the bare failure; the cases that load through
// loadJobRows instead expect InFile with the path and line.
Status loadText(const fs::path& dir, const std::string& text) {
    writeBytes(dir / "St.dat", text);
    RecordTable table = openTable();
    return loadTableFile(table, dir / "St.dat");
}

// A case builds its failure in a fresh folder, and the test compares kind, values and message with
// the expectation.
struct Case {
    const char* name;
    std::function<Status(const fs::path& dir)> make;
    ErrorKind kind;
    // Only the path of these values has "{dir}" replaced; the message is replaced as a whole text.
    ErrorValues values; ///< a path may hold "{dir}"
    std::string message;
};

// Each entry runs as its own test in its own temporary folder, so no case sees another's files.
const Case kCases[] = {
    {"a folder in the file's place",
     [](const fs::path& dir) {
         // A folder of the file's name makes the load fail before any byte is read.
         fs::create_directory(dir / "St.dat");
         RecordTable table = openTable();
         return loadTableFile(table, dir / "St.dat");
     },
     ErrorKind::FileNotRegular,
     {.path = "{dir}/St.dat"},
     "Cannot open file \"{dir}/St.dat\". It is not a regular file (a folder, device or pipe), so "
     "it is not read."},
    {"a settings file over its limit",
     [](const fs::path& dir) {
         // One byte over kMaxIniFileBytes is enough; the expected maximum of 1 is the limit as the
         // message gives it, in MB.
         writeBytes(dir / "Reelcut.ini", std::string(kMaxIniFileBytes + 1, ';'));
         IniFile ini;
         return ini.load(dir / "Reelcut.ini");
     },
     ErrorKind::FileTooLarge,
     {.path = "{dir}/Reelcut.ini", .maximum = 1},
     "Cannot open file \"{dir}/Reelcut.ini\". It is larger than 1 MB, the most this file may "
     "hold, so it is not read."},
    {"a file that is not there",
     [](const fs::path& dir) {
         // Nothing is written first, so the open fails with ENOENT and the system's text for it
         // ends the message.
         RecordTable table = openTable();
         return loadTableFile(table, dir / "St.dat");
     },
     ErrorKind::FileUnreadable,
     {.path = "{dir}/St.dat", .errorNumber = ENOENT},
     "Cannot open file \"{dir}/St.dat\". No such file or directory"},
    {"no copy of a file that is not there",
     [](const fs::path& dir) { return keepCopyOfBadFile(dir / "St.dat").status(); },
     ErrorKind::FileUnreadable,
     {.path = "{dir}/St.dat", .errorNumber = ENOENT},
     "Cannot open file \"{dir}/St.dat\". No such file or directory"},
    {"a header that names no field",
     [](const fs::path& dir) { return loadText(dir, "Drum\tMetres\r\n1\t2\r\n"); },
     ErrorKind::HeaderNamesNoField,
     {.field = "Number, Length", .text = "Drum\\x09Metres"},
     "The first line 'Drum\\x09Metres' names none of the fields Number, Length"},
    {"a line of more values than columns",
     [](const fs::path& dir) { return loadText(dir, "Number\tLength\r\n1\t2\t3\t4\r\n"); },
     ErrorKind::LineHasTooManyValues,
     {.value = 2, .maximum = 2, .count = 4},
     "List index out of bounds (2): the line has 4 values, more than the 2 columns named in the "
     "header"},
    {"a byte that is not UTF-8 after a UTF-8 byte-order mark",
     [](const fs::path& dir) {
         writeBytes(dir / "St.dat", "\xEF\xBB\xBFNumber\tLength\r\n1\t2\xED\xA0\x80\r\n");
         return loadJobRows(dir / "St.dat", "QStock").status();
     },
     ErrorKind::InFile,
     {.path = "{dir}/St.dat", .line = 2},
     "{dir}/St.dat: line 2: The bytes ED A0 80 (hex) are not valid UTF-8, the encoding the "
     "byte-order mark at the start of the file names"},
    {"a field the table does not have",
     [](const fs::path&) { return openTable().setValue(7, std::int64_t{1}); },
     ErrorKind::ListIndexOutOfBounds,
     {.value = 7},
     "List index out of bounds (7)"},
    {"a record the table does not have",
     [](const fs::path&) { return openTable().moveTo(3); },
     ErrorKind::RecordIndexOutOfRange,
     {.value = 3},
     "Record index out of range (3)"},
    {"a calculated field",
     [](const fs::path&) { return openTable().setText(2, "5"); },
     ErrorKind::FieldReadOnly,
     {.field = "Total"},
     "Field 'Total' cannot be modified"},
    {"a text for an integer field",
     [](const fs::path&) { return openTable().setValue(1, std::string("5")); },
     ErrorKind::IntegerExpected,
     {.field = "Length"},
     "Type mismatch for field 'Length', expecting: Integer actual: Text"},
    {"an integer for a text field",
     [](const fs::path&) {
         // The result table's text field is looked up by name, so the case does not depend on its
         // position.
         RecordTable table = makeResultTable();
         table.open();
         return table.setValue(table.fieldIndex("Lengths"), std::int64_t{5});
     },
     ErrorKind::TextExpected,
     {.field = "Lengths"},
     "Type mismatch for field 'Lengths', expecting: Text actual: Integer"},
    {"an integer beyond 32 bits",
     [](const fs::path&) { return openTable().setValue(0, std::int64_t{1} << 32); },
     ErrorKind::ValueOutOfRange,
     {.field = "Number", .value = 4294967296, .minimum = -2147483648LL, .maximum = 2147483647},
     "'4294967296' is not a valid value for field 'Number'. The allowed range is -2147483648 to "
     "2147483647"},
    {"a length that is not a number",
     [](const fs::path&) { return openTable().setText(1, "7 m\x01"); },
     ErrorKind::InvalidFieldInteger,
     {.field = "Length", .text = "7 m\\x01"},
     "'7 m\\x01' is not a valid integer value for field 'Length'"},
    {"a reference over its length",
     [](const fs::path&) {
         // The text is 103 bytes but 101 characters, 99 plus two two-byte ones, so the length is
         // counted in characters; the values and message cut the text to 60 characters and "...".
         return openTable().setText(3, std::string(99, 'r') + "\xC3\xA9\xC3\xA9");
     },
     ErrorKind::TextTooLong,
     {.field = "Reference",
      .text = std::string(60, 'r') + "...",
      .maximum = kMaxReferenceCharacters,
      .count = 101},
     "The text '" + std::string(60, 'r') +
         "...' for field 'Reference' is 101 characters long; the field takes at most 100 "
         "characters"},
    {"a reference with a TAB",
     [](const fs::path&) { return openTable().setText(3, "D\t7"); },
     ErrorKind::TextHasTab,
     {.field = "Reference", .text = "D\\x097"},
     "The text 'D\\x097' for field 'Reference' holds a TAB; the field takes one line of text "
     "without TABs"},
    {"a reference with a line break",
     [](const fs::path&) {
         // The three bytes after "circuit" count as a line break; unlike the TAB in the case
         // above, they are kept as they are in the text and not written as an escape.
         return openTable().setText(3, "circuit\xE2\x80\xA8"
                                       "7");
     },
     ErrorKind::TextHasLineBreak,
     {.field = "Reference",
      .text = "circuit\xE2\x80\xA8"
              "7"},
     "The text 'circuit\xE2\x80\xA8"
     "7' for field 'Reference' holds a line break; the field "
     "takes one line of text without TABs"},
    {"a bad reference in a stock file",
     [](const fs::path& dir) {
         writeBytes(dir / "St.dat", "Number\tLength\tReference\r\n1\t20\tD-7\r\n2\t30\tD\f8\r\n");
         return loadJobRows(dir / "St.dat", "QStock").status();
     },
     ErrorKind::InFile,
     {.path = "{dir}/St.dat", .line = 3},
     "{dir}/St.dat: line 3: The text 'D\\x0C8' for field 'Reference' holds a line break; the "
     "field takes one line of text without TABs"},
    {"a closed table",
     [](const fs::path&) { return makeNumberLengthTable("QStock").insert(); },
     ErrorKind::DatasetClosed,
     {},
     "Cannot perform this operation on a closed dataset"},
    {"an empty table",
     [](const fs::path&) { return openTable().deleteCurrent(); },
     ErrorKind::DatasetEmpty,
     {},
     "Cannot perform this operation on an empty dataset"},
    {"a setting that is not a number",
     [](const fs::path&) {
         // The settings are set from text in memory, so no file is read; "ten" fails the integer
         // parse.
         IniFile ini;
         ini.setText("[MainForm1]\nEMin_Value=ten\n");
         return readIntSetting(ini, "MainForm1", "EMin_Value", 250, 1).status();
     },
     ErrorKind::InvalidSettingInteger,
     {.setting = "EMin_Value", .text = "ten"},
     "'ten' is not a valid integer value for setting 'EMin_Value'"},
    {"a time limit longer than a day",
     [](const fs::path& dir) {
         // The settings file is read into problems rather than a failure; the first method
         // problem's status is the one checked, and at(0) throws when there is none.
         writeBytes(dir / "Reelcut.ini", "[MainForm1]\nETimeLimit_Value=1000000000\n");
         return readSettingsFile(dir / "Reelcut.ini").methodProblems.at(0).status;
     },
     ErrorKind::SettingOutOfRange,
     {.setting = "ETimeLimit_Value", .value = 1000000000, .minimum = 1, .maximum = 86400},
     "'1000000000' is not a valid value for setting 'ETimeLimit_Value'; it must be from 1 to "
     "86400"},
    {"a file in a folder that is gone",
     [](const fs::path& dir) { return writeFileAtomically(dir / "gone" / "St.dat", "x"); },
     ErrorKind::CannotCreateFile,
     {.path = "{dir}/gone/St.dat", .errorNumber = ENOENT},
     "Cannot create file \"{dir}/gone/St.dat\". No such file or directory"},
    {"a log that the disk takes no more of",
     [](const fs::path& dir) {
         // The first save must succeed and create the file, so that the second save fails while
         // writing rather than while creating.
         CalcLog log;
         log.setFile(dir / "logfile.txt");
         log.add("first");
         // A failing first save is returned as it is, so the case then fails on its kind and shows
         // that message.
         if (Status first = log.save(); !first) {
             return first;
         }
         log.add("second");
         // Makes the next write fail; it is set back to -1 before returning so the cases after
         // this one write normally.
         setWriteFailureAfter(0);
         Status second = log.save();
         setWriteFailureAfter(-1);
         return second;
     },
     ErrorKind::CannotWriteFile,
     {.path = "{dir}/logfile.txt", .errorNumber = ENOSPC},
     "Cannot write to file \"{dir}/logfile.txt\". No space left on device"},
    {"a log folder in a program folder that is gone",
     [](const fs::path& dir) { return prepareLogFolder(dir / "gone", true); },
     ErrorKind::FolderNotCreated,
     {.path = "{dir}/gone/Logs", .errorNumber = ENOENT},
     "Cannot create the folder \"{dir}/gone/Logs\". No such file or directory"},
    {"a file in the log folder's place",
     [](const fs::path& dir) {
         // An empty file named Logs stands where the folder should be made, so creation fails with
         // EEXIST.
         writeBytes(dir / "Logs", "");
         return prepareLogFolder(dir, true);
     },
     ErrorKind::FolderNotCreated,
     {.path = "{dir}/Logs", .errorNumber = EEXIST},
     "Cannot create the folder \"{dir}/Logs\". File exists"},
    // The folder's creation reports no error of the system's only when something appeared in
    // its place meanwhile.
    {"a name taken while the folder was made",
     [](const fs::path& dir) {
         // The status is built directly rather than staged, so this case checks only how the kind
         // carries its path into the message.
         return Status::failure(ErrorKind::FolderNameTaken, {.path = (dir / "Logs").string()});
     },
     ErrorKind::FolderNameTaken,
     {.path = "{dir}/Logs"},
     "Cannot create the folder \"{dir}/Logs\". A file of that name exists"},
    {"a file another program changed since it was read",
     [](const fs::path& dir) {
         // The file on disk has a data row but the stamp given is of the header alone, so the
         // stamps differ and the stock file is not written over.
         writeBytes(dir / "St.dat", "Number\tLength\r\n1\t20\r\n");
         return writeFilePair({dir / "St.dat", "new", stampOfBytes("Number\tLength\r\n")},
                              {dir / "Or.dat", "new", std::nullopt}, 1000)
             .status();
     },
     ErrorKind::ChangedByAnotherProgram,
     {.path = "{dir}/St.dat"},
     "\"{dir}/St.dat\" was changed by another program since it was read, so it is not written "
     "over."},
    {"an update of a file that did not load whole",
     [](const fs::path& dir) {
         // The stock and the order differ only in the first flag of their state, and the failure
         // names only Or.dat, the one whose flag is set.
         RecordTable table = openTable();
         TableFileState stock{false, FileStamp{}, 0};
         TableFileState order{true, FileStamp{}, 0};
         return saveTablePair(table, dir / "St.dat", &stock, table, dir / "Or.dat", &order)
             .status();
     },
     ErrorKind::NotReadWhole,
     {.path = "{dir}/Or.dat"},
     "\"{dir}/Or.dat\" could not be read completely when it was loaded, so it is not written "
     "over."},
    {"a pair of which only the first could be replaced",
     [](const fs::path& dir) {
         // The hook answers ENOSPC for replacing the second file and for putting the first back,
         // and 0 for every other step, so the first file stays replaced and its old content
         // remains as St.dat.prev.
         setPairStepHook([](PairStep step) {
             return step == PairStep::ReplaceSecond || step == PairStep::RestoreFirst ? ENOSPC : 0;
         });
         Status written = writeFilePair({dir / "St.dat", "new", std::nullopt},
                                        {dir / "Or.dat", "new", std::nullopt}, 1000)
                              .status();
         // Clears the hook before returning so later cases run every step as normal.
         setPairStepHook({});
         return written;
     },
     ErrorKind::PairHalfReplaced,
     {.path = "{dir}/St.dat"},
     "Cannot create file \"{dir}/Or.dat\". No space left on device Only \"{dir}/St.dat\" was "
     "replaced, and it could not be put back; the file as it was is kept as "
     "\"{dir}/St.dat.prev\"."},
    {"a read-only file",
     [](const fs::path& dir) {
         // Mode 0444 leaves the file read-only; the expected failure is FileReadOnly, and "kept"
         // is the content it had.
         writeBytes(dir / "St.dat", "kept");
         ::chmod((dir / "St.dat").c_str(), 0444);
         return writeFileAtomically(dir / "St.dat", "new");
     },
     ErrorKind::FileReadOnly,
     {.path = "{dir}/St.dat"},
     "\"{dir}/St.dat\" is read-only, so it is not replaced."},
    {"another user's file",
     [](const fs::path& dir) {
         // The owner is set to a user id 4242 above the test's own; the call's result is not
         // checked.
         writeBytes(dir / "St.dat", "kept");
         (void)::chown((dir / "St.dat").c_str(), ::geteuid() + 4242, ::getegid());
         return writeFileAtomically(dir / "St.dat", "new");
     },
     ErrorKind::FileOfAnotherUser,
     {.path = "{dir}/St.dat"},
     "\"{dir}/St.dat\" belongs to another user, so it is not replaced."},
    {"a pipe where a copy is to go",
     [](const fs::path& dir) {
         ::mkfifo((dir / "St.dat.prev").c_str(), 0600);
         // A FIFO stands at the name of the copy, so writeFreshFile reports a special file rather
         // than replacing it.
         return writeFreshFile(dir / "St.dat.prev", "old", std::nullopt);
     },
     ErrorKind::FileNotReplaceable,
     {.path = "{dir}/St.dat.prev"},
     "Cannot create file \"{dir}/St.dat.prev\". A pipe, device or other special file is in its "
     "place, so it is not replaced."},
    {"a journal another user planted",
     [](const fs::path& dir) {
         // The journal's first line is written, then the file is handed to another user; the name
         // of that user is what the expected text holds.
         writeBytes(dir / "St.dat.journal", "Reelcut file pair journal 1\n");
         (void)test::handToOtherUser(dir / "St.dat.journal");
         // Settling reads the journal beside St.dat; here it neither follows it nor uses it.
         return settleFilePair(dir / "St.dat", dir / "Or.dat", 1024).status();
     },
     ErrorKind::NotOwnFile,
     {.path = "{dir}/St.dat.journal", .text = test::otherUserName()},
     "\"{dir}/St.dat.journal\" belongs to another user (" + test::otherUserName() +
         "), so it is neither followed nor used; it is left as it is."},
    {"an update cut short that cannot be settled",
     [](const fs::path& dir) {
         // Content that is not a journal cannot be settled either way, so the update is reported
         // as cut short.
         writeBytes(dir / "St.dat.journal", "not a journal");
         return settleFilePair(dir / "St.dat", dir / "Or.dat", 1024).status();
     },
     ErrorKind::UpdateUnsettled,
     {.path = "{dir}/St.dat.journal"},
     "An update of the stock and the order was cut short and could not be finished or undone "
     "(see \"{dir}/St.dat.journal\"). No plan is applied until the stock and the order files are "
     "checked and that file is removed."},
    {"an update of a stock another update changed since it was read",
     [](const fs::path& dir) {
         // As in the case of the changed file, the stamp is of the header alone while the file
         // holds a row; through saveTablePair with no order state the kind is
         // StockChangedSinceRead.
         writeBytes(dir / "St.dat", "Number\tLength\r\n1\t20\r\n");
         RecordTable table = openTable();
         TableFileState stock{false, stampOfBytes("Number\tLength\r\n"), 0};
         return saveTablePair(table, dir / "St.dat", &stock, table, dir / "Or.dat", nullptr)
             .status();
     },
     ErrorKind::StockChangedSinceRead,
     {.path = "{dir}/St.dat"},
     "\"{dir}/St.dat\" no longer holds what the plan was made from: the stock changed since it "
     "was read; plan again."},
    {"an update of a folder another update holds too long",
     [](const fs::path& dir) {
         // Another updater's lock on the folder, and a wait whose time runs out at once.
         const int held = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
         (void)::flock(held, LOCK_EX);
         // The folder's lock is held for real, and the hook makes the wait for it report EAGAIN at
         // once, so the case takes no time.
         setPairStepHook([](PairStep step) { return step == PairStep::WaitForLock ? EAGAIN : 0; });
         Status written = writeFilePair({dir / "St.dat", "new", std::nullopt},
                                        {dir / "Or.dat", "new", std::nullopt}, 1000)
                              .status();
         // The hook is cleared before the held descriptor is closed, releasing the lock.
         setPairStepHook({});
         ::close(held);
         // The expected value is kPairLockSeconds, which the message gives as 30 seconds.
         return written;
     },
     ErrorKind::UpdateBusy,
     {.path = "{dir}", .value = kPairLockSeconds},
     "Another update of the stock in \"{dir}\" was still writing after 30 seconds, so nothing was "
     "done; try again."},
    {"a setting below its minimum",
     [](const fs::path&) { return validateSettings(CutSettings{.minRest = 0}); },
     ErrorKind::SettingBelowMinimum,
     {.setting = "Minimum rest length", .value = 0, .minimum = 1},
     "The setting 'Minimum rest length' is 0; it must be at least 1"},
    {"a negative length",
     [](const fs::path&) {
         // The rows are counted from 1: the second order row, whose first value is 0, is not
         // reported, and the failure names the third row's -40.
         return validateJob(CutSettings{}, {{1, 100}}, {{1, 50}, {0, -9}, {2, -40}});
     },
     ErrorKind::NegativeLength,
     {.table = "Order", .row = 3, .value = -40},
     "Order row 3: the length -40 is negative; lengths must be 0 or more"},
    {"more pieces than can be held",
     [](const fs::path&) {
         // The stock's counts add up to 99,999,999 + 2 = 100,000,001, one over kMaxPieces; the
         // order's one piece is not counted in that figure.
         return validateJob(CutSettings{}, {{99'999'999, 100}, {2, 50}}, {{1, 50}});
     },
     ErrorKind::TooManyPieces,
     {.table = "Stock", .maximum = kMaxPieces, .count = 100'000'001},
     "Stock holds 100,000,001 pieces in all; at most 100,000,000 can be calculated"},
    {"no memory for the pieces",
     [](const fs::path&) { return Status::failure(ErrorKind::OutOfMemory, {}); },
     ErrorKind::OutOfMemory,
     {},
     "Not enough memory for the pieces of this job"},
    {"a job too large for the log",
     [](const fs::path& dir) {
         // The log is switched on so that its limit is checked; the stock and order counts
         // together are kMaxLoggedPieces + 1, one over it.
         FastCuttingEngine engine;
         engine.log().setEnabled(true);
         // One piece over the limit; none fits, so the run itself is short.
         auto outcome = runCalculation(
             engine, {CutSettings{}, {{1, 100}}, {{std::int32_t{kMaxLoggedPieces}, 500}}}, {dir});
         // A run that completes gives the status of saving its log; a run that fails gives its own
         // status instead.
         return outcome ? outcome->logSaved : outcome.status();
     },
     ErrorKind::LogTooLarge,
     {.maximum = kMaxLoggedPieces, .count = kMaxLoggedPieces + 1},
     "The calculation log is off for this run: it lists every piece, and this job has "
     "2,000,001, more than the 2,000,000 the log takes"},
    {"a module that is not installed",
     [](const fs::path&) {
         // Built directly; the path names the module and the text lists the folders searched.
         return Status::failure(
             ErrorKind::ModuleNotFound,
             {.path = "reelcut_optimise.so", .text = "/opt/reelcut/bin, /opt/reelcut/lib/reelcut"});
     },
     ErrorKind::ModuleNotFound,
     {.path = "reelcut_optimise.so", .text = "/opt/reelcut/bin, /opt/reelcut/lib/reelcut"},
     "The module \"reelcut_optimise.so\" is missing (looked in /opt/reelcut/bin, "
     "/opt/reelcut/lib/reelcut); install the program again"},
    {"a module that does not load",
     [](const fs::path&) {
         // The loader's own text is carried unchanged after the module's path.
         return Status::failure(ErrorKind::ModuleNotLoaded,
                                {.path = "/opt/reelcut/lib/reelcut/reelcut_optimise.so",
                                 .text = "libCbc.so.3: cannot open shared object file"});
     },
     ErrorKind::ModuleNotLoaded,
     {.path = "/opt/reelcut/lib/reelcut/reelcut_optimise.so",
      .text = "libCbc.so.3: cannot open shared object file"},
     "The module \"/opt/reelcut/lib/reelcut/reelcut_optimise.so\" cannot be loaded: "
     "libCbc.so.3: cannot open shared object file"},
    {"a bad line of a stock file",
     [](const fs::path& dir) {
         writeBytes(dir / "St.dat", "Number\tLength\r\n1\t20\r\n2\tabc\r\n");
         return loadJobRows(dir / "St.dat", "QStock").status();
     },
     ErrorKind::InFile,
     {.path = "{dir}/St.dat", .line = 3},
     "{dir}/St.dat: line 3: 'abc' is not a valid integer value for field 'Length'"},
    {"a stock file that cannot be read",
     [](const fs::path& dir) { return loadJobRows(dir / "St.dat", "QStock").status(); },
     ErrorKind::InFile,
     {.path = "{dir}/St.dat"},
     "{dir}/St.dat: Cannot open file \"{dir}/St.dat\". No such file or directory"},
};

class ErrorKinds : public ::testing::TestWithParam<Case> {};

// Each case gets a new TempFolder, removed when the test ends.
TEST_P(ErrorKinds, CarryTheirValuesAndEnglishText) {
    const Case& c = GetParam();
    TempFolder dir;
    const Status status = c.make(dir.path());
    ErrorValues values = c.values;
    // Only the path can hold "{dir}", so only it is replaced among the values.
    if (values.path) {
        values.path = inFolder(*values.path, dir.path());
    }
    // On a wrong kind the message is printed, which usually shows the failure that occurred
    // instead.
    EXPECT_EQ(status.kind(), c.kind) << status.message();
    EXPECT_EQ(status.values(), values);
    EXPECT_EQ(status.message(), inFolder(c.message, dir.path()));
}

// Test names are built from the case names, with every character that is not a letter or digit
// turned into '_'; "a read-only file" becomes "a_read_only_file".
INSTANTIATE_TEST_SUITE_P(Failures, ErrorKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 // The cast to unsigned char keeps bytes above 127 in the range
                                 // std::isalnum accepts.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// A failure placed in a file keeps the failure it places as its inner status.
TEST(ErrorKinds, APlacedFailureKeepsTheOneItPlaces) {
    TempFolder dir;
    writeBytes(dir / "Or.dat", "Number\tLength\r\n1\tabc\r\n");
    const auto rows = loadJobRows(dir / "Or.dat", "QOrder");
    ASSERT_FALSE(rows.ok());
    ASSERT_NE(rows.status().inner(), nullptr);
    const Status& inner = *rows.status().inner();
    EXPECT_EQ(inner.kind(), ErrorKind::InvalidFieldInteger);
    // The inner values name only the field and text; the path and the line belong to the outer
    // InFile failure.
    EXPECT_EQ(inner.values(), (ErrorValues{.field = "Length", .text = "abc"}));
    EXPECT_EQ(inner.message(), "'abc' is not a valid integer value for field 'Length'");
    // The wrapping goes one level deep: the inner failure has no inner of its own.
    EXPECT_EQ(inner.inner(), nullptr);
}

// Success has kind None, no values and an empty message.
TEST(ErrorKinds, SuccessAndAFrontEndsOwnFailureNameNothing) {
    const Status ok = Status::success();
    EXPECT_EQ(ok.kind(), ErrorKind::None);
    EXPECT_EQ(ok.values(), ErrorValues{});
    EXPECT_EQ(ok.message(), "");
    // A failure made from text alone has kind Other, no values, and that text as its message.
    const Status own = Status::failure("--time-limit: 'x' is not a number of seconds");
    EXPECT_FALSE(own.ok());
    EXPECT_EQ(own.kind(), ErrorKind::Other);
    EXPECT_EQ(own.values(), ErrorValues{});
    EXPECT_EQ(own.message(), "--time-limit: 'x' is not a number of seconds");
}

} // namespace
} // namespace reelcut
