#include "engine/engine.h"
#include "engine/summary.h"
#include "optimise/optimiser.h"

#include <algorithm>
#include <map>

namespace reelcut {

bool betterPlan(const PlanScore& a, const PlanScore& b) {
    if (a.placedLength != b.placedLength) {
        return a.placedLength > b.placedLength;
    }
    if (a.placedPieces != b.placedPieces) {
        return a.placedPieces > b.placedPieces;
    }
    if (a.lostMaterial != b.lostMaterial) {
        return a.lostMaterial < b.lostMaterial;
    }
    return a.drumsCut < b.drumsCut;
}

PlanScore scorePlan(const std::vector<ResultRow>& rows, const CutSettings& settings) {
    PlanScore score;
    const std::int64_t fixed = settings.fixedCutLoss;
    const std::int64_t variable = settings.variableCutLoss;
    for (const ResultRow& row : rows) {
        const auto k = static_cast<std::int64_t>(row.pieces.size());
        for (const std::int32_t piece : row.pieces) {
            score.placedLength += piece;
        }
        score.placedPieces += k;
        ++score.drumsCut;
        const bool backToStock = row.Drumrest >= settings.minRest;
        // A single piece with nothing left over needs no cut; one whose rest is scrapped loses
        // the rest, which already holds what a cut would take.
        if (k >= 2 || backToStock) {
            score.lostMaterial += fixed + k * variable;
        }
        if (!backToStock) {
            score.lostMaterial += row.Drumrest;
        }
    }
    return score;
}

Summary summarizePlan(const CuttingJob& job, const std::vector<ResultRow>& rows) {
    const std::int64_t minRest = job.settings.minRest;
    Summary summary;
    std::map<std::int32_t, std::int64_t> drumsCut;
    std::map<std::int32_t, std::int64_t> piecesPlaced;
    for (const ResultRow& row : rows) {
        (row.Drumrest < minRest ? summary.totalScrap : summary.backToStock) += row.Drumrest;
        ++drumsCut[row.Drum];
        for (const std::int32_t piece : row.pieces) {
            ++piecesPlaced[piece];
        }
    }

    // What remains of each length, in the order of the prepared lists: drums ascending, pieces
    // descending; a length with nothing left is not listed.
    const auto remaining = [](const std::vector<CountedLength>& byLength,
                              const std::map<std::int32_t, std::int64_t>& used) {
        std::vector<CountedLength> left;
        for (const CountedLength& row : byLength) {
            const auto found = used.find(row.Length);
            const std::int64_t count = row.Number - (found == used.end() ? 0 : found->second);
            if (count > 0) {
                left.push_back(CountedLength{static_cast<std::int32_t>(count), row.Length});
            }
        }
        return left;
    };
    summary.remainingStock = remaining(piecesByLength(job.stock, false), drumsCut);
    LengthCounter stock(summary.remainingStock);
    for (const ResultRow& row : rows) {
        if (row.Drumrest >= minRest) {
            stock.add(row.Drumrest);
        }
    }
    summary.remainingOrder = remaining(piecesByLength(job.order, true), piecesPlaced);

    summary.figures = planFigures(rows, minRest, {});
    for (const CountedLength& row : summary.remainingOrder) {
        summary.figures.piecesUnplaced += row.Number;
        summary.figures.unplacedLength += std::int64_t{row.Number} * row.Length;
    }
    return summary;
}

} // namespace reelcut
