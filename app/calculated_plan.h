// The plan of one run as it ended: made once, then read by every output after the run.
#pragma once
#include "app/plan_sheet.h"
#include "engine/run.h"
#include "engine/summary.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace reelcut {

/// What an optimised plan shows beside it: how far no plan can go.
struct PlanProof {
    std::int64_t lostMaterial = 0;    ///< the plan's cut loss and scrap, every cut counted
    std::int64_t lossBound = 0;       ///< no plan that places as much loses less
    std::int64_t placedLength = 0;    ///< order length the plan places
    std::int64_t placeableLength = 0; ///< no plan places more
    bool proven = false;              ///< the plan meets both: nothing better exists
    bool timedOut = false;            ///< the time limit ended the search

    bool operator==(const PlanProof&) const = default;
};

/// The part of a plan that one cable type makes: the rows of the type's drums, what the type
/// leaves, its counters and, for Optimise, its own bound.
struct PlanSection {
    std::string cable;                  ///< the type; empty for the rows that name none
    std::size_t firstRow = 0;           ///< its first row in the plan
    std::size_t rowCount = 0;           ///< its rows, one after another
    std::vector<std::size_t> stockRows; ///< the stock rows of the type, 0-based, in table order
    std::vector<std::size_t> orderRows; ///< the order rows of the type
    Summary summary;                    ///< what the type's plan leaves, its figures
    std::optional<PlanProof> bound;     ///< none for the sweep
    std::int64_t totalCalcs = 0;
    bool stopped = false; ///< Stop or the time limit ended the type's plan before its end
    /// The order asks for the type and the stock holds no drum of it: all its pieces stay.
    bool noDrumInStock = false;
};

/// How a run ended: the engine's outcome with the plan it ended with, the bound of an optimised
/// plan, and how writing Result.dat went.
struct PlanEnd {
    RunOutcome outcome;
    std::optional<PlanProof> bound;         ///< none for the sweep
    Status resultSaved = Status::success(); ///< writing Result.dat
    /// One per cable type planned, in plan order; empty for a job without types.
    std::vector<PlanSection> sections{};
    /// The sweep (of some type) was stopped before its end: its plan is partial. A stop during
    /// an optimisation leaves the best plan so far, which is whole.
    bool sweepStopped = false;
};

/// What a run is made from, as it was at Start: its settings and the stock and order rows with
/// their references, in table order.
struct JobAtStart {
    CutSettings settings;
    std::vector<ReferencedRow> stock;
    std::vector<ReferencedRow> order;
};

/// A plan as its run ended with it, with what it was made from; shared, never changed. The result
/// views, the cutting diagram, the cut list, the labels, the stock update and reelcut-cli's outputs
/// all read this one object; none of them maps the plan onto the tables again.
class CalculatedPlan {
public:
    /// The end of a run of the job that start describes.
    CalculatedPlan(PlanEnd end, JobAtStart start);
    CalculatedPlan(const CalculatedPlan&) = delete;
    CalculatedPlan& operator=(const CalculatedPlan&) = delete;

    /// Everything the run gave: rows, summary, counters, the log's save.
    const RunOutcome& outcome() const { return m_outcome; }
    /// Writing Result.dat (success when the run wrote none).
    const Status& resultSaved() const { return m_resultSaved; }
    /// One row per cut drum, in placement order.
    const std::vector<ResultRow>& rows() const { return m_outcome.rows; }
    /// The settings the plan was made with.
    const CutSettings& settings() const { return m_start.settings; }
    /// The stock and order rows as they were at Start.
    const std::vector<ReferencedRow>& stockRows() const { return m_start.stock; }
    const std::vector<ReferencedRow>& orderRows() const { return m_start.order; }
    /// Some stock or order row holds a reference: the outputs name them.
    bool hasReferences() const { return m_hasReferences; }
    /// Every cut drum with its stock row and every piece with its order row; null when the plan
    /// could not be mapped onto the rows (sheetStatus says why; a plan of these rows never uses
    /// more than they hold). Made when first asked for, once: a plan of millions of pieces that
    /// no output names them for does not hold them twice.
    const PlanSheet* sheet() const;
    const Status& sheetStatus() const;
    /// The run ended before its end (Stop, the time limit, Ctrl+C).
    bool stopped() const { return m_outcome.stopped; }
    /// The plan is whole: the run was not stopped, or only its optimisation was (which ends
    /// with the best plan so far, at least the sweep's). A stopped sweep's plan is partial.
    bool complete() const { return !m_outcome.stopped || !m_sweepStopped; }
    /// An optimised plan's bound; none for the sweep.
    const std::optional<PlanProof>& bound() const { return m_bound; }
    /// The job names cable types: the plan is made of one section per type planned.
    bool hasCableTypes() const { return !m_sections.empty(); }
    const std::vector<PlanSection>& sections() const { return m_sections; }
    /// The cable type of a plan row; empty for a job without types.
    const std::string& cableOfRow(std::size_t row) const;

private:
    Expected<PlanSheet> sectionedSheet() const;

    RunOutcome m_outcome;
    std::optional<PlanProof> m_bound;
    Status m_resultSaved = Status::success();
    JobAtStart m_start;
    std::vector<PlanSection> m_sections;
    bool m_sweepStopped = false;
    bool m_hasReferences = false;
    mutable std::once_flag m_sheetMade;
    mutable std::optional<PlanSheet> m_sheet;
    mutable Status m_sheetStatus = Status::success();
};

} // namespace reelcut
