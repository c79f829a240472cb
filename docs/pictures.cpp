// Takes the user guide's pictures from the program itself, in every language it ships:
//   reelcut-pictures RESOURCE_DIR EXAMPLES_DIR OUTPUT_DIR
// RESOURCE_DIR holds the built Languages/ folder, EXAMPLES_DIR the sample job. For each language
// OUTPUT_DIR/<language>/ receives main-window.png (the window after a calculation of the sample
// job), optimise-totals.png (the totals bar after Optimise), cut-sheet.png and label-sheet.png (the
// cut sheet and the labels of a job with references) and cut-sheet-types.png (the cut sheet of a
// job of three cable types). Run offscreen.
#include "i18n/language_kit.h"
#include "ui/cutting_diagram.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

using namespace reelcut;

namespace {

/// The guide's job with references: three drums, the pieces of a site and two circuits.
constexpr const char* kReferenceStock = "Number\tLength\tReference\r\n"
                                        "1\t2000\tShelf 4\r\n2\t1000\tD-7\r\n";
constexpr const char* kReferenceOrder = "Number\tLength\tReference\r\n"
                                        "1\t800\tSite North\r\n2\t450\tCircuit L1\r\n"
                                        "1\t450\tKiosk 4\r\n1\t320\tCircuit L2\r\n";
/// The guide's job of three cable types.
constexpr const char* kTypedStock = "Number\tLength\tReference\tCable\r\n"
                                    "2\t1000\tD-1\tNYM-J 3x1.5\r\n1\t800\tD-2\tNYY-J 5x2.5\r\n"
                                    "1\t1200\tD-3\tH07RN-F 3G2.5\r\n";
constexpr const char* kTypedOrder =
    "Number\tLength\tReference\tCable\r\n"
    "2\t250\tsite A\tNYY-J 5x2.5\r\n1\t290\tsite B\tNYY-J 5x2.5\r\n"
    "3\t300\tsite A\tNYM-J 3x1.5\r\n1\t95\tsite C\tNYM-J 3x1.5\r\n"
    "2\t495\tsite B\tNYM-J 3x1.5\r\n2\t400\tsite C\tH07RN-F 3G2.5\r\n";
/// The cut sheet is drawn on a page as wide as the guide's text, three pixels a point, so that
/// its figures read at full size in the guide.
constexpr double kSheetWidthMm = 160;
constexpr double kSheetHeightMm = 200;
constexpr double kPixelsPerPoint = 3;
/// A sheet of labels is as wide as A4: its picture is shrunk to the text's width anyway.
constexpr double kLabelPixelsPerPoint = 2;

class Failure {
public:
    explicit Failure(QString text) : m_text(std::move(text)) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

void check(bool ok, const QString& what) {
    if (!ok) {
        throw Failure(what);
    }
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              file.write(bytes) == bytes.size(),
          QStringLiteral("cannot write %1").arg(path));
}

void settle(int milliseconds = 50) {
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    } while (timer.elapsed() < milliseconds);
}

template <class T> T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    check(found != nullptr, QStringLiteral("no control %1").arg(QString::fromLatin1(name)));
    return found;
}

/// The picture's content: its pixels cropped to what is not white, with a small margin.
QImage cropped(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    check(right >= 0, QStringLiteral("an empty page"));
    const int margin = 12;
    return image.copy(
        QRect(QPoint(left - margin, top - margin), QPoint(right + margin, bottom + margin)));
}

/// The first page of a PDF file on white, at this many pixels a point.
QImage firstPage(const QString& pdf, double pixelsPerPoint) {
    QPdfDocument document;
    check(document.load(pdf) == QPdfDocument::Error::None && document.pageCount() > 0,
          QStringLiteral("%1 could not be read back").arg(pdf));
    const QSize size = (document.pagePointSize(0) * pixelsPerPoint).toSize();
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(0, 0, document.render(0, size));
    painter.end();
    return page;
}

/// One language's window on one job, in a folder of its own.
class JobWindow {
public:
    JobWindow(TKLocalizerOnFly& localizer, const QString& language, const QByteArray& stock,
              const QByteArray& order, const QByteArray& settings) {
        check(m_folder.isValid(), QStringLiteral("no temporary folder"));
        writeFile(m_folder.filePath(QStringLiteral("St.dat")), stock);
        writeFile(m_folder.filePath(QStringLiteral("Or.dat")), order);
        writeFile(m_folder.filePath(QStringLiteral("Reelcut.ini")), settings);
        qputenv("REELCUT_DATA_DIR", m_folder.path().toUtf8());
        m_window = std::make_unique<TMainForm1>(false, &localizer);
        m_window->show();
        auto* languages = control<QComboBox>(*m_window, "CBLang");
        const int index = languages->findText(language);
        check(index >= 0, QStringLiteral("no language %1 in the list").arg(language));
        if (languages->currentIndex() == index) {
            // Already chosen in the list (English, as every start): the translations of the
            // window before may still be installed.
            localizer.SwitchToFile(localizer.folder() + localizer.FLangList()[index].FFileName);
        } else {
            languages->setCurrentIndex(index);
        }
        // The window follows the language as a running application announces it.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        settle();
    }
    ~JobWindow() {
        m_window->close();
        m_window.reset();
    }
    TMainForm1& window() { return *m_window; }

