// Copying a table as spreadsheet text, and cutting pasted text into lines of a table file.
#include "tables/clipboard_text.h"

#include "tables/text_util.h"

#include <algorithm>

namespace reelcut {

namespace {

/// Characters (not bytes) of a UTF-8 text.
std::size_t characterCount(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (bit pattern 10xxxxxx), so a letter
    // of several bytes counts once: "é" as its two bytes adds 1, and "ab" adds 2.
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace

Expected<std::string> formatClipboardText(const RecordTable& table,
                                          const std::vector<int>& fields) {
    // A negative record count is taken as none, which gives an empty text; otherwise rows 0 to n-1
    // go, in order, through the overload that takes a row list.
    std::vector<int> rows(static_cast<std::size_t>(std::max(table.recordCount(), 0)));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rows[row] = static_cast<int>(row);
    }
    return formatClipboardText(table, fields, rows);
}

Expected<std::string> formatClipboardText(const RecordTable& table, const std::vector<int>& fields,
                                          const std::vector<int>& rows) {
    if (!table.isOpen()) {
        return Status::failure(ErrorKind::DatasetClosed, {});
    }
    std::string out;
    // Rows outside the table are skipped without failing. Each kept row gives one line ending in
    // CR LF, the last one too, and an empty row list gives an empty string.
    for (const int row : rows) {
        if (row < 0 || row >= table.recordCount()) {
            continue;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) {
                out += '\t';
            }
            const FieldValue value = table.value(row, fields[i]);
            // A value of any other type adds nothing, but the TAB before it is still written, so
            // later values keep their columns.
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                out += std::to_string(*number);
            } else if (const auto* text = std::get_if<std::string>(&value)) {
                out += *text;
            }
        }
        out += "\r\n";
    }
    return out;
}

std::vector<int> copiedFields(const RecordTable& table) {
    // An optional field is copied when it or a later one is used, so that the values keep the
    // places a paste reads them by (a cable type without a reference copies an empty reference).
    std::vector<int> fields;
    bool laterUsed = false;
    // Walks back from the last field, so laterUsed, once set by a used optional field, keeps every
    // earlier optional field; inserting at the front restores ascending order. With fields 0 and 1
    // required and 2 and 3 optional: only 3 used gives 0,1,2,3, and only 2 used gives 0,1,2.
    // Calculated and carried fields are neither copied nor counted.
    for (int field = table.fieldCount() - 1; field >= 0; --field) {
        const FieldDef& def = table.fields()[static_cast<std::size_t>(field)];
        if (def.calculated || def.carried) {
            continue;
        }
        laterUsed = laterUsed || (def.optional && table.usesField(field));
        if (!def.optional || laterUsed) {
            fields.insert(fields.begin(), field);
        }
    }
    return fields;
}

PasteLines pasteLines(std::string_view text, std::string_view header) {
    PasteLines result;
    result.lines.emplace_back(header);
    result.clipboardLine.push_back(0);
    const std::vector<std::string> lines = detail::splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (characterCount(lines[i]) >= 3) {
            result.lines.push_back(lines[i]);
            result.clipboardLine.push_back(static_cast<int>(i) + 1);
        }
    }
    return result;
}

bool takeHeaderLine(PasteLines& paste, const RecordTable& table) {
    if (paste.lines.size() < 2) {
        return false;
    }
    std::vector<int> named;
    std::string header;
    const std::string& line = paste.lines[1];
    std::size_t start = 0;
    // Each pass takes the text up to the next TAB, or up to the end when no TAB is left; start
    // then passes the end and the loop stops. An unknown, calculated, carried or repeated name
    // returns false and leaves the paste unchanged.
    while (start <= line.size()) {
        const std::size_t tab = std::min(line.find('\t', start), line.size());
        const std::string_view name =
            detail::trim(std::string_view(line).substr(start, tab - start));
        const int field = table.fieldIndex(name);
        if (field < 0 || table.fields()[static_cast<std::size_t>(field)].calculated ||
            table.fields()[static_cast<std::size_t>(field)].carried ||
            std::find(named.begin(), named.end(), field) != named.end()) {
            return false;
        }
        named.push_back(field);
        header +=
            (header.empty() ? "" : "\t") + table.fields()[static_cast<std::size_t>(field)].name;
        start = tab + 1;
    }
    if (std::find(named.begin(), named.end(), table.fieldIndex("Length")) == named.end()) {
        return false;
    }
    paste.lines[0] = header;
    // The named line and its clipboard number go together, so lines and clipboardLine keep
    // matching.
    paste.lines.erase(paste.lines.begin() + 1);
    paste.clipboardLine.erase(paste.clipboardLine.begin() + 1);
    return true;
}

std::string positionalHeader(const RecordTable& table, std::size_t values) {
    // Number and Length always come first. Stored optional fields follow in table order until
    // values names are reached, so a values of 2 or less gives only these two.
    std::string header = "Number\tLength";
    std::size_t named = 2;
    for (const FieldDef& def : table.fields()) {
        if (named >= values) {
            break;
        }
        if (def.optional && !def.calculated && !def.carried) {
            header += "\t" + def.name;
            ++named;
        }
    }
    return header;
}

std::size_t mostValues(const PasteLines& paste) {
    std::size_t most = 0;
    for (std::size_t i = 1; i < paste.lines.size(); ++i) {
        const std::string& line = paste.lines[i];
        if (line.empty()) {
            continue;
        }
        const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
        // A TAB at the very end adds no value, so "1\t50\t" counts 2. With no kept lines the
        // result is 0.
        most = std::max(most, tabs + (line.back() == '\t' ? 0 : 1));
    }
    return most;
}

} // namespace reelcut
