// Result views, copying to and pasting from a spreadsheet, and printing through the preview.
#include "ui/grid_printer.h"
#include "window_fixture.h"

#include <QActionGroup>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QTimer>

namespace {

// A stock of two drums, 500 and 1000, and an order of four pieces; the expected rows and footers
// below follow from these lengths with a minimum rest of 100.
const char* const kSmallStock = "Number\tLength\r\n1\t500\r\n1\t1000\r\n";
const char* const kSmallOrder = "Number\tLength\r\n1\t600\r\n1\t396\r\n1\t300\r\n1\t100\r\n";

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Opens the window on small jobs and checks the result views, the tab-separated copy and paste,
// the message boxes, and the printed grids.
class ResultViewsTest : public WindowFixture {
    Q_OBJECT

    /// Opens the window on the small job and runs it (minimum rest 100).
    void runSmallJob() {
        writeAll(path("St.dat"), kSmallStock);
        writeAll(path("Or.dat"), kSmallOrder);
        open();
        // The minimum rest is set before Start so the run uses it; the record is emptied so tests
        // see only their own dialogs.
        child<QSpinBox>("EMin")->setValue(100);
        click("Button2");
        waitForRun();
        Dialogs::clearShown();
    }
    // Triggers the view action by object name, as choosing it from the menu would.
    void choose(const char* view) { child<QAction>(view)->trigger(); }
    // Each view's table sits on its own page of the stacked widget, so a view counts as shown when
    // its table's parent is the current page.
    QWidget* shownPage() { return child<QStackedWidget>("ResultGrid")->currentWidget(); }

private slots:
    void init() {
        setUpFolder();
        Dialogs::setPreviewPdf(QString());
        // The clipboard is preset to "before" so a copy that writes nothing can be told apart.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() { tearDownWindow(); }

    void switchesBetweenTheThreeViews() {
        writeAll(path("St.dat"), kSmallStock);
        writeAll(path("Or.dat"), kSmallOrder);
        open();
        auto* menu = child<QMenu>("PopView");
        // The view menu has three actions, starts with Lengths, and is the menu of the
        // JvSpeedItem3 tool button.
        QCOMPARE(menu->actions().size(), 3);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Lengths "));
        QVERIFY(child<QAction>("Lengths1")->isChecked());
        QCOMPARE(child<QToolButton>("JvSpeedItem3")->menu(), menu);
        QCOMPARE(shownPage(), child<QTableView>("RsGrid1")->parentWidget());
        choose("Remainingstock1");
        QCOMPARE(shownPage(), child<QTableView>("RStGrid1")->parentWidget());
        QCOMPARE(child<QTableView>("RStGrid1")->model()->rowCount(), 0); // before the first Start
        QVERIFY(!child<QAction>("Lengths1")->isChecked());

        child<QSpinBox>("EMin")->setValue(100);
        click("Button2");
        waitForRun();
        // Start keeps the remaining stock view chosen before it rather than switching back to
        // Lengths.
        QCOMPARE(shownPage(), child<QTableView>("RStGrid1")->parentWidget()); // a run keeps it
        QCOMPARE(gridRows(child<QTableView>("RStGrid1")->model()),
                 (std::vector<std::string>{"1|200|200"}));
        QCOMPARE(footer("RStFooter", 0), QStringLiteral("1"));
        QCOMPARE(footer("RStFooter", 2), QStringLiteral("200"));
        choose("Remainingorder1");
        QCOMPARE(gridRows(child<QTableView>("ROrGrid1")->model()),
                 (std::vector<std::string>{"1|100|100"}));
        QCOMPARE(footer("ROrFooter", 0), QStringLiteral("1"));
        choose("Lengths1");
        QCOMPARE(gridRows(child<QTableView>("RsGrid1")->model()),
                 (std::vector<std::string>{"1|1000|600;396;|996", "200|500|300;|300"}));
        // Footer sums: column 0 gives 1 + 200 = 201, and column 3 gives 996 + 300 = 1296.
        QCOMPARE(footer("RsFooter", 0), QStringLiteral("201"));
        QCOMPARE(footer("RsFooter", 1), QStringLiteral("2"));
        QCOMPARE(footer("RsFooter", 3), QStringLiteral("1296"));
        QCOMPARE(child<QTableView>("RsGrid1")->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Drum remainder"));
    }

    void copiesEachTableAsSpreadsheetText() {
        runSmallJob();
        // Each table is copied as tab-separated rows ending in CR LF, with no header line; the
        // result copy takes whichever view is shown.
        click("SCopyToExcel0");
        QCOMPARE(clipboardText(), QStringLiteral("1\t500\r\n1\t1000\r\n"));
        click("OCopyToExcel0");
        QCOMPARE(clipboardText(), QStringLiteral("1\t600\r\n1\t396\r\n1\t300\r\n1\t100\r\n"));
        click("JvSpeedItem1");
        QCOMPARE(clipboardText(),
                 QStringLiteral("1\t1000\t600;396;\t996\r\n200\t500\t300;\t300\r\n"));
        choose("Remainingstock1");
        click("JvSpeedItem1");
        QCOMPARE(clipboardText(), QStringLiteral("1\t200\r\n"));
        choose("Remainingorder1");
        click("JvSpeedItem1");
        QCOMPARE(clipboardText(), QStringLiteral("1\t100\r\n"));
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        // After Delete all is answered Yes, copying the empty stock puts empty text on the
        // clipboard and shows no error.
        click("SDeleteall0");
        click("SCopyToExcel0");
        QCOMPARE(clipboardText(), QString());
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
    }

    void copyOfARemainingViewBeforeTheFirstStartKeepsTheClipboard() {
        open();
        choose("Remainingorder1");
        // Before any Start, the remaining order has no data: the copy shows the error and leaves
        // "before" on the clipboard.
        click("JvSpeedItem1");
        QCOMPARE(shownTexts(Dialogs::Kind::Error),
                 QStringList{QStringLiteral("Cannot perform this operation on a closed dataset")});
        QCOMPARE(clipboardText(), QStringLiteral("before"));
    }

    void aResultRowsTooltipNamesTheReferencesOfItsDrumAndPieces() {
        writeAll(path("St.dat"), "Number\tLength\tReference\r\n1\t1000\tD-7\r\n1\t1000\r\n");
        writeAll(path("Or.dat"), "Number\tLength\tReference\r\n1\t600\tcircuit A\r\n2\t600\t"
                                 "site <B>\r\n1\t300\r\n");
        // Drum D-7 and a drum without a reference; pieces for "circuit A", two for "site <B>", and
        // a 300 without a reference.
        open();
        child<QSpinBox>("EMin")->setValue(50);
        click("Button2");
        waitForRun();
        auto* model = child<QTableView>("RsGrid1")->model();
        QCOMPARE(gridRows(model),
                 (std::vector<std::string>{"97|1000|600;300;|900", "400|1000|600;|600"}));
        // Reads column 2's tooltip as HTML and returns its plain text, or "(none)" when the row
        // has no tooltip.
        const auto tip = [&model](int row) {
            const QVariant html = model->index(row, 2).data(Qt::ToolTipRole);
            return html.isValid() ? QTextDocumentFragment::fromHtml(html.toString()).toPlainText()
                                  : QStringLiteral("(none)");
        };
        // The second piece of 600 is the second order row's: its markup is shown as text.
        QCOMPARE(tip(0), QStringLiteral("Drum 1000: D-7\n600: circuit A\n300"));
        QCOMPARE(tip(1), QStringLiteral("Drum 1000\n600: site <B>"));
        // A row deleted or added by hand takes no other row's references.
        auto* resultModel = qobject_cast<RecordTableModel*>(model);
        // After the delete, the former second row moves up with its own references, and the
        // appended row gets none.
        QVERIFY(resultModel->deleteRow(0).ok());
        QCOMPARE(tip(0), QStringLiteral("Drum 1000\n600: site <B>"));
        resultModel->appendNewRow();
        QCOMPARE(tip(1), QStringLiteral("(none)"));

        // In the user's language.
        chooseLanguage(QStringLiteral("German"));
        // The tooltip's words are translated, while the references keep their own text.
        QCOMPARE(tip(0), QStringLiteral("Trommel 1000\n600: site <B>"));

        // A job without any reference shows none.
        writeAll(path("St.dat"), kSmallStock);
        writeAll(path("Or.dat"), kSmallOrder);
        QVERIFY(closeWindow());
        m_window.reset();
        open();
        click("Button2");
        waitForRun();
        model = child<QTableView>("RsGrid1")->model();
        QVERIFY(model->rowCount() > 0);
        QCOMPARE(tip(0), QStringLiteral("(none)"));
    }

    void pastes_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("yes");
        // An empty rows list means the old 9 by 99 row must remain; "(empty)" means the table must
        // end up with no rows.
        QTest::addColumn<QStringList>("rows"); // empty: the rows stay as they were
        QTest::addColumn<QByteArray>("file");  // empty: the file stays as it was
        QTest::addColumn<QString>("error");
        // Lines shorter than three characters are dropped, like the blank line and "12" here,
        // while "1\t5" and "700" are kept.
        QTest::newRow("short lines dropped")
            << QStringLiteral("3\t1000\r\n\r\n12\r\n") << true << QStringList{"3|1000|3000"}
            << QByteArray("Number\tLength\r\n3\t1000\r\n") << QString();
        QTest::newRow("three characters kept")
            << QStringLiteral("1\t5") << true << QStringList{"1|5|5"}
            << QByteArray("Number\tLength\r\n1\t5\r\n") << QString();
        QTest::newRow("one value, line ends mixed")
            << QStringLiteral("700\r4\t20\n") << true << QStringList{"700||0", "4|20|80"}
            << QByteArray("Number\tLength\r\n700\r\n4\t20\r\n") << QString();
        // Pasting an empty clipboard and answering Yes empties the table, which leaves only the
        // header in the file.
        QTest::newRow("empty clipboard")
            << QString() << true << QStringList{QStringLiteral("(empty)")}
            << QByteArray("Number\tLength\r\n") << QString();
        QTest::newRow("answered No")
            << QStringLiteral("5\t5\r\n") << false << QStringList() << QByteArray() << QString();
        // A first line that names the columns maps them by name; one that does not is a row.
        QTest::newRow("header line")
            << QStringLiteral("cable\tNumber\tLength\r\nNYM-J 3x1.5\t2\t10\r\n") << true
            << QStringList{"2|10|20||NYM-J 3x1.5"}
            << QByteArray("Cable\tNumber\tLength\r\nNYM-J 3x1.5\t2\t10\r\n") << QString();
        QTest::newRow("line that is no header")
            << QStringLiteral("Number\tLength\tColour\r\n2\t10\r\n") << true << QStringList()
            << QByteArray()
            << QStringLiteral("Clipboard line 1: 'Number' is not a valid integer value for field "
                              "'Number'\nNothing was pasted.");
        QTest::newRow("decimal")
            << QStringLiteral("2\t10\r\n\r\n1\t10,5\r\n") << true << QStringList() << QByteArray()
            << QStringLiteral("Clipboard line 3: '10,5' is not a valid integer value for field "
                              "'Length'\nNothing was pasted.");
        QTest::newRow("third column: references")
            << QStringLiteral("1\t2\t3\r\n4\t5\r\n") << true << QStringList{"1|2|2|3", "4|5|20"}
            << QByteArray("Number\tLength\tReference\r\n1\t2\t3\r\n4\t5\r\n") << QString();
        QTest::newRow("four columns: cable types")
            << QStringLiteral("1\t2\t3\t4\r\n") << true << QStringList{"1|2|2|3|4"}
            << QByteArray("Number\tLength\tReference\tCable\r\n1\t2\t3\t4\r\n") << QString();
        QTest::newRow("five columns")
            << QStringLiteral("1\t2\t3\t4\t5\r\n") << true << QStringList() << QByteArray()
            << QStringLiteral("Clipboard line 1: List index out of bounds (4): the line has 5 "
                              "values, more than the 4 columns named in the header\nNothing was "
                              "pasted.");
        QTest::newRow("reference too long")
            << QStringLiteral("1\t2\t3\r\n4\t5\t") + QString(101, QLatin1Char('r')) << true
            << QStringList() << QByteArray()
            << QStringLiteral("Clipboard line 2: The text '") + QString(60, QLatin1Char('r')) +
                   QStringLiteral("...' for field 'Reference' is 101 characters long; the field "
                                  "takes at most 100 characters\nNothing was pasted.");
        QTest::newRow("markup stays text")
            << QStringLiteral("<b>5</b>\t1\r\n") << true << QStringList() << QByteArray()
            << QStringLiteral("Clipboard line 1: '<b>5</b>' is not a valid integer value for "
                              "field 'Number'\nNothing was pasted.");
    }

    void pastes() {
        QFETCH(QString, clipboard);
        QFETCH(bool, yes);
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        // The stock before each paste: one row of 9 by 99, total 891, which is the row expected
        // when nothing changes.
        const QByteArray before("Number\tLength\r\n9\t99\r\n");
        writeAll(path("St.dat"), before);
        open();
        QGuiApplication::clipboard()->setText(clipboard);
        Dialogs::queueAnswer(yes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        click("SPasteFromExcel0");
        // The confirmation is asked in every case, including when it is answered No.
        QCOMPARE(shownTexts(Dialogs::Kind::Confirm), QStringList{texts::deleteAll()});
        std::vector<std::string> expected;
        if (rows.isEmpty()) {
            expected = {"9|99|891"};
        } else if (rows != QStringList{QStringLiteral("(empty)")}) {
            for (const QString& row : rows) {
                expected.push_back(row.toStdString());
            }
        }
        QCOMPARE(gridRows(child<QTableView>("StockGrid")->model()), expected);
        QCOMPARE(readAll(path("St.dat")), file.isEmpty() ? before : file);
        QCOMPARE(shownTexts(Dialogs::Kind::Error),
                 error.isEmpty() ? QStringList() : QStringList{error});
        // After a paste that left rows, the ids start over, so the first record has id 1.
        if (!rows.isEmpty() && m_window->stockTable().recordCount() > 0) {
            QCOMPARE(m_window->stockTable().recId(0), std::int64_t{1});
        }
    }

    void copyThenPasteGivesTheSameRows() {
        // An empty length and a negative number must both survive the round trip from copy through
        // delete to paste.
        writeAll(path("Or.dat"), "Number\tLength\r\n2\t1000\r\n10\t\r\n-3\t500\r\n");
        open();
        auto* model = child<QTableView>("OrderGrid")->model();
        const std::vector<std::string> before = gridRows(model);
        click("OCopyToExcel0");
        click("ODeleteall0");
        QCOMPARE(model->rowCount(), 0);
        click("OPasteFromExcel0");
        QCOMPARE(gridRows(model), before);
        QCOMPARE(readAll(path("Or.dat")),
                 QByteArray("Number\tLength\r\n2\t1000\r\n10\t\r\n-3\t500\r\n"));
    }

    void messagesAreShownAsPlainText() {
        const auto box =
            Dialogs::makeBox(nullptr, 0, QStringLiteral("Reelcut"), QStringLiteral("'<b>x</b>'"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), QStringLiteral("'<b>x</b>'"));
    }

    void closingMessagesArePlain_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("finished") << texts::finished();
        QTest::newRow("stopped") << texts::stopped();
    }
    void closingMessagesArePlain() {
        QFETCH(QString, text);
        // The real message box, answered as a person would.
        Dialogs::setTestMode(false);
        const auto testMode = qScopeGuard([] { Dialogs::setTestMode(true); });
        QMessageBox::Icon icon = QMessageBox::Warning;
        QString title, shown;
        QMessageBox::StandardButtons buttons;
        QTimer answer;
        answer.setInterval(20);
        // Every 20 ms the timer looks for the active modal box, records what it shows and accepts
        // it; inform's modal loop keeps the timer firing meanwhile.
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                icon = box->icon();
                title = box->windowTitle();
                shown = box->text();
                buttons = box->standardButtons();
                box->accept();
            }
        });
        answer.start();
        Dialogs::inform(nullptr, text);
        // Closing messages have no icon, the application's name as their title, and only an OK
        // button.
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(title, QApplication::applicationName());
        QCOMPARE(shown, text);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void printsEachGridWithItsTitleAndOrientation() {
        runSmallJob();
        click("SPrint");
        QCOMPARE(shownTexts(Dialogs::Kind::Preview), QStringList{QStringLiteral("Stock")});
        const QPrinter* printer = m_window->printer();
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
        // Stock prints portrait on Letter with 12.7 mm margins, and its footer sum of 500 + 1000 =
        // 1500 is not printed.
        QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::Letter);
        const QMarginsF margins = printer->pageLayout().margins(QPageLayout::Millimeter);
        QVERIFY(qAbs(margins.left() - 12.7) < 0.01 && qAbs(margins.top() - 12.7) < 0.01);
        QString text = m_window->lastPrintDocument()->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Stock")) && text.contains(QStringLiteral("1000")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("1500")), "the footer sum is not printed");

