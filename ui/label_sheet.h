#pragma once
// The labels of a plan in the window's language, ready to be drawn.
#include "app/labels.h"
#include "labels/label_sheet.h"

#include <vector>

namespace reelcut {

/// The labels' words in the active language.
LabelWords labelWords();

/// The labels of a plan in the active language (see planLabels in app/labels.h).
std::vector<Label> planLabels(const PlanSheet& sheet);

} // namespace reelcut
