// The table text file: St.dat, Or.dat and Result.dat read and written, with encodings and limits.
#pragma once

#include "tables/file_stamp.h"
#include "tables/record_table.h"
#include "tables/status.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reelcut {

/// The largest table file that is read: far above any real stock or order, and small enough that
/// a wrong file (a disk image, a device) is refused before it fills the memory.
inline constexpr std::uint64_t kMaxTableFileBytes = 32ull * 1024 * 1024;

/// The table text file as text: a header of the stored field names, then one line per record,
/// values separated by TAB, every line ending in CR LF. Empty values are written as nothing.
std::string formatTableText(const RecordTable& table);

/// Saves an open table to path, replacing the file atomically; a closed table writes nothing.
/// The current record stays as it was.
Status saveTableFile(const RecordTable& table, const std::filesystem::path& path);

/// Bytes that start with a UTF-16 byte-order mark (little- or big-endian) as UTF-8 text, the mark
/// dropped.
std::string decodeUtf16Text(std::string_view bytes);

/// File bytes as lines of UTF-8 text, or the lines before the first one that could not be read.
struct DecodedLines {
    std::vector<std::string> lines;    ///< all of them, or those before failedLine
    Status status = Status::success(); ///< InvalidUtf8 (the bytes at fault) when a line failed
    int failedLine = 0;                ///< 1-based line of that failure; 0 when none failed
};

/// Splits file bytes into text lines: a UTF-8 or UTF-16 (LE/BE) byte-order mark selects that
/// encoding; otherwise valid UTF-8 is taken as it is and anything else as Windows-1252. Lines end
/// at CR LF, CR or LF; a final line end adds no empty line. Lines are returned in UTF-8. After a
/// UTF-8 mark, bytes that are not UTF-8 are a failure of their line, never replaced.
DecodedLines decodeTextLines(std::string_view bytes);

/// Where a load stopped.
struct LoadFailure {
    int line = 0; ///< 1-based line of the file at fault; 0 when the file could not be read
};

/// Loads table text into the table (see loadTableFile); lines as decodeTextLines gives them.
Status loadTableLines(RecordTable& table, const std::vector<std::string>& lines,
                      LoadFailure* failure = nullptr);

/// Loads a table text file into the table. A file without any line changes nothing. Otherwise the
/// table is emptied; the header names are matched to fields ignoring case (unknown, calculated
/// and RecId columns are skipped); every further line, an empty one too, appends one record.
/// Errors: "'<text>' is not a valid integer value for field '<name>'" and "List index out of bounds
/// (<index>)"; records before the failing line stay, the failing record stays pending.
/// A file that cannot be read: "Cannot open file \"<path>\". <reason>". A line that is not text of
/// the file's encoding fails as a bad value does: the lines before it loaded, that line named.
Status loadTableFile(RecordTable& table, const std::filesystem::path& path,
                     LoadFailure* failure = nullptr);
/// The same, also stamping the bytes that were read (a Missing or Unreadable stamp when the file
/// could not be read).
Status loadTableFile(RecordTable& table, const std::filesystem::path& path, LoadFailure* failure,
                     FileStamp& stamp);

} // namespace reelcut
