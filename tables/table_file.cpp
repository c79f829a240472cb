// Reading and writing the table text file: UTF-8, UTF-16 or Windows-1252 lines, values at TAB.
#include "tables/table_file.h"

#include "tables/atomic_file.h"
#include "tables/integer.h"
#include "tables/text_util.h"
#include "tables/utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

namespace reelcut {

namespace {

/// Where the first byte that does not begin a well-formed UTF-8 character stands; none when all
/// of them do.
std::optional<std::size_t> firstMalformedUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (!detail::decodeUtf8(bytes, at))
            return at;
    }
    return std::nullopt;
}

bool isValidUtf8(std::string_view bytes) {
    return !firstMalformedUtf8(bytes);
}

/// The malformed sequence at `at` in hex, as a user can compare it with the file: its first byte
/// and the continuation bytes that follow it, as many as that byte announces.
std::string malformedBytes(std::string_view bytes, std::size_t at) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t announced = (lead & 0xE0) == 0xC0   ? 2
                                  : (lead & 0xF0) == 0xE0 ? 3
                                  : (lead & 0xF8) == 0xF0 ? 4
                                                          : 1;
    std::string out;
    for (std::size_t i = at; i < bytes.size() && i < at + announced; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i > at && (b & 0xC0) != 0x80)
            break;
        if (!out.empty())
            out += ' ';
        out += kHex[b >> 4];
        out += kHex[b & 0x0F];
    }
    return out;
}

std::string utf16ToUtf8(std::string_view bytes, bool littleEndian) {
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(littleEndian ? (second << 8) | first : (first << 8) | second);
    };
    std::string out;
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? kReplacementCharacter : u);
    }
    if (i < bytes.size()) // a lone last byte
        appendUtf8(out, kReplacementCharacter);
    return out;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    // 0x80..0x9F; the five unassigned bytes map to the C1 controls of the same value, as
    // Windows itself converts them.
    static constexpr std::array<char32_t, 32> kHigh = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        appendUtf8(out, (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

/// Cuts a line at each TAB; a TAB at the very end adds no value and an empty line has none.
std::vector<std::string_view> splitValues(std::string_view line) {
    std::vector<std::string_view> values;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        values.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    if (start < line.size())
        values.push_back(line.substr(start));
    return values;
}

void appendFieldText(std::string& out, const FieldValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        out += std::to_string(*number);
    else if (const auto* text = std::get_if<std::string>(&value))
        out += *text;
}

} // namespace

std::string formatTableText(const RecordTable& table) {
    if (!table.isOpen())
        return {};
    // The file's own columns when it had some the table does not know or an optional one; the
    // stored fields otherwise. An optional field is written when a record uses it: at the end
    // of the file's columns when the file did not have it.
    std::vector<FileColumn> columns = table.fileColumns();
    const bool fileLayout = !columns.empty();
    for (int field = 0; field < table.fieldCount(); ++field) {
        const FieldDef& def = table.fields()[static_cast<std::size_t>(field)];
        if (def.calculated || def.carried)
            continue;
        if (fileLayout) {
            const bool inFile = std::any_of(columns.begin(), columns.end(),
                                            [&](const FileColumn& c) { return c.field == field; });
            if (!inFile && def.optional && table.usesField(field))
                columns.push_back({def.name, field});
        } else if (!def.optional || table.usesField(field)) {
            columns.push_back({def.name, field});
        }
    }
    std::string out;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += columns[i].name;
    }
    // A TAB at the very end of a line adds no value, so a last column without a name is marked by
    // one more TAB, as the file it came from had it.
    if (!columns.empty() && columns.back().name.empty())
        out += '\t';
    out += "\r\n";
    for (int row = 0; row < table.recordCount(); ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                out += '\t';
            appendFieldText(out, table.value(row, columns[i].field));
        }
        out += "\r\n";
    }
    return out;
}

