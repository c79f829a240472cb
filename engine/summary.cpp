// The summary of a plan: totals, remaining stock and order, and the plan figures.
#include "engine/summary.h"

#include "engine/engine.h"

#include <algorithm>
#include <utility>

namespace reelcut {

// The rows are indexed by length as they stand. If a length appears twice, emplace keeps the first
// position, so later adds for that length raise its first row.
LengthCounter::LengthCounter(std::vector<CountedLength>& rows) : m_rows(rows) {
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_index.emplace(m_rows[i].Length, i);
    }
}

void LengthCounter::add(std::int32_t length, std::int32_t count) {
    // The piece lists are sorted: most pieces join the row before them.
    if (!m_rows.empty() && m_rows.back().Length == length) {
        m_rows.back().Number += count;
        return;
    }
    // try_emplace stores the index the new row will get, which is the size before push_back, and
    // changes nothing when the length is already known. Example: with rows 500 and 300, adding 500
    // skips the fast path, finds index 0 and raises that row's Number.
    auto [it, inserted] = m_index.try_emplace(length, m_rows.size());
    if (inserted) {
        m_rows.push_back(CountedLength{count, length});
    } else {
        m_rows[it->second].Number += count;
    }
}

std::string PlanFigures::utilisationText(char decimalSeparator) const {
    // Splits the permille value into whole percent and tenths. Example: 995 gives "99", the
    // separator and "5", so "99.5".
    return std::to_string(utilisationPermille / 10) + decimalSeparator +
           std::to_string(utilisationPermille % 10);
}

PlanFigures planFigures(const std::vector<ResultRow>& rows, std::int64_t minRest,
                        const std::vector<Piece>& orderPieces) {
    PlanFigures figures;
    // Each result row is one drum. A rest shorter than minRest counts as scrap, and any other rest
    // goes back to stock.
    for (const ResultRow& row : rows) {
        ++figures.drumsUsed;
        figures.drumLengthUsed += row.Drum;
        figures.piecesPlaced += static_cast<std::int64_t>(row.pieces.size());
        figures.placedLength += row.Total;
        figures.cutLoss += cutLossOf(row);
        (row.Drumrest < minRest ? figures.totalScrap : figures.backToStock) += row.Drumrest;
    }
    for (const Piece& piece : orderPieces) {
        // Only order pieces with used == 0 count as unplaced.
        if (piece.used == 0) {
            ++figures.piecesUnplaced;
            figures.unplacedLength += piece.length;
        }
    }
    figures.utilisationPermille = utilisationPermille(figures.placedLength, figures.drumLengthUsed);
    return figures;
}

std::int64_t utilisationPermille(std::int64_t placedLength, std::int64_t drumLengthUsed) {
    // Rounded half up to 0.1 %.
    return drumLengthUsed > 0 ? (placedLength * 2000 + drumLengthUsed) / (2 * drumLengthUsed) : 0;
}

void addSummary(Summary& whole, const Summary& part) {
    whole.totalScrap += part.totalScrap;
    whole.backToStock += part.backToStock;
    // The lists are appended as they are, with the whole's rows first. Equal lengths from
    // different parts are not joined.
    whole.remainingStock.insert(whole.remainingStock.end(), part.remainingStock.begin(),
                                part.remainingStock.end());
    whole.remainingOrder.insert(whole.remainingOrder.end(), part.remainingOrder.begin(),
                                part.remainingOrder.end());
    PlanFigures& figures = whole.figures;
    const PlanFigures& more = part.figures;
    figures.drumsUsed += more.drumsUsed;
    figures.drumLengthUsed += more.drumLengthUsed;
    figures.piecesPlaced += more.piecesPlaced;
    figures.placedLength += more.placedLength;
    figures.piecesUnplaced += more.piecesUnplaced;
    figures.unplacedLength += more.unplacedLength;
    figures.cutLoss += more.cutLoss;
    figures.totalScrap += more.totalScrap;
    figures.backToStock += more.backToStock;
    // Recomputed from the summed lengths rather than summed, because the permille values of the
    // parts cannot be added.
    figures.utilisationPermille = utilisationPermille(figures.placedLength, figures.drumLengthUsed);
}

Summary planSummary(const std::vector<ResultRow>& rows, std::int64_t minRest,
                    std::vector<CountedLength> freeDrums, std::vector<CountedLength> freePieces) {
    Summary summary;
    for (const ResultRow& row : rows) {
        if (row.Drumrest < minRest) {
            summary.totalScrap += row.Drumrest;
        } else {
            summary.backToStock += row.Drumrest;
        }
    }

    summary.remainingStock = std::move(freeDrums);
    // The free drums come first, and then each kept rest joins the row of its length or is
    // appended. Example: free {2 × 1000} with rests 1000 and 400 gives {3 × 1000, 1 × 400}.
    LengthCounter stock(summary.remainingStock);
    for (const ResultRow& row : rows) {
        if (row.Drumrest >= minRest) {
            stock.add(row.Drumrest);
        }
    }

    summary.remainingOrder = std::move(freePieces);
    // No order pieces are passed, so the unplaced figures start at 0 and are filled from the free
    // pieces below.
    summary.figures = planFigures(rows, minRest, {});
    for (const CountedLength& row : summary.remainingOrder) {
        summary.figures.piecesUnplaced += row.Number;
        // Number is widened to 64 bits before multiplying. Example: 3 pieces of 250 add 750.
        summary.figures.unplacedLength += std::int64_t{row.Number} * row.Length;
    }
    return summary;
}

Summary summarize(const CuttingEngine& engine) {
    // The engine's result rows, minimum rest and free drum and piece lists go to planSummary.
    return planSummary(engine.m_result, engine.m_minRest, engine.freeDrums(), engine.freePieces());
}

} // namespace reelcut