    void calculate() {
        control<QAbstractButton>(*m_window, "Button2")->click();
        QElapsedTimer timer;
        timer.start();
        while (m_window->isRunning()) {
            check(timer.elapsed() < 120000, QStringLiteral("the calculation did not end"));
            settle(20);
        }
        settle(200);
    }

    /// The cut sheet of the plan, as the diagram window prints it.
    QImage cutSheet() {
        control<QAbstractButton>(*m_window, "Diagram1")->click();
        settle();
        auto* diagram = m_window->findChild<DiagramWindow*>(QStringLiteral("DiagramWindow"));
        check(diagram != nullptr, QStringLiteral("no cutting diagram"));
        const QString pdf = m_folder.filePath(QStringLiteral("sheet.pdf"));
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageLayout(
                QPageLayout(QPageSize(QSizeF(kSheetWidthMm, kSheetHeightMm), QPageSize::Millimeter),
                            QPageLayout::Portrait, QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter));
            diagram->printCutSheet(&printer);
        }
        diagram->close();
        return cropped(firstPage(pdf, kPixelsPerPoint));
    }

    /// The first sheet of labels, as the window saves them (A4, three labels a row).
    QImage labelSheet() {
        const QString pdf = m_folder.filePath(QStringLiteral("labels.pdf"));
        Dialogs::queueFileName(pdf);
        control<QAction>(*m_window, "LabelsSave1")->trigger();
        // The labels are drawn on a thread of their own and written once drawn.
        QElapsedTimer timer;
        timer.start();
        while (m_window->isDrawingLabels()) {
            check(timer.elapsed() < 120000, QStringLiteral("the labels were not drawn"));
            settle(20);
        }
        return cropped(firstPage(pdf, kLabelPixelsPerPoint));
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TMainForm1> m_window;
};

void save(const QImage& image, const QString& path) {
    check(!image.isNull() && image.save(path), QStringLiteral("cannot write %1").arg(path));
}

void takePictures(TKLocalizerOnFly& localizer, const QString& language, const QDir& examples,
                  const QDir& output) {
    auto example = [&](const char* name) {
        QFile file(examples.filePath(QString::fromLatin1(name)));
        check(file.open(QIODevice::ReadOnly),
              QStringLiteral("cannot read %1").arg(file.fileName()));
        return file.readAll();
    };
    const QByteArray settings = example("Reelcut.ini");
    {
        JobWindow job(localizer, language, example("St.dat"), example("Or.dat"), settings);
        job.calculate();
        save(job.window().grab().toImage(), output.filePath(QStringLiteral("main-window.png")));
        control<QComboBox>(job.window(), "CBMethod")->setCurrentIndex(1);
        control<QSpinBox>(job.window(), "ETimeLimit")->setValue(5);
        job.calculate();
        save(control<QWidget>(job.window(), "TotalsBar")->grab().toImage(),
             output.filePath(QStringLiteral("optimise-totals.png")));
    }
    {
        JobWindow job(localizer, language, kReferenceStock, kReferenceOrder, settings);
        job.calculate();
        save(job.cutSheet(), output.filePath(QStringLiteral("cut-sheet.png")));
        save(job.labelSheet(), output.filePath(QStringLiteral("label-sheet.png")));
    }
    {
        JobWindow job(localizer, language, kTypedStock, kTypedOrder, settings);
        job.calculate();
        save(job.cutSheet(), output.filePath(QStringLiteral("cut-sheet-types.png")));
    }
}

/// The offscreen platform says of every window shown that it cannot raise it: the build's log
/// keeps the other messages only.
void reportMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && (text.startsWith(QLatin1String("This plugin does not support")) ||
                                 text.startsWith(QLatin1String("QStandardPaths:")))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(reportMessage);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelcut"));
    if (argc != 4) {
        std::fprintf(stderr, "usage: reelcut-pictures RESOURCE_DIR EXAMPLES_DIR OUTPUT_DIR\n");
        return 2;
    }
    applyLook(app);
    Dialogs::setTestMode(true);
    const QString resources = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    const QDir examples(QString::fromLocal8Bit(argv[2]));
    const QDir output(QString::fromLocal8Bit(argv[3]));
    qputenv("REELCUT_RESOURCE_DIR", resources.toUtf8());
    TKLocalizerOnFly localizer;
    localizer.setErrorReporter(
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    localizer.Init(QStringLiteral("Languages"), resources);
    try {
        check(!localizer.FLangList().isEmpty(), QStringLiteral("no language files"));
        for (const auto& language : localizer.FLangList()) {
            const QString folder = output.filePath(language.FEnglishName);
            check(QDir().mkpath(folder), QStringLiteral("cannot make %1").arg(folder));
            takePictures(localizer, language.FEnglishName, examples, QDir(folder));
        }
    } catch (const Failure& failure) {
        std::fprintf(stderr, "reelcut-pictures: %s\n", qPrintable(failure.text()));
        return 1;
    }
    return 0;
}
