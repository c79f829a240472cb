// A run on a worker thread, its progress and placements reaching the window through queued signals.
#pragma once

#include "app/plan_run.h"
#include "engine/fast_engine.h"
#include "engine/run.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace reelcut {

/// What a finished run hands back to the window.
struct RunResult {
    std::shared_ptr<const CalculatedPlan> plan; ///< null when the job was refused
    QString error;                              ///< why it was refused
};

/// Runs the engine on a worker thread. Progress, placements and counters reach the window through
/// queued signals, in the order they happened; finished() comes after all of them. The engine
/// waits while the window has not yet taken a number of placements, so that a stop is never
/// followed by seconds of rows still on their way.
class RunController : public QObject,
                      private EngineObserver,
                      private OptimiseObserver,
                      private CableProgressObserver {
    Q_OBJECT
public:
    explicit RunController(QObject* parent = nullptr);
    ~RunController() override;

    bool isRunning() const { return m_thread != nullptr; }
    /// Starts a run of a job that prepareRun accepted; the job is a copy, so later edits do not
    /// reach it. atStart holds the stock and order rows with their references, for the plan.
    void start(CuttingJob job, RunOptions options, bool logEnabled, char decimalSeparator,
               MethodSettings method = {}, JobAtStart atStart = {});
    /// Runs later jobs with the plain engine, which tries every combination in turn (the same
    /// plan, only slower); for checks that need a run that lasts. Ignored during a run.
    void usePlainEngine();
    /// Asks the run to stop at the next point the search looks; returns at once.
    void requestStop();
    /// Blocks until the worker has ended (the finished signal, with the run's result, is still
    /// queued). The engine no longer waits for the window meanwhile.
    void wait();
    /// Most placements on their way to the window before the engine waits for it.
    static constexpr int kRowsInFlight = 256;

signals:
    void progressChanged(const QString& text);
    void rowPlaced(const reelcut::ResultRow& row);
    void countersChanged(qint64 totalCalcs, quint64 elapsedMs);
    void finished(const reelcut::RunResult& result);
    /// An optimisation's stage, the lost material of its best plan so far and the bound.
    void optimiseProgress(int stage, qint64 bestLoss, qint64 lossBound);
    /// An optimisation found a better plan: it replaces the rows placed so far.
    void planImproved(const std::vector<reelcut::ResultRow>& rows);

private:
    void progress(const std::string& text) override;
    void placement(const ResultRow& row) override;
    void counters(std::int64_t totalCalcs, std::uint64_t elapsedMs) override;
    void progress(OptimiseStage stage, const PlanScore& best, const PlanBound& bound) override;
    void improved(const std::vector<ResultRow>& rows) override;
    void cableStarted(const std::string& cable, std::size_t index, std::size_t total) override;
    /// A new engine of the kind this controller runs, reporting to it.
    std::unique_ptr<CuttingEngine> makeEngine();
    /// On the window's thread, once the worker has handed over the run's result.
    void workerEnded(RunResult result);
    /// Lets the engine go on without waiting for the window (a stop, a close, wait()).
    void releaseFlow();

    std::unique_ptr<CuttingEngine> m_engine;
    bool m_plainEngine = false;
    std::mutex m_cableMutex;
    QString m_cable; ///< "NYM-J 3x1.5 (3 of 12)" while a job of several cable types runs
    std::unordered_map<std::thread::id, std::int64_t> m_calcsOfThread; ///< each engine's count
    std::int64_t m_calcsOfRun = 0;
    std::chrono::steady_clock::time_point m_started;
    std::atomic<bool> m_stop{false}; ///< ends an optimisation with its best plan
    QThread* m_thread = nullptr;
    std::mutex m_flowMutex;
    std::condition_variable m_flowChanged;
    int m_rowsInFlight = 0; ///< placements emitted that the window has not yet taken
    bool m_flowReleased = false;
};

} // namespace reelcut

Q_DECLARE_METATYPE(reelcut::ResultRow)
Q_DECLARE_METATYPE(reelcut::RunResult)
Q_DECLARE_METATYPE(std::vector<reelcut::ResultRow>)
