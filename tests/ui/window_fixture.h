// The window tests' set-up: a fresh program folder per test, dialogs answered, controls by name.
#pragma once
#include "engine/run.h"
#include "i18n/language_kit.h"
#include "i18n/texts.h"
#include "tables/table_file.h"
#include "ui/dialogs.h"
#include "ui/footer_bar.h"
#include "ui/main_window.h"
#include "ui/record_table_model.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfDocument>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace reelcut;

inline const char* const kStock = "Number\tLength\r\n4\t1000\r\n3\t500\r\n2\t2000\r\n1\t750\r\n";
inline const char* const kOrder =
    "Number\tLength\r\n1\t1250\r\n1\t860\r\n1\t600\r\n2\t450\r\n2\t380\r\n"
    "3\t320\r\n4\t275\r\n2\t180\r\n5\t150\r\n3\t120\r\n2\t95\r\n4\t60\r\n";

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QStringList shownTexts(Dialogs::Kind kind) {
    QStringList texts;
    for (const Dialogs::Shown& shown : Dialogs::shown()) {
        if (shown.kind == kind) {
            texts << shown.text;
        }
    }
    return texts;
}

/// Where the ink of a printed page lies, in millimetres from the paper's left and top edges.
struct PageInk {
    double left = -1;
    double top = -1;
    double right = -1;
    double bottom = -1;
};

/// Renders a page of a PDF file (at 200 dpi) and finds its ink: anything clearly darker than
/// the paper.
inline PageInk pageInk(const QString& pdf, int page) {
    QPdfDocument document;
    if (document.load(pdf) != QPdfDocument::Error::None || page >= document.pageCount()) {
        return {};
    }
    constexpr double kDpi = 200;
    const QSizeF points = document.pagePointSize(page);
    const QImage image =
        document.render(page, (points * kDpi / 72).toSize()).convertToFormat(QImage::Format_ARGB32);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 128 && qGray(line[x]) < 200) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return {};
    }
    const double mm = 25.4 / kDpi;
    return {left * mm, top * mm, (right + 1) * mm, (bottom + 1) * mm};
}

/// Every row as its cells joined by "|", empty cells at the end left out (a stock row without a
/// reference reads "2|1000|2000").
inline std::vector<std::string> gridRows(QAbstractItemModel* model) {
    std::vector<std::string> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << model->index(row, column).data().toString();
        }
        while (cells.size() > 1 && cells.back().isEmpty()) {
            cells.removeLast();
        }
        rows.push_back(cells.join(QLatin1Char('|')).toStdString());
    }
    return rows;
}

/// The plan shown in the result grid, as rows.
inline std::vector<ResultRow> planShown(const RecordTable& result) {
    std::vector<ResultRow> plan;
    for (int row = 0; row < result.recordCount(); ++row) {
        ResultRow cut;
        cut.Drumrest = static_cast<std::int32_t>(std::get<std::int64_t>(result.value(row, 0)));
        cut.Drum = static_cast<std::int32_t>(std::get<std::int64_t>(result.value(row, 1)));
        for (const QString& piece :
             QString::fromStdString(std::get<std::string>(result.value(row, 2)))
                 .split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            cut.pieces.push_back(piece.toInt());
        }
        cut.Total = static_cast<std::int32_t>(std::get<std::int64_t>(result.value(row, 3)));
        plan.push_back(cut);
    }
    return plan;
}

class WindowFixture : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TMainForm1> m_window;
    std::unique_ptr<TKLocalizerOnFly> m_localizer;

    /// Puts the built language files into the program folder's Languages.
    void copyLanguages() {
        QDir().mkpath(path(QStringLiteral("Languages")));
        const QDir built(QStringLiteral(REELCUT_LANGUAGES_DIR));
        for (const QString& file : built.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            QFile::copy(built.filePath(file), path(QStringLiteral("Languages/") + file));
        }
    }
    /// Starts the language kit on the program folder, as the program's entry does.
    TKLocalizerOnFly& startLocalizer() {
        m_localizer = std::make_unique<TKLocalizerOnFly>();
        m_localizer->setErrorReporter([](const QString& text) { Dialogs::error(nullptr, text); });
        m_localizer->Init(QStringLiteral("Languages"), m_dir->path() + QLatin1Char('/'));
        return *m_localizer;
    }

    QString path(const QString& name) const { return m_dir->filePath(name); }

    TMainForm1& open(bool logEnabled = false) {
        if (!m_localizer) {
            copyLanguages();
            startLocalizer();
        }
        m_window = std::make_unique<TMainForm1>(logEnabled, m_localizer.get());
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window.get())) {
            qWarning("the window did not become active");
        }
        return *m_window;
    }
    template <class T> T* child(const char* name) {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no control named %s", name);
        }
        return found;
    }
    void click(const char* name) {
        QAbstractButton* button = child<QAbstractButton>(name);
        QVERIFY2(button->isEnabled(), name);
        button->click();
    }
    bool closeWindow() { return m_window->close(); }
    void waitForRun() { QTRY_VERIFY_WITH_TIMEOUT(!m_window->isRunning(), 60000); }
    /// Save labels as PDF... draws on a thread of its own: until it has written them.
    void waitForLabels() { QTRY_VERIFY_WITH_TIMEOUT(!m_window->isDrawingLabels(), 60000); }
    /// Types as a user does: each key goes to whatever has the focus (the grid, then its editor).
    void type(QTableView* view, const char* keys) {
        for (const char* key = keys; *key; ++key) {
            QCoreApplication::processEvents();
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view;
            if (*key == '\t') {
                QTest::keyClick(target, Qt::Key_Tab);
            } else if (*key == '\r') {
                QTest::keyClick(target, Qt::Key_Return);
            } else {
                QTest::keyClick(target, *key);
            }
        }
        QCoreApplication::processEvents();
    }
    QString footer(const char* name, int column) { return child<FooterBar>(name)->text(column); }
    /// Chooses a language in the window's list.
    void chooseLanguage(const QString& language) {
        auto* combo = child<QComboBox>("CBLang");
        combo->setCurrentIndex(combo->findText(language));
        // A running application announces a new translator to every window; the tests run
        // without the event loop, so they announce it the same way themselves.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCoreApplication::processEvents();
    }

protected:
    void setUpFolder() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        qputenv("REELCUT_DATA_DIR", m_dir->path().toUtf8());
        qputenv("REELCUT_RESOURCE_DIR", m_dir->path().toUtf8());
        Dialogs::setTestMode(true);
        Dialogs::clearShown();
    }

    void tearDownWindow() {
        if (m_window && m_window->isRunning()) {
            m_window->close();
            waitForRun();
        }
        m_window.reset();
        m_localizer.reset();
        m_dir.reset();
    }
};
