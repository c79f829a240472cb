// The main window, headless: start-up and close, settings, grids, runs, and the failures the
// window must survive without losing the user's data.
#include "ui/look.h"
#include "ui/run_controller.h"
#include "window_fixture.h"

#include <QMenu>
#include <QStyleOptionComboBox>

#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleFactory>

namespace {

/// Pixels of a widget's image within a small distance of a colour.
int pixelsNear(QWidget* widget, const QColor& colour, int tolerance = 12) {
    // The widget is rendered into an image, and a pixel counts when each of its red, green and
    // blue values is within `tolerance` of the colour. Alpha is ignored. For example, with
    // tolerance 12 around (0,0,200), the pixel (10,5,190) counts but (0,0,187) does not.
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += qAbs(pixel.red() - colour.red()) <= tolerance &&
                             qAbs(pixel.green() - colour.green()) <= tolerance &&
                             qAbs(pixel.blue() - colour.blue()) <= tolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

/// The middle of the green chunk in the progress bar's image; -1 when there is none.
int chunkMiddle(QWidget* bar) {
    // Only the middle row of pixels is scanned. The result is the midpoint of the first and last
    // matching pixels, so matches at x=30 and x=70 give 50, and any gap between them is ignored.
    const QImage image = bar->grab().toImage();
    const int y = image.height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (qAbs(pixel.red() - 40) <= 12 && qAbs(pixel.green() - 211) <= 12 && pixel.blue() <= 12) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return first < 0 ? -1 : (first + last) / 2;
}

} // namespace

// Tests for the main window, using the window fixture. init and cleanup give each test function
// its own folder and tear the window down afterwards.
class MainWindowTest : public WindowFixture {
    Q_OBJECT

    /// Starts a job that runs for many seconds (a heavy job with a raised step cap).
    /// Starts a job that runs for minutes: the plain engine on a heavy job with a high cap.
    TMainForm1& startLongRun() {
        // The heavy job files are written before the window opens, so they are loaded at start.
        // The plain engine is forced and the step cap raised to 1000 before Start is clicked. The
        // run is still going when the window is returned.
        writeAll(path("St.dat"),
                 readAll(QStringLiteral(REELCUT_BENCH_JOBS_DIR "/long-150/St.dat")));
        writeAll(path("Or.dat"),
                 readAll(QStringLiteral(REELCUT_BENCH_JOBS_DIR "/long-150/Or.dat")));
        TMainForm1& window = open();
        window.findChild<RunController*>()->usePlainEngine();
        child<QSpinBox>("EMaxCalc")->setValue(1000);
        click("Button2");
        return window;
    }

private slots:
    void init() { setUpFolder(); }
    void cleanup() { tearDownWindow(); }

