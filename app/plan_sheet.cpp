// Mapping a plan onto its stock and order rows: each length's rows handed out in row order.
#include "app/plan_sheet.h"

#include <map>
#include <optional>

namespace reelcut {
namespace {

/// Hands out the units of the rows of each length in row order.
class RowQueue {
public:
    // Keeps, for each length, the indices of its rows in table order. Rows with Number 0 or less
    // are left out, so a length whose rows are all empty has no queue. The rows are held by
    // reference and must outlive the queue.
    explicit RowQueue(const std::vector<ReferencedRow>& rows) : m_rows(rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].number > 0) {
                m_byLength[rows[i].length].push_back(i);
            }
        }
    }
    /// The row the next unit of this length comes from, or none when every row is used up.
    std::optional<std::size_t> take(std::int32_t length) {
        // Example: rows 0 and 1 both have length 100, with Numbers 2 and 1. take(100) gives 0,
        // then 0, then moves next to row 1 and gives 1, then runs past the end and gives none.
        auto found = m_byLength.find(length);
        if (found == m_byLength.end()) {
            return std::nullopt;
        }
        Queue& queue = found->second;
        while (queue.next < queue.rows.size()) {
            const std::size_t row = queue.rows[queue.next];
            if (queue.taken < m_rows[row].number) {
                ++queue.taken;
                return row;
            }
            ++queue.next;
            queue.taken = 0;
        }
        return std::nullopt;
    }

private:
    // next only grows and taken resets when it moves, so each take resumes where the last one
    // stopped.
    struct Queue {
        std::vector<std::size_t> rows;
        std::size_t next = 0;
        std::int64_t taken = 0;
        void push_back(std::size_t row) { rows.push_back(row); }
    };
    const std::vector<ReferencedRow>& m_rows;
    std::map<std::int32_t, Queue> m_byLength;
};

} // namespace

Expected<PlanSheet> planSheet(const std::vector<ResultRow>& rows,
                              const std::vector<ReferencedRow>& stock,
                              const std::vector<ReferencedRow>& order,
                              const CutSettings& settings) {
    // Drums and pieces have separate queues, and lengths are matched exactly.
    RowQueue drums(stock);
    RowQueue pieces(order);
    PlanSheet sheet;
    sheet.drums.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ResultRow& row = rows[r];
        const std::optional<std::size_t> stockRow = drums.take(row.Drum);
        // Running out stops the mapping at the first drum or piece that has no row left, and no
        // partial sheet is returned.
        if (!stockRow) {
            return Status::failure("The plan cuts more drums of " + std::to_string(row.Drum) +
                                   " than the stock holds");
        }
        SheetDrum drum;
        drum.resultRow = r;
        drum.length = row.Drum;
        drum.stockRow = *stockRow;
        drum.reference = stock[*stockRow].reference;
        drum.rest = row.Drumrest;
        // A rest equal to minRest goes back to stock. A rest below it, including 0, does not.
        drum.restToStock = row.Drumrest >= settings.minRest;
        for (const std::int32_t length : row.pieces) {
            const std::optional<std::size_t> orderRow = pieces.take(length);
            if (!orderRow) {
                return Status::failure("The plan cuts more pieces of " + std::to_string(length) +
                                       " than the order holds");
            }
            drum.pieces.push_back({length, *orderRow, order[*orderRow].reference});
        }
        sheet.drums.push_back(std::move(drum));
    }
    return sheet;
}

} // namespace reelcut
