// The work limits of one optimisation: a stop request, the deadline and the counted work.
#pragma once

#include "optimise/optimiser.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace reelcut {

/// Ends the work: a stop request, the time limit, and the work limits, which alone decide the
/// plan whenever the time limit is not reached.
class WorkBudget {
public:
    WorkBudget(const std::atomic<bool>& stop, std::chrono::steady_clock::time_point deadline,
               const OptimiseLimits& limits)
        : m_stop(stop), m_deadline(deadline), m_pricingRounds(limits.maxPricingRounds),
          m_branchNodes(limits.maxBranchNodes), m_neighbourhoods(limits.maxNeighbourhoods) {}

    /// A stop request or the time limit has ended the optimisation.
    bool interrupted() {
        if (m_stopped || m_timedOut) {
            return true;
        }
        if (m_stop.load(std::memory_order_relaxed)) {
            m_stopped = true;
        } else if (std::chrono::steady_clock::now() >= m_deadline) {
            m_timedOut = true;
        }
        return m_stopped || m_timedOut;
    }
    bool stopped() const { return m_stopped; }
    bool timedOut() const { return m_timedOut; }
    std::chrono::steady_clock::time_point deadline() const { return m_deadline; }
    const std::atomic<bool>& stopFlag() const { return m_stop; }

    std::int64_t& pricingRounds() { return m_pricingRounds; }
    std::int64_t& branchNodes() { return m_branchNodes; }
    std::int64_t& neighbourhoods() { return m_neighbourhoods; }

private:
    const std::atomic<bool>& m_stop;
    std::chrono::steady_clock::time_point m_deadline;
    std::int64_t m_pricingRounds;
    std::int64_t m_branchNodes;
    std::int64_t m_neighbourhoods;
    bool m_stopped = false;
    bool m_timedOut = false;
};

/// Most patterns listed to search all of them: for the whole job (share 1) or a part (share 2).
inline std::size_t listedPatternLimit(const OptimiseLimits& limits, std::int64_t share) {
    return static_cast<std::size_t>(std::max<std::int64_t>(limits.maxListedPatterns, 0) / share);
}

} // namespace reelcut
