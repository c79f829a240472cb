// The worker thread of a run, and the flow of placements to the window that keeps Stop prompt.
#include "ui/run_controller.h"

#include "ui/error_text.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace reelcut {

// Runs start with the fast engine, which reports to this controller; the registered types let
// rows, results and row lists cross queued calls from the worker thread.
RunController::RunController(QObject* parent)
    : QObject(parent),
      m_engine(std::make_unique<FastCuttingEngine>(static_cast<EngineObserver*>(this))) {
    qRegisterMetaType<reelcut::ResultRow>();
    qRegisterMetaType<reelcut::RunResult>();
    qRegisterMetaType<std::vector<reelcut::ResultRow>>();
}

// A worker blocked in placement is woken by releasing the flow, and stopped by the engine's stop,
// so the wait ends.
RunController::~RunController() {
    if (m_thread) {
        m_engine->requestStop();
        releaseFlow();
        m_thread->wait();
        delete m_thread;
    }
}

// A start while a worker exists is ignored. The stop flags, per-type counters and flow count are
// reset before the thread is made, because the worker and its engines read them at once.
void RunController::start(CuttingJob job, RunOptions options, bool logEnabled,
                          char decimalSeparator, MethodSettings method, JobAtStart atStart) {
    if (m_thread) {
        return;
    }
    m_engine->clearStop();
    m_stop.store(false);
    {
        std::lock_guard lock(m_cableMutex);
        m_cable.clear();
        m_calcsOfThread.clear();
        m_calcsOfRun = 0;
        m_started = std::chrono::steady_clock::now();
    }
    {
        std::lock_guard lock(m_flowMutex);
        m_rowsInFlight = 0;
        m_flowReleased = false;
    }
    m_engine->log().setEnabled(logEnabled);
    m_engine->log().setDecimalSeparator(decimalSeparator);
    m_thread = QThread::create([this, job = std::move(job), options = std::move(options), method,
                                atStart = std::move(atStart)]() mutable {
        RunResult result;
        try {
            PlanControl control;
            control.method = method.method;
            control.limits = optimiseLimits(method.timeLimitSeconds);
            control.stop = &m_stop;
            control.observer = static_cast<OptimiseObserver*>(this);
            // The cable types of a job are planned side by side, one engine a core.
            control.makeEngine = [this] { return makeEngine(); };
            control.cableProgress = static_cast<CableProgressObserver*>(this);
            auto plan = runPlan(*m_engine, job, std::move(atStart), options, control);
            if (plan) {
                result.plan = std::move(plan).value();
            } else {
                result.error = errorText(plan.status());
            }
        } catch (const std::bad_alloc&) {
            result.error = QCoreApplication::translate(
                "RunController", "Not enough memory to finish the calculation.");
        }
        // Queued behind every placement, so that finished() comes last.
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)]() mutable { workerEnded(std::move(result)); },
            Qt::QueuedConnection);
    });
    m_thread->start();
}

// The engine is replaced only between runs; later per-type engines from makeEngine follow the same
// choice.
void RunController::usePlainEngine() {
    if (!m_thread) {
        m_engine = std::make_unique<CuttingEngine>(static_cast<EngineObserver*>(this));
        m_plainEngine = true;
    }
}

// Called from the worker for each cable type planned side by side; every engine reports to this
// controller.
std::unique_ptr<CuttingEngine> RunController::makeEngine() {
    auto* observer = static_cast<EngineObserver*>(this);
    std::unique_ptr<CuttingEngine> engine =
        m_plainEngine ? std::make_unique<CuttingEngine>(observer)
                      : std::make_unique<FastCuttingEngine>(observer);
    return engine;
}

// Both stop paths are set: the main engine's and the flag that PlanControl hands to the per-type
// engines; releasing the flow frees a worker held in placement.
void RunController::requestStop() {
    m_engine->requestStop();
    m_stop.store(true);
    releaseFlow();
}

void RunController::wait() {
    if (m_thread) {
        releaseFlow();
        m_thread->wait();
    }
}

// Once released, placement never waits again until start resets the flag.
void RunController::releaseFlow() {
    {
        std::lock_guard lock(m_flowMutex);
        m_flowReleased = true;
    }
    m_flowChanged.notify_all();
}

// Runs on the controller's thread; the queued call was the worker's last step, so the wait is
// short and the thread can be deleted before finished is emitted.
void RunController::workerEnded(RunResult result) {
    // The worker has handed over its result as its last step: it ends at once.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    emit finished(result);
}

// The current cable type is read under its mutex, since engines on several threads report
// progress.
void RunController::progress(const std::string& text) {
    QString shown = QString::fromStdString(text);
    {
        std::lock_guard lock(m_cableMutex);
        if (!m_cable.isEmpty()) {
            shown = m_cable + QStringLiteral("  ") + shown;
        }
    }
    emit progressChanged(shown);
}

// The index counts from 0: the first of 3 types shows "X (1 of 3)".
void RunController::cableStarted(const std::string& cable, std::size_t index, std::size_t total) {
    const QString name = cable.empty()
                             ? QCoreApplication::translate("RunController", "no cable type")
                             : QString::fromStdString(cable);
    const QString shown = QCoreApplication::translate("RunController", "%1 (%2 of %3)")
                              .arg(name)
                              .arg(static_cast<qulonglong>(index + 1))
                              .arg(static_cast<qulonglong>(total));
    {
        std::lock_guard lock(m_cableMutex);
        m_cable = shown;
    }
    emit progressChanged(shown);
}

// The worker blocks while kRowsInFlight rows are queued and not yet shown; each shown row lowers
// the count and wakes it. Stop releases the flow, so no worker stays blocked.
void RunController::placement(const ResultRow& row) {
    // The engine places rows far faster than the window can show them: left unchecked, the
    // queue grew to seconds of rows, all shown before the window learnt that the run had ended.
    {
        std::unique_lock lock(m_flowMutex);
        m_flowChanged.wait(lock,
                           [this] { return m_flowReleased || m_rowsInFlight < kRowsInFlight; });
        ++m_rowsInFlight;
    }
    QMetaObject::invokeMethod(
        this,
        [this, row] {
            emit rowPlaced(row);
            {
                std::lock_guard lock(m_flowMutex);
                --m_rowsInFlight;
            }
            m_flowChanged.notify_all();
        },
        Qt::QueuedConnection);
}

// Each thread's last count is kept; a rise adds the difference, and a lower count means a new type
// started from 0, so the whole count is added: 500 then 800 adds 300, then 40 adds 40.
void RunController::counters(std::int64_t totalCalcs, std::uint64_t elapsedMs) {
    {
        std::lock_guard lock(m_cableMutex);
        if (!m_cable.isEmpty()) {
            // Several engines, each counting its own type from 0: the whole run's count is their
            // counts added up, and its time runs from Start.
            std::int64_t& last = m_calcsOfThread[std::this_thread::get_id()];
            m_calcsOfRun += totalCalcs >= last ? totalCalcs - last : totalCalcs;
            last = totalCalcs;
            totalCalcs = m_calcsOfRun;
            elapsedMs = static_cast<std::uint64_t>(
                std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - m_started)
                    .count());
        }
    }
    emit countersChanged(totalCalcs, elapsedMs);
}

// Only the stage and the lost material of the best plan and of the bound reach the window.
void RunController::progress(OptimiseStage stage, const PlanScore& best, const PlanBound& bound) {
    emit optimiseProgress(static_cast<int>(stage), best.lostMaterial, bound.lostMaterial);
}

void RunController::improved(const std::vector<ResultRow>& rows) {
    emit planImproved(rows);
}

} // namespace reelcut
