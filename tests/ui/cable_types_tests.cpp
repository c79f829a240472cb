// A warehouse of several cable types in the window: pasted with its types, planned in one Start,
// shown, filtered, cut-listed, and the stock updated for every type at once, then undone.
#include "app/stock_update.h"
#include "tables/table_file.h"
#include "ui/cutting_diagram.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QCompleter>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPdfDocument>
#include <QProgressBar>
#include <QPushButton>

namespace {

// A stock pasted with a line naming its columns, and an order of four positional columns.
const QString kStockPaste = QStringLiteral("Cable\tNumber\tLength\tReference\r\n"
                                           "NYM-J 3x1.5\t2\t1000\tD-1\r\n"
                                           "NYY-J 5x2.5\t1\t1200\tD-2\r\n"
                                           "NYM-J 3x1.5\t1\t500\tD-3\r\n"
                                           "H07RN-F 3G2.5\t1\t900\tD-4\r\n");
// There is no header line here, so the columns are taken by position; the saved Or.dat checked
// later names them Number, Length, Reference and Cable. The third row leaves its Reference empty.
const QString kOrderPaste = QStringLiteral("2\t300\tsite A\tNYY-J 5x2.5\r\n"
                                           "3\t450\tsite B\tNYM-J 3x1.5\r\n"
                                           "1\t200\t\tNYY-J 5x2.5\r\n");

/// The Cable cell of every row of a view.
QStringList cablesOf(QTableView* view, int column) {
    // The display text of every model row, in model order, including rows the view hides. The
    // helper serves any column: it is also used for the piece lengths in column 2.
    QStringList cables;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        cables << view->model()->index(row, column).data().toString();
    }
    return cables;
}

} // namespace

// Each test gets a fresh data folder from init and has its window torn down by cleanup, so no test
// sees another's files or dialogs.
class CableTypesTest : public WindowFixture {
    Q_OBJECT

    void paste(const char* button, const QString& text) {
        // The helper puts the text on the clipboard and presses the given paste button. Any error
        // dialog the paste raised fails the test, with the error texts as the message.
        QGuiApplication::clipboard()->setText(text);
        // A paste into a table that already holds rows asks before replacing them; the queued Yes
        // answers that question.
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        click(button);
        // The window updates the grid, its columns and the filter only once queued events are
        // handled.
        QCoreApplication::processEvents();
        QVERIFY2(shownTexts(Dialogs::Kind::Error).isEmpty(),
                 qPrintable(shownTexts(Dialogs::Kind::Error).join(QLatin1Char('\n'))));
    }

private slots:
    // Each test starts in a new, empty folder.
    void init() { setUpFolder(); }
    void cleanup() { tearDownWindow(); }

