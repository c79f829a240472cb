// Save labels as PDF... drawn on a thread of its own: the window stays live while thousands of
// labels are drawn, and its Stop reaches the drawing between pages.
#pragma once
#include "labels/label_sheet.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <vector>

class QThread;

namespace reelcut {

/// One drawing of labels as a PDF file's bytes at a time, off the window's thread.
class LabelsJob : public QObject {
    Q_OBJECT

public:
    explicit LabelsJob(QObject* parent = nullptr);
    /// A drawing still going is stopped and waited for; its finished() does not come.
    ~LabelsJob() override;

    /// Starts drawing the labels on layout's stock (title: the document's title); false, and
    /// nothing done, while another drawing goes on.
    bool start(std::vector<Label> labels, LabelLayout layout, QString title);
    /// From start() until finished() has been emitted.
    bool isDrawing() const { return m_thread != nullptr; }
    /// Asks the drawing to end before its next page; returns at once.
    void requestStop() { m_stop = true; }
    /// Returns once the drawing has ended; its finished() is still to come.
    void wait();

signals:
    /// The drawing ended, on the window's thread: the PDF file's bytes, or empty when it was
    /// stopped (stopped) or the labels could not be drawn.
    void finished(const QByteArray& pdf, bool stopped);

private:
    void threadEnded();

    QThread* m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    QByteArray m_pdf; ///< written by the thread, read once it has ended
};

} // namespace reelcut
