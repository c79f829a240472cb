// reelcut-cli's plan as one JSON object.
#pragma once
#include "app/calculated_plan.h"
#include "cli/outputs.h"

#include <iosfwd>

namespace reelcut {

/// The JSON of a plan; with the references of its drums and pieces when the files hold any, and
/// what --apply, --cut-list and --labels did when they were asked for. Returns whether a text was
/// not UTF-8 (a file name, a reference) and had its bad bytes replaced.
bool printJson(std::ostream& out, const CalculatedPlan& plan, const ApplyReport& apply,
               const CutListReport& cutList, const LabelsReport& labels);

} // namespace reelcut
