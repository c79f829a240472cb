#pragma once
// The plan the label tests print, shared by the window's tests and the label writer they start.
#include "app/plan_sheet.h"
#include "support/plan_builders.h"

/// Two drums: the first gives three pieces and keeps its rest, the second one piece and scraps
/// its rest; a third gives no piece.
inline reelcut::PlanSheet samplePlan() {
    using reelcut::test::sheetDrum;
    return {
        {sheetDrum(0, 2000, "shelf 4", 891, true,
                   {{500, 1, ""}, {300, 0, "circuit A"}, {300, 0, "Gr\xC3\xBCn \xE2\x82\xAC 5"}}),
         sheetDrum(1, 1000, "", 5, false, {{995, 2, "circuit B"}}),
         sheetDrum(2, 750, "idle", 750, true, {})}};
}
