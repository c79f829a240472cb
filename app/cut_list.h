// The cut list: the plan as a spreadsheet reads it, one line per piece, for the cutting table.
#pragma once
#include "app/plan_sheet.h"
#include "tables/status.h"

#include <filesystem>
#include <string>

namespace reelcut {

/// The words of the cut list: its column headers and what becomes of a rest. The window passes
/// them in the user's language; the defaults are English.
struct CutListWords {
    std::string drum = "Drum"; ///< the drum's number in the plan, from 1
    std::string cable = "Cable"; ///< the drum's cable type, a column only when the plan has types
    std::string drumReference = "Drum reference";
    std::string drumLength = "Drum length";
    std::string piece = "Piece";                 ///< the piece's number on its drum, from 1
    std::string piecesOnDrum = "Pieces on drum"; ///< how many pieces the drum gives
    std::string pieceLength = "Piece length";
    std::string pieceReference = "Piece reference";
    std::string rest = "Rest";                 ///< the drum's rest after cutting
    std::string restGoes = "Rest goes";        ///< where that rest goes
    std::string scrap = "scrap";               ///< a rest below the minimum rest length
    std::string backToStock = "back to stock"; ///< a rest that is kept
};

/// The field separator a spreadsheet of a language expects: ',' where the decimal mark is a
/// point, ';' where it is a comma (where ',' would split every decimal number).
char cutListSeparator(char decimalMark);

/// The cut list as a file's bytes: UTF-8 with a byte order mark, a header row, one line per piece
/// in the plan's order (drums without pieces leave no line), fields split by separator, CRLF
/// line ends, RFC 4180 quoting (a text holding ',' or ';' is quoted whatever the separator), and
/// a ' before a text, or a part of it after ',' or ';', that starts with = + - @ TAB or CR.
std::string cutListCsv(const PlanSheet& sheet, const CutListWords& words = {},
                       char separator = ',');

/// Writes the cut list to path in one piece (the old file or the new one, never half a file).
Status writeCutList(const std::filesystem::path& path, const PlanSheet& sheet,
                    const CutListWords& words = {}, char separator = ',');

} // namespace reelcut