        choose("Remainingorder1");
        click("JvSpeedItem2");
        QCOMPARE(shownTexts(Dialogs::Kind::Preview).last(), QStringLiteral("Remaining order"));
        // The remaining order prints landscape on the same printer, and the Order grid later
        // returns to portrait.
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
        text = m_window->lastPrintDocument()->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("Remaining order")) && text.contains("100"),
                 qPrintable(text));

        choose("Lengths1");
        click("JvSpeedItem2");
        QCOMPARE(shownTexts(Dialogs::Kind::Preview).last(), QStringLiteral("Result"));
        text = m_window->lastPrintDocument()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("600;396;")) && text.contains("Drum remainder") &&
                     !text.contains(QStringLiteral("1296")),
                 qPrintable(text));

        click("OPrint");
        QCOMPARE(shownTexts(Dialogs::Kind::Preview).last(), QStringLiteral("Order"));
        QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Portrait);
    }

    void printsInsideThePrintersMargins_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("turned"); // the other orientation, as Page setup may give
        QTest::newRow("stock, portrait") << QByteArray("SPrint") << false;
        QTest::newRow("stock, landscape") << QByteArray("SPrint") << true;
        QTest::newRow("result, landscape") << QByteArray("JvSpeedItem2") << false;
        QTest::newRow("result, portrait") << QByteArray("JvSpeedItem2") << true;
    }
    void printsInsideThePrintersMargins() {
        QFETCH(QByteArray, button);
        QFETCH(bool, turned);
        runSmallJob();
        const QString pdf = path("print.pdf");
        Dialogs::setPreviewPdf(pdf);
        click(button.constData());
        if (turned) {
            // The other orientation, as Page setup may give it, is simulated by reprinting the
            // same document onto a high-resolution printer that overwrites the preview's PDF.
            QPageLayout layout = m_window->printer()->pageLayout();
            layout.setOrientation(layout.orientation() == QPageLayout::Portrait
                                      ? QPageLayout::Landscape
                                      : QPageLayout::Portrait);
            QPrinter printer(QPrinter::HighResolution);
            printer.setPageLayout(layout);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printDocument(*m_window->lastPrintDocument(), &printer);
        }
        // The page margins are 12.7 mm; the table's left border lies on the margin, the title's
        // letters a little below the top one.
        const PageInk ink = pageInk(pdf, 0);
        // Ink is measured in millimetres: the left edge lies within 0.4 of the margin, the top
        // between 12.5 and 14.5, and the bottom under 100.
        QVERIFY2(qAbs(ink.left - 12.7) < 0.4, qPrintable(QString::number(ink.left)));
        QVERIFY2(ink.top > 12.5 && ink.top < 14.5, qPrintable(QString::number(ink.top)));
        // The short table ends high on the page, with no page number under it.
        QVERIFY2(ink.bottom > 0 && ink.bottom < 100, qPrintable(QString::number(ink.bottom)));
    }

    void printsLongTablesToPdfOverPagesWithHeaders() {
        QByteArray order("Number\tLength\r\n");
        // 150 order rows, row i having length i × 10.
        for (int i = 1; i <= 150; ++i) {
            order += QByteArray::number(i) + "\t" + QByteArray::number(i * 10) + "\r\n";
        }
        writeAll(path("Or.dat"), order);
        open();
        const QString pdf = path("order.pdf");
        Dialogs::setPreviewPdf(pdf);
        click("OPrint");
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        // Letter, portrait, on more than one page
        QVERIFY2(bytes.count("/MediaBox [0 0 612.000000 792.000000]") >= 2, "pages");
        const QTextDocument* document = m_window->lastPrintDocument();
        const auto tables = document->rootFrame()->childFrames();
        QCOMPARE(tables.size(), 1);
        auto* table = qobject_cast<QTextTable*>(tables[0]);
        QVERIFY(table);
        QCOMPARE(table->format().headerRowCount(), 1); // repeated on every page
        // 151 rows: the header plus 150, with the header repeated on each page through the table's
        // header row count.
        QCOMPARE(table->rows(), 151);

        choose("Remainingstock1");
        click("JvSpeedItem2");
        // Landscape swaps the MediaBox to 792 by 612.
        QVERIFY(readAll(pdf).contains("/MediaBox [0 0 792.000000 612.000000]")); // landscape
        // An empty remaining view prints its column headers.
        QVERIFY(m_window->lastPrintDocument()->toPlainText().contains(QStringLiteral("Length")));
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around it.
QTEST_MAIN(ResultViewsTest)
#include "result_views_tests.moc"