    // In an empty folder, the checks are the default spin values and the window title and size.
    // There must be no rows, and English must be selected. Stop must be disabled, and no Logs
    // folder created.
    void startsInAnEmptyFolderAndKeepsTheTablesAtClose() {
        TMainForm1& window = open();
        QCOMPARE(window.windowTitle(), QStringLiteral("Cable Reelcut 1.01"));
        QCOMPARE(window.size(), QSize(818, 686));
        const std::pair<const char*, int> defaults[] = {{"EFixed", 1}, {"EVariable", 1},
                                                        {"EMax", 10},  {"EMin", 250},
                                                        {"EStep", 1},  {"EMaxCalc", 1}};
        for (const auto& [name, value] : defaults) {
            QCOMPARE(child<QSpinBox>(name)->value(), value);
        }
        QCOMPARE(child<QTableView>("StockGrid")->model()->rowCount(), 0);
        QCOMPARE(child<QTableView>("OrderGrid")->model()->rowCount(), 0);
        QCOMPARE(child<QComboBox>("CBLang")->currentText(), QStringLiteral("English"));
        QVERIFY(!child<QPushButton>("Button4")->isEnabled());
        QVERIFY(!QDir(path("Logs")).exists());

        // Closing writes both tables as header-only files with CRLF line ends. The ini file gets
        // only FormVersion and Language=-1.
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), QByteArray("Number\tLength\r\n"));
        QCOMPARE(readAll(path("Or.dat")), QByteArray("Number\tLength\r\n"));
        QCOMPARE(readAll(path("Reelcut.ini")),
                 QByteArray("[MainForm1]\r\nFormVersion=0\r\nLanguage=-1\r\n"));
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
    }

    // The values are listed in the order of the comment on the column. "empty values" shows that a
    // lower-case section name is still read: an empty EFixed gives 0 and an empty EMax gives 1. In
    // "below minimum", EVariable -2 becomes 0 and EStep -4 becomes 1.
    void readsSettingsAndLeavesTheFileToTheUser_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QList<int>>("values"); // EFixed, EVariable, EMax, EMin, EStep, EMaxCalc
        QTest::addColumn<QString>("message");
        QTest::newRow("value") << QByteArray("; mine\r\n[MainForm1]\r\nEMin_Value=500\r\n")
                               << QList<int>{1, 1, 10, 500, 1, 1} << QString();
        QTest::newRow("empty values") << QByteArray("[mainform1]\nEFixed_Value=\nEMax_Value=\n")
                                      << QList<int>{0, 1, 1, 250, 1, 1} << QString();
        QTest::newRow("below minimum")
            << QByteArray("[MainForm1]\r\nEStep_Value=-4\r\nEVariable_Value=-2\r\n")
            << QList<int>{1, 0, 10, 250, 1, 1} << QString();
        // A value that is not a number leaves its default in place, and the other entries in the
        // section are still read. One error must name the value, the setting and the ini path.
        QTest::newRow("malformed")
            << QByteArray("[MainForm1]\r\nEMaxCalc_Value=lots\r\nEMin_Value=90\r\n")
            << QList<int>{1, 1, 10, 90, 1, 1}
            << QStringLiteral("'lots' is not a valid integer value for "
                              "setting 'EMaxCalc_Value'");
        // Entries in any other section are ignored, so all the defaults remain.
        QTest::newRow("other section") << QByteArray("[Other]\r\nEMin_Value=7\r\n")
                                       << QList<int>{1, 1, 10, 250, 1, 1} << QString();
    }

    void readsSettingsAndLeavesTheFileToTheUser() {
        QFETCH(QByteArray, ini);
        QFETCH(QList<int>, values);
        QFETCH(QString, message);
        writeAll(path("Reelcut.ini"), ini);
        open();
        const char* names[] = {"EFixed", "EVariable", "EMax", "EMin", "EStep", "EMaxCalc"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(child<QSpinBox>(names[i])->value(), values[i]);
        }
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        if (message.isEmpty()) {
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        } else {
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors[0].contains(message) && errors[0].contains(path("Reelcut.ini")),
                     qPrintable(errors[0]));
        }
        // A value changed in the window is not written back at close; the file keeps what the user
        // wrote.
        child<QSpinBox>("EMin")->setValue(777); // typed values are not kept
        QVERIFY(closeWindow());
        const QByteArray after = readAll(path("Reelcut.ini"));
        // Splitting on '\n' and trimming drops the '\r', so CRLF and LF files are compared alike.
        // Every original line must survive the close.
        for (const QByteArray& line : ini.split('\n')) {
            QVERIFY2(after.contains(line.trimmed()), line.constData());
        }
        QVERIFY(!after.contains("777"));
        QVERIFY(after.contains("FormVersion=0") && after.contains("Language=-1"));
        // The number of "_Value" entries stays the same, so none were added or removed.
        QCOMPARE(after.count("_Value"), ini.count("_Value"));
    }

    void editsTheGridsWithTotalsAndFooterSums() {
        open();
        auto* view = child<QTableView>("StockGrid");
        // The tester watches every change to the model during this test and fails through QtTest
        // when the model breaks its own rules.
        QAbstractItemModelTester tester(view->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        click("SNew0");
        QCOMPARE(view->model()->rowCount(), 1);
        QCOMPARE(view->currentIndex().row(), 0);
        // "3", Tab and "1000" followed by Return fill Number and Length. The third column is
        // Number times Length, 3 × 1000 = 3000. The footer sums Number and Total and leaves Length
        // blank.
        type(view, "3");
        type(view, "\t");
        type(view, "1000\r");
        QCOMPARE(gridRows(view->model()), (std::vector<std::string>{"3|1000|3000"}));
        QCOMPARE(footer("StockFooter", 0), QStringLiteral("3"));
        QCOMPARE(footer("StockFooter", 1), QString());
        QCOMPARE(footer("StockFooter", 2), QStringLiteral("3000"));

        click("SNew0"); // commits nothing new: the first row is kept, a second one starts
        QVERIFY(view->model()->setData(view->model()->index(1, 0), QStringLiteral("2")));
        QCOMPARE(gridRows(view->model())[1], std::string("2||0"));
        // 2147483648 is one above the largest 32-bit int, so the Length is refused with exactly
        // one error. The Total column is then shown to refuse edits too.
        QVERIFY(!view->model()->setData(view->model()->index(1, 1), QStringLiteral("2147483648")));
        QCOMPARE(shownTexts(Dialogs::Kind::Error),
                 QStringList{QStringLiteral("'2147483648' is not a valid integer value for field "
                                            "'Length'")});
        QVERIFY(!view->model()->setData(view->model()->index(1, 2), QStringLiteral("9")));
        click("SNew0");
        // With the second row committed, the footers sum to 3 + 2 = 5, while the total stays 3000
        // + 0 = 3000.
        QCOMPARE(footer("StockFooter", 0), QStringLiteral("5"));
        QCOMPARE(footer("StockFooter", 2), QStringLiteral("3000"));

        // Down on the last row starts a new one; leaving a new row untouched drops it.
        view->setCurrentIndex(view->model()->index(1, 0));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(view->currentIndex().row(), 2);
        view->setCurrentIndex(view->model()->index(0, 0));
        QTRY_COMPARE(view->model()->rowCount(), 2);
        click("SNew0");

        // The new row still being typed is discarded by Delete; then the current row goes.
        QCOMPARE(view->model()->rowCount(), 3);
        // Delete first discards only the new row still being typed. Deleting from the first row
        // then leaves "2||0", which is saved with an empty Length as "2\t".
        click("SDelete0");
        QCOMPARE(view->model()->rowCount(), 2);
        view->setCurrentIndex(view->model()->index(0, 0));
        click("SDelete0");
        QCOMPARE(gridRows(view->model()), (std::vector<std::string>{"2||0"}));
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), QByteArray("Number\tLength\r\n2\t\r\n"));
    }

    // A No answer keeps both rows and a Yes answer clears them, with both footers going to 0. The
    // question is asked even for an empty table, making three in all. Delete on an empty table
    // reports the empty-dataset error.
    void deletesAfterTheQuestion() {
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t10\r\n2\t20\r\n");
        open();
        auto* model = child<QTableView>("OrderGrid")->model();
        Dialogs::queueAnswer(Dialogs::Answer::No);
        click("ODeleteall0");
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(shownTexts(Dialogs::Kind::Confirm),
                 QStringList{QStringLiteral("All records will be deleted! Continue?")});
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        click("ODeleteall0");
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(footer("OrderFooter", 0), QStringLiteral("0"));
        QCOMPARE(footer("OrderFooter", 2), QStringLiteral("0"));
        click("ODeleteall0"); // an empty table still asks
        QCOMPARE(shownTexts(Dialogs::Kind::Confirm).size(), 3);
        click("ODelete0");
        QCOMPARE(shownTexts(Dialogs::Kind::Error),
                 QStringList{QStringLiteral("Cannot perform this operation on an empty dataset")});
        // A new row with a Length typed is not yet in the table, so recordCount is 0. Delete
        // discards the row without a second error.
        click("ONew0");
        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("5")));
        QCOMPARE(m_window->orderTable().recordCount(), 0); // still being typed
        QCOMPARE(model->rowCount(), 1);
        click("ODelete0");
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(shownTexts(Dialogs::Kind::Error).size(), 1);
    }

    void runsTheJobAndShowsWhatTheEngineGives() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        TMainForm1& window = open();
        // A small job may finish before the next line runs, so either the run is still going or
        // its Inform message has already been shown.
        click("Button2");
        QVERIFY(window.isRunning() || !shownTexts(Dialogs::Kind::Inform).isEmpty());
        waitForRun();

        // The expected result is computed by running the same engine on the same files with
        // default CutSettings. The window's rows, scrap, back-to-stock and remaining-stock figures
        // are then compared with it.
        CuttingEngine engine;
        RecordTable stock = makeNumberLengthTable("QStock");
        RecordTable order = makeNumberLengthTable("QOrder");
        QVERIFY(loadTableFile(stock, path("St.dat").toStdString()).ok());
        QVERIFY(loadTableFile(order, path("Or.dat").toStdString()).ok());
        auto expected = runCalculation(engine, {CutSettings{}, inputRows(stock), inputRows(order)});
        QVERIFY(expected.ok());

        QCOMPARE(window.resultTable().recordCount(), static_cast<int>(expected->rows.size()));
        for (int row = 0; row < window.resultTable().recordCount(); ++row) {
            QCOMPARE(std::get<std::string>(window.resultTable().value(row, 2)),
                     formatLengths(expected->rows[static_cast<std::size_t>(row)].pieces));
        }
        QCOMPARE(child<QLineEdit>("ECutlosstotal")->text(),
                 QString::number(expected->summary.totalScrap));
        QCOMPARE(child<QLineEdit>("EBacktostock")->text(),
                 QString::number(expected->summary.backToStock));
        // The calculation count is compared in the current locale's number format.
        QCOMPARE(child<QLineEdit>("ETotCalc")->text(),
                 QLocale().toString(qint64(expected->totalCalcs)));
        QCOMPARE(child<QLineEdit>("EProgress")->text(), QStringLiteral("S:5000 C:20"));
        QCOMPARE(window.remainingStockTable().recordCount(),
                 static_cast<int>(expected->summary.remainingStock.size()));
        // Footer column 1 of the result grid must equal the number of result rows.
        QCOMPARE(footer("RsFooter", 1), QString::number(expected->rows.size()));
        QCOMPARE(shownTexts(Dialogs::Kind::Inform), QStringList{texts::finished()});
        QVERIFY(texts::finished().startsWith(QStringLiteral("Finished!\r\nThis is a FREE")));
        // After the run, Start is enabled and Stop disabled, and the bar's maximum is 100 again.
        // Result.dat must exist, and the first result row must be current.
        QVERIFY(child<QPushButton>("Button2")->isEnabled());
        QVERIFY(!child<QPushButton>("Button4")->isEnabled());
        QCOMPARE(child<QProgressBar>("PB1")->maximum(), 100);
        QVERIFY(QFile::exists(path("Result.dat")));
        QCOMPARE(child<QTableView>("RsGrid1")->currentIndex().row(), 0);
    }

    // With stock but no orders, Start does not begin a run and shows no dialog. The old file in
    // Logs is still removed, and no Result.dat is written.
    void nothingToCutEndsSilently() {
        writeAll(path("St.dat"), kStock);
        QDir().mkpath(path("Logs"));
        writeAll(path("Logs/old.txt"), "x");
        open();
        click("Button2");
        QVERIFY(!m_window->isRunning());
        QVERIFY(Dialogs::shown().empty());
        QVERIFY(!QFile::exists(path("Logs/old.txt")));
        QVERIFY(!QFile::exists(path("Result.dat")));
    }

    void disabledControlsLookDisabled_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QByteArray>("disabled");
        QTest::addColumn<QByteArray>("enabled");
        QTest::newRow("idle: Stop") << false << QByteArray("Button4") << QByteArray("Button2");
        QTest::newRow("running: Start") << true << QByteArray("Button2") << QByteArray("Button4");
    }
    void disabledControlsLookDisabled() {
        QFETCH(bool, running);
        QFETCH(QByteArray, disabled);
        QFETCH(QByteArray, enabled);
        // The program's own look, for this test only.
        const QString styleName = QApplication::style()->name();
        const QPalette palette = QApplication::palette();
        const QFont font = QApplication::font();
        const auto restore = qScopeGuard([&] {
            QApplication::setStyle(QStyleFactory::create(styleName));
            QApplication::setPalette(palette);
            QApplication::setFont(font);
        });
        applyLook(*qApp);
        // For each text role, the look's disabled colour must differ from the active one. Its HSV
        // saturation, on a scale of 0 to 255, must stay below 40, so it reads as grey.
        for (const QPalette::ColorRole role :
             {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
            const QPalette look = QApplication::palette();
            const QColor grey = look.color(QPalette::Disabled, role);
            QVERIFY2(grey != look.color(QPalette::Active, role),
                     QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role));
            QVERIFY(grey.hsvSaturation() < 40);
        }

        // In the "running" row, a long run makes Start the disabled button. In the idle row, Stop
        // is the disabled one.
        if (running) {
            startLongRun();
        } else {
            open();
        }
        auto* off = child<QPushButton>(disabled.constData());
        auto* on = child<QPushButton>(enabled.constData());
        QVERIFY(!off->isEnabled() && on->isEnabled());
        const QColor text = on->palette().color(QPalette::Active, QPalette::ButtonText);
        const QColor grey = off->palette().color(QPalette::Disabled, QPalette::ButtonText);
        QVERIFY(grey != text && grey.hsvSaturation() < 40);
        // As drawn: the usable button's label in the blue text colour, the other's in grey only.
        QVERIFY(pixelsNear(on, text) > 0);
        QCOMPARE(pixelsNear(off, text), 0);
        QVERIFY(pixelsNear(off, grey) > 0);
    }

    void progressBarBouncesWhileRunning() {
        startLongRun();
        auto* bar = child<QProgressBar>("PB1");
        // The bar shows its text while running, and that text must start with "S:".
        QVERIFY(bar->isTextVisible());
        // Its text is the step and size being searched.
        QTRY_VERIFY(bar->text().startsWith(QStringLiteral("S:")));
        // Steps of less than half the bar, to the right and back to the left: a bar that only
        // runs one way jumps back at the end instead.
        int previous = chunkMiddle(bar);
        int rightSteps = 0, leftSteps = 0;
        // Only moves shorter than half the bar's width are counted, so a jump from the right end
        // back to the start does not count as a left step. Frames without a chunk reset the
        // comparison.
        const auto watch = [&] {
            const int middle = chunkMiddle(bar);
            if (previous >= 0 && middle >= 0 && qAbs(middle - previous) < bar->width() / 2) {
                rightSteps += middle > previous ? 1 : 0;
                leftSteps += middle < previous ? 1 : 0;
            }
            previous = middle;
            return rightSteps >= 3 && leftSteps >= 3;
        };
        // At least three steps each way must be seen within 20 seconds. Afterwards, Stop leaves an
        // empty bar with no text.
        QTRY_VERIFY_WITH_TIMEOUT(watch(), 20000);
        click("Button4");
        waitForRun();
        QCOMPARE(chunkMiddle(bar), -1); // idle: an empty bar
        QVERIFY(bar->text().isEmpty());
    }

    void tabLeavesTheGridsAndGoesFromStartToStop() {
        open();
        // No grid may use Tab to move between cells, so Tab leaves the grid. After Start, the
        // focus chain must lead to Stop.
        for (QTableView* grid : m_window->findChildren<QTableView*>()) {
            QVERIFY2(!grid->tabKeyNavigation(), qPrintable(grid->objectName()));
        }
        QCOMPARE(child<QWidget>("Button2")->nextInFocusChain(), child<QWidget>("Button4"));
        // A menu button does not stay drawn pressed once its menu has closed.
        auto* labels = child<QToolButton>("BLabels");
        // The button is pressed by hand, and its menu's aboutToHide is sent without opening the
        // menu. The button must then no longer be drawn pressed.
        labels->setDown(true);
        emit labels->menu()->aboutToHide();
        QVERIFY(!labels->isDown());
    }

    void everyListEntryAndResultHeaderFitsInEveryLanguage() {
        writeAll(path("St.dat"), "Number\tLength\r\n2\t1000\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t300\r\n");
        open();
        auto* languages = child<QComboBox>("CBLang");
        QStringList failures;
        for (int language = 0; language < languages->count(); ++language) {
            // After each language is chosen, a LanguageChange event is sent to the application and
            // pending events are processed. This lets retranslation finish before anything is
            // measured.
            languages->setCurrentIndex(language);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
            QCoreApplication::processEvents();
            const QString name = languages->currentText();
            // Every entry of every list, as the closed list shows it.
            for (QComboBox* combo : m_window->findChildren<QComboBox*>()) {
                for (int entry = 0; entry < combo->count(); ++entry) {
                    QStyleOptionComboBox option;
                    option.initFrom(combo);
                    const QFontMetrics metrics = combo->fontMetrics();
                    // The width the style needs is worked out from the entry's text width and the
                    // font height, and compared with the combo box's actual width.
                    const int needed =
                        combo->style()
                            ->sizeFromContents(
                                QStyle::CT_ComboBox, &option,
                                QSize(metrics.horizontalAdvance(combo->itemText(entry)),
                                      metrics.height()),
                                combo)
                            .width();
                    if (needed > combo->width()) {
                        failures << QStringLiteral("%1: %2 entry '%3' needs %4 of %5")
                                        .arg(name, combo->objectName(), combo->itemText(entry))
                                        .arg(needed)
                                        .arg(combo->width());
                    }
                }
            }
            // Every header of the result views.
            for (const char* grid : {"RsGrid1", "RStGrid1", "ROrGrid1"}) {
                const QHeaderView* header = child<QTableView>(grid)->horizontalHeader();
                for (int column = 0; column < header->count(); ++column) {
                    // Hidden columns are skipped, and a visible header fails when its size hint is
                    // larger than its size. All failures are gathered across every language and
                    // reported once.
                    if (!header->isSectionHidden(column) &&
                        header->sectionSizeHint(column) > header->sectionSize(column)) {
                        failures << QStringLiteral("%1: %2 header %3 needs %4 of %5")
                                        .arg(name, QString::fromLatin1(grid))
                                        .arg(column)
                                        .arg(header->sectionSizeHint(column))
                                        .arg(header->sectionSize(column));
                    }
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void gridColumnsFitTheirCaptionsInEveryLanguage_data() {
        QTest::addColumn<QByteArray>("grid");
        QTest::newRow("stock") << QByteArray("StockGrid");
        QTest::newRow("order") << QByteArray("OrderGrid");
    }
    void gridColumnsFitTheirCaptionsInEveryLanguage() {
        QFETCH(QByteArray, grid);
        // Enough rows for a scroll bar; the widest values a stock or order commonly holds.
        QByteArray rows = "Number\tLength\tReference\r\n10\t99999\tShelf 4-B\r\n";
        for (int row = 0; row < 30; ++row) {
            rows += "9999\t100\t\r\n";
        }
        writeAll(path("St.dat"), rows);
        writeAll(path("Or.dat"), rows);
        open();
        auto* view = child<QTableView>(grid.constData());
        const QHeaderView* header = view->horizontalHeader();
        auto* combo = child<QComboBox>("CBLang");
        for (int language = 0; language < combo->count(); ++language) {
            combo->setCurrentIndex(language);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
            QCoreApplication::processEvents();
            const QString name = combo->currentText();
            int width = 0;
            for (int column = 0; column < 4; ++column) {
                width += header->sectionSize(column);
                // The numbers are shown in full, whatever the captions (a reference wider than
                // its column is read in its tooltip).
                for (int row : {0, 1}) {
                    // Column 3 holds the reference, which may be wider than its column, so the
                    // break skips its size checks. Its width still counts in the sum.
                    if (column == 3) {
                        break;
                    }
                    const int needed =
                        view->sizeHintForIndex(view->model()->index(row, column)).width();
                    QVERIFY2(needed <= header->sectionSize(column),
                             qPrintable(QStringLiteral("%1: row %2 of column %3 needs %4, has %5")
                                            .arg(name)
                                            .arg(row)
                                            .arg(column)
                                            .arg(needed)
                                            .arg(header->sectionSize(column))));
                }
                // The captions of Number, Length and Total too, in every language.
                if (column < 3) {
                    QVERIFY2(header->sectionSizeHint(column) <= header->sectionSize(column),
                             qPrintable(QStringLiteral("%1: caption of column %2 needs %3 of %4")
                                            .arg(name)
                                            .arg(column)
                                            .arg(header->sectionSizeHint(column))
                                            .arg(header->sectionSize(column))));
                }
                // Each header's tooltip must equal its caption, column 3 included.
                QCOMPARE(view->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole),
                         view->model()->headerData(column, Qt::Horizontal));
            }
            // The four section widths must add up exactly to the viewport width. The reference
            // tooltip is wrapped in a paragraph that keeps its white space.
            QCOMPARE(width, view->viewport()->width()); // the columns fill the grid
            QCOMPARE(view->model()->index(0, 3).data(Qt::ToolTipRole).toString(),
                     QStringLiteral("<p style='white-space:pre'>Shelf 4-B</p>"));
        }
    }

    void stopsALongRun() {
        // While the run is going, Start is disabled and the bar's maximum of 0 makes it a busy
        // indicator. The test waits for a calculation count before stopping.
        TMainForm1& window = startLongRun();
        QVERIFY(window.isRunning());
        QVERIFY(!child<QPushButton>("Button2")->isEnabled());
        QCOMPARE(child<QProgressBar>("PB1")->maximum(), 0);
        QTRY_VERIFY(!child<QLineEdit>("ETotCalc")->text().isEmpty());
        click("Button4");
        // Stop disables itself at once, before the run has ended. Afterwards there is exactly one
        // "Stopped!" message, the maximum is back to 100, and Result.dat exists.
        QVERIFY(!child<QPushButton>("Button4")->isEnabled());
        waitForRun();
        QCOMPARE(shownTexts(Dialogs::Kind::Inform), QStringList{QStringLiteral("Stopped!")});
        QVERIFY(child<QPushButton>("Button2")->isEnabled());
        QCOMPARE(child<QProgressBar>("PB1")->maximum(), 100);
        QVERIFY(QFile::exists(path("Result.dat")));
    }

    void closingDuringARunStopsItAndSaves() {
        TMainForm1& window = startLongRun();
        QVERIFY(window.isRunning());
        // St.dat is removed so the test can see that closing writes it again. The first close
        // attempt returns false because it waits for the run to end. The window then hides within
        // 60 seconds, with no Inform message.
        QFile::remove(path("St.dat"));
        QVERIFY(!closeWindow()); // waits for the run first
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 60000);
        QVERIFY(!window.isRunning());
        QVERIFY(shownTexts(Dialogs::Kind::Inform).isEmpty());
        QVERIFY(QFile::exists(path("St.dat")));
        QVERIFY(QFile::exists(path("Result.dat")));
    }

    void logSwitchCreatesTheFolderAndTheLog() {
        writeAll(path("St.dat"), "Number\tLength\r\n1\t500\r\n1\t1000\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t600\r\n1\t396\r\n1\t300\r\n1\t100\r\n");
        // Opening with the log switch on must create the Logs folder at once. EMin is lowered to
        // 100 before the run.
        open(true);
        QVERIFY(QDir(path("Logs")).exists());
        child<QSpinBox>("EMin")->setValue(100);
        click("Button2");
        waitForRun();
        const QByteArray log = readAll(path("Logs/logfile.txt"));
        // The log starts with the stock lengths and a separator line. It must include the line
        // that lists the cuts 600 and 396 against the 1000 piece.
        QVERIFY(log.startsWith("Stock\r\n500\r\n1000\r\n------------------\r\nOrders\r\n"));
        QVERIFY(log.contains("    (1)1000=600;396;\r\n"));
    }

    void logFolderThatCannotBeMadeTurnsTheLogOff() {
        // A file named Logs blocks the folder, so one error is shown at open. The run still
        // finishes with its Inform message and no further error.
        writeAll(path("Logs"), "a file in the way");
        writeAll(path("St.dat"), "Number\tLength\r\n1\t1000\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t1000\r\n");
        open(true);
        QCOMPARE(shownTexts(Dialogs::Kind::Error).size(), 1);
        QVERIFY(shownTexts(Dialogs::Kind::Error)[0].contains(QStringLiteral("Logs")));
        click("Button2");
        waitForRun();
        QCOMPARE(shownTexts(Dialogs::Kind::Error).size(), 1); // reported once
        QCOMPARE(shownTexts(Dialogs::Kind::Inform).size(), 1);
    }

    void badTableFileIsKeptAndTheRowsBeforeItLoad() {
        const QByteArray original("Number\tLength\r\n2\t500\r\n1\tabc\r\n3\t700\r\n");
        writeAll(path("St.dat"), original);
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t50\r\n");
        open();
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(
                     QStringLiteral("'abc' is not a valid integer value for field 'Length'")) &&
                     errors[0].contains(path("St.dat")) &&
                     errors[0].contains(QStringLiteral("line 3")),
                 qPrintable(errors[0]));
        QCOMPARE(gridRows(child<QTableView>("StockGrid")->model()),
                 (std::vector<std::string>{"2|500|1000"}));
        QCOMPARE(child<QTableView>("OrderGrid")->model()->rowCount(), 1); // the next step still ran
        QCOMPARE(readAll(path("St.dat.bad")), original);
        QVERIFY(closeWindow());
        // At close, neither St.dat nor the .bad copy is overwritten.
        QCOMPARE(readAll(path("St.dat")), original); // not written over unasked
        QCOMPARE(readAll(path("St.dat.bad")), original);
    }

    void tableThatCannotBeSavedAtCloseOffersChoices() {
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t50\r\n");
        open();
        click("SNew0");
        auto* model = child<QTableView>("StockGrid")->model();
        QVERIFY(model->setData(model->index(0, 0), QStringLiteral("4")));
        // A folder where St.dat should go makes saving the stock table fail. Or.dat is removed so
        // the test can see it written again.
        QVERIFY(QDir().mkpath(path("St.dat"))); // a folder where the file should go
        QFile::remove(path("Or.dat"));

        // A Cancel answer keeps the window open after one Retry dialog naming St.dat, and the
        // order table is saved anyway.
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        QVERIFY(!closeWindow());
        QVERIFY(m_window->isVisible());
        const QStringList asked = shownTexts(Dialogs::Kind::Retry);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(path("St.dat")), qPrintable(asked[0]));
        QVERIFY(QFile::exists(path("Or.dat"))); // the other table is still saved

        // Retry after the cause is gone: the table is saved after all.
        Dialogs::setOnShown(
            [this](const Dialogs::Shown&) { QDir(path("St.dat")).removeRecursively(); });
        Dialogs::queueAnswer(Dialogs::Answer::Retry);
        QVERIFY(closeWindow());
        Dialogs::setOnShown({});
        QCOMPARE(shownTexts(Dialogs::Kind::Retry).size(), 2);
        QCOMPARE(readAll(path("St.dat")), QByteArray("Number\tLength\r\n4\t\r\n"));
    }

    void closeWithoutSavingKeepsTheOtherTable() {
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t50\r\n");
        open();
        QVERIFY(QDir().mkpath(path("St.dat")));
        QFile::remove(path("Or.dat"));
        // A Discard answer closes the window without saving stock, and Or.dat is still written
        // back.
        Dialogs::queueAnswer(Dialogs::Answer::Discard);
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("Or.dat")), QByteArray("Number\tLength\r\n1\t50\r\n"));
    }

    void runErrorsAreShownAndTheWindowGoesIdle() {
        writeAll(path("St.dat"), "Number\tLength\r\n1\t1000\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t700\r\n");
        // A folder named Result.dat makes saving the results fail, and one error names it. The
        // figures are still shown: 1000 − 700 = 300 goes back to stock, leaving one remaining
        // stock row.
        QVERIFY(QDir().mkpath(path("Result.dat")));
        open();
        click("Button2");
        waitForRun();
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(path("Result.dat")), qPrintable(errors[0]));
        QCOMPARE(child<QLineEdit>("EBacktostock")->text(), QStringLiteral("300"));
        QCOMPARE(m_window->remainingStockTable().recordCount(), 1);
        // After the failure, the window is idle again: Start is enabled, Stop disabled, and the
        // bar's maximum is 100.
        QVERIFY(child<QPushButton>("Button2")->isEnabled());
        QVERIFY(!child<QPushButton>("Button4")->isEnabled());
        QCOMPARE(child<QProgressBar>("PB1")->maximum(), 100);
    }

    void refusedJobNamesTheRow() {
        // The negative length is refused before any run starts. The only error names stock row 2
        // and the length, and Start stays enabled.
        writeAll(path("St.dat"), "Number\tLength\r\n1\t1000\r\n2\t-40\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t700\r\n");
        open();
        click("Button2");
        QVERIFY(!m_window->isRunning());
        QCOMPARE(shownTexts(Dialogs::Kind::Error),
                 QStringList{QStringLiteral("Stock row 2: the length -40 is negative; lengths "
                                            "must be 0 or more")});
        QVERIFY(child<QPushButton>("Button2")->isEnabled());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_tests.moc"
