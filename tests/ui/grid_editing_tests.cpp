// Editing in the grids as a user does it: Insert in the stock and order grids, and corrections in
// the result views that change only what is shown.
#include "ui/cutting_diagram.h"
#include "ui/grid_printer.h"
#include "ui/record_table_model.h"
#include "ui/integer_delegate.h"
#include "window_fixture.h"

#include <QToolTip>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>

class GridEditingTest : public WindowFixture {
    Q_OBJECT

    void press(QTableView* view, Qt::Key key) {
        // The view gets the focus first so that the key event reaches it. Processing events
        // afterwards lets the view's reaction finish before the test checks the result.
        view->setFocus();
        QTest::keyClick(view, key);
        QCoreApplication::processEvents();
    }

private slots:
    void init() { setUpFolder(); }
    void cleanup() { tearDownWindow(); }

    // Each row gives the current row before Insert and the St.dat expected after 7/70 is inserted
    // before it.
    void insertPutsANewRowBeforeTheCurrentOne_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("first") << 0
                               << QByteArray(
                                      "Number\tLength\r\n7\t70\r\n1\t10\r\n2\t20\r\n3\t30\r\n");
        QTest::newRow("middle") << 1
                                << QByteArray(
                                       "Number\tLength\r\n1\t10\r\n7\t70\r\n2\t20\r\n3\t30\r\n");
        QTest::newRow("last") << 2
                              << QByteArray(
                                     "Number\tLength\r\n1\t10\r\n2\t20\r\n7\t70\r\n3\t30\r\n");
    }
    void insertPutsANewRowBeforeTheCurrentOne() {
        QFETCH(int, current);
        QFETCH(QByteArray, saved);
        // The grid shows Number|Length|Total, where Total is Number × Length, as in "2|20|40".
        writeAll(path("St.dat"), "Number\tLength\r\n1\t10\r\n2\t20\r\n3\t30\r\n");
        open();
        auto* view = child<QTableView>("StockGrid");
        QAbstractItemModelTester tester(view->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        view->setCurrentIndex(view->model()->index(current, 0));
        press(view, Qt::Key_Insert);
        QCOMPARE(view->currentIndex().row(), current);
        // The new row shows an empty number, an empty length and a total of 0.
        QCOMPARE(gridRows(view->model()).at(static_cast<std::size_t>(current)), "||0");
        type(view, "7\t70\r");
        // Leaving the new row commits it where it stands.
        view->setCurrentIndex(view->model()->index(current == 0 ? 1 : 0, 0));
        QTRY_COMPARE(view->model()->rowCount(), 4);
        // The footer sums the Number column: 1 + 2 + 3 + 7 = 13.
        QCOMPARE(footer("StockFooter", 0), QStringLiteral("13"));
        // Closing the window writes St.dat, which is then compared byte for byte.
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), saved);
    }

    // Typing "2.5" into a length must keep the point and show the whole-numbers hint. Pressing
    // Return must then raise one error quoting '2.5', and the row must stay "1|10|10".
    void aDecimalIsNeverTakenForAnotherNumber() {
        writeAll(path("St.dat"), "Number\tLength\r\n1\t10\r\n");
        open();
        auto* view = child<QTableView>("StockGrid");
        view->setCurrentIndex(view->model()->index(0, 1));
        view->edit(view->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("2.5"));
        // The point stays, with the hint, rather than vanish and leave 25.
        QCOMPARE(editor->text(), QStringLiteral("2.5"));
        QTRY_COMPARE(QToolTip::text(), wholeNumbersHint());
        Dialogs::clearShown();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(shownTexts(Dialogs::Kind::Error).size(), 1);
        QVERIFY2(shownTexts(Dialogs::Kind::Error).front().contains(QStringLiteral("'2.5'")),
                 qPrintable(shownTexts(Dialogs::Kind::Error).front()));
        QCOMPARE(gridRows(view->model()), (std::vector<std::string>{"1|10|10"}));
    }

    // Insert on an untouched new row changes nothing: there are still three rows and the current
    // row is 1. ODelete0 then removes only that new row, and both stored rows remain.
    void insertAgainDropsAnUntouchedNewRow() {
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t10\r\n2\t20\r\n");
        open();
        auto* view = child<QTableView>("OrderGrid");
        QAbstractItemModelTester tester(view->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        view->setCurrentIndex(view->model()->index(1, 0));
        press(view, Qt::Key_Insert);
        QCOMPARE(view->model()->rowCount(), 3);
        press(view, Qt::Key_Insert); // nothing typed: still one new row, at the same place
        QCOMPARE(view->model()->rowCount(), 3);
        QCOMPARE(view->currentIndex().row(), 1);
        // Delete while the new row is being typed discards it, not a stored row.
        click("ODelete0");
        QCOMPARE(gridRows(view->model()), (std::vector<std::string>{"1|10|10", "2|20|40"}));
    }

    // The run's result grid starts with rows "1|…" and "200|…", so the number footer shows 1 + 200
    // = 201. Typed corrections change what is shown, but Result.dat and the diagram keep the
    // calculation.
    void resultViewsTakeCorrectionsThatNeverReachResultDat() {
        writeAll(path("St.dat"), "Number\tLength\r\n1\t1000\r\n1\t500\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t600\r\n1\t396\r\n1\t300\r\n");
        open();
        child<QSpinBox>("EMin")->setValue(100);
        click("Button2");
        waitForRun();
        const QByteArray result = readAll(path("Result.dat"));
        auto* view = child<QTableView>("RsGrid1");
        QAbstractItemModelTester tester(view->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(footer("RsFooter", 0), QStringLiteral("201"));

        // A typed correction of a number and of the lengths text.
        view->setCurrentIndex(view->model()->index(0, 0));
        // The first number becomes 5, giving a footer of 5 + 200 = 205.
        type(view, "5\r");
        view->setCurrentIndex(view->model()->index(0, 2));
        type(view, "600;395;\r");
        // The last column stays 996 even though the typed lengths 600 + 395 add up to 995. That
        // column is not recomputed from the lengths text.
        QCOMPARE(gridRows(view->model()).front(), "5|1000|600;395;|996");
        QTRY_COMPARE(footer("RsFooter", 0), QStringLiteral("205"));

        // Down on the last row appends one.
        view->setCurrentIndex(view->model()->index(1, 0));
        press(view, Qt::Key_Down);
        type(view, "7\t800\r");
        view->setCurrentIndex(view->model()->index(0, 0));
        QTRY_COMPARE(view->model()->rowCount(), 3);
        QTRY_COMPARE(footer("RsFooter", 1), QStringLiteral("3"));
        // After the appended row with number 7, the footer reads 5 + 200 + 7 = 212.
        QCOMPARE(footer("RsFooter", 0), QStringLiteral("212"));

        // The remaining stock takes corrections too.
        auto* remaining = child<QTableView>("RStGrid1");
        QVERIFY(remaining->model()->setData(remaining->model()->index(0, 0), QStringLiteral("2")));
        QTRY_COMPARE(footer("RStFooter", 2), QStringLiteral("400"));

        // Result.dat still has the bytes read right after the run.
        QCOMPARE(readAll(path("Result.dat")), result);
        // Nor the diagram: it draws the plan as calculated.
        click("Diagram1");
        auto* diagram = m_window->findChild<DiagramWindow*>(QStringLiteral("DiagramWindow"));
        QVERIFY(diagram);
        const std::vector<DiagramGroup>& groups = diagram->diagram()->groups();
        QCOMPARE(groups.size(), std::size_t{2});
        // The first diagram group is the calculated row 1|1000|600;396|996, not the corrected one.
        // The header counts the two drums, 1000 + 500 = 1500.
        QVERIFY(groups[0].row == (ResultRow{1, 1000, {600, 396}, 996}));
        QVERIFY2(diagram->headerText().contains(QStringLiteral("Drums used: 2 (length 1500)")),
                 qPrintable(diagram->headerText()));
        diagram->close();
        // A new run replaces the typed corrections with the calculated rows.
        click("Button2");
        waitForRun();
        QCOMPARE(gridRows(view->model()),
                 (std::vector<std::string>{"1|1000|600;396;|996", "200|500|300;|300"}));
    }

    // Changes made through the model are reported row by row. Changes made to the table directly,
    // by replaceWith or empty, reset the model.
    void aModelFollowsChangesMadePastIt() {
        // A load, a paste or a new run changes the table itself: the grid must show it without
        // being told, and stay consistent for the views.
        reelcut::RecordTable table = reelcut::makeNumberLengthTable("QStock");
        table.open();
        reelcut::RecordTableModel model(table,
                                        reelcut::RecordTableModel::numberLengthColumns(table));
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        QVERIFY(model.appendRecord({std::int64_t{2}, std::int64_t{500}}).ok());
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(resets.count(), 0); // the model's own change is told row by row

        reelcut::RecordTable loaded = reelcut::makeNumberLengthTable("QStock");
        loaded.open();
        QVERIFY(loaded.appendRecord({std::int64_t{1}, std::int64_t{10}}).ok());
        QVERIFY(loaded.appendRecord({std::int64_t{3}, std::int64_t{30}}).ok());
        table.replaceWith(std::move(loaded));
        QCOMPARE(resets.count(), 1);
        QCOMPARE(model.rowCount(), 2);
        // The second loaded row is 3 × 30, so its Total column holds 90.
        QCOMPARE(model.data(model.index(1, 2)).toLongLong(), 90);

        table.empty();
        QCOMPARE(resets.count(), 2);
        QCOMPARE(model.rowCount(), 0);
    }

    // Reference is column 3. A row without one shows only three parts, "2|1000|2000".
    void aTypedReferenceIsSavedInStDat() {
        writeAll(path("St.dat"), "Number\tLength\r\n2\t1000\r\n1\t500\r\n");
        open();
        auto* view = child<QTableView>("StockGrid");
        QAbstractItemModelTester tester(view->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(view->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("Reference"));
        view->setCurrentIndex(view->model()->index(1, 3));
        type(view, "Shelf 4-B\r");
        QCOMPARE(gridRows(view->model()),
                 (std::vector<std::string>{"2|1000|2000", "1|500|500|Shelf 4-B"}));
        // Any letters, as a paste into the cell brings them.
        QVERIFY(view->model()->setData(view->model()->index(0, 3),
                                       QStringLiteral("Kabelwerk S\u00fcd \u2013 Halle 3")));
        // The tooltip holds HTML, so it is turned into plain text before the Unicode text is
        // compared.
        QCOMPARE(QTextDocumentFragment::fromHtml(
                     view->model()->index(0, 3).data(Qt::ToolTipRole).toString())
                     .toPlainText(),
                 QStringLiteral("Kabelwerk S\u00fcd \u2013 Halle 3"));
        // The number footer gives 2 + 1 = 3 and the total footer gives 2000 + 500 = 2500. The
        // reference footer stays empty.
        QTRY_COMPARE(footer("StockFooter", 0), QStringLiteral("3"));
        QCOMPARE(footer("StockFooter", 2), QStringLiteral("2500"));
        QCOMPARE(footer("StockFooter", 3), QString());
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
        // The print shows the column with the rest of the grid.
        const auto document = buildGridDocument(*view, QStringLiteral("Stock"));
        QVERIFY2(document->toPlainText().contains(QStringLiteral("Shelf 4-B")),
                 qPrintable(document->toPlainText()));
        QVERIFY(closeWindow());
        // The saved file gains a Reference column, and the typed text is written as UTF-8 bytes.
        QCOMPARE(readAll(path("St.dat")),
                 QByteArray("Number\tLength\tReference\r\n2\t1000\tKabelwerk S\xC3\xBC"
                            "d \xE2\x80\x93 Halle 3\r\n1\t500\tShelf 4-B\r\n"));
    }

    // The refused text is shown with the tab as \x09 and the line break as \x0A. A text of 101
    // characters is cut to 60 characters followed by "...", while its full length is still stated.
    void aReferenceTheFieldCannotTakeIsRefusedInTheUsersLanguage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("TAB") << QStringLiteral("D\t7")
                             << QStringLiteral("Der Text „D\\x097“ für das Feld „Reference“ "
                                               "enthält einen Tabulator; das Feld nimmt eine "
                                               "Zeile Text ohne Tabulatoren auf");
        QTest::newRow("line break") << QStringLiteral("site A\nhall 3")
                                    << QStringLiteral("Der Text „site A\\x0Ahall 3“ für das Feld "
                                                      "„Reference“ enthält einen Zeilenumbruch; "
                                                      "das Feld nimmt eine Zeile Text ohne "
                                                      "Tabulatoren auf");
        QTest::newRow("101 characters")
            << QString(101, QChar(0x00e9))
            << QStringLiteral("Der Text „") + QString(60, QChar(0x00e9)) +
                   QStringLiteral("...“ für das Feld „Reference“ ist 101 Zeichen lang; das Feld "
                                  "nimmt höchstens 100 Zeichen auf");
    }
    // With German chosen, setData must refuse the text and raise exactly one dialog. Both the row
    // and Or.dat must stay as they were.
    void aReferenceTheFieldCannotTakeIsRefusedInTheUsersLanguage() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const QByteArray file("Number\tLength\tReference\r\n1\t600\tcircuit A\r\n");
        writeAll(path("Or.dat"), file);
        open();
        chooseLanguage(QStringLiteral("German"));
        auto* model = child<QTableView>("OrderGrid")->model();
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Referenz"));
        QVERIFY(!model->setData(model->index(0, 3), typed));
        QCOMPARE(shownTexts(Dialogs::Kind::Error), QStringList{message});
        QCOMPARE(gridRows(model), (std::vector<std::string>{"1|600|600|circuit A"}));
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("Or.dat")), file);
    }

    // The file has an empty number in row 2 and an empty length in row 3, and it must be written
    // back byte for byte.
    void aFileWithoutReferencesIsWrittenAsBefore() {
        const QByteArray file("Number\tLength\r\n2\t1000\r\n\t500\r\n-1\t\r\n");
        writeAll(path("St.dat"), file);
        open();
        auto* model = child<QTableView>("StockGrid")->model();
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), file);

        // A reference typed and taken out again: the table changed, and is written with the two
        // columns it had.
        open();
        model = child<QTableView>("StockGrid")->model();
        // After a reference is typed and then cleared, the table still saves with only its two
        // columns.
        QVERIFY(model->setData(model->index(1, 3), QStringLiteral("D-7")));
        QVERIFY(model->setData(model->index(1, 3), QString()));
        QVERIFY(closeWindow());
        QCOMPARE(readAll(path("St.dat")), file);
    }

    // While a run is going, the result grid accepts no editing. Editing comes back once the run's
    // end reaches the window.
    void resultViewsCannotBeTypedIntoDuringARun() {
        writeAll(path("St.dat"), "Number\tLength\r\n1\t1000\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n1\t600\r\n");
        open();
        auto* view = child<QTableView>("RsGrid1");
        QVERIFY(view->editTriggers() != QAbstractItemView::NoEditTriggers);
        click("Button2");
        QVERIFY(m_window->isRunning()); // until its end reaches the window's event loop
        QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        waitForRun();
        QVERIFY(view->editTriggers() != QAbstractItemView::NoEditTriggers);
    }
};

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(GridEditingTest)
#include "grid_editing_tests.moc"
