// The cutting diagram: grouping of identical drums, the plan figures, drawing and the cut sheet.
#include "ui/cutting_diagram.h"
#include "window_fixture.h"

#include <QImage>
#include <QPrinter>

class DiagramTest : public WindowFixture {
    Q_OBJECT

    DiagramWindow* openDiagram() {
        // Clicking the Diagram1 control opens the diagram window, which is then looked up among
        // the main window's children by its object name; the result can be null, and only the
        // sample-job test checks it.
        click("Diagram1");
        auto* window = m_window->findChild<DiagramWindow*>(QStringLiteral("DiagramWindow"));
        return window;
    }

private slots:
    // Each test function gets a fresh folder before it runs, and its window is torn down
    // afterwards, so files and runs never carry over between tests.
    void init() { setUpFolder(); }
    void cleanup() { tearDownWindow(); }

    // The first two rows share a drum length and piece order, so they fold into one group with
    // count 2. The fourth row has the same pieces in another order and starts a third group.
    void groupsIdenticalDrumsInOrderOfFirstAppearance() {
        const std::vector<ResultRow> rows{{0, 1000, {450, 275, 150, 120}, 995},
                                          {257, 500, {180, 60}, 240},
                                          {0, 1000, {450, 275, 150, 120}, 995},
                                          {0, 1000, {275, 450, 150, 120}, 995}};
        const std::vector<DiagramGroup> groups = groupDrums(rows);
        QCOMPARE(groups.size(), std::size_t{3});
        QCOMPARE(groups[0].count, 2);
        QCOMPARE(groups[0].row.pieces, (std::vector<std::int32_t>{450, 275, 150, 120}));
        QCOMPARE(groups[0].cutLoss, std::int64_t{5});
        QCOMPARE(groups[1].row.Drum, 500);
        QCOMPARE(groups[1].cutLoss, std::int64_t{3});
        QCOMPARE(groups[2].count, 1); // other order of the same pieces: another pattern
    }

    void drumsAlikeButForAReferenceStayApart() {
        const std::vector<ResultRow> rows{{0, 1000, {450, 275, 150, 120}, 995},
                                          {0, 1000, {450, 275, 150, 120}, 995},
                                          {0, 1000, {450, 275, 150, 120}, 995}};
        // Builds a sheet drum of length 1000 whose pieces take the fixed lengths 450, 275, 150 and
        // 120 in turn, each with its index and the given reference; it is only called with four
        // references, matching the four lengths.
        const auto drum = [](const char* reference, std::vector<const char*> pieces) {
            SheetDrum sheetDrum;
            sheetDrum.length = 1000;
            sheetDrum.reference = reference;
            const std::int32_t lengths[] = {450, 275, 150, 120};
            for (std::size_t p = 0; p < pieces.size(); ++p) {
                sheetDrum.pieces.push_back({lengths[p], p, pieces[p]});
            }
            return sheetDrum;
        };
        PlanSheet sheet;
        sheet.drums = {drum("D-1", {"A", "B", "C", "D"}), drum("D-1", {"A", "B", "C", "D"}),
                       drum("D-1", {"A", "B", "C", "E"})};
        // With the sheet given, the third drum differs from the first two only in its last piece
        // reference ("E"), so three equal rows give two groups: {count 2, "D-1"} and {count 1,
        // ending in "E"}.
        std::vector<DiagramGroup> groups = groupDrums(rows, &sheet);
        QCOMPARE(groups.size(), std::size_t{2});
        QCOMPARE(groups[0].count, 2);
        QCOMPARE(groups[0].drumReference, std::string("D-1"));
        QCOMPARE(groups[1].pieceReferences.back(), std::string("E"));
        QVERIFY(hasReferences(groups));

        // Without references (none given, or all empty) the drums are one group, drawn as before.
        sheet.drums = {drum("", {"", "", "", ""}), drum("", {"", "", "", ""}),
                       drum("", {"", "", "", ""})};
        const PlanSheet* noSheet = nullptr;
        // Runs the same check twice, once with no sheet and once with a sheet whose references are
        // all empty; both must give a single group of 3 with no references.
        for (const PlanSheet* given : {noSheet, static_cast<const PlanSheet*>(&sheet)}) {
            groups = groupDrums(rows, given);
            QCOMPARE(groups.size(), std::size_t{1});
            QCOMPARE(groups[0].count, 3);
            QVERIFY(!hasReferences(groups));
        }
    }

