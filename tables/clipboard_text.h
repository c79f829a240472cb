// A table as spreadsheet text for the clipboard, and pasted text cut into lines of a table file.
#pragma once

#include "tables/record_table.h"
#include "tables/status.h"

#include <string>
#include <string_view>
#include <vector>

namespace reelcut {

/// A table as spreadsheet text: the given fields of every record, TAB between values, CR LF after
/// every line, no header. A closed table fails with "Cannot perform this operation on a closed
/// dataset".
Expected<std::string> formatClipboardText(const RecordTable& table, const std::vector<int>& fields);
/// The same for the given rows only, in the order given (the rows a filter shows).
Expected<std::string> formatClipboardText(const RecordTable& table, const std::vector<int>& fields,
                                          const std::vector<int>& rows);

/// The fields a copy of a table gives: its stored fields (not carried ones), an optional one only
/// when a record uses it or a later optional one (so that every value keeps its place), so that a
/// stock without references copies as Number TAB Length.
std::vector<int> copiedFields(const RecordTable& table);

/// Lines of pasted text ready to be read as a table file: the header first, then the text's lines
/// (split at CR LF, CR or LF; a final line break adds no line) without those shorter than three
/// characters.
struct PasteLines {
    std::vector<std::string> lines; ///< header, then the kept lines
    std::vector<int> clipboardLine; ///< for each kept line, its 1-based line in the pasted text
};
PasteLines pasteLines(std::string_view text, std::string_view header);

/// When the first kept line of a paste names columns (each of its values, outer spaces trimmed, is
/// the name of a stored field of the table in any letter case, none twice, Length among them),
/// makes it the header in their order and takes it out of the rows; returns whether it did.
bool takeHeaderLine(PasteLines& paste, const RecordTable& table);

/// The header of a paste without one: its values by place, Number, Length, then the table's
/// optional fields (Reference, Cable), as many as its longest line holds (at least two).
std::string positionalHeader(const RecordTable& table, std::size_t values);

/// The most values a kept line of a paste holds (the header not counted; a TAB at the very end of
/// a line adds no value, as in a table file).
std::size_t mostValues(const PasteLines& paste);

} // namespace reelcut
