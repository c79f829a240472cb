// A job of several cable types: each type planned as a job of its own, side by side, then joined.
#pragma once

#include "app/cable_groups.h"
#include "app/calculated_plan.h"
#include "app/plan_run.h"

namespace reelcut {

/// The job of one type: the settings and the rows of the group, in table order.
CuttingJob groupJob(const CuttingJob& job, const CableGroup& group);

/// Plans every cable type of the job (those control.cables names, when it names some) as
/// runPlan describes: the sweep of each type is the sweep of its rows alone, run on up to one
/// engine per core (the caller's one of them) with the results in group order, the same plan as
/// one after another. A stop of the caller's engine or control.stop reaches every type within
/// milliseconds: types planned keep their plan, the others keep the plan so far (or none). With
/// Optimise the types' plans are then improved one after another, each within an even share of
/// the time the whole run has left. The log holds a section per type; Result.dat a Cable field.
Expected<PlanEnd> runGroupedPlan(CuttingEngine& engine, const CuttingJob& job,
                                 const JobAtStart& start, const RunOptions& options,
                                 const PlanControl& control);

} // namespace reelcut
