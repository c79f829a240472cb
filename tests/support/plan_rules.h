// The plan rule checker: every cutting rule a plan breaks, worked out from the job alone.
#pragma once

#include "engine/job.h"
#include "engine/run.h"

#include <string>
#include <vector>

namespace reelcut::test {

/// Every rule of a cutting plan that the rows break, in plain words; empty when the plan keeps
/// them all. Worked out from the job alone, without any planning code:
/// - each row's drum is a stock drum, and no drum length is cut more often than the stock holds;
/// - each piece is an order piece, and no length is cut more often than it is ordered;
/// - a drum gives 1 to 20 pieces, and Total is the sum of its pieces;
/// - the cut loss is Fixed + k x Variable for k >= 2 pieces and none for a single piece, so
///   Drumrest = Drum - Total - cut loss;
/// - Drumrest is not negative, and either scrap (at most the maximum cut loss length) or a rest
///   that goes back to stock (at least the minimum rest length).
/// A stock or order row holds pieces only when its number is positive; an empty length is 0.
std::vector<std::string> planViolations(const CuttingJob& job, const std::vector<ResultRow>& rows);

} // namespace reelcut::test
