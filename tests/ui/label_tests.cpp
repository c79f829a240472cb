// The labels of a plan: their texts, their pages, their QR codes read back from the printed PDF,
// and long references kept inside the label.
#include "label_fixture.h"
#include "ui/label_sheet.h"
#include "window_fixture.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTranslator>

namespace {

/// A plan of n pieces of 100 + i on drums of one piece each, none keeping a rest.
PlanSheet piecesPlan(int n) {
    // The drum at index i is 1000 long, is stored at "D<i>" and gives one piece of length 100 + i
    // with reference "P<i>". So n = 3 gives pieces 100, 101 and 102, one label each, and no rest
    // labels.
    PlanSheet sheet;
    for (int i = 0; i < n; ++i) {
        sheet.drums.push_back(sheetDrum(static_cast<std::size_t>(i), 1000, "D" + std::to_string(i),
                                        0, false, {{100 + i, 0, "P" + std::to_string(i)}}));
    }
    return sheet;
}

// Collects the labels' texts in plan order, for comparing the whole list at once.
QStringList textsOf(const std::vector<Label>& labels) {
    QStringList texts;
    for (const Label& label : labels) {
        texts << label.text();
    }
    return texts;
}

} // namespace

// Works on labels and PDFs directly, without a window. One temporary folder is shared by every
// test in the run.
class LabelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    /// The labels as a PDF file, loaded.
    void loadPdf(QPdfDocument& document, const std::vector<Label>& labels, LabelLayout layout) {
        // Always writes the same labels.pdf and overwrites it each time; pageInk later reads that
        // same file.
        const QString file = path(QStringLiteral("labels.pdf"));
        writeAll(file, labelsPdf(labels, layout, QStringLiteral("Labels")));
        QCOMPARE(document.load(file), QPdfDocument::Error::None);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Drum 1 gives three piece labels and, because it keeps its 891 rest, a rest label. Drum 2
    // scraps its rest and so gives only its piece label, and drum 3 gives none. Drums are counted
    // from 1 in the text. A piece with an empty reference has no reference line, and a drum with
    // an empty location has no location line.
    void aPlanGivesALabelPerPieceAndPerRestBackToStock() {
        const std::vector<Label> labels = planLabels(samplePlan());
        QCOMPARE(
            textsOf(labels),
            (QStringList{QStringLiteral("Piece 1 of 3\nLength 500\nDrum 1, length 2000\nshelf 4"),
                         QStringLiteral("Piece 2 of 3\nLength 300\ncircuit A\nDrum 1, length "
                                        "2000\nshelf 4"),
                         QStringLiteral("Piece 3 of 3\nLength 300\nGr\u00fcn \u20ac 5\nDrum "
                                        "1, length 2000\nshelf 4"),
                         QStringLiteral("Rest, back to stock\nLength 891\nDrum 1, length "
                                        "2000\nshelf 4"),
                         QStringLiteral("Piece 1 of 1\nLength 995\ncircuit B\nDrum 2, length "
                                        "1000")}));
        // Only the label that sends the rest back to stock is flagged as a rest.
        QCOMPARE(labels[3].rest, true);
        QCOMPARE(labels[4].rest, false);
    }

    // A 200-character reference must be cut to fit, and a location holding a newline and a tab
    // must stay on one line.
    void referencesAreKeptShortAndOnOneLine() {
        const std::string longReference(200, 'x');
        const std::vector<Label> labels = planLabels(
            {{sheetDrum(0, 1000, "two\nlines\tand tab", 0, false, {{600, 0, longReference}})}});
        const QStringList lines = labels[0].text().split(QLatin1Char('\n'));
        // Piece, length, reference, drum and location each get one line.
        QCOMPARE(lines.size(), 5);
        // Cut to one character below the limit plus an ellipsis, so the line is exactly
        // kLabelReferenceLimit characters long.
        QCOMPARE(lines[2], QString(kLabelReferenceLimit - 1, QLatin1Char('x')) + QChar(0x2026));
        // The newline and the tab each become a single space.
        QCOMPARE(lines[4], QStringLiteral("two lines and tab"));
    }

    // The words are taken while planLabels runs, so the translator only has to be installed around
    // that one call.
    void labelsAreInTheUsersLanguage() {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(REELCUT_LANGUAGES_DIR "/reelcut_de.qm")));
        QCoreApplication::installTranslator(&german);
        const QStringList texts = textsOf(planLabels(samplePlan()));
        // Removed before the comparisons, because a failing QCOMPARE returns at once and would
        // otherwise leave German installed for the tests after it.
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(texts[0],
                 QStringLiteral("St\u00fcck 1 von 3\nL\u00e4nge 500\nTrommel 1, L\u00e4nge "
                                "2000\nshelf 4"));
        QCOMPARE(texts[3].section(QLatin1Char('\n'), 0, 0), QStringLiteral("Rest, zur\u00fcck ins "
                                                                           "Lager"));
    }

    // Compares the window's words with a default-constructed LabelWords, which the CLI uses.
    void theWindowsEnglishWordsAreTheDefaults() {
        // The CLI labels with the defaults: in English its labels are the window's.
        const LabelWords window = labelWords();
        const LabelWords defaults;
        QCOMPARE(QString::fromStdString(window.pieceOf), QString::fromStdString(defaults.pieceOf));
        QCOMPARE(QString::fromStdString(window.length), QString::fromStdString(defaults.length));
        QCOMPARE(QString::fromStdString(window.drum), QString::fromStdString(defaults.drum));
        QCOMPARE(QString::fromStdString(window.restToStock),
                 QString::fromStdString(defaults.restToStock));
    }

    // Drum wordings with unusual placeholders, paired with references of awkward bytes. The rows'
    // names assume a limit of 80 code units.
    void wordsAndReferencesAreReadAsQtReadsThem_data() {
        QTest::addColumn<QString>("drumWords");
        QTest::addColumn<QByteArray>("reference");
        const QByteArray x78(78, 'x');
        // Four UTF-8 bytes that decode to one character needing a surrogate pair in QString.
        const QByteArray face("\xF0\x9F\x98\x80"); // two UTF-16 code units
        QTest::newRow("plain") << QStringLiteral("Drum %1, length %2") << QByteArray("shelf 4");
        // Tab, newline, carriage return, DEL, U+0085 and ESC are all Other_Control and become
        // spaces; the no-break space U+00A0 is not a control and stays.
        QTest::newRow("controls") << QStringLiteral("%2 / %1")
                                  << QByteArray("a\tb\nc\rd\x7F"
                                                "e\xC2\x85"
                                                "f\x1B\xC2\xA0g");
        // The explicit size keeps the NUL byte and the b after it in the reference.
        QTest::newRow("nul") << QStringLiteral("%1 %1 %2") << QByteArray("a\0b", 3);
        QTest::newRow("stray bytes") << QStringLiteral("none")
                                     << QByteArray("a\xFF"
                                                   "b\xC3(c\x80");
        QTest::newRow("cut short at the end")
            << QStringLiteral("%3 and %2") << QByteArray("ab\xE2\x82");
        QTest::newRow("overlong") << QStringLiteral("%01 %2")
                                  << QByteArray("\xC0\xAF\xE0\x80\xAF"
                                                "x");
        QTest::newRow("surrogate") << QStringLiteral("%%1 100% %2")
                                   << QByteArray("\xED\xA0\x80"
                                                 "y");
        QTest::newRow("beyond U+10FFFF") << QStringLiteral("%L %1%2")
                                         << QByteArray("\xF4\x90\x80\x80"
                                                       "z");
        QTest::newRow("byte-order mark") << QStringLiteral("%0 %1")
                                         << QByteArray("\xEF\xBB\xBF"
                                                       "abc");
        // This row and the next sit either side of the cut: 80 units are kept whole, and 81 are
        // shortened.
        QTest::newRow("80 units") << QStringLiteral("Drum %1, length %2") << QByteArray(80, 'x');
        QTest::newRow("81 units") << QStringLiteral("Drum %1, length %2") << QByteArray(81, 'x');
        // 78 x, then the pair at units 78 and 79, then yyy, for 83 units. keep starts at 79, unit
        // 78 is the high half of the pair, so keep drops to 78 and the result is 78 x plus the
        // ellipsis.
        QTest::newRow("pair across the cut")
            << QStringLiteral("Drum %1, length %2") << x78 + face + "yyy";
        // 77 x, the pair, then yy, for 81 units. keep is 79, unit 78 is the low half, so the whole
        // pair is kept before the ellipsis.
        QTest::newRow("pair before the cut")
            << QStringLiteral("Drum %1, length %2") << x78.left(77) + face + "yy";
        // Exactly 80 units, so nothing is cut.
        QTest::newRow("pair ends at 80") << QStringLiteral("Drum %1, length %2") << x78 + face;
        QTest::newRow("long, several bytes")
            << QStringLiteral("Drum %1, length %2") << QByteArray(150, 'r') + "\xC5\x82\xC4\x87";
    }
    void wordsAndReferencesAreReadAsQtReadsThem() {
        QFETCH(QString, drumWords);
        QFETCH(QByteArray, reference);
        const std::string bytes = reference.toStdString();
        LabelWords words;
        words.drum = drumWords.toStdString();
        const std::vector<LabelText> labels =
            planLabels({{sheetDrum(6, 2000, bytes, 0, false, {{600, 0, bytes}})}}, words);
        QCOMPARE(labels.size(), std::size_t{1});
        const std::vector<LabelTextLine>& lines = labels[0].lines;
        QCOMPARE(lines.size(), std::size_t{5});

        // The reference as QString reads the bytes, with its control characters as spaces and
        // cut after kLabelReferenceLimit code units, never inside a pair.
        QString expected = QString::fromStdString(bytes);
        for (QChar& c : expected) {
            if (c.category() == QChar::Other_Control) {
                c = QLatin1Char(' ');
            }
        }
        if (expected.size() > kLabelReferenceLimit) {
            qsizetype keep = kLabelReferenceLimit - 1;
            // Stepping back one more unit when the last kept unit is a high surrogate keeps a pair
            // from being split by the cut.
            if (expected.at(keep - 1).isHighSurrogate()) {
                --keep;
            }
            expected = expected.left(keep) + QChar(0x2026);
        }
        QCOMPARE(QString::fromStdString(lines[2].text), expected);
        QCOMPARE(QString::fromStdString(lines[4].text), expected);
        // arg fills the lowest-numbered placeholder first, so "%2 / %1" becomes "%2 / 7" and then
        // "2000 / 7", and "%1 %1 %2" gives "7 7 2000".
        QCOMPARE(QString::fromStdString(lines[3].text), drumWords.arg(7).arg(2000));
    }

    void qrCodesReadBackAsTheLabelsTexts_data() {
        QTest::addColumn<LabelLayout>("layout");
        QTest::newRow("sheet") << LabelLayout::Sheet;
        QTest::newRow("roll") << LabelLayout::Roll;
    }
    void qrCodesReadBackAsTheLabelsTexts() {
        QFETCH(LabelLayout, layout);
        PlanSheet plan = samplePlan();
        // The longest reference a label holds, with characters of several bytes.
        plan.drums[1].pieces[0].reference = std::string(150, 'r') + "\xC5\x82\xC4\x87";
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(REELCUT_LANGUAGES_DIR "/reelcut_de.qm")));
        QCoreApplication::installTranslator(&german);
        const std::vector<Label> labels = planLabels(plan);
        QCoreApplication::removeTranslator(&german);

        QPdfDocument document;
        loadPdf(document, labels, layout);
        const LabelGeometry geometry = labelGeometry(layout);
        constexpr double kDpi = 300;
        // Millimetres to pixels: 300 / 25.4 gives about 11.81 dots per millimetre.
        const double dotsPerMm = kDpi / 25.4;
        int page = -1;
        QImage image;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // A new page is rendered whenever a label is the first in its page; with 24 labels a
            // page, label 24 starts page 1.
            const int place = static_cast<int>(i) % geometry.perPage();
            if (place == 0) {
                image = renderPage(document, ++page, kDpi);
            }
            // Each label's own code, read from the label alone.
            const QRectF rect = geometry.labelRect(place);
            const QImage cell =
                image.copy(QRectF(rect.topLeft() * dotsPerMm, rect.size() * dotsPerMm).toRect());
            // The code must hold exactly the label's text, German words and multibyte reference
            // included.
            QCOMPARE(readQrCode(cell, m_dir.path()), labels[i].text());
        }
    }

    void aStopIsAskedForBeforeEachPageAndEndsTheDrawingThere_data() {
        QTest::addColumn<LabelLayout>("layout");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("stopAt"); // the ask answered yes; 0: none
        QTest::addColumn<int>("asks");
        QTest::addColumn<int>("pages"); // in the file written
        // 49 labels at 24 a sheet need 3 pages, each asked about once, and with no yes all 3 are
        // written.
        QTest::newRow("sheet, no stop") << LabelLayout::Sheet << 49 << 0 << 3 << 3;
        QTest::newRow("sheet, before the first page") << LabelLayout::Sheet << 49 << 1 << 1 << 1;
        // The third ask comes before the third page; answering yes ends the file with the 2 pages
        // already drawn.
        QTest::newRow("sheet, before the third page") << LabelLayout::Sheet << 49 << 3 << 3 << 2;
        QTest::newRow("roll, no stop") << LabelLayout::Roll << 4 << 0 << 4 << 4;
        // A roll has one label a page, so a yes at the second ask leaves one page.
        QTest::newRow("roll, before the second label") << LabelLayout::Roll << 4 << 2 << 2 << 1;
    }
    void aStopIsAskedForBeforeEachPageAndEndsTheDrawingThere() {
        QFETCH(LabelLayout, layout);
        QFETCH(int, labels);
        QFETCH(int, stopAt);
        QFETCH(int, asks);
        QFETCH(int, pages);
        int asked = 0;
        // Counts every ask and answers yes only at the stopAt-th. Because asked is at least 1 by
        // then, a stopAt of 0 never stops.
        const LabelsStopAsked stop = [&asked, stopAt] { return ++asked == stopAt; };
        QByteArray pdf;
        QBuffer out(&pdf);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The writer returns true only when no stop was asked for.
        QCOMPARE(writeLabelsPdf(out, planLabels(piecesPlan(labels)), layout,
                                QStringLiteral("Labels"), stop),
                 stopAt == 0);
        QCOMPARE(asked, asks);
        // The trailing newline keeps "/Type /Pages" from being counted as a page.
        QCOMPARE(pdf.count("/Type /Page\n"), pages);
        // What is drawn before the stop is not handed out as the labels.
        QCOMPARE(labelsPdf(planLabels(piecesPlan(labels)), layout, QStringLiteral("Labels"),
                           [] { return true; }),
                 QByteArray());
    }

    void theCalculatorWritesTheLabelsTheWindowSaves_data() {
        QTest::addColumn<LabelLayout>("layout");
        QTest::addColumn<bool>("ownProcess");
        QTest::newRow("sheet, beside the window") << LabelLayout::Sheet << false;
        QTest::newRow("roll, beside the window") << LabelLayout::Roll << false;
        QTest::newRow("sheet, a process without Qt") << LabelLayout::Sheet << true;
        QTest::newRow("roll, a process without Qt") << LabelLayout::Roll << true;
    }
    void theCalculatorWritesTheLabelsTheWindowSaves() {
        QFETCH(LabelLayout, layout);
        QFETCH(bool, ownProcess);
        const QString file = path(QStringLiteral("module.pdf"));
        // Removed first, so a writer that writes nothing cannot pass on the file left by an
        // earlier row.
        QFile::remove(file);
        if (ownProcess) {
            // As the calculator does: the module makes its own offscreen application.
            QProcess writer;
            // The writer's output and errors go straight to the test log.
            writer.setProcessChannelMode(QProcess::ForwardedChannels);
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Without the test's platform setting, the module has to set up its own application,
            // as it does in the calculator.
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
            writer.setProcessEnvironment(environment);
            writer.start(QStringLiteral(REELCUT_LABEL_PDF_WRITER),
                         {file, layout == LabelLayout::Roll ? QStringLiteral("roll")
                                                            : QStringLiteral("sheet")});
            QVERIFY(writer.waitForFinished(60000));
            QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
            QCOMPARE(writer.exitCode(), 0);
        } else {
            // Uses default LabelWords, as the writer program does.
            const Status written = writeLabelsPdfFile(
                file.toStdString(), planLabels(samplePlan(), LabelWords{}), layout);
            QVERIFY2(written.ok(), written.message().c_str());
        }
        QFile module(file);
        QVERIFY(module.open(QIODevice::ReadOnly));
        const PdfDrawing written = pdfDrawing(module.readAll());
        const PdfDrawing saved =
            pdfDrawing(labelsPdf(planLabels(samplePlan()), layout, QStringLiteral("Labels")));
        // The sample gives 5 labels: a roll puts each on its own page, and a sheet puts all of
        // them on one page.
        QCOMPARE(written.pages.size(), layout == LabelLayout::Roll ? 5 : 1);
        QCOMPARE(written.pages.size(), saved.pages.size());
        for (qsizetype i = 0; i < saved.pages.size(); ++i) {
            // The size floor keeps two empty or "<no stream>" pages from matching trivially.
            QVERIFY2(saved.pages[i].size() > 100 && written.pages[i] == saved.pages[i],
                     qPrintable(QString::number(i + 1)));
        }
        // pdfDrawing sorts the font names and removes repeats, so the order the fonts are written
        // in does not matter.
        QCOMPARE(written.fonts, saved.fonts);
    }

    void aSheetHoldsTwentyFourLabelsAPageAndARollOne_data() {
        QTest::addColumn<LabelLayout>("layout");
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("pages");
        QTest::newRow("sheet 1") << LabelLayout::Sheet << 1 << 1;
        QTest::newRow("sheet 24") << LabelLayout::Sheet << 24 << 1;
        QTest::newRow("sheet 25") << LabelLayout::Sheet << 25 << 2;
        QTest::newRow("sheet 49") << LabelLayout::Sheet << 49 << 3;
        QTest::newRow("roll 3") << LabelLayout::Roll << 3 << 3;
    }
    void aSheetHoldsTwentyFourLabelsAPageAndARollOne() {
        QFETCH(LabelLayout, layout);
        QFETCH(int, labels);
        QFETCH(int, pages);
        QPdfDocument document;
        loadPdf(document, planLabels(piecesPlan(labels)), layout);
        QCOMPARE(document.pageCount(), pages);
        // Millimetres to points: a page 210 mm wide would be about 595.3 points.
        const QSizeF paper = labelGeometry(layout).page * 72 / 25.4;
        for (int page = 0; page < pages; ++page) {
            // A half-point tolerance absorbs rounding in the page size.
            QVERIFY(qAbs(document.pagePointSize(page).width() - paper.width()) < 0.5);
            QVERIFY(qAbs(document.pagePointSize(page).height() - paper.height()) < 0.5);
        }
        // The last label of a sheet's page is its bottom-right one.
        if (layout == LabelLayout::Sheet) {
            const PageInk ink = pageInk(path(QStringLiteral("labels.pdf")), 0);
            // The last label on page 0 is at place min(labels, 24) - 1, so 49 labels give place
            // 23. The ink's bottom edge must fall within that label's row.
            const QRectF last = labelGeometry(layout).labelRect(std::min(labels, 24) - 1);
            QVERIFY2(ink.bottom > last.top() && ink.bottom <= last.bottom(),
                     qPrintable(QString::number(ink.bottom)));
        }
    }

    void longReferencesStayInsideTheLabel_data() {
        QTest::addColumn<LabelLayout>("layout");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("cable");
        const QString words = QStringLiteral("Schaltschrank Nord Erdgeschoss Raum 0815 Abzweig "
                                             "links hinter der Brandschutzklappe");
        // One word exactly as long as the limit, with no space at which to wrap.
        const QString oneWord = QString(kLabelReferenceLimit, QLatin1Char('W'));
        // A cable type of the most characters adds a line of its own.
        const QString longCable = QString(100, QLatin1Char('C'));
        QTest::newRow("sheet, words") << LabelLayout::Sheet << words << QString();
        QTest::newRow("sheet, one word") << LabelLayout::Sheet << oneWord << QString();
        QTest::newRow("roll, words") << LabelLayout::Roll << words << QString();
        QTest::newRow("roll, one word") << LabelLayout::Roll << oneWord << QString();
        QTest::newRow("sheet, words and a cable") << LabelLayout::Sheet << words << longCable;
        QTest::newRow("roll, one word and a cable") << LabelLayout::Roll << oneWord << longCable;
    }
    void longReferencesStayInsideTheLabel() {
        QFETCH(LabelLayout, layout);
        QFETCH(QString, reference);
        QFETCH(QString, cable);
        // Lengths in the billions give the widest number lines. The reference also serves as the
        // drum's location.
        SheetDrum drum = sheetDrum(0, 2000000000, reference.toStdString(), 1999999000, true,
                                   {{1000, 0, reference.toStdString()}});
        drum.cable = cable.toStdString();
        const std::vector<Label> labels = planLabels({{drum}});
        const LabelGeometry geometry = labelGeometry(layout);
        // Everything drawn must stay inside the label less its padding, measured from the label's
        // own top-left corner.
        const QRectF inside = QRectF(QPointF(), geometry.label).marginsRemoved(geometry.padding);
        // A 600 dpi PDF writer serves only as the device layoutLabel measures text against.
        QPdfWriter measure(path(QStringLiteral("measure.pdf")));
        measure.setResolution(600);
        for (const Label& label : labels) {
            const LabelDrawing drawing = layoutLabel(label, layout, &measure);
            QVERIFY(inside.contains(drawing.qr));
            // Each reference wraps onto two lines, the second cut short.
            const auto references =
                std::count_if(label.lines.begin(), label.lines.end(), [](const LabelLine& l) {
                    return l.style == LabelLine::Style::Reference;
                });
            // Each reference line is drawn as two lines, so the count grows by one per reference.
            QCOMPARE(drawing.lines.size(), label.lines.size() + references);
            for (const DrawnLine& line : drawing.lines) {
                QVERIFY2(inside.contains(line.box) && !line.box.intersects(drawing.qr),
                         qPrintable(line.text));
            }
            const std::vector<DrawnLine>& lines = drawing.lines;
            const auto shortened =
                std::count_if(lines.begin(), lines.end(),
                              [](const DrawnLine& l) { return l.text.endsWith(QChar(0x2026)); });
            // Each reference's second line ends in an ellipsis, and so does a 100-character cable
            // line when one is set.
            QCOMPARE(shortened, references + (cable.isEmpty() ? 0 : 1)); // a long cable too
        }
        // And the ink on the paper: the first label's, nowhere else.
        QPdfDocument document;
        // Only the first label is printed, so any ink outside its rectangle would come from that
        // label's content spilling over.
        loadPdf(document, {labels[0]}, layout);
        const PageInk ink = pageInk(path(QStringLiteral("labels.pdf")), 0);
        const QRectF label = geometry.labelRect(0);
        QVERIFY2(ink.left >= label.left() && ink.top >= label.top() && ink.right <= label.right() &&
                     ink.bottom <= label.bottom(),
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(ink.left)
                                .arg(ink.top)
                                .arg(ink.right)
                                .arg(ink.bottom)));
    }
};

QTEST_MAIN(LabelTest)
#include "label_tests.moc"
