// The planning method in the window: chosen in the Settings panel, remembered in Reelcut.ini,
// and an optimised plan shown with its distance to the best possible.
#include "ui/cutting_diagram.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

// Tests of how the planning method and time limit are chosen, saved and reported. Each test writes
// its input files into the folder made by setUpFolder, opens the window, drives its widgets by
// object name, and checks the widgets, the dialogs shown and the files left behind.
class MethodTest : public WindowFixture {
    Q_OBJECT

    void writeJob() {
        // The stock file has a tab-separated header and four rows of count and length with CRLF
        // endings. The order file follows it with six rows, enough for a quick run with either
        // method.
        writeAll(path(QStringLiteral("St.dat")),
                 "Number\tLength\r\n4\t1000\r\n3\t500\r\n2\t2000\r\n1\t750\r\n");
        writeAll(path(QStringLiteral("Or.dat")), "Number\tLength\r\n1\t1250\r\n1\t860\r\n"
                                                 "2\t450\r\n3\t320\r\n4\t275\r\n5\t150\r\n");
    }

private slots:
    // Each test starts from a freshly set-up folder, so files written by one test never reach the
    // next.
    void init() { setUpFolder(); }
    // The window is torn down after every test, so each open() builds a new one that reads the
    // files as that test left them.
    void cleanup() { tearDownWindow(); }

