#pragma once

#include "engine/fast_engine.h"
#include "engine/run.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <memory>
#include <optional>

namespace reelcut {

/// What a finished run hands back to the window.
struct RunResult {
    std::optional<RunOutcome> outcome; ///< empty when the job was refused
    QString error;                     ///< why it was refused
};

/// Runs the engine on a worker thread. Progress, placements and counters reach the window through
/// queued signals, in the order they happened; finished() comes after all of them.
class RunController : public QObject, private EngineObserver {
    Q_OBJECT
public:
    explicit RunController(QObject* parent = nullptr);
    ~RunController() override;

    bool isRunning() const { return m_thread != nullptr; }
    /// Starts a run; the inputs are copies, so later edits do not reach it.
    void start(const CutSettings& settings, std::vector<InputRow> stock,
               std::vector<InputRow> order, RunOptions options, bool logEnabled,
               char decimalSeparator);
    /// Runs later jobs with the plain engine, which tries every combination in turn (the same
    /// plan, only slower); for checks that need a run that lasts. Ignored during a run.
    void usePlainEngine();
    /// Asks the run to stop at the next point the search looks; returns at once.
    void requestStop();
    /// Blocks until the worker has ended (the finished signal is still queued).
    void wait();

signals:
    void progressChanged(const QString& text);
    void rowPlaced(const reelcut::ResultRow& row);
    void countersChanged(qint64 totalCalcs, quint64 elapsedMs);
    void finished(const reelcut::RunResult& result);

private:
    void progress(const std::string& text) override;
    void placement(const ResultRow& row) override;
    void counters(std::int64_t totalCalcs, std::uint64_t elapsedMs) override;
    void workerEnded();

    std::unique_ptr<CuttingEngine> m_engine;
    QThread* m_thread = nullptr;
    RunResult m_result;
};

} // namespace reelcut

Q_DECLARE_METATYPE(reelcut::ResultRow)
Q_DECLARE_METATYPE(reelcut::RunResult)