    void showsThePlanOfTheSampleJobWithItsFigures() {
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        open();
        DiagramWindow* diagram = openDiagram();
        QVERIFY(diagram && diagram->isVisible());
        // Before any run the diagram has nothing to group, so it must start empty.
        QVERIFY(diagram->diagram()->groups().empty());
        click("Button2");
        waitForRun();
        // QTRY_VERIFY polls while the event loop runs, because the diagram fills in after the run
        // finishes, not at once.
        QTRY_VERIFY(!diagram->diagram()->groups().empty());            // follows the run
        QCOMPARE(diagram->diagram()->groups().size(), std::size_t{7}); // 8 drums, two alike
        const QString header = diagram->headerText();
        // The header must repeat the main window's scrap and back-to-stock fields word for word,
        // so the two views cannot drift apart.
        QVERIFY2(header.contains(QStringLiteral("Total scrap: ") +
                                 child<QLineEdit>("ECutlosstotal")->text()) &&
                     header.contains(QStringLiteral("Back to stock: ") +
                                     child<QLineEdit>("EBacktostock")->text()) &&
                     header.contains(QStringLiteral("Drums used: 8 (length 9250)")) &&
                     header.contains(QStringLiteral("Pieces unplaced: 0 (length 0)")) &&
                     header.contains(QStringLiteral("Utilisation: 90.1 %")),
                 qPrintable(header));
        QCOMPARE(diagram->windowTitle(), QStringLiteral("Cutting diagram"));

        // The drawing of the sample plan, kept for a person to look at.
        diagram->diagram()->resize(860, diagram->diagram()->minimumHeight());
        const QImage image = diagram->diagram()->grab().toImage();
        QVERIFY(image.save(QStringLiteral(REELCUT_ARTIFACT_DIR "/diagram-sample.png")));
        // Counts pixels with a grey level below 60 as a rough test that something was drawn; an
        // empty or pale widget stays under the 500 threshold.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
            }
        }
        QVERIFY2(dark > 500, "bars, labels and cut-loss bands are drawn");

        const QString pdf = QStringLiteral(REELCUT_ARTIFACT_DIR "/cut-sheet-sample.pdf");
        // Sends the print preview to this PDF file instead of a dialog. It is reset to an empty
        // path right after the click, so later prints are not redirected.
        Dialogs::setPreviewPdf(pdf);
        QVERIFY(m_window->findChild<QPushButton*>(QStringLiteral("DiagramPrint")));
        m_window->findChild<QPushButton*>(QStringLiteral("DiagramPrint"))->click();
        Dialogs::setPreviewPdf(QString());
        // The preview records its title, which must be the diagram's window title.
        QCOMPARE(shownTexts(Dialogs::Kind::Preview).last(), QStringLiteral("Cutting diagram"));
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("/MediaBox [0 0 792.000000 612.000000]")); // landscape Letter
    }

    void cutSheetKeepsThePrintersMargins_data() {
        // The row data says whether the sheet is printed a second time in portrait, after the
        // normal landscape print.
        QTest::addColumn<bool>("turned"); // portrait, as Page setup may give
        QTest::newRow("landscape") << false;
        QTest::newRow("portrait") << true;
    }
    void cutSheetKeepsThePrintersMargins() {
        QFETCH(bool, turned);
        writeAll(path("St.dat"), kStock);
        writeAll(path("Or.dat"), kOrder);
        open();
        click("Button2");
        waitForRun();
        DiagramWindow* diagram = openDiagram();
        const QString pdf = path(QStringLiteral("sheet.pdf"));
        Dialogs::setPreviewPdf(pdf);
        m_window->findChild<QPushButton*>(QStringLiteral("DiagramPrint"))->click();
        Dialogs::setPreviewPdf(QString());
        // Reprints into the same PDF file through a separate high-resolution printer that takes
        // the main printer's layout turned to portrait. This replaces the landscape output, so the
        // margin check covers both orientations.
        if (turned) {
            QPageLayout layout = m_window->printer()->pageLayout();
            layout.setOrientation(QPageLayout::Portrait);
            QPrinter printer(QPrinter::HighResolution);
            printer.setPageLayout(layout);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            diagram->printCutSheet(&printer);
        }
        // The margins are 12.7 mm: the title starts at the left one and just below the top one.
        const PageInk ink = pageInk(pdf, 0);
        // The title's left edge must lie within 0.4 mm of the 12.7 mm margin, and its top between
        // 12.5 and 14.5 mm, so the text sits just inside the margin rather than at the paper edge.
        QVERIFY2(qAbs(ink.left - 12.7) < 0.4, qPrintable(QString::number(ink.left)));
        QVERIFY2(ink.top > 12.5 && ink.top < 14.5, qPrintable(QString::number(ink.top)));
    }

    // In the first order every drum gets a 700 and a 297 piece (997 of 1000), so all 60 drums are
    // alike and fold into one group.
    void aLongPlanFlowsOverPages() {
        writeAll(path("St.dat"), "Number\tLength\r\n60\t1000\r\n");
        writeAll(path("Or.dat"), "Number\tLength\r\n60\t700\r\n60\t297\r\n");
        open();
        click("Button2");
        waitForRun();
        DiagramWindow* diagram = openDiagram();
        QCOMPARE(diagram->diagram()->groups().size(), std::size_t{1}); // 60 identical drums
        QCOMPARE(diagram->diagram()->groups()[0].count, 60);
        // Sixty different drums need several pages.
        QByteArray order("Number\tLength\r\n");
        // Sixty single pieces of lengths 300 to 359 give drums that all differ, which is enough
        // rows to need more than one page.
        for (int i = 0; i < 60; ++i) {
            order += "1\t" + QByteArray::number(300 + i) + "\r\n";
        }
        writeAll(path("Or.dat"), order);
        // The window is rebuilt on a fresh folder, and both input files are written again there
        // before the second run.
        tearDownWindow();
        setUpFolder();
        writeAll(path("St.dat"), "Number\tLength\r\n60\t1000\r\n");
        writeAll(path("Or.dat"), order);
        open();
        click("Button2");
        waitForRun();
        diagram = openDiagram();
        QVERIFY(diagram->diagram()->groups().size() > 20);
        const QString pdf = path(QStringLiteral("sheet.pdf"));
        Dialogs::setPreviewPdf(pdf);
        m_window->findChild<QPushButton*>(QStringLiteral("DiagramPrint"))->click();
        Dialogs::setPreviewPdf(QString());
        // Each page of the cut sheet carries a landscape Letter MediaBox, so two or more such
        // boxes mean the plan ran onto a second page.
        QVERIFY(readAll(pdf).count("/MediaBox [0 0 792.000000 612.000000]") >= 2);
    }
};

QTEST_MAIN(DiagramTest)
#include "diagram_tests.moc"