    void aWarehouseIsPlannedTypeByTypeAndTheStockUpdatedForAllTypes() {
        // Both files start with only Number and Length, so the Cable column (index 4) and the type
        // filter start hidden.
        writeAll(path("St.dat"), "Number\tLength\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n");
        TMainForm1& window = open();
        auto* stockGrid = child<QTableView>("StockGrid");
        auto* orderGrid = child<QTableView>("OrderGrid");
        QVERIFY2(stockGrid->isColumnHidden(4), "no types: the grid as it always was");
        QVERIFY(child<QComboBox>("SCableFilter")->isHidden());

        // The stock paste brings its own header line, so its Cable column is recognised by name
        // even though it comes first.
        paste("SPasteFromExcel0", kStockPaste);
        paste("OPasteFromExcel0", kOrderPaste);
        // QTRY waits, since the column shows only once the paste's events have run.
        QTRY_VERIFY(!stockGrid->isColumnHidden(4));
        QVERIFY(!orderGrid->isColumnHidden(4));
        QCOMPARE(stockGrid->model()->headerData(4, Qt::Horizontal).toString(),
                 QStringLiteral("Cable"));
        auto* filter = child<QComboBox>("SCableFilter");
        QVERIFY(!filter->isHidden());
        QStringList entries;
        for (int i = 0; i < filter->count(); ++i) {
            entries << filter->itemText(i);
        }
        // The entries are the distinct types of both tables, sorted, after the "All" entry. NYM-J
        // 3x1.5 fills two stock rows but is listed once.
        QCOMPARE(entries,
                 (QStringList{"All cable types", "H07RN-F 3G2.5", "NYM-J 3x1.5", "NYY-J 5x2.5"}));
        // The stock file is saved in the column order of the paste, with Cable first, rather than
        // the grid's order.
        const QByteArray stockFile = readAll(path("St.dat"));
        QVERIFY2(
            stockFile.startsWith("Cable\tNumber\tLength\tReference\r\nNYM-J 3x1.5\t2\t1000\tD-1"),
            stockFile.constData());

        // The filter shows the rows of one type.
        filter->setCurrentIndex(filter->findText(QStringLiteral("NYM-J 3x1.5")));
        // Rows 0 and 2 hold the NYM-J drums D-1 and D-3; the NYY-J row 1 and the H07RN-F row 3 are
        // hidden.
        QCOMPARE(stockGrid->isRowHidden(0), false);
        QCOMPARE(stockGrid->isRowHidden(1), true);
        QCOMPARE(stockGrid->isRowHidden(2), false);
        QCOMPARE(stockGrid->isRowHidden(3), true);
        // Index 0 is "All cable types", which shows every row again.
        filter->setCurrentIndex(0);
        QCOMPARE(stockGrid->isRowHidden(1), false);

        // Typing a type offers the types the tables already name, the stock's too.
        orderGrid->setCurrentIndex(orderGrid->model()->index(0, 4));
        orderGrid->edit(orderGrid->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor && editor->completer());
        QStringList offered;
        for (int i = 0; i < editor->completer()->model()->rowCount(); ++i) {
            offered << editor->completer()->model()->index(i, 0).data().toString();
        }
        // H07RN-F 3G2.5 appears only in the stock, yet the order's editor offers it. The list is
        // sorted with each type once.
        QCOMPARE(offered, (QStringList{"H07RN-F 3G2.5", "NYM-J 3x1.5", "NYY-J 5x2.5"}));
        // Escape leaves the editor without writing the cell, so the order stays as pasted.
        QTest::keyClick(editor, Qt::Key_Escape);

        // Button2 starts the planning run, and waitForRun blocks until it ends.
        click("Button2");
        waitForRun();
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
        // The progress named the types as it planned them.
        QVERIFY2(child<QLineEdit>("EProgress")->text().contains(QStringLiteral("(3 of 3)")),
                 qPrintable(child<QLineEdit>("EProgress")->text()));
        // The rows in plan order, type by type as the order names them first; every row's
        // pieces are of its drum's type.
        auto* result = child<QTableView>("RsGrid1");
        QVERIFY(!result->isColumnHidden(4));
        const QStringList cables = cablesOf(result, 4);
        // NYY-J comes first because the first order row names it, then the two NYM-J rows. No row
        // is of H07RN-F, for which the order has no pieces.
        QCOMPARE(cables, (QStringList{"NYY-J 5x2.5", "NYM-J 3x1.5", "NYM-J 3x1.5"}));
        const QStringList lengths = cablesOf(result, 2);
        // The NYY-J drum takes both 300 pieces and the 200 piece, each length ended by ';'.
        QCOMPARE(lengths.at(0), QStringLiteral("300;300;200;"));
        for (const QString& nymPieces : {lengths.at(1), lengths.at(2)}) {
            // A trailing ';' ends each piece, so the count of ';' equals the piece count. For
            // example, "450;450;" gives two separators and the list {"450","450"}, which must
            // equal two copies of "450".
            QVERIFY2(nymPieces.split(QLatin1Char(';'), Qt::SkipEmptyParts) ==
                         QStringList(nymPieces.count(QLatin1Char(';')), QStringLiteral("450")),
                     qPrintable(nymPieces));
        }
        // The remaining stock names the type of every drum left, the untouched H07RN-F too.
        auto* remaining = child<QTableView>("RStGrid1");
        // In the remaining-stock grid the type sits in column 3, not 4.
        QVERIFY(cablesOf(remaining, 3).contains(QStringLiteral("H07RN-F 3G2.5")));

        // The cut list names the cable of every piece.
        const QString cutList = path(QStringLiteral("cuts.csv"));
        // The queued name answers the save dialog that BCutList opens.
        Dialogs::queueFileName(cutList);
        click("BCutList");
        // The status line says where it went.
        QCOMPARE(child<QProgressBar>("PB1")->format(),
                 QStringLiteral("Saved: ") + QDir::toNativeSeparators(cutList));
        const QByteArray csv = readAll(cutList);
        // The cut list has a Cable column, and the NYY-J row carries its drum's reference D-2 and
        // length 1200.
        QVERIFY2(csv.contains(",Cable,") && csv.contains(",NYY-J 5x2.5,D-2,1200,"),
                 csv.constData());

        // Update stock: every type in one save of both files, and Undo gives them back.
        const QByteArray stockBefore = readAll(path("St.dat"));
        // These bytes are compared after Undo, which must restore both files exactly.
        const QByteArray orderBefore = readAll(path("Or.dat"));
        // Yes answers the confirmation that BUpdateStock asks.
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        click("BUpdateStock");
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
        const QByteArray stockAfter = readAll(path("St.dat"));
        // The file keeps its layout; the rests keep their drum's type.
        QVERIFY2(stockAfter.contains("H07RN-F 3G2.5\t1\t900\tD-4\r\n") &&
                     stockAfter.contains("NYY-J 5x2.5\t1\t396\tD-2 rest\r\n"),
                 stockAfter.constData());
        // The one piece no drum of its type could take stays on the order.
        QCOMPARE(readAll(path("Or.dat")),
                 QByteArray("Number\tLength\tReference\tCable\r\n1\t450\tsite B\tNYM-J 3x1.5\r\n"));
        // The window's order table holds the same single row as the file.
        QCOMPARE(window.orderTable().recordCount(), 1);
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        // The undo also asks for confirmation, answered Yes here.
        click("BUndoStock");
        QCOMPARE(readAll(path("St.dat")), stockBefore);
        QCOMPARE(readAll(path("Or.dat")), orderBefore);
    }

