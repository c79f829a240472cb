#include "engine/summary.h"

#include "engine/engine.h"

#include <algorithm>
#include <unordered_map>

namespace reelcut {

namespace {

/// Adds one piece of a length: raises the count of its row or appends a row.
class LengthCounter {
public:
    explicit LengthCounter(std::vector<CountedLength>& rows) : m_rows(rows) {}
    void add(std::int32_t length) {
        auto [it, inserted] = m_index.try_emplace(length, m_rows.size());
        if (inserted) {
            m_rows.push_back(CountedLength{1, length});
        } else {
            ++m_rows[it->second].Number;
        }
    }

private:
    std::vector<CountedLength>& m_rows;
    std::unordered_map<std::int32_t, std::size_t> m_index;
};

} // namespace

std::string PlanFigures::utilisationText(char decimalSeparator) const {
    return std::to_string(utilisationPermille / 10) + decimalSeparator +
           std::to_string(utilisationPermille % 10);
}

PlanFigures planFigures(const std::vector<ResultRow>& rows, std::int64_t minRest,
                        const std::vector<TPiece>& orderPieces) {
    PlanFigures figures;
    for (const ResultRow& row : rows) {
        ++figures.drumsUsed;
        figures.drumLengthUsed += row.Drum;
        figures.piecesPlaced += std::count(row.Lengths.begin(), row.Lengths.end(), ';');
        figures.placedLength += row.Total;
        figures.cutLoss += std::int64_t{row.Drum} - row.Total - row.Drumrest;
        (row.Drumrest < minRest ? figures.totalScrap : figures.backToStock) += row.Drumrest;
    }
    for (const TPiece& piece : orderPieces) {
        if (piece.Used == 0) {
            ++figures.piecesUnplaced;
            figures.unplacedLength += piece.L;
        }
    }
    if (figures.drumLengthUsed > 0) {
        // Rounded half up to 0.1 %.
        figures.utilisationPermille =
            (figures.placedLength * 2000 + figures.drumLengthUsed) / (2 * figures.drumLengthUsed);
    }
    return figures;
}

Summary summarize(const CuttingEngine& engine) {
    Summary summary;
    for (const ResultRow& row : engine.Result) {
        if (row.Drumrest < engine.MinRest) {
            summary.totalScrap += row.Drumrest;
        } else {
            summary.backToStock += row.Drumrest;
        }
    }

    LengthCounter stock(summary.remainingStock);
    for (const TPiece& drum : engine.StockPieces) {
        if (drum.Used == 0) {
            stock.add(drum.L);
        }
    }
    for (const ResultRow& row : engine.Result) {
        if (row.Drumrest >= engine.MinRest) {
            stock.add(row.Drumrest);
        }
    }

    LengthCounter order(summary.remainingOrder);
    for (const TPiece& piece : engine.OrderPieces) {
        if (piece.Used == 0) {
            order.add(piece.L);
        }
    }
    summary.figures = planFigures(engine.Result, engine.MinRest, engine.OrderPieces);
    return summary;
}

} // namespace reelcut
