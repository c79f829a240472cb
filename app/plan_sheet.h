// The plan as the cutting table and the stock keeper need it, with the rows it comes from.
#pragma once
// Every cut drum with its stock row and reference, every piece with its order row and reference,
// and what becomes of each rest. The cut list, the labels, the cut sheet and the stock update all
// read it.
#include "engine/job.h"
#include "engine/run.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace reelcut {

/// A stock or order row as the plan's references see it, in table order.
struct ReferencedRow {
    std::int64_t number = 0; ///< empty Number: 0
    std::int32_t length = 0; ///< empty Length: 0
    std::string reference;   ///< empty when the row has none
    std::string cable{};     ///< the cable type, outer spaces trimmed; empty when none
};

/// One piece cut from a drum.
struct SheetPiece {
    std::int32_t length = 0;
    std::size_t orderRow = 0; ///< 0-based row of the order table it comes from
    std::string reference;    ///< that row's reference
};

/// One cut drum: one result row.
struct SheetDrum {
    std::size_t resultRow = 0; ///< 0-based row of the plan
    std::int32_t length = 0;
    std::size_t stockRow = 0; ///< 0-based row of the stock table it comes from
    std::string reference;    ///< that row's reference
    std::string cable;        ///< the drum's cable type; empty when the job names none
    std::int32_t rest = 0;    ///< the drum's rest after cutting (Drumrest)
    bool restToStock = false; ///< the rest goes back to stock (at least the minimum rest length)
    std::vector<SheetPiece> pieces; ///< in the plan's order
};

/// The references of a plan. Placement is the plan's: the references follow it. Pieces of one
/// length are taken from the order rows of that length in row order (all of the first row's
/// before the second's), drums of one length from the stock rows of that length in the same way,
/// both in the order the plan's rows and pieces come.
struct PlanSheet {
    std::vector<SheetDrum> drums;
};

/// Maps a plan onto the stock and order rows it was made from. Fails (naming the length) when the
/// plan uses more drums or pieces of a length than the rows hold, which a plan of these tables
/// never does.
Expected<PlanSheet> planSheet(const std::vector<ResultRow>& rows,
                              const std::vector<ReferencedRow>& stock,
                              const std::vector<ReferencedRow>& order, const CutSettings& settings);

} // namespace reelcut
