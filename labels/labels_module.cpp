// The label module the CLI loads when it is asked for labels: the drawing library behind one C
// entry point, so that the calculator itself never loads Qt.
#include "app/label_module_entry.h"
#include "labels/label_sheet.h"

#include <QGuiApplication>
#include <QIODevice>
#include <memory>
#include <string>
#include <vector>

namespace {

QtMessageHandler g_previousHandler = nullptr;

/// Qt's warnings (a missing runtime folder, a font substituted) are no concern of a calculator's
/// user, who learns from the result whether the labels were written; fatal messages still show.
void keepWarningsQuiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && g_previousHandler != nullptr) {
        g_previousHandler(type, context, text);
    }
}

/// Restores the message handler that was there before the call.
struct QuietMessages {
    QuietMessages() { g_previousHandler = qInstallMessageHandler(keepWarningsQuiet); }
    ~QuietMessages() { qInstallMessageHandler(g_previousHandler); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;
};

/// Hands what the PDF writer writes straight on to the caller's sink, so that the file is held
/// once, by the caller, and not a second time here.
class SinkDevice : public QIODevice {
public:
    SinkDevice(ReelcutBytesSink sink, void* context) : m_sink(sink), m_context(context) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        m_sink(m_context, data, static_cast<std::size_t>(size));
        return size;
    }

private:
    ReelcutBytesSink m_sink;
    void* m_context;
};

reelcut::LabelStyle styleOf(int style) {
    switch (style) {
    case static_cast<int>(reelcut::LabelStyle::Title):
        return reelcut::LabelStyle::Title;
    case static_cast<int>(reelcut::LabelStyle::Length):
        return reelcut::LabelStyle::Length;
    case static_cast<int>(reelcut::LabelStyle::Reference):
        return reelcut::LabelStyle::Reference;
    default:
        return reelcut::LabelStyle::Plain;
    }
}

} // namespace

extern "C" Q_DECL_EXPORT int
reelcut_write_labels_pdf_stoppable(const ReelcutLabel* labels, std::size_t count, int layout,
                                   ReelcutBytesSink sink, void* sinkContext,
                                   ReelcutStopAsked stopAsked, const void* stopContext) {
    using namespace reelcut;
    if (layout != static_cast<int>(LabelLayout::Sheet) &&
        layout != static_cast<int>(LabelLayout::Roll)) {
        return kLabelsNotDrawn;
    }
    const QuietMessages quiet;
    // Fonts need a QGuiApplication; one made here lives for this call only, on the offscreen
    // platform, which needs no display. It takes its options out of argv, so each call hands it
    // a fresh one.
    char name[] = "reelcut-cli";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {name, platformOption, platform, nullptr};
    int argc = 3;
    std::unique_ptr<QGuiApplication> application;
    if (QCoreApplication::instance() == nullptr) {
        application = std::make_unique<QGuiApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Reelcut"));
    } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return kLabelsNoDisplay;
    }

    // Straight to the labels as drawn (as drawnLabels makes them), without a copy in between.
    std::vector<Label> drawn(count);
    for (std::size_t i = 0; i < count; ++i) {
        drawn[i].rest = labels[i].rest != 0;
        for (std::size_t k = 0; k < labels[i].lineCount; ++k) {
            const ReelcutLabelLine& line = labels[i].lines[k];
            drawn[i].lines.push_back(
                {styleOf(line.style),
                 QString::fromUtf8(line.text, static_cast<qsizetype>(line.size))});
        }
    }
    bool stopped = false;
    LabelsStopAsked stop;
    if (stopAsked != nullptr) {
        stop = [&stopped, stopAsked, stopContext] {
            stopped = stopped || stopAsked(stopContext) != 0;
            return stopped;
        };
    }
    SinkDevice out(sink, sinkContext);
    out.open(QIODevice::WriteOnly);
    if (!writeLabelsPdf(out, drawn, static_cast<LabelLayout>(layout), QStringLiteral("Labels"),
                        stop)) {
        return stopped ? kLabelsStopped : kLabelsNotDrawn;
    }
    return kLabelsWritten;
}