    // Both files name a Cable column, so the filters show and the result grid gets its Cable
    // column after the run. Every language of CBLang is tried in turn.
    void theFilterAndTheCableCaptionsFitInEveryLanguage() {
        writeAll(path("St.dat"), "Number\tLength\tCable\r\n2\t1000\tNYM-J 3x1.5\r\n");
        writeAll(path("Or.dat"), "Number\tLength\tCable\r\n1\t300\tNYM-J 3x1.5\r\n");
        open();
        click("Button2");
        waitForRun();
        auto* combo = child<QComboBox>("CBLang");
        for (int language = 0; language < combo->count(); ++language) {
            chooseLanguage(combo->itemText(language));
            for (const char* name : {"SCableFilter", "OCableFilter"}) {
                auto* filter = child<QComboBox>(name);
                QTRY_VERIFY(!filter->isHidden());
                // A size hint no wider than the widget means the filter's longest text fits
                // without being cut.
                QVERIFY2(filter->sizeHint().width() <= filter->width(),
                         qPrintable(combo->itemText(language) + QStringLiteral(": ") +
                                    filter->itemText(0)));
            }
            auto* result = child<QTableView>("RsGrid1");
            // The same check applies to the Cable header of the result grid, in every language.
            QVERIFY2(result->horizontalHeader()->sectionSizeHint(4) <=
                         result->horizontalHeader()->sectionSize(4),
                     qPrintable(combo->itemText(language)));
        }
    }

    // The order names NYY-J first, then NYM-J, then H07RN-F, which fixes the plan order the
    // headings must follow.
    void theDiagramAndTheCutSheetHeadEachType() {
        writeAll(path("St.dat"), "Number\tLength\tReference\tCable\r\n"
                                 "2\t1000\tD-1\tNYM-J 3x1.5\r\n1\t800\tD-2\tNYY-J 5x2.5\r\n"
                                 "1\t1200\tD-3\tH07RN-F 3G2.5\r\n");
        writeAll(path("Or.dat"),
                 "Number\tLength\tReference\tCable\r\n"
                 "2\t250\tsite A\tNYY-J 5x2.5\r\n1\t290\tsite B\tNYY-J 5x2.5\r\n"
                 "3\t300\tsite A\tNYM-J 3x1.5\r\n1\t95\tsite C\tNYM-J 3x1.5\r\n"
                 "2\t495\tsite B\tNYM-J 3x1.5\r\n2\t400\tsite C\tH07RN-F 3G2.5\r\n");
        open();
        click("Button2");
        waitForRun();
        click("Diagram1");
        auto* diagram = m_window->findChild<DiagramWindow*>(QStringLiteral("DiagramWindow"));
        QVERIFY(diagram);
        auto* drawing = diagram->findChild<CuttingDiagram*>(QStringLiteral("CuttingDiagram"));
        // A heading before each type's drums, in plan order, with the type's own figures.
        QStringList headings;
        // Only groups with a heading are counted. Each heading's text must begin with its own
        // type.
        for (const DiagramGroup& group : drawing->groups()) {
            if (group.heading) {
                headings << QString::fromStdString(group.heading->cable);
                QVERIFY(cableHeading(*group.heading)
                            .startsWith(headings.back() + QStringLiteral(": drums used ")));
            }
        }
        QCOMPARE(headings, (QStringList{"NYY-J 5x2.5", "NYM-J 3x1.5", "H07RN-F 3G2.5"}));
        // The first group carries a heading, so no drum is drawn before the first type's heading.
        QVERIFY(drawing->groups().front().heading.has_value());
        // The cut sheet prints them.
        const QString pdf = path(QStringLiteral("sheet.pdf"));
        // The preview is routed into a PDF file so the printed text can be read back.
        Dialogs::setPreviewPdf(pdf);
        diagram->findChild<QPushButton*>(QStringLiteral("DiagramPrint"))->click();
        Dialogs::setPreviewPdf(QString());
        QPdfDocument document;
        QCOMPARE(document.load(pdf), QPdfDocument::Error::None);
        // Only page 0 is read, so every heading must fit on the first page.
        const QString text = document.getAllText(0).text();
        for (const QString& heading : headings) {
            QVERIFY2(text.contains(heading + QStringLiteral(": drums used")), qPrintable(text));
        }
    }

