// A reelcut-cli run: the engine chosen, its progress line, and the stops (time limit, signals).
#include "cli/run_stops.h"

#include "cli/cli.h"
#include "engine/fast_engine.h"
#include "tables/integer.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iomanip>
#include <mutex>
#include <ostream>
#include <thread>
#include <unistd.h>

namespace reelcut {

namespace {

/// Stops a run when its time is up: at the next size, or from a watcher thread during a long one.
class TimeLimit {
public:
    TimeLimit(CuttingEngine& engine, std::optional<double> seconds) : m_engine(engine) {
        const std::optional<std::uint64_t> milliseconds = timeLimitMilliseconds(seconds);
        if (!milliseconds) {
            return;
        }
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(*milliseconds);
        m_watcher = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (!m_cv.wait_until(lock, *m_deadline, [this] { return m_done; })) {
                m_engine.requestStop();
            }
        });
    }
    ~TimeLimit() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        if (m_watcher.joinable()) {
            m_watcher.join();
        }
    }
    /// Called before each size: a request that came before the run began counts too.
    void check() {
        if (m_deadline && std::chrono::steady_clock::now() >= *m_deadline) {
            m_engine.requestStop();
        }
    }

private:
    CuttingEngine& m_engine;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_watcher;
};

/// Ctrl+C (SIGINT) or SIGTERM (sent by `timeout`, a service manager, a shutdown) during a run
/// stops it as Stop does in the window: the run ends with its plan so far, which is printed as
/// usual (and marked stopped). A second one ends the program at once.
class InterruptStop {
public:
    explicit InterruptStop(CuttingEngine& engine) {
        s_stop.store(false);
        s_engine.store(&engine);
        struct sigaction action {};
        action.sa_handler = &InterruptStop::onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaddset(&action.sa_mask, SIGINT);
        sigaddset(&action.sa_mask, SIGTERM);
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &action, &m_previous[i]);
        }
    }
    ~InterruptStop() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &m_previous[i], nullptr);
        }
        s_engine.store(nullptr);
    }
    InterruptStop(const InterruptStop&) = delete;
    InterruptStop& operator=(const InterruptStop&) = delete;
    const std::atomic<bool>* flag() const { return &s_stop; }

private:
    static void onInterrupt(int) {
        // The second signal, of either kind, is not caught.
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        for (const int signal : kSignals) {
            sigaction(signal, &plain, nullptr);
        }
        s_stop.store(true);
        if (CuttingEngine* engine = s_engine.load()) {
            engine->requestStop();
        }
    }
    static constexpr std::array<int, 2> kSignals{SIGINT, SIGTERM};
    static_assert(std::atomic<bool>::is_always_lock_free &&
                  std::atomic<CuttingEngine*>::is_always_lock_free);
    static inline std::atomic<bool> s_stop{false};
    static inline std::atomic<CuttingEngine*> s_engine{nullptr};
    std::array<struct sigaction, 2> m_previous{};
};

/// Shows the live progress line on a terminal and enforces the time limit.
class CliObserver : public EngineObserver, public CableProgressObserver {
public:
    CliObserver(std::ostream& err, bool live) : m_err(err), m_live(live) {}
    void setTimeLimit(TimeLimit* limit) { m_limit = limit; }

    // Cable types planned side by side call these from several threads.
    void progress(const std::string& text) override {
        std::lock_guard lock(m_mutex);
        m_progress = text;
        if (m_limit) {
            m_limit->check();
        }
    }
    void counters(std::int64_t totalCalcs, std::uint64_t elapsedMs) override {
        std::lock_guard lock(m_mutex);
        if (m_live) {
            m_err << '\r' << m_cable << std::left << std::setw(14) << m_progress << std::right
                  << std::setw(10) << formatSeconds2(elapsedMs) << " s " << std::setw(18)
                  << formatGrouped(totalCalcs) << " calculations" << std::flush;
            m_shown = true;
        }
    }
    void cableStarted(const std::string& cable, std::size_t index, std::size_t total) override {
        std::lock_guard lock(m_mutex);
        m_cable = escapedControls(cable.empty() ? std::string("(no type)") : cable) + " (" +
                  std::to_string(index + 1) + " of " + std::to_string(total) + ")  ";
    }
    void finish() {
        if (m_shown) {
            m_err << '\n';
        }
    }

private:
    std::mutex m_mutex;
    std::ostream& m_err;
    bool m_live;
    bool m_shown = false;
    std::string m_progress;
    std::string m_cable; ///< the type being planned, for a job of several
    TimeLimit* m_limit = nullptr;
};

} // namespace

