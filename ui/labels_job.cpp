#include "ui/labels_job.h"

#include <QThread>
#include <utility>

namespace reelcut {

LabelsJob::LabelsJob(QObject* parent) : QObject(parent) {}

LabelsJob::~LabelsJob() {
    if (m_thread != nullptr) {
        m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool LabelsJob::start(std::vector<Label> labels, LabelLayout layout, QString title) {
    if (m_thread != nullptr) {
        return false;
    }
    m_stop = false;
    m_pdf.clear();
    m_thread =
        QThread::create([this, labels = std::move(labels), layout, title = std::move(title)] {
            m_pdf = labelsPdf(labels, layout, title, [this] { return m_stop.load(); });
        });
    // Emitted on the thread as it ends; this object lives on the window's thread, so the call is
    // queued there.
    connect(m_thread, &QThread::finished, this, &LabelsJob::threadEnded);
    m_thread->start();
    return true;
}

void LabelsJob::wait() {
    if (m_thread != nullptr) {
        m_thread->wait();
    }
}

void LabelsJob::threadEnded() {
    // finished() comes from the thread just before it ends: it is waited for (a moment at most),
    // which also makes its bytes safe to read.
    m_thread->wait();
    delete std::exchange(m_thread, nullptr);
    // A stop that came after the last page leaves the labels whole: they are handed out.
    const bool stopped = m_pdf.isEmpty() && m_stop;
    emit finished(std::exchange(m_pdf, {}), stopped);
}

} // namespace reelcut