    void theSweepStaysTheDefaultAndShowsNoBound() {
        writeJob();
        // Only EMin_Value is present, so the method and time limit must come from their defaults:
        // index 0 and 10 seconds.
        writeAll(path(QStringLiteral("Reelcut.ini")), "[MainForm1]\r\nEMin_Value=100\r\n");
        open();
        QCOMPARE(child<QComboBox>("CBMethod")->currentIndex(), 0);
        QCOMPARE(child<QSpinBox>("ETimeLimit")->value(), 10);
        // The time limit is the optimisation's: disabled with the sweep, its value kept.
        QVERIFY(!child<QSpinBox>("ETimeLimit")->isEnabled());
        child<QComboBox>("CBMethod")->setCurrentIndex(1);
        QVERIFY(child<QSpinBox>("ETimeLimit")->isEnabled());
        // The method goes to 1 and back to 0 before closing, yet the file checked below holds no
        // CBMethod_Value or ETimeLimit_Value row. Only FormVersion and Language are added after
        // the line that was already there.
        child<QComboBox>("CBMethod")->setCurrentIndex(0);
        QVERIFY(!child<QSpinBox>("ETimeLimit")->isEnabled());
        QCOMPARE(child<QSpinBox>("ETimeLimit")->value(), 10);
        // Button2 starts a run, and waitForRun returns once it has finished. With the sweep,
        // LBound must then stay empty.
        click("Button2");
        waitForRun();
        QVERIFY(child<QLabel>("LBound")->text().isEmpty());
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path(QStringLiteral("Reelcut.ini"))),
                 QByteArray("[MainForm1]\r\nEMin_Value=100\r\nFormVersion=0\r\nLanguage=-1\r\n"));
    }

    void anOptimisedPlanShowsItsBoundAndTheChoiceIsRemembered() {
        writeJob();
        open();
        child<QComboBox>("CBMethod")->setCurrentIndex(1);
        child<QSpinBox>("ETimeLimit")->setValue(3);
        click("Button2");
        waitForRun();
        const QString bound = child<QLabel>("LBound")->text();
        // Any of the three forms that boundText produces is accepted, because the test does not
        // fix which case the three-second search reaches. The text is printed if none matches.
        QVERIFY2(bound == QStringLiteral("Optimal: no plan loses less") ||
                     bound.startsWith(QStringLiteral("Lost material ")) ||
                     bound.startsWith(QStringLiteral("Placed ")),
                 qPrintable(bound));
        // What the grid shows is what Result.dat holds: the optimised plan.
        auto* grid = child<QTableView>("RsGrid1");
        QVERIFY(grid->model()->rowCount() > 0);
        const QByteArray result = readAll(path(QStringLiteral("Result.dat")));
        // gridRows joins each row's cells with '|'. Turning those into tabs gives the form of a
        // Result.dat line, which is then looked for as a substring of the file.
        for (const std::string& row : gridRows(grid->model())) {
            QString line = QString::fromStdString(row);
            line.replace(QLatin1Char('|'), QLatin1Char('\t'));
            QVERIFY2(result.contains(line.toUtf8()), qPrintable(line));
        }
        QVERIFY(closeWindow());
        const QByteArray ini = readAll(path(QStringLiteral("Reelcut.ini")));
        // Choosing the optimisation and changing the limit is what makes both rows appear in the
        // file, unlike the unchanged choice in the first test.
        QVERIFY2(ini.contains("CBMethod_Value=optimise") && ini.contains("ETimeLimit_Value=3"),
                 ini.constData());

        // Destroying the window makes open() build a new one, so the checks that follow read the
        // method and limit back from the saved file.
        m_window.reset();
        open();
        QCOMPARE(child<QComboBox>("CBMethod")->currentIndex(), 1);
        QCOMPARE(child<QSpinBox>("ETimeLimit")->value(), 3);
    }

    void stopEndsAnOptimisationWithItsBestPlan() {
        // A schedule large enough that the search is still going when Stop is pressed.
        QByteArray stock = "Number\tLength\r\n";
        QByteArray order = "Number\tLength\r\n";
        // Thirty stock rows of 6 to 9 pieces, with lengths from 900 rising by 97. For example, i=1
        // gives 7 pieces of 997.
        for (int i = 0; i < 30; ++i) {
            stock +=
                QByteArray::number(6 + i % 4) + '\t' + QByteArray::number(900 + 97 * i) + "\r\n";
        }
        // The modulo binds before the addition, so each length is 23 plus 37*i modulo 389, between
        // 23 and 411. For example, i=11 gives 407 % 389 = 18, so 41.
        for (int i = 0; i < 150; ++i) {
            order += QByteArray::number(1 + i % 5) + '\t' + QByteArray::number(23 + 37 * i % 389) +
                     "\r\n";
        }
        writeAll(path(QStringLiteral("St.dat")), stock);
        writeAll(path(QStringLiteral("Or.dat")), order);
        open();
        child<QComboBox>("CBMethod")->setCurrentIndex(1);
        // A 600-second limit keeps the search from ending on its own before Stop is pressed.
        child<QSpinBox>("ETimeLimit")->setValue(600);
        // Clearing the recorded dialogs means the check after Stop counts only what this run
        // showed.
        Dialogs::clearShown();
        click("Button2");
        const QStringList stages{QStringLiteral("Bound"), QStringLiteral("Rounding"),
                                 QStringLiteral("Improving")};
        // The test waits up to a minute for the progress field to name an optimisation stage, so
        // Stop lands during the search and not before it.
        QTRY_VERIFY_WITH_TIMEOUT(stages.contains(child<QLineEdit>("EProgress")->text()), 60000);
        // The duration goes on counting while the optimisation runs.
        auto* duration = child<QLineEdit>("EDuration");
        const QString early = duration->text();
        QTRY_VERIFY_WITH_TIMEOUT(duration->text() != early, 5000);
        // Button4 stops the run. Exactly one Inform dialog must follow, carrying the same text the
        // progress field then shows.
        click("Button4");
        waitForRun();
        QCOMPARE(shownTexts(Dialogs::Kind::Inform), QStringList{texts::stopped()});
        QCOMPARE(child<QLineEdit>("EProgress")->text(), texts::stopped());
        // Its best plan so far is whole: it may update the stock.
        QVERIFY(child<QToolButton>("BUpdateStock")->isEnabled());
        QVERIFY(!child<QLabel>("LBound")->text().isEmpty());
        // The plan shown is the one kept in Result.dat.
        const QByteArray result = readAll(path(QStringLiteral("Result.dat")));
        auto* grid = child<QTableView>("RsGrid1");
        // Result.dat holds a header line plus one CRLF-ended line per plan row, so its line count
        // is one more than the grid's row count.
        QCOMPARE(result.count("\r\n"), grid->model()->rowCount() + 1);
    }

    void theBoundSaysWhatItCountsAndFitsInEveryLanguage() {
        // The three things a bound says, with six-digit figures.
        const PlanProof optimal{120, 120, 5000, 5000, true, false};
        const PlanProof lossAbove{987654, 876543, 5000, 5000, false, true};
        const PlanProof placedBelow{987654, 876543, 987654, 999999, false, true};
        QCOMPARE(boundText(optimal), QStringLiteral("Optimal: no plan loses less"));
        QCOMPARE(boundText(lossAbove),
                 QStringLiteral("Lost material 987654; no plan can lose less than 876543"));
        QCOMPARE(boundText(placedBelow),
                 QStringLiteral("Placed 987654; no plan can place more than 999999"));
        open();
        auto* label = child<QLabel>("LBound");
        auto* combo = child<QComboBox>("CBLang");
        // Every entry of CBLang is tried, and all three bound texts are measured in each language.
        for (int language = 0; language < combo->count(); ++language) {
            chooseLanguage(combo->itemText(language));
            for (const PlanProof& proof : {optimal, lossAbove, placedBelow}) {
                const QString text = boundText(proof);
                // Two lines at the most, in the label's width.
                const QRect needed = QFontMetrics(label->font())
                                         .boundingRect(QRect(0, 0, label->width(), 1000),
                                                       Qt::TextWordWrap, text);
                QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                         qPrintable(combo->itemText(language) + QStringLiteral(": ") + text));
            }
        }
    }

    void aBadMethodInTheSettingsFileIsReportedAndTheSweepUsed() {
        writeJob();
        // 'best' is not a method the combo offers. The window must report it once as an error and
        // fall back to index 0.
        writeAll(path(QStringLiteral("Reelcut.ini")), "[MainForm1]\r\nCBMethod_Value=best\r\n");
        open();
        QCOMPARE(child<QComboBox>("CBMethod")->currentIndex(), 0);
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(QStringLiteral("'best' is not a valid value")) &&
                     errors.front().endsWith(QStringLiteral("The default sweep is used.")),
                 qPrintable(errors.front()));
    }

    void aTimeLimitOutOfRangeIsReportedAndLeftInTheFile_data() {
        QTest::addColumn<QByteArray>("limit");
        // Two rows lie above the 86400-second maximum and two lie below the minimum of 1.
        QTest::newRow("a day and more") << QByteArray("1000000000");
        QTest::newRow("a second past a day") << QByteArray("86401");
        QTest::newRow("none") << QByteArray("0");
        QTest::newRow("less than none") << QByteArray("-5");
    }

    void aTimeLimitOutOfRangeIsReportedAndLeftInTheFile() {
        QFETCH(QByteArray, limit);
        writeJob();
        // The leading comment line checks that the file survives byte for byte, including its
        // comment.
        const QByteArray ini = "; kept as written\r\n[MainForm1]\r\nCBMethod_Value=optimise\r\n"
                               "ETimeLimit_Value=" +
                               limit + "\r\nFormVersion=0\r\nLanguage=-1\r\n";
        writeAll(path(QStringLiteral("Reelcut.ini")), ini);
        open();
        QCOMPARE(child<QComboBox>("CBMethod")->currentIndex(), 1);
        // The method is still read as the optimisation, while the rejected limit gives way to the
        // default 10.
        QCOMPARE(child<QSpinBox>("ETimeLimit")->value(), 10);
        QCOMPARE(shownTexts(Dialogs::Kind::Error),
                 QStringList{path(QStringLiteral("Reelcut.ini")) +
                             QStringLiteral(": '%1' is not a valid value for setting "
                                            "'ETimeLimit_Value'; it must be from 1 to 86400\n"
                                            "The default 10 is used.")
                                 .arg(QString::fromLatin1(limit))});
        // The user did not touch the Method row: the file keeps the value as it was written.
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path(QStringLiteral("Reelcut.ini"))), ini);
    }

    // The file is replaced while the window is open. Closing must leave the new method and limit
    // rows as they are, since the user never changed them.
    void aMethodRowLeftAloneIsNotWrittenOverAnotherProgramsChange() {
        writeJob();
        writeAll(path(QStringLiteral("Reelcut.ini")),
                 "[MainForm1]\r\nFormVersion=0\r\nLanguage=-1\r\n");
        open();
        const QByteArray edited = "[MainForm1]\r\nFormVersion=0\r\nLanguage=-1\r\n"
                                  "CBMethod_Value=optimise\r\nETimeLimit_Value=20\r\n";
        writeAll(path(QStringLiteral("Reelcut.ini")), edited);
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path(QStringLiteral("Reelcut.ini"))), edited);
    }

    void theTimeFieldTakesASecondToADay() {
        open();
        auto* limit = child<QSpinBox>("ETimeLimit");
        QCOMPARE(limit->minimum(), 1);
        // The bounds are the same 1 and 86400 that the out-of-range error message names.
        QCOMPARE(limit->maximum(), 86400);
    }
};

// Because the class declares Q_OBJECT inside a .cpp file, the moc output must be included at the
// end for the private slots to be found as tests.
QTEST_MAIN(MethodTest)
#include "method_tests.moc"
