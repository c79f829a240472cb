// From references pasted into the tables to the stock after the plan, in the user's language:
// Start, the cutting diagram, the cut list, the labels, Update stock and Undo.
#include "app/cut_list.h"
#include "app/stock_update.h"
#include "label_fixture.h"
#include "ui/cutting_diagram.h"
#include "ui/label_sheet.h"
#include "ui/plan_output.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <set>

namespace {

// One row of nine units under a Number and Length header; both files start with it so the window
// opens on a valid job before the real rows are pasted over them.
const QByteArray kOneRow("Number\tLength\r\n1\t9\r\n");

} // namespace

// Each test writes the job's files into the fixture's folder, opens the window on them, drives it
// through widgets and actions found by object name, and then checks the files and dialogs it
// produced.
class PlanLoopTest : public WindowFixture {
    Q_OBJECT

    /// Pastes text over a table, answering Yes to replacing its rows.
    void paste(const char* button, const QString& text) {
        // The clipboard is filled before the click because the paste button reads it, and the Yes
        // is queued first so the question about replacing the rows is answered without a person.
        QGuiApplication::clipboard()->setText(text);
        Dialogs::queueAnswer(Dialogs::Answer::Yes);
        click(button);
    }
    void trigger(const char* name) {
        // The action is looked up by object name; a missing or disabled action fails the check
        // with its name as the message.
        auto* action = m_window->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(action && action->isEnabled(), name);
        action->trigger();
    }
    /// The cut list the window saves now, or empty.
    QByteArray savedCutList(const QString& name) {
        // The path is queued before the click so the save dialog that BCutList opens is answered
        // with it; the file is then read back.
        Dialogs::queueFileName(path(name));
        click("BCutList");
        return readAll(path(name));
    }

private slots:
    // Each test gets a fresh folder, so files from one test never reach the next.
    void init() { setUpFolder(); }
    // The window each test opened is torn down after it, whether the test passed or failed.
    void cleanup() { tearDownWindow(); }

    // The comparison below runs once for each label stock.
    void theCalculatorWritesTheLabelsTheWindowSaves_data() {
        QTest::addColumn<QString>("layout");
        QTest::newRow("sheet") << QStringLiteral("sheet");
        QTest::newRow("roll") << QStringLiteral("roll");
    }
    void theCalculatorWritesTheLabelsTheWindowSaves() {
        QFETCH(QString, layout);
        // Every drum carries a reference, and one order row has none, so the labels are drawn both
        // with and without a piece reference.
        writeAll(path("St.dat"), "Number\tLength\tReference\r\n1\t1000\tD-7\r\n"
                                 "2\t500\tshelf 4\r\n");
        writeAll(path("Or.dat"), "Number\tLength\tReference\r\n2\t300\tcircuit L1\r\n"
                                 "1\t396\t\r\n1\t120\tpump\r\n");
        open();
        // Before any language is chosen, the button shows its English text.
        QCOMPARE(child<QToolButton>("BLabels")->text(), QStringLiteral("Labels"));
        click("Button2");
        waitForRun();
        // Only for the roll row, a hook picks the roll stock when the label stock form appears;
        // the sheet row keeps the form's default choice.
        if (layout == QLatin1String("roll")) {
            Dialogs::setOnShown([this](const Dialogs::Shown& shown) {
                if (shown.kind == Dialogs::Kind::Form) {
                    m_window->findChild<QRadioButton*>(QStringLiteral("RBLabelRoll"))->click();
                }
            });
        }
        const QString windows = path(QStringLiteral("window.pdf"));
        Dialogs::queueFileName(windows);
        trigger("LabelsSave1");
        waitForLabels();
        // The hook is cleared so it cannot act on any later form.
        Dialogs::setOnShown({});
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());