namespace {

constexpr std::array<int, 2> kEndSignals{SIGINT, SIGTERM};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
std::atomic<int> s_updateSignal{0}; ///< the first Ctrl+C or SIGTERM since the update began
std::atomic<bool> s_stockUpdated{false};

/// Ends the program by the signal, as if it had not been caught.
void endBySignal(int signal) {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    for (const int each : kEndSignals) {
        sigaction(each, &plain, nullptr);
    }
    // In a handler the signal is held until it returns, which is at once.
    raise(signal);
}

} // namespace

UpdateSignals::UpdateSignals() {
    s_updateSignal.store(0);
    s_stockUpdated.store(false);
    struct sigaction action {};
    action.sa_handler = &UpdateSignals::onSignal;
    // The files' reads and writes go on where the signal found them.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        sigaction(kEndSignals[i], &action, &m_previous[i]);
    }
}

UpdateSignals::~UpdateSignals() {
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        sigaction(kEndSignals[i], &m_previous[i], nullptr);
    }
}

void UpdateSignals::updated() {
    s_stockUpdated.store(true);
}

void UpdateSignals::notUpdated() {
    if (const int signal = s_updateSignal.load()) {
        endBySignal(signal);
    }
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        sigaction(kEndSignals[i], &m_previous[i], nullptr);
    }
}

bool UpdateSignals::stopRequested() const {
    return s_updateSignal.load() != 0;
}

void UpdateSignals::onSignal(int signal) {
    int none = 0;
    if (s_updateSignal.compare_exchange_strong(none, signal)) {
        return; // the first: the update goes on, what follows it is cut short
    }
    if (s_stockUpdated.load()) {
        static constexpr char kEnded[] =
            "Ended by a second Ctrl+C or SIGTERM: the stock was updated, what was left of the "
            "output was not made\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kEnded, sizeof kEnded - 1);
        _exit(kExitOk);
    }
    endBySignal(signal);
}

Expected<std::shared_ptr<const CalculatedPlan>>
runWithStops(const CliRun& run, const CuttingJob& job, JobAtStart start, const RunOptions& options,
             std::ostream& err) {
    CliObserver observer(err, run.liveProgress);
    std::unique_ptr<CuttingEngine> engine;
    if (run.referenceEngine) {
        engine = std::make_unique<CuttingEngine>(&observer);
    } else {
        engine = std::make_unique<FastCuttingEngine>(&observer);
    }
    engine->log().setEnabled(run.log);
    const InterruptStop interrupt(*engine);
    const PlanMethod method = run.settings.method.method;
    PlanControl control;
    control.method = method;
    control.stop = interrupt.flag();
    // Cable types are planned side by side, each engine with the one observer.
    control.makeEngine = [&]() -> std::unique_ptr<CuttingEngine> {
        if (run.referenceEngine) {
            return std::make_unique<CuttingEngine>(&observer);
        }
        return std::make_unique<FastCuttingEngine>(&observer);
    };
    control.cables = run.cables;
    control.cableProgress = &observer;
    std::optional<double> sweepLimit = run.settings.sweepTimeLimit;
    if (method == PlanMethod::Optimise) {
        // The sweep runs whole, as in the window; the time limit is the optimisation's.
        control.limits = optimiseLimits(run.settings.optimiseTimeLimit);
        sweepLimit.reset();
    }
    Expected<std::shared_ptr<const CalculatedPlan>> plan = Status::failure("not run");
    {
        TimeLimit limit(*engine, sweepLimit);
        observer.setTimeLimit(&limit);
        plan = runPlan(*engine, job, std::move(start), options, control);
        observer.setTimeLimit(nullptr);
    }
    observer.finish();
    return plan;
}

} // namespace reelcut
