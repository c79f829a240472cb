// reelcut-cli's plan as text, and the report of a stock update.
#pragma once
#include "app/calculated_plan.h"
#include "cli/outputs.h"

#include <iosfwd>

namespace reelcut {

/// The plan as text; with the references of its drums and pieces when the files hold any.
void printPlan(std::ostream& out, const CalculatedPlan& plan);

/// Where --labels wrote the labels, or that the plan cut no pieces to label.
void printLabelsWritten(std::ostream& out, const LabelsReport& labels);

/// What --apply wrote, or that the plan cut nothing and nothing was written.
void printApplied(std::ostream& out, const ApplyReport& apply);

} // namespace reelcut
