#include "ui/run_controller.h"

#include <QCoreApplication>

namespace reelcut {

RunController::RunController(QObject* parent)
    : QObject(parent),
      m_engine(std::make_unique<FastCuttingEngine>(static_cast<EngineObserver*>(this))) {
    qRegisterMetaType<reelcut::ResultRow>();
    qRegisterMetaType<reelcut::RunResult>();
}

RunController::~RunController() {
    if (m_thread) {
        m_engine->requestStop();
        m_thread->wait();
        delete m_thread;
    }
}

void RunController::start(const CutSettings& settings, std::vector<InputRow> stock,
                          std::vector<InputRow> order, RunOptions options, bool logEnabled,
                          char decimalSeparator) {
    if (m_thread) {
        return;
    }
    m_engine->clearStop();
    m_engine->log().setEnabled(logEnabled);
    m_engine->log().setDecimalSeparator(decimalSeparator);
    m_thread = QThread::create([this, settings, stock = std::move(stock), order = std::move(order),
                                options = std::move(options)] {
        RunResult result;
        try {
            auto outcome = runCalculation(*m_engine, settings, stock, order, options);
            if (outcome) {
                result.outcome = std::move(outcome).value();
            } else {
                result.error = QString::fromStdString(outcome.message());
            }
        } catch (const std::bad_alloc&) {
            result.error = QCoreApplication::translate(
                "RunController", "Not enough memory to finish the calculation.");
        }
        m_result = std::move(result);
    });
    connect(m_thread, &QThread::finished, this, &RunController::workerEnded);
    m_thread->start();
}

void RunController::usePlainEngine() {
    if (!m_thread) {
        m_engine = std::make_unique<CuttingEngine>(static_cast<EngineObserver*>(this));
    }
}

void RunController::requestStop() {
    m_engine->requestStop();
}

void RunController::wait() {
    if (m_thread) {
        m_thread->wait();
    }
}

void RunController::workerEnded() {
    delete m_thread;
    m_thread = nullptr;
    emit finished(m_result);
}

void RunController::progress(const std::string& text) {
    emit progressChanged(QString::fromStdString(text));
}

void RunController::placement(const ResultRow& row) {
    emit rowPlaced(row);
}

void RunController::counters(std::int64_t totalCalcs, std::uint64_t elapsedMs) {
    emit countersChanged(totalCalcs, elapsedMs);
}

} // namespace reelcut