    // Under a cable filter every action of the tool bar and the keys acts on the rows the user
    // sees, or says plainly that it acts on the whole table and asks.
    void aFilteredGridActsOnTheRowsItShows_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("after"); // the grid's rows once done
        // Each row reads Number|Length|Total|Reference|Cable, the total being number times length:
        // 2|200|400, and likewise 5|50|250 for the typed row.
        const QStringList all{"1|100|100||A", "2|200|400||B", "3|300|900||A"};
        QTest::newRow("Delete") << "delete" << QStringList{"1|100|100||A", "3|300|900||A"};
        QTest::newRow("Delete all, declined") << "delete all, no" << all;
        QTest::newRow("Delete all, agreed") << "delete all, yes" << QStringList{};
        QTest::newRow("Paste, declined") << "paste, no" << all;
        QTest::newRow("Copy") << "copy" << all;
        QTest::newRow("Print") << "print" << all;
        // The inserted row lands above the B row it was inserted at and takes the filter's type B.
        QTest::newRow("Insert, typed")
            << "insert"
            << QStringList{"1|100|100||A", "5|50|250||B", "2|200|400||B", "3|300|900||A"};
        QTest::newRow("New") << "new" << (all + QStringList{"5|50|250||B"});
        QTest::newRow("Down on the last row shown") << "down" << (all + QStringList{"5|50|250||B"});
    }
    void aFilteredGridActsOnTheRowsItShows() {
        QFETCH(QString, action);
        QFETCH(QStringList, after);
        writeAll(path("St.dat"), "Number\tLength\tReference\tCable\r\n1\t100\t\tA\r\n"
                                 "2\t200\t\tB\r\n3\t300\t\tA\r\n");
        open();
        auto* grid = child<QTableView>("StockGrid");
        QAbstractItemModel* model = grid->model();
        // The current row starts on an A row, which the filter is about to hide.
        grid->setCurrentIndex(model->index(0, 0));
        auto* filter = child<QComboBox>("SCableFilter");
        QTRY_VERIFY(!filter->isHidden());
        filter->setCurrentIndex(filter->findText(QStringLiteral("B")));
        // The current row is one the user sees.
        QCOMPARE(grid->currentIndex().row(), 1);

        // The lambda fills the new row, then moves the current row to the other B row, which stays
        // visible, so the new row is left and committed. After an insert at row 1 the old B row
        // sits at 2; otherwise it is row 1.
        const auto commitNewRow = [&](int row) {
            QVERIFY(model->setData(model->index(row, 0), QStringLiteral("5")));
            QVERIFY(model->setData(model->index(row, 1), QStringLiteral("50")));
            grid->setCurrentIndex(model->index(row == 1 ? 2 : 1, 0));
            QCoreApplication::processEvents();
            // The second pass also runs events posted while the first was being handled.
            QCoreApplication::processEvents();
        };
        if (action == QLatin1String("delete")) {
            click("SDelete0");
        } else if (action.startsWith(QLatin1String("delete all")) ||
                   action.startsWith(QLatin1String("paste"))) {
            QGuiApplication::clipboard()->setText(QStringLiteral("9\t900\r\n"));
            // Only "delete all, yes" gets Yes; both declined rows get No.
            Dialogs::queueAnswer(action.endsWith(QLatin1String("yes")) ? Dialogs::Answer::Yes
                                                                       : Dialogs::Answer::No);
            click(action.startsWith(QLatin1String("paste")) ? "SPasteFromExcel0" : "SDeleteall0");
            // Paste and Delete all ask the same question, naming the filter's type and the count
            // of all rows.
            QCOMPARE(shownTexts(Dialogs::Kind::Confirm),
                     QStringList{QStringLiteral("Only the rows of the cable type \u201CB\u201D are "
                                                "shown, but all 3 rows of every cable type will "
                                                "be deleted! Continue?")});
        } else if (action == QLatin1String("copy")) {
            click("SCopyToExcel0");
            // Only the shown B row is copied, with no header line and without its total.
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2\t200\t\tB\r\n"));
        } else if (action == QLatin1String("print")) {
            const QString pdf = path("grid.pdf");
            Dialogs::setPreviewPdf(pdf);
            click("SPrint");
            Dialogs::setPreviewPdf(QString());
            QPdfDocument document;
            QCOMPARE(document.load(pdf), QPdfDocument::Error::None);
            const QString text = document.getAllText(0).text();
            // The text holds 400, B's total, and neither 900 nor 100 from the hidden A rows.
            QVERIFY2(text.contains(QStringLiteral("400")) &&
                         !text.contains(QStringLiteral("900")) &&
                         !text.contains(QStringLiteral("100")),
                     qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("Stock \u2013 B")), qPrintable(text));
        } else if (action == QLatin1String("insert")) {
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Insert);
            // After Insert the new row becomes current at row 1, which pushes the B row down to 2.
            QCOMPARE(grid->currentIndex().row(), 1);
            commitNewRow(1);
        } else if (action == QLatin1String("new")) {
            click("SNew0");
            commitNewRow(3);
        } else if (action == QLatin1String("down")) {
            grid->setFocus();
            // Row 1 is the last row shown, since row 2 is a hidden A row. Down there appends a new
            // row rather than moving onto the hidden one.
            QTest::keyClick(grid, Qt::Key_Down);
            QCOMPARE(model->rowCount(), 4);
            commitNewRow(3);
        }
        QCoreApplication::processEvents();
        QStringList rows;
        for (const std::string& row : gridRows(model)) {
            rows << QString::fromStdString(row);
        }
        QCOMPARE(rows, after);
        // Every row the grid shows is one of the filter's type, the new ones too (once no row
        // is of that type, the filter shows them all).
        const bool filtered = filter->currentText() == QLatin1String("B");
        // For "Delete all, agreed" no rows are left, so the filter must have gone back to All.
        QCOMPARE(filtered, rows.join(QLatin1Char(' ')).contains(QLatin1String("|B")));
        for (int row = 0; row < model->rowCount(); ++row) {
            // A row is hidden exactly when the filter is on B and the row is not of type B.
            QCOMPARE(grid->isRowHidden(row), filtered && !rows[row].endsWith(QLatin1String("|B")));
        }
    }

    void namesThatLookAlikeAreAskedAboutBeforeTheRun() {
        writeAll(path("St.dat"), "Number\tLength\tCable\r\n2\t1000\tNYM-J 3x1.5\r\n");
        // The order's name differs from the stock's only in case and a doubled space.
        writeAll(path("Or.dat"), "Number\tLength\tCable\r\n1\t300\tnym-j  3x1.5\r\n");
        open();
        Dialogs::queueAnswer(Dialogs::Answer::No);
        click("Button2");
        const QStringList asked = shownTexts(Dialogs::Kind::Confirm);
        // Exactly one confirmation lists both names, each in quotes.
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(QStringLiteral("\u201CNYM-J 3x1.5\u201D")) &&
                     asked[0].contains(QStringLiteral("\u201Cnym-j  3x1.5\u201D")),
                 qPrintable(asked[0]));
        // No starts no run, so the result grid stays empty.
        QVERIFY(!m_window->isRunning());
        QCOMPARE(child<QTableView>("RsGrid1")->model()->rowCount(), 0);
        // Going on plans them apart: the piece finds no drum of its own type.
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        click("Button2");
        waitForRun();
        QCOMPARE(child<QTableView>("RsGrid1")->model()->rowCount(), 0);
        // The unmatched piece is left over in the remaining-order grid, whose type sits in column
        // 3.
        QCOMPARE(cablesOf(child<QTableView>("ROrGrid1"), 3),
                 QStringList{QStringLiteral("nym-j  3x1.5")});
    }
};

// QTEST_MAIN makes the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(CableTypesTest)
#include "cable_types_tests.moc"
