// The engine with its protected steps and state opened for the engine tests, and only for them.
#pragma once

#include "engine/engine.h"
#include "engine/fast_engine.h"

namespace reelcut::test {

/// An engine whose steps and state the tests drive and inspect: the protected members of the
/// engine made public here, and nowhere else. Callers of the engine have runCalculation and its
/// RunOutcome.
template <class Engine> class EngineProbe : public Engine {
public:
    using Engine::Engine;

    // The phases of a run.
    using Engine::hasWork;
    using Engine::prepare;
    using Engine::reset;
    using Engine::startRun;
    using Engine::sweep;

    // The steps of the search.
    using Engine::acceptCandidate;
    using Engine::clearCombination;
    using Engine::fitOnDrum;
    using Engine::searchSize;
    using Engine::sizeCanStillFit;
    using Engine::tryCombination;

    // The state.
    using Engine::m_allowance;
    using Engine::m_combCalcs;
    using Engine::m_combIndex;
    using Engine::m_fitFound;
    using Engine::m_maxCalcs;
    using Engine::m_maxStockLength;
    using Engine::m_minRest;
    using Engine::m_nextAllowance;
    using Engine::m_orderHigh;
    using Engine::m_orderPieces;
    using Engine::m_result;
    using Engine::m_stockHigh;
    using Engine::m_stockPieces;
    using Engine::m_totalCalcs;
};

/// The plain engine, probed.
using ProbedEngine = EngineProbe<CuttingEngine>;
/// The fast engine, probed.
using ProbedFastEngine = EngineProbe<FastCuttingEngine>;

} // namespace reelcut::test
