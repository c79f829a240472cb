// What an optimised plan leaves of its job, counted from its rows.
#include "engine/engine.h"
#include "engine/summary.h"
#include "optimise/optimiser.h"

#include <map>

namespace reelcut {

Summary summarizePlan(const CuttingJob& job, const std::vector<ResultRow>& rows) {
    std::map<std::int32_t, std::int64_t> drumsCut;
    std::map<std::int32_t, std::int64_t> piecesPlaced;
    for (const ResultRow& row : rows) {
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
    return planSummary(rows, job.settings.minRest,
                       remaining(piecesByLength(job.stock, false), drumsCut),
                       remaining(piecesByLength(job.order, true), piecesPlaced));
}

} // namespace reelcut
