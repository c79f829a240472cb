// The cut list as CSV: fields quoted, text cells guarded against formulas, written in one piece.
#include "app/cut_list.h"

#include "tables/atomic_file.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace reelcut {
namespace {

/// The characters a spreadsheet may take as the start of a formula.
bool startsFormula(char c) {
    switch (c) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

/// A text cell that a spreadsheet would take for a formula gets a leading single quote, as
/// OWASP advises against CSV injection: a cell starting with = + - @ TAB or CR. Only text cells
/// (references and words) are guarded; numbers are written as they are, so that a spreadsheet
/// still reads them as numbers. The quote shows in the cell: a reference "-3A" reads "'-3A".
/// A spreadsheet set to the other separator (';' for a ',' file, ',' for a ';' one) splits the
/// line at it, quotes or not, so every part of a cell that follows a ',' or ';' is guarded too:
/// "x;=1+1" reads "x;'=1+1".
std::string guardFormulas(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 1);
    bool partStarts = true;
    for (const char c : text) {
        if (partStarts && startsFormula(c)) {
            out += '\'';
        }
        out += c;
        partStarts = c == ',' || c == ';';
    }
    return out;
}

/// RFC 4180: a field holding a quote or a line break goes in quotes, its quotes doubled. So does a
/// field holding either separator, whichever the file uses, for a reader that honours quotes but
/// was set to the other separator.
std::string csvField(std::string_view field) {
    if (field.find_first_of(",;\"\r\n") == std::string_view::npos) {
        return std::string(field);
    }
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
    return out;
}

class CsvWriter {
public:
    explicit CsvWriter(char separator) : m_separator(separator) {}
    void text(std::string_view value) { field(csvField(guardFormulas(value))); }
    /// Lengths are whole numbers: no decimal mark, so no clash with the separator in any language.
    void number(long long value) { field(std::to_string(value)); }
    void endLine() {
        m_out += "\r\n";
        m_first = true;
    }
    std::string take() { return std::move(m_out); }

private:
    void field(const std::string& value) {
        if (!m_first) {
            m_out += m_separator;
        }
        m_out += value;
        m_first = false;
    }
    char m_separator;
    bool m_first = true;
    // The byte order mark tells a spreadsheet the file is UTF-8, which it otherwise takes for the
    // system's 8-bit code page.
    std::string m_out = "\xEF\xBB\xBF";
};

} // namespace

char cutListSeparator(char decimalMark) {
    return decimalMark == ',' ? ';' : ',';
}

std::string cutListCsv(const PlanSheet& sheet, const CutListWords& words, char separator) {
    CsvWriter csv(separator);
    // "Piece" and "Pieces on drum" are two columns, not one "2/3": a spreadsheet reads "2/3" as a
    // date.
    const bool typed = std::any_of(sheet.drums.begin(), sheet.drums.end(),
                                   [](const SheetDrum& drum) { return !drum.cable.empty(); });
    for (const std::string* header :
         {&words.drum, &words.cable, &words.drumReference, &words.drumLength, &words.piece,
          &words.piecesOnDrum, &words.pieceLength, &words.pieceReference, &words.rest,
          &words.restGoes}) {
        if (header != &words.cable || typed) {
            csv.text(*header);
        }
    }
    csv.endLine();
    for (const SheetDrum& drum : sheet.drums) {
        const std::size_t count = drum.pieces.size();
        for (std::size_t k = 0; k < count; ++k) {
            const SheetPiece& piece = drum.pieces[k];
            csv.number(static_cast<long long>(drum.resultRow) + 1);
            if (typed) {
                csv.text(drum.cable);
            }
            csv.text(drum.reference);
            csv.number(drum.length);
            csv.number(static_cast<long long>(k) + 1);
            csv.number(static_cast<long long>(count));
            csv.number(piece.length);
            csv.text(piece.reference);
            // The rest stands on every line of its drum, so that each line holds on its own when
            // the list is sorted or filtered.
            csv.number(drum.rest);
            csv.text(drum.restToStock ? words.backToStock : words.scrap);
            csv.endLine();
        }
    }
    return csv.take();
}

Status writeCutList(const std::filesystem::path& path, const PlanSheet& sheet,
                    const CutListWords& words, char separator) {
    return writeFileAtomically(path, cutListCsv(sheet, words, separator));
}

} // namespace reelcut
