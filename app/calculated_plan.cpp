// The plan of one run as it ended, mapped once onto the rows it was made from.
#include "app/calculated_plan.h"

#include <algorithm>

namespace reelcut {

namespace {

bool holdsAReference(const std::vector<ReferencedRow>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const ReferencedRow& row) { return !row.reference.empty(); });
}

} // namespace

CalculatedPlan::CalculatedPlan(PlanEnd end, JobAtStart start)
    : m_outcome(std::move(end.outcome)), m_bound(std::move(end.bound)),
      m_resultSaved(std::move(end.resultSaved)), m_start(std::move(start)) {
    m_hasReferences = holdsAReference(m_start.stock) || holdsAReference(m_start.order);
}

const PlanSheet* CalculatedPlan::sheet() const {
    std::call_once(m_sheetMade, [this] {
        auto made = planSheet(m_outcome.rows, m_start.stock, m_start.order, m_start.settings);
        if (made) {
            m_sheet = std::move(made).value();
        } else {
            m_sheetStatus = made.status();
        }
    });
    return m_sheet ? &*m_sheet : nullptr;
}

const Status& CalculatedPlan::sheetStatus() const {
    (void)sheet();
    return m_sheetStatus;
}

} // namespace reelcut