Status saveTableFile(const RecordTable& table, const std::filesystem::path& path) {
    if (!table.isOpen())
        return Status::success();
    return writeFileAtomically(path, formatTableText(table), Durability::Synced);
}

std::string decodeUtf16Text(std::string_view bytes) {
    return utf16ToUtf8(bytes.substr(2), bytes.starts_with("\xFF\xFE"));
}

DecodedLines decodeTextLines(std::string_view bytes) {
    if (bytes.starts_with(detail::kUtf8Bom)) {
        // The mark promises UTF-8: a byte that breaks the promise is refused, not replaced, so
        // that no save writes the file back changed.
        const std::string_view text = bytes.substr(detail::kUtf8Bom.size());
        const std::optional<std::size_t> bad = firstMalformedUtf8(text);
        if (!bad)
            return {detail::splitLines(text), Status::success(), 0};
        // Just after the last line end before the bad byte; 0 (npos + 1) on the first line.
        const std::size_t lineStart = text.substr(0, *bad).find_last_of("\r\n") + 1;
        DecodedLines decoded{detail::splitLines(text.substr(0, lineStart)), Status::success(), 0};
        decoded.failedLine = static_cast<int>(decoded.lines.size()) + 1;
        decoded.status =
            Status::failure(ErrorKind::InvalidUtf8, {.text = malformedBytes(text, *bad)});
        return decoded;
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return {detail::splitLines(decodeUtf16Text(bytes)), Status::success(), 0};
    // UTF-16 without a byte-order mark: every other byte is NUL, which no text file of ours has.
    if (bytes.size() >= 4 && bytes.size() % 2 == 0) {
        const std::size_t probe = std::min<std::size_t>(bytes.size(), 256);
        bool oddNul = true, evenNul = true, oddText = true, evenText = true;
        for (std::size_t i = 0; i < probe; ++i) {
            const bool nul = bytes[i] == '\0';
            (i % 2 ? oddNul : evenNul) &= nul;
            (i % 2 ? oddText : evenText) &= !nul;
        }
        if (oddNul && evenText)
            return {detail::splitLines(utf16ToUtf8(bytes, true)), Status::success(), 0};
        if (evenNul && oddText)
            return {detail::splitLines(utf16ToUtf8(bytes, false)), Status::success(), 0};
    }
    // Without a mark nothing is promised: every byte of Windows-1252 is a character, so the text
    // is read whole either way.
    if (isValidUtf8(bytes))
        return {detail::splitLines(bytes), Status::success(), 0};
    return {detail::splitLines(windows1252ToUtf8(bytes)), Status::success(), 0};
}

Status loadTableLines(RecordTable& table, const std::vector<std::string>& lines,
                      LoadFailure* failure) {
    if (lines.empty())
        return Status::success();

    // Columns that take no values (calculated fields, the record number) map to -1. A column the
    // table does not know, or a second column of a field, is carried in a field of its own, so
    // that a save writes it back where it was.
    table.removeCarriedFields();
    std::vector<int> columns;
    std::vector<FileColumn> fileColumns;
    std::vector<std::size_t> sourceColumn; // of each file column, its place in `columns`
    bool ownColumns = false;
    bool knowsAny = false;
    // A byte-order mark left in the text (a file that had two) is no part of the first name: a
    // save would write it in front, and the next load would take it for the file's own mark.
    std::string_view header = lines.front();
    while (header.starts_with(detail::kUtf8Bom))
        header.remove_prefix(detail::kUtf8Bom.size());
    for (const std::string_view name : splitValues(header)) {
        int field = table.fieldIndex(name);
        const bool taken = std::find(columns.begin(), columns.end(), field) != columns.end();
        if (detail::equalsIgnoreCase(name, "RecId")) {
            columns.push_back(-1);
            ownColumns = true;
            continue;
        }
        if (field >= 0 && table.fields()[static_cast<std::size_t>(field)].calculated) {
            // Written back with its value worked out afresh.
            sourceColumn.push_back(columns.size());
            columns.push_back(-1);
            fileColumns.push_back({std::string(name), field});
            ownColumns = true;
            continue;
        }
        if (field >= 0 && !taken) {
            const FieldDef& def = table.fields()[static_cast<std::size_t>(field)];
            // A file that names an optional field is written back in its own layout, so that
            // the column stays where it was, empty or not. It alone does not make the file the
            // table's.
            if (def.optional)
                ownColumns = true;
            else
                knowsAny = true;
        } else {
            field = -2; // carried; the field is added once the file is known to be this table's
            ownColumns = true;
        }
        sourceColumn.push_back(columns.size());
        columns.push_back(field);
        fileColumns.push_back({std::string(name), field});
    }
    // A first line that names none of the table's fields is not this table's file: reading it
    // would give only empty rows, which a later save would put in place of the file.
    if (!knowsAny) {
        std::string names;
        for (const FieldDef& def : table.fields()) {
            if (!def.calculated && !def.carried && !def.optional)
                names += (names.empty() ? "" : ", ") + def.name;
        }
        if (failure != nullptr)
            failure->line = 1;
        return Status::failure(ErrorKind::HeaderNamesNoField,
                               {.field = names, .text = printableValue(lines.front())});
    }
    if (ownColumns) {
        for (std::size_t i = 0; i < fileColumns.size(); ++i) {
            if (fileColumns[i].field == -2) {
                fileColumns[i].field = table.addCarriedField(fileColumns[i].name);
                columns[sourceColumn[i]] = fileColumns[i].field;
            }
        }
        table.setFileColumns(std::move(fileColumns));
    }

    // Suspended first, so that the grids hear of the emptying and the new records only once.
    table.disableControls();
    table.empty();
    const auto stop = [&](Status status, std::size_t lineIndex) {
        if (failure != nullptr)
            failure->line = static_cast<int>(lineIndex + 1);
        table.enableControls();
        return status;
    };

    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (Status started = table.insert(); !started.ok())
            return stop(std::move(started), i);
        const std::vector<std::string_view> values = splitValues(lines[i]);
        for (std::size_t n = 0; n < values.size(); ++n) {
            if (n >= columns.size()) {
                return stop(Status::failure(ErrorKind::LineHasTooManyValues,
                                            {.value = static_cast<std::int64_t>(n),
                                             .maximum = static_cast<std::int64_t>(columns.size()),
                                             .count = static_cast<std::int64_t>(values.size())}),
                            i);
            }
            if (columns[n] < 0 || values[n].empty())
                continue;
            if (Status assigned = table.setText(columns[n], values[n]); !assigned.ok())
                return stop(std::move(assigned), i);
        }
        if (Status committed = table.post(); !committed.ok())
            return stop(std::move(committed), i);
    }

    const Status moved = table.first();
    table.enableControls();
    return moved;
}

Status loadTableFile(RecordTable& table, const std::filesystem::path& path, LoadFailure* failure,
                     FileStamp& stamp) {
    std::string bytes;
    if (const int error = detail::readFile(path, bytes, kMaxTableFileBytes); error != 0) {
        if (failure != nullptr)
            failure->line = 0;
        stamp = FileStamp{error == ENOENT ? FileStamp::Kind::Missing : FileStamp::Kind::Unreadable,
                          0, 0};
        return detail::readFailure(path, error, kMaxTableFileBytes);
    }
    stamp = stampOfBytes(bytes);
    const DecodedLines decoded = decodeTextLines(bytes);
    // The lines before one that is not text load as they would, as before any other bad line.
    if (Status loaded = loadTableLines(table, decoded.lines, failure); !loaded || decoded.status)
        return loaded;
    if (failure != nullptr)
        failure->line = decoded.failedLine;
    return decoded.status;
}

Status loadTableFile(RecordTable& table, const std::filesystem::path& path, LoadFailure* failure) {
    FileStamp stamp;
    return loadTableFile(table, path, failure, stamp);
}

} // namespace reelcut
