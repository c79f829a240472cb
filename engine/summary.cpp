// The summary of a plan: totals, remaining stock and order, and the plan figures.
#include "engine/summary.h"

#include "engine/engine.h"

#include <algorithm>
#include <utility>

namespace reelcut {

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
    auto [it, inserted] = m_index.try_emplace(length, m_rows.size());
    if (inserted) {
        m_rows.push_back(CountedLength{count, length});
    } else {
        m_rows[it->second].Number += count;
    }
}

std::string PlanFigures::utilisationText(char decimalSeparator) const {
    return std::to_string(utilisationPermille / 10) + decimalSeparator +
           std::to_string(utilisationPermille % 10);
}

PlanFigures planFigures(const std::vector<ResultRow>& rows, std::int64_t minRest,
                        const std::vector<Piece>& orderPieces) {
    PlanFigures figures;
    for (const ResultRow& row : rows) {
        ++figures.drumsUsed;
        figures.drumLengthUsed += row.Drum;
        figures.piecesPlaced += static_cast<std::int64_t>(row.pieces.size());
        figures.placedLength += row.Total;
        figures.cutLoss += cutLossOf(row);
        (row.Drumrest < minRest ? figures.totalScrap : figures.backToStock) += row.Drumrest;
    }
    for (const Piece& piece : orderPieces) {
        if (piece.used == 0) {
            ++figures.piecesUnplaced;
            figures.unplacedLength += piece.length;
        }
    }
    if (figures.drumLengthUsed > 0) {
        // Rounded half up to 0.1 %.
        figures.utilisationPermille =
            (figures.placedLength * 2000 + figures.drumLengthUsed) / (2 * figures.drumLengthUsed);
    }
    return figures;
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
    LengthCounter stock(summary.remainingStock);
    for (const ResultRow& row : rows) {
        if (row.Drumrest >= minRest) {
            stock.add(row.Drumrest);
        }
    }

    summary.remainingOrder = std::move(freePieces);
    summary.figures = planFigures(rows, minRest, {});
    for (const CountedLength& row : summary.remainingOrder) {
        summary.figures.piecesUnplaced += row.Number;
        summary.figures.unplacedLength += std::int64_t{row.Number} * row.Length;
    }
    return summary;
}

Summary summarize(const CuttingEngine& engine) {
    return planSummary(engine.m_result, engine.m_minRest, engine.freeDrums(), engine.freePieces());
}

} // namespace reelcut
