// Loading, saving and pasting the stock and order files, and reading and writing Reelcut.ini.
#include "app/job_files.h"

#include "app/stock_update.h"
#include "engine/calc_log.h"
#include "engine/run.h"
#include "tables/atomic_file.h"
#include "tables/clipboard_text.h"
#include "tables/file_pair.h"
#include "tables/ini_file.h"
#include "tables/integer.h"
#include "tables/table_file.h"
#include "tables/text_util.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace reelcut {

TableLoad loadJobTable(const std::filesystem::path& path, const char* tableName) {
    TableLoad load{makeNumberLengthTable(tableName), {}, Status::success(), 0};
    LoadFailure failure;
    const Status loaded = loadTableFile(load.table, path, &failure, load.stamp);
    if (!loaded && !load.missing()) {
        load.status = loaded;
        load.badLine = failure.line;
        load.table.cancel(); // the record of the bad line is dropped; the rows before it stay
    }
    load.table.open();
    return load;
}

Expected<std::filesystem::path> keepCopyOfBadFile(const std::filesystem::path& path) {
    // Read as the table was: a regular file within the limit, never blocking on a pipe.
    std::string bytes;
    if (const int error = detail::readFile(path, bytes, kMaxTableFileBytes); error != 0) {
        return detail::readFailure(path, error, kMaxTableFileBytes);
    }
    std::filesystem::path kept = path;
    kept += ".bad";
    if (Status written = writeFreshFile(kept, bytes, permissionsOf(path)); !written) {
        return written;
    }
    return kept;
}

namespace {

/// A stock or order file as a table; the failure names the file and the line.
Expected<RecordTable> loadRowsTable(const std::filesystem::path& path, const char* tableName) {
    RecordTable table = makeNumberLengthTable(tableName);
    LoadFailure failure;
    if (Status loaded = loadTableFile(table, path, &failure); !loaded) {
        ErrorValues place{.path = path.string()};
        if (failure.line > 0) {
            place.line = failure.line;
        }
        return Status::failure(ErrorKind::InFile, std::move(place), std::move(loaded));
    }
    return table;
}

} // namespace

Expected<std::vector<InputRow>> loadJobRows(const std::filesystem::path& path,
                                            const char* tableName) {
    const Expected<RecordTable> table = loadRowsTable(path, tableName);
    if (!table) {
        return table.status();
    }
    return inputRows(*table);
}

Expected<JobFileRows> loadJobFileRows(const std::filesystem::path& path, const char* tableName) {
    const Expected<RecordTable> table = loadRowsTable(path, tableName);
    if (!table) {
        return table.status();
    }
    return JobFileRows{inputRows(*table), referencedRows(*table)};
}

Expected<std::vector<ReferencedRow>> loadReferencedRows(const std::filesystem::path& path,
                                                        const char* tableName) {
    const Expected<RecordTable> table = loadRowsTable(path, tableName);
    if (!table) {
        return table.status();
    }
    return referencedRows(*table);
}

std::vector<JobFile> tableFilesOf(const std::filesystem::path& tableFile, bool stock) {
    std::filesystem::path copy = tableFile;
    copy += kPreviousSuffix;
    std::filesystem::path journal = tableFile;
    journal += kJournalSuffix;
    if (stock) {
        return {{tableFile, "the stock file"},
                {std::move(copy), "the copy of the stock file that an update keeps"},
                {std::move(journal), "the journal of a stock update"}};
    }
    return {{tableFile, "the order file"},
            {std::move(copy), "the copy of the order file that an update keeps"}};
}

std::vector<JobFile> jobFilesIn(const std::filesystem::path& folder) {
    std::vector<JobFile> files = tableFilesOf(folder / "St.dat", true);
    for (JobFile& file : tableFilesOf(folder / "Or.dat", false)) {
        files.push_back(std::move(file));
    }
    files.push_back({folder / "Result.dat", "the result file"});
    files.push_back({logFilePath(folder), "the log file"});
    return files;
}

namespace {

/// Where a path leads once every link on the way is followed, as far as the path exists; a link
/// to a file not made yet leads to that file's place.
std::filesystem::path placeOf(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) {
        return path.lexically_normal();
    }
    // The folders on the way first, then the last name's own links.
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(absolute.parent_path(), ec);
    const std::filesystem::path resolved =
        resolveLinks(ec ? absolute : folder / absolute.filename());
    const std::filesystem::path place = std::filesystem::weakly_canonical(resolved, ec);
    return ec ? resolved.lexically_normal() : place;
}

} // namespace

std::optional<JobFile> jobFileAt(const std::filesystem::path& target,
                                 const std::vector<JobFile>& files) {
    const std::filesystem::path place = placeOf(target);
    for (const JobFile& file : files) {
        std::error_code ec;
        if (std::filesystem::equivalent(target, file.path, ec) || placeOf(file.path) == place) {
            return file;
        }
    }
    return std::nullopt;
}

SaveDecision decideSave(const TableFileState& state, std::uint64_t revision, const FileStamp& now) {
    const bool changedHere = revision != state.savedRevision;
    if (state.loadFailed)
        return changedHere ? SaveDecision::AskLoadFailed : SaveDecision::LeaveFile;
    // Another program's version: a different file, or one that can no longer be read (grown past
    // the size limit, say) where a readable one was loaded.
    const bool changedOutside =
        now != state.stamp &&
        (now.kind == FileStamp::Kind::Regular ||
         (now.kind == FileStamp::Kind::Unreadable && state.stamp.kind == FileStamp::Kind::Regular));
    if (changedOutside)
        return changedHere ? SaveDecision::AskChangedFile : SaveDecision::LeaveFile;
    if (!changedHere && now.kind == FileStamp::Kind::Regular)
        return SaveDecision::LeaveFile; // the file already holds the table
    // A file that vanished or cannot be read holds nothing to keep: the write restores the
    // table, or reports why it cannot.
    return SaveDecision::Write;
}

