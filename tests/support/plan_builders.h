// Plans written by hand for the tests: a result row, and a drum of a plan's references.
#pragma once
#include "app/plan_sheet.h"
#include "engine/run.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace reelcut::test {

/// A result row: the drum, its rest and its pieces, the total added up.
inline ResultRow resultRow(std::int32_t drum, std::int32_t rest,
                           std::vector<std::int32_t> pieces) {
    ResultRow row;
    row.Drum = drum;
    row.Drumrest = rest;
    row.pieces = std::move(pieces);
    for (const std::int32_t piece : row.pieces) {
        row.Total += piece;
    }
    return row;
}

/// A cut drum of a plan's references.
inline SheetDrum sheetDrum(std::size_t row, std::int32_t length, std::string reference,
                           std::int32_t rest, bool toStock, std::vector<SheetPiece> pieces) {
    SheetDrum drum;
    drum.resultRow = row;
    drum.length = length;
    drum.reference = std::move(reference);
    drum.rest = rest;
    drum.restToStock = toStock;
    drum.pieces = std::move(pieces);
    return drum;
}

} // namespace reelcut::test
