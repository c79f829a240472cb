// Copying a table as spreadsheet text, and cutting pasted text into lines of a table file.
#include "tables/clipboard_text.h"

#include "tables/text_util.h"

#include <algorithm>

namespace reelcut {

namespace {

/// Characters (not bytes) of a UTF-8 text.
std::size_t characterCount(std::string_view text) {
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
    if (!table.isOpen()) {
        return Status::failure(ErrorKind::DatasetClosed, {});
    }
    std::string out;
    for (int row = 0; row < table.recordCount(); ++row) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) {
                out += '\t';
            }
            const FieldValue value = table.value(row, fields[i]);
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
    std::vector<int> fields;
    for (int field = 0; field < table.fieldCount(); ++field) {
        const FieldDef& def = table.fields()[static_cast<std::size_t>(field)];
        if (!def.calculated && !def.carried && (!def.optional || table.usesField(field))) {
            fields.push_back(field);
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

std::size_t mostValues(const PasteLines& paste) {
    std::size_t most = 0;
    for (std::size_t i = 1; i < paste.lines.size(); ++i) {
        const std::string& line = paste.lines[i];
        if (line.empty()) {
            continue;
        }
        const auto tabs = static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
        most = std::max(most, tabs + (line.back() == '\t' ? 0 : 1));
    }
    return most;
}

} // namespace reelcut
