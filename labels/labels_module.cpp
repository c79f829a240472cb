// The label module the CLI loads when it is asked for labels: the drawing library behind one C
// entry point, so that the calculator itself never loads Qt.
#include "app/label_module_entry.h"
#include "labels/label_sheet.h"

#include <QGuiApplication>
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

extern "C" Q_DECL_EXPORT int reelcut_write_labels_pdf(const ReelcutLabel* labels, std::size_t count,
                                                      int layout, ReelcutBytesSink sink,
                                                      void* context) {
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

    std::vector<LabelText> texts(count);
    for (std::size_t i = 0; i < count; ++i) {
        texts[i].rest = labels[i].rest != 0;
        for (std::size_t k = 0; k < labels[i].lineCount; ++k) {
            const ReelcutLabelLine& line = labels[i].lines[k];
            texts[i].lines.push_back({styleOf(line.style), std::string(line.text, line.size)});
        }
    }
    const QByteArray pdf =
        labelsPdf(drawnLabels(texts), static_cast<LabelLayout>(layout), QStringLiteral("Labels"));
    if (pdf.isEmpty()) {
        return kLabelsNotDrawn;
    }
    sink(context, pdf.constData(), static_cast<std::size_t>(pdf.size()));
    return kLabelsWritten;
}