        // The calculator on the same files, in a process of its own without a display.
        const QString calculators = path(QStringLiteral("calculator.pdf"));
        QProcess cli;
        // Errors from the calculator go straight to the test's output, while its standard output
        // is kept for the check below.
        cli.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removing the variable keeps the child process from inheriting the platform setting the
        // test itself runs under.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(REELCUT_CLI_BINARY),
                  {QStringLiteral("--stock"), path("St.dat"), QStringLiteral("--order"),
                   path("Or.dat"), QStringLiteral("--labels"), calculators,
                   QStringLiteral("--label-layout"), layout});
        // A calculator that hangs fails here after 60 seconds instead of blocking the test run.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(cli.readAllStandardOutput().contains("Labels written: "));

        // Both files are parsed into their drawn pages and fonts, so the check compares what is
        // drawn rather than raw bytes.
        const PdfDrawing saved = pdfDrawing(readAll(windows));
        const PdfDrawing written = pdfDrawing(readAll(calculators));
        QVERIFY(!saved.pages.isEmpty());
        QCOMPARE(written.pages.size(), saved.pages.size());
        for (qsizetype i = 0; i < saved.pages.size(); ++i) {
            // The message is the 1-based page number, so a mismatch on the third page reports "3".
            QVERIFY2(written.pages[i] == saved.pages[i], qPrintable(QString::number(i + 1)));
        }
        QCOMPARE(written.fonts, saved.fonts);
    }

    // The drawing can be ended in two ways: by the Stop button or by closing the window.
    void stopEndsTheLabelsBeingSaved_data() {
        QTest::addColumn<bool>("close");
        QTest::newRow("Stop") << false;
        QTest::newRow("the window closed") << true;
    }
    void stopEndsTheLabelsBeingSaved() {
        QFETCH(bool, close);
        // 3,000 pieces and their rests: drawn for a while, on a thread of their own.
        writeAll(path("St.dat"), "Number\tLength\r\n300\t1000\r\n");
        // 3,000 pieces of 95 need 285,000 in all, just under the 300,000 of stock on 300 drums of
        // 1000.
        writeAll(path("Or.dat"), "Number\tLength\r\n3000\t95\r\n");
        open();
        click("Button2");
        waitForRun();
        const QString file = path(QStringLiteral("labels.pdf"));
        Dialogs::queueFileName(file);
        trigger("LabelsSave1");
        // The window stays live: Stop ends the drawing, Start waits for it.
        QVERIFY(m_window->isDrawingLabels());
        QVERIFY(child<QPushButton>("Button4")->isEnabled());
        QVERIFY(!child<QPushButton>("Button2")->isEnabled());
        QVERIFY(!child<QToolButton>("BLabels")->isEnabled());
        if (close) {
            // closeWindow must accept the close even while the labels are still being drawn.
            QVERIFY(closeWindow());
        } else {
            click("Button4");
        }
        // In both cases nothing is written and no error is shown, because a stopped drawing counts
        // as no failure.
        waitForLabels();
        QVERIFY(!QFile::exists(file));
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
        if (close) {
            // Once the window is closed, there are no controls left to check.
            return;
        }
        // After Stop, the progress bar reads "Stopped!" and Start is enabled again.
        QCOMPARE(child<QProgressBar>("PB1")->format(), QStringLiteral("Stopped!"));
        QVERIFY(!child<QPushButton>("Button4")->isEnabled());
        QVERIFY(child<QPushButton>("Button2")->isEnabled());

        // Left to its end, the drawing is saved.
        Dialogs::queueFileName(file);
        // The same path is saved again and left to run to its end, so this time the file is
        // written and the bar shows the saved status.
        trigger("LabelsSave1");
        waitForLabels();
        QVERIFY(readAll(file).startsWith("%PDF"));
        QCOMPARE(child<QProgressBar>("PB1")->format(), savedStatus(file));
        QVERIFY(child<QToolButton>("BLabels")->isEnabled());
    }

    // The whole path in German, from pasted references to the stock update and its Undo.
    void fromReferencesToTheUpdatedStockAndBack() {
        writeAll(path("St.dat"), kOneRow);
        writeAll(path("Or.dat"), kOneRow);
        TMainForm1& window = open();
        // The language is switched first, so every button text, dialog and file checked below is
        // in German; the cut list and labels stay disabled until a run.
        chooseLanguage(QStringLiteral("German"));
        QCOMPARE(child<QToolButton>("BCutList")->text(), QStringLiteral("Schnittliste..."));
        QCOMPARE(child<QToolButton>("BLabels")->text(), QStringLiteral("Etiketten"));
        QVERIFY(!child<QToolButton>("BCutList")->isEnabled());
        QVERIFY(!child<QToolButton>("BLabels")->isEnabled());

        paste("SPasteFromExcel0",
              QStringLiteral("2\t1000\tD-7\r\n1\t2000\tRegal 4\r\n1\t500\tKiste \u00fcbrig\r\n"));
        paste("OPasteFromExcel0", QStringLiteral("2\t450\tStromkreis L1\r\n1\t320\tStromkreis "
                                                 "L2\r\n1\t450\tKiosk\r\n1\t800\tBaustelle "
                                                 "Nord\r\n"));
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
        const QByteArray stockFile = readAll(path("St.dat"));
        const QByteArray orderFile = readAll(path("Or.dat"));
        // The pasted rows are saved to the stock file in pasted order under a header that includes
        // a Reference column.
        QVERIFY2(stockFile.startsWith("Number\tLength\tReference\r\n2\t1000\tD-7\r\n"),
                 stockFile.constData());

        click("Button2");
        waitForRun();
        QVERIFY(child<QToolButton>("BCutList")->isEnabled());
        QVERIFY(child<QToolButton>("BLabels")->isEnabled());
        // What the window is to hand out: the library's references of the plan shown.
        const auto sheet = planSheetOf(planShown(window.resultTable()), window.stockTable(),
                                       window.orderTable(), CutSettings{});
        QVERIFY(sheet.ok());
        std::set<std::string> drumReferences, pieceReferences;
        for (const SheetDrum& drum : sheet->drums) {
            drumReferences.insert(drum.reference);
            for (const SheetPiece& piece : drum.pieces) {
                pieceReferences.insert(piece.reference);
            }
        }
        QVERIFY(pieceReferences.count("Stromkreis L1") && pieceReferences.count("Baustelle Nord"));
        // Every pasted drum has a reference, so no drum in the plan may carry an empty one.
        QVERIFY(!drumReferences.count(""));

        // The cutting diagram names drums and pieces.
        click("Diagram1");
        // The diagram window is found by its object name; the references it draws must equal the
        // plan's exactly, with none added and none missing.
        auto* diagram = m_window->findChild<DiagramWindow*>(QStringLiteral("DiagramWindow"));
        QVERIFY(diagram);
        std::set<std::string> drawnDrums, drawnPieces;
        for (const DiagramGroup& group : diagram->diagram()->groups()) {
            drawnDrums.insert(group.drumReference);
            drawnPieces.insert(group.pieceReferences.begin(), group.pieceReferences.end());
        }
        QCOMPARE(drawnDrums, drumReferences);
        QCOMPARE(drawnPieces, pieceReferences);

        // The cut list in German words, with the separator of the computer's regional settings.
        Dialogs::clearShown();
        const QByteArray cutList = savedCutList(QStringLiteral("Schnittliste.csv"));
        // The expected bytes come from the same library functions, using the words of the current
        // language and the list separator of the system locale.
        QCOMPARE(cutList, QByteArray::fromStdString(
                              cutListCsv(*sheet, cutListWords(), cutListSeparator(QLocale()))));
        // The file begins with the UTF-8 byte order mark, followed by the German header.
        QVERIFY2(cutList.startsWith("\xEF\xBB\xBFTrommel"), cutList.constData());
        QVERIFY(cutList.contains("Stromkreis L1") && cutList.contains("D-7"));
        // Never over the job's own files.
        Dialogs::queueFileName(path(QStringLiteral("St.dat")));
        click("BCutList");
        const QStringList refused = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused[0].contains(QStringLiteral("St.dat ist eine der eigenen Dateien")),
                 qPrintable(refused[0]));
        QCOMPARE(readAll(path("St.dat")), stockFile);

        // The labels through the print preview: the first label's code reads back its text.
        Dialogs::clearShown();
        // The preview is written to this PDF, then the setting is cleared so later previews write
        // nothing.
        Dialogs::setPreviewPdf(path(QStringLiteral("labels.pdf")));
        trigger("LabelsPrint1");
        Dialogs::setPreviewPdf(QString());
        QCOMPARE(shownTexts(Dialogs::Kind::Preview), QStringList{QStringLiteral("Etiketten")});
        QPdfDocument document;
        QCOMPARE(document.load(path(QStringLiteral("labels.pdf"))), QPdfDocument::Error::None);
        // Millimetres become pixels at 300 dpi by multiplying by 300/25.4, so 25.4 mm turns into
        // 300 px.
        constexpr double kDpi = 300;
        const QRectF first = labelGeometry(LabelLayout::Sheet).labelRect(0);
        const QImage cell =
            renderPage(document, 0, kDpi)
                .copy(QRectF(first.topLeft() * kDpi / 25.4, first.size() * kDpi / 25.4).toRect());
        const QString firstLabel = planLabels(*sheet)[0].text();
        // The first label shows the first piece's reference, and the code decoded from its cell
        // alone must read back the whole label text.
        QVERIFY(firstLabel.contains(QString::fromStdString(sheet->drums[0].pieces[0].reference)));
        QCOMPARE(readQrCode(cell, m_dir->path()), firstLabel);
        Dialogs::queueFileName(path(QStringLiteral("Etiketten.pdf")));
        trigger("LabelsSave1");
        waitForLabels();
        QVERIFY(readAll(path(QStringLiteral("Etiketten.pdf"))).startsWith("%PDF"));
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());

        // The stock follows the plan, and Undo puts it back.
        const auto after = stockAfterPlan(window.stockTable(), window.orderTable(), *sheet);
        QVERIFY(after.ok());
        click("BUpdateStock");
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
        const QByteArray stockAfter = readAll(path("St.dat"));
        QCOMPARE(stockAfter, QByteArray::fromStdString(formatTableText(after->stock)));
        QCOMPARE(readAll(path("Or.dat")), QByteArray::fromStdString(formatTableText(after->order)));
        // The updated stock still lists the drum the plan never used, under its reference, and
        // holds at least one row ending in " rest".
        QVERIFY2(stockAfter.contains("\tKiste \xC3\xBC"
                                     "brig\r\n") &&
                     stockAfter.contains(" rest\r\n"),
                 stockAfter.constData()); // the unused drum, and a rest of its own
        // The update keeps the previous contents in .prev files; Undo restores both job files and
        // the stock table from them.
        QCOMPARE(readAll(path("St.dat.prev")), stockFile);
        QCOMPARE(readAll(path("Or.dat.prev")), orderFile);
        click("BUndoStock");
        QCOMPARE(readAll(path("St.dat")), stockFile);
        QCOMPARE(readAll(path("Or.dat")), orderFile);
        QCOMPARE(QByteArray::fromStdString(formatTableText(window.stockTable())), stockFile);

        // A reference changed after Start is not the plan's: the cut list keeps Start's.
        auto* order = child<QTableView>("OrderGrid");
        // Column 3 of the order grid holds the reference; after the edit, the cut list saved again
        // is byte for byte the one saved before.
        QVERIFY(order->model()->setData(order->model()->index(0, 3), QStringLiteral("neu")));
        QCOMPARE(savedCutList(QStringLiteral("again.csv")), cutList);
        QVERIFY(closeWindow());
    }
};

// Creates the application and runs each private slot as a test, with init before it and cleanup
// after it.
QTEST_MAIN(PlanLoopTest)
#include "plan_loop_tests.moc"
