// The plan of one run as it ended, mapped once onto the rows it was made from.
#include "app/calculated_plan.h"

#include <algorithm>
#include <iterator>

namespace reelcut {

namespace {

bool holdsAReference(const std::vector<ReferencedRow>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const ReferencedRow& row) { return !row.reference.empty(); });
}

} // namespace

CalculatedPlan::CalculatedPlan(PlanEnd end, JobAtStart start)
    : m_outcome(std::move(end.outcome)), m_bound(std::move(end.bound)),
      m_resultSaved(std::move(end.resultSaved)), m_start(std::move(start)),
      m_sections(std::move(end.sections)), m_sweepStopped(end.sweepStopped) {
    m_hasReferences = holdsAReference(m_start.stock) || holdsAReference(m_start.order);
}

const PlanSheet* CalculatedPlan::sheet() const {
    std::call_once(m_sheetMade, [this] {
        auto made = m_sections.empty()
                        ? planSheet(m_outcome.rows, m_start.stock, m_start.order, m_start.settings)
                        : sectionedSheet();
        if (made) {
            m_sheet = std::move(made).value();
        } else {
            m_sheetStatus = made.status();
        }
    });
    return m_sheet ? &*m_sheet : nullptr;
}

Expected<PlanSheet> CalculatedPlan::sectionedSheet() const {
    // Each type's rows are mapped onto the stock and order rows of that type alone, so that a
    // drum of one length is never taken from a row of another type.
    PlanSheet whole;
    for (const PlanSection& section : m_sections) {
        const auto rowsOf = [](const std::vector<ReferencedRow>& all,
                               const std::vector<std::size_t>& picked) {
            std::vector<ReferencedRow> rows;
            rows.reserve(picked.size());
            for (const std::size_t row : picked) {
                rows.push_back(all[row]);
            }
            return rows;
        };
        const auto first = m_outcome.rows.begin() + static_cast<std::ptrdiff_t>(section.firstRow);
        const std::vector<ResultRow> rows(first,
                                          first + static_cast<std::ptrdiff_t>(section.rowCount));
        Expected<PlanSheet> part =
            planSheet(rows, rowsOf(m_start.stock, section.stockRows),
                      rowsOf(m_start.order, section.orderRows), m_start.settings);
        if (!part) {
            return part.status();
        }
        PlanSheet sheet = std::move(part).value();
        for (SheetDrum& drum : sheet.drums) {
            drum.resultRow += section.firstRow;
            drum.stockRow = section.stockRows[drum.stockRow];
            drum.cable = section.cable;
            for (SheetPiece& piece : drum.pieces) {
                piece.orderRow = section.orderRows[piece.orderRow];
            }
            whole.drums.push_back(std::move(drum));
        }
    }
    return whole;
}

const std::string& CalculatedPlan::cableOfRow(std::size_t row) const {
    static const std::string kNone;
    // The sections follow one another in plan order: the last that starts at or before the row.
    // Asked for every row of a plan of thousands of types, so not a walk through all of them.
    const auto after = std::upper_bound(
        m_sections.begin(), m_sections.end(), row,
        [](std::size_t wanted, const PlanSection& section) { return wanted < section.firstRow; });
    if (after == m_sections.begin()) {
        return kNone;
    }
    const PlanSection& section = *std::prev(after);
    return row < section.firstRow + section.rowCount ? section.cable : kNone;
}

const Status& CalculatedPlan::sheetStatus() const {
    (void)sheet();
    return m_sheetStatus;
}

} // namespace reelcut