FileStamp stampTableFile(const std::filesystem::path& path) {
    return stampFile(path, kMaxTableFileBytes);
}

bool fileChangedOutside(const TableFileState& state, const std::filesystem::path& path) {
    const FileStamp now = stampFile(path, kMaxTableFileBytes);
    return now.kind == FileStamp::Kind::Regular && now != state.stamp;
}

Status saveJobTable(const RecordTable& table, const std::filesystem::path& path,
                    TableFileState& state) {
    if (Status written = saveTableFile(table, path); !written) {
        return written;
    }
    state = TableFileState{false, stampOfBytes(formatTableText(table)), table.revision()};
    return Status::success();
}

Expected<std::filesystem::path> keepTableAside(const RecordTable& table,
                                               const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".unsaved";
    if (Status saved = writeFreshFile(aside, formatTableText(table), permissionsOf(path)); !saved) {
        return saved;
    }
    return aside;
}

PasteRead readPastedTable(std::string_view clipboard, const char* tableName) {
    // Two columns are pasted and written as they always were; a third one holds the references,
    // a fourth the cable types. A first line that names the columns maps them by name.
    PasteRead read{makeNumberLengthTable(tableName), {}, Status::success(), 0};
    PasteLines paste = pasteLines(clipboard, "Number\tLength");
    if (!takeHeaderLine(paste, read.table)) {
        paste.lines.front() = positionalHeader(read.table, mostValues(paste));
    }
    LoadFailure failure;
    if (Status loaded = loadTableLines(read.table, paste.lines, &failure); !loaded) {
        read.status = loaded;
        if (failure.line > 1 && failure.line <= static_cast<int>(paste.clipboardLine.size())) {
            read.clipboardLine = paste.clipboardLine[static_cast<std::size_t>(failure.line - 1)];
        }
        return read;
    }
    for (const std::string& line : paste.lines) {
        read.fileText += line + "\r\n";
    }
    return read;
}

Status savePastedTable(const PasteRead& pasted, const std::filesystem::path& path,
                       TableFileState& state) {
    if (Status written = writeFileAtomically(path, pasted.fileText); !written) {
        return written;
    }
    state.stamp = stampOfBytes(pasted.fileText);
    state.loadFailed = false;
    return Status::success();
}

SettingsRead readSettingsFile(const std::filesystem::path& path) {
    SettingsRead read;
    IniFile ini;
    read.fileStatus = ini.load(path);
    for (const SettingInfo& info : kSettingInfos) {
        auto value =
            readIntSetting(ini, kSettingsSection, info.key, info.defaultValue, info.minimum);
        if (value) {
            read.settings.*info.member = *value;
        } else {
            read.problems.push_back({value.status(), std::to_string(info.defaultValue)});
        }
    }
    const MethodSettings defaults;
    if (const auto name = ini.value(kSettingsSection, kMethodSetting.key)) {
        if (const auto method = methodNamed(*name)) {
            read.method.method = *method;
        } else {
            read.methodProblems.push_back(
                {Status::failure(ErrorKind::InvalidSettingChoice, {.field = kMethodNames,
                                                                   .setting = kMethodSetting.key,
                                                                   .text = printableValue(*name)}),
                 methodName(defaults.method)});
        }
    }
    // Read without a floor: a time the Time field cannot show is reported, not changed quietly.
    auto seconds =
        readIntSetting(ini, kSettingsSection, kTimeLimitSetting.key, defaults.timeLimitSeconds,
                       std::numeric_limits<std::int32_t>::min());
    if (seconds && (*seconds < MethodSettings::kMinTimeLimitSeconds ||
                    *seconds > MethodSettings::kMaxTimeLimitSeconds)) {
        seconds = Status::failure(ErrorKind::SettingOutOfRange,
                                  {.setting = kTimeLimitSetting.key,
                                   .value = *seconds,
                                   .minimum = MethodSettings::kMinTimeLimitSeconds,
                                   .maximum = MethodSettings::kMaxTimeLimitSeconds});
    }
    if (seconds) {
        read.method.timeLimitSeconds = *seconds;
    } else {
        read.methodProblems.push_back(
            {seconds.status(), std::to_string(defaults.timeLimitSeconds)});
    }
    read.formVersion = ini.value(kSettingsSection, "FormVersion");
    read.language = ini.value(kSettingsSection, "Language");
    return read;
}

Status writeFormStorage(const std::filesystem::path& path, const std::string& formVersion,
                        const std::string& language) {
    IniFile ini;
    if (Status loaded = ini.load(path); !loaded) {
        return loaded;
    }
    ini.setValue(kSettingsSection, "FormVersion", formVersion);
    ini.setValue(kSettingsSection, "Language", language);
    return ini.modified() ? ini.save(path) : Status::success();
}

Status writeMethodSettings(const std::filesystem::path& path, const MethodSettings& method) {
    IniFile ini;
    if (Status loaded = ini.load(path); !loaded) {
        return loaded;
    }
    // A file that does not name them holds the defaults: it is left as it is.
    const SettingsRead now = readSettingsFile(path);
    if (now.method == method) {
        return Status::success();
    }
    ini.setValue(kSettingsSection, kMethodSetting.key, methodName(method.method));
    ini.setValue(kSettingsSection, kTimeLimitSetting.key, std::to_string(method.timeLimitSeconds));
    return ini.modified() ? ini.save(path) : Status::success();
}

} // namespace reelcut
