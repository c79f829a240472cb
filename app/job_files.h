// The job's files as every front end reads them: stock and order files, saves, paste, settings.
#pragma once

#include "app/method_settings.h"
#include "app/plan_sheet.h"
#include "engine/job.h"
#include "tables/file_stamp.h"
#include "tables/record_table.h"
#include "tables/status.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelcut {

/// The section of Reelcut.ini that holds the settings and the form-storage entries.
inline constexpr const char* kSettingsSection = "MainForm1";

/// What loading a stock or order file gave.
struct TableLoad {
    RecordTable table;                 ///< open; the rows before a bad line when the load failed
    FileStamp stamp;                   ///< the bytes that were read (Missing, Unreadable)
    Status status = Status::success(); ///< why the file could not be loaded whole
    int badLine = 0;                   ///< 1-based line at fault; 0 when the file was not read
    /// The file was read but a line is at fault: a copy of it is worth keeping for the user.
    bool copyDue() const { return !status.ok() && badLine > 0; }
    /// No file of that name: the table starts empty and the file is made at the next save.
    bool missing() const { return stamp.kind == FileStamp::Kind::Missing; }
};

/// Loads St.dat or Or.dat into a fresh stock or order table named tableName.
TableLoad loadJobTable(const std::filesystem::path& path, const char* tableName);

/// Keeps a copy of a table file that did not load whole as "<file>.bad", for the user to mend;
/// returns the copy's path, or why it could not be made.
Expected<std::filesystem::path> keepCopyOfBadFile(const std::filesystem::path& path);

/// The rows of a stock or order file for a calculation; the message names the file and the line.
Expected<std::vector<InputRow>> loadJobRows(const std::filesystem::path& path,
                                            const char* tableName);

/// A stock or order file read once: its rows for the calculation and the same rows with their
/// references for the plan (as referencedRows in app/stock_update.h gives them), both in file
/// order.
struct JobFileRows {
    std::vector<InputRow> rows;
    std::vector<ReferencedRow> referenced;
};

/// Reads a stock or order file for a calculation whose plan is to carry the references; the
/// message names the file and the line, as loadJobRows's does.
Expected<JobFileRows> loadJobFileRows(const std::filesystem::path& path, const char* tableName);

/// The rows of a stock or order file with their references; the message names the file and the
/// line.
Expected<std::vector<ReferencedRow>> loadReferencedRows(const std::filesystem::path& path,
                                                        const char* tableName);

/// A file of a job, which an output the user names (the cut list, the labels) must never replace.
struct JobFile {
    std::filesystem::path path;
    const char* what; ///< in English, for reelcut-cli's message: "the stock file"
};

/// The files of a job in its folder: the stock, the order, the copies an update keeps of them and
/// its journal, the result and the calculation log.
std::vector<JobFile> jobFilesIn(const std::filesystem::path& folder);

/// A stock or order file, the copy an update keeps of it and, beside the stock, its journal.
std::vector<JobFile> tableFilesOf(const std::filesystem::path& tableFile, bool stock);

/// The one of files that target names: the same file on disk, or the same place once symbolic
/// links are followed (a link to a file not made yet counts too); none when it names none.
std::optional<JobFile> jobFileAt(const std::filesystem::path& target,
                                 const std::vector<JobFile>& files);

/// What is known of a stock or order file between its load and the next save.
struct TableFileState {
    bool loadFailed = false;         ///< not read whole: never written over unasked
    FileStamp stamp;                 ///< the file as last loaded or saved
    std::uint64_t savedRevision = 0; ///< the table's revision at that moment
};

/// What a save of a table over its file may do.
enum class SaveDecision {
    Write,          ///< nothing of anyone's is lost by writing
    LeaveFile,      ///< nothing to save: the file holds the table, or holds another program's
                    ///< newer version and the table was not changed here
    AskLoadFailed,  ///< the file did not load whole and the table was changed: ask first
    AskChangedFile, ///< another program changed the file and the table was changed here too
};

/// Decides from what was known of the file, the table's revision now and the file now.
SaveDecision decideSave(const TableFileState& state, std::uint64_t revision, const FileStamp& now);

/// What a stock or order file holds now, read within the table files' size limit.
FileStamp stampTableFile(const std::filesystem::path& path);

/// Whether the file is no longer what was last loaded or saved: another program wrote it.
bool fileChangedOutside(const TableFileState& state, const std::filesystem::path& path);

/// Writes a table over its file and, when that worked, notes the file as holding it.
Status saveJobTable(const RecordTable& table, const std::filesystem::path& path,
                    TableFileState& state);

/// Where no one can be asked whether a file may be written over: keeps the table beside it as
/// "<file>.unsaved" and returns that path.
Expected<std::filesystem::path> keepTableAside(const RecordTable& table,
                                               const std::filesystem::path& path);

/// Pasted text read as a whole stock or order table, before the table or its file changes.
struct PasteRead {
    RecordTable table;                 ///< every pasted row, when the paste is good
    std::string fileText;              ///< the table file to write: the header, then the rows
    Status status = Status::success(); ///< why nothing is pasted
    int clipboardLine = 0;             ///< the pasted line at fault; 0 when none is named
};

/// Reads clipboard text (rows of Number TAB Length, a third value the Reference and a fourth the
/// Cable; or, after a first line naming the columns in any order, values by those names) all or
/// nothing: a refused value or reference (too long, holding a line break) pastes no row.
PasteRead readPastedTable(std::string_view clipboard, const char* tableName);

/// Writes a good paste over the table's file and notes the file as holding it; the table itself
/// is the caller's to replace once this has worked, and then to note its revision as saved.
Status savePastedTable(const PasteRead& pasted, const std::filesystem::path& path,
                       TableFileState& state);

/// A settings value that could not be read; its default is used.
struct SettingProblem {
    /// "'<text>' is not a valid integer value for setting '<key>'", with its kind and values.
    Status status = Status::success();
    std::string defaultText; ///< the value used instead, as the file would hold it
};

/// The settings file as the program reads it.
struct SettingsRead {
    CutSettings settings;                       ///< defaults where a value is missing or wrong
    std::vector<SettingProblem> problems;       ///< in the order of the settings
    MethodSettings method;                      ///< defaults where a value is missing or wrong
    std::vector<SettingProblem> methodProblems; ///< the method and its time limit
    Status fileStatus = Status::success();      ///< the file exists but could not be read
    std::optional<std::string> formVersion;     ///< form-storage entry "FormVersion"
    std::optional<std::string> language;        ///< form-storage entry "Language"
};

/// Reads the six settings (missing file or key: the default; empty value: 0; below the minimum:
/// the minimum), the method settings (`CBMethod_Value`: sweep or optimise; `ETimeLimit_Value`:
/// seconds within the time limit's range, a value outside it a problem and the default used) and
/// the form-storage entries.
SettingsRead readSettingsFile(const std::filesystem::path& path);

/// Sets the form-storage entries; the file is written only when they change, and every other
/// line, its encoding and line ends stay as they are. A file that cannot be read is not written.
Status writeFormStorage(const std::filesystem::path& path, const std::string& formVersion,
                        const std::string& language);

/// Remembers the method settings the same way: written only when they differ from what the file
/// gives. The window calls it only when the user changed them, so that a value it could not use
/// stays in the file as the user wrote it.
Status writeMethodSettings(const std::filesystem::path& path, const MethodSettings& method);

} // namespace reelcut
