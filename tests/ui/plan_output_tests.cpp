// The cut list and the labels as the window hands them out: the label stock dialog, the labels
// through the print preview, the save dialogs, and failures shown in the user's language.
#include "label_fixture.h"
#include "tables/atomic_file.h"
#include "ui/label_dialog.h"
#include "ui/plan_output.h"
#include "window_fixture.h"

#include <QRadioButton>
#include <QTranslator>

// Calls the plan output functions directly with a bare parent widget and no main window; each test
// gets a fresh temporary folder and a fresh parent.
class PlanOutputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Parent of the dialogs under test, so pickOnShown can find the label stock dialog among its
    // children.
    std::unique_ptr<QWidget> m_parent;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    /// Before the next label stock dialog is answered, picks the stock by its button.
    void pickOnShown(const char* button) {
        const QString name = QString::fromLatin1(button);
        // The button name is copied into the hook because the hook runs later, when the form is
        // shown; other kinds of dialog are passed over.
        Dialogs::setOnShown([this, name](const Dialogs::Shown& shown) {
            if (shown.kind != Dialogs::Kind::Form) {
                return;
            }
            auto* dialog =
                m_parent->findChild<LabelLayoutDialog*>(QStringLiteral("LabelLayoutDialog"));
            // Before picking, the hook checks that the dialog exists and that the sheet is still
            // the default choice.
            QVERIFY(dialog);
            QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("RBLabelSheet"))->isChecked());
            dialog->findChild<QRadioButton*>(name)->click();
        });
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_parent = std::make_unique<QWidget>();
        // Dialogs are put in test mode and the record of shown dialogs is emptied, so each test
        // sees only its own.
        Dialogs::setTestMode(true);
        Dialogs::clearShown();
    }
    void cleanup() {
        // The hook and the preview path are cleared so neither reaches the next test; the parent
        // is destroyed before the folder.
        Dialogs::setOnShown(nullptr);
        Dialogs::setPreviewPdf(QString());
        m_parent.reset();
        m_dir.reset();
    }

    // The sheet is checked when the dialog opens, and the two buttons exclude each other.
    void theDialogOffersBothStocksSheetFirst() {
        LabelLayoutDialog dialog;
        auto* sheet = dialog.findChild<QRadioButton*>(QStringLiteral("RBLabelSheet"));
        auto* roll = dialog.findChild<QRadioButton*>(QStringLiteral("RBLabelRoll"));
        QVERIFY(sheet && roll);
        QVERIFY(sheet->isChecked() && !roll->isChecked());
        QCOMPARE(dialog.layout(), LabelLayout::Sheet);
        roll->click();
        QVERIFY(!sheet->isChecked());
        QCOMPARE(dialog.layout(), LabelLayout::Roll);
    }

    void labelsPrintThroughThePreviewOnTheChosenStock_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("paper"); // millimetres
        // Paper sizes are in millimetres: the sheet row expects one A4 page, the roll row five
        // pages of 62 by 29.
        QTest::newRow("sheet") << QByteArray("RBLabelSheet") << 1 << QSizeF(210, 297);
        QTest::newRow("roll") << QByteArray("RBLabelRoll") << 5 << QSizeF(62, 29);
    }
    void labelsPrintThroughThePreviewOnTheChosenStock() {
        QFETCH(QByteArray, button);
        QFETCH(int, pages);
        QFETCH(QSizeF, paper);
        pickOnShown(button.constData());
        Dialogs::setPreviewPdf(path(QStringLiteral("preview.pdf")));
        QVERIFY(printLabels(m_parent.get(), samplePlan()));
        QCOMPARE(shownTexts(Dialogs::Kind::Form), QStringList{QStringLiteral("Labels")});
        QCOMPARE(shownTexts(Dialogs::Kind::Preview), QStringList{QStringLiteral("Labels")});

        QPdfDocument document;
        QCOMPARE(document.load(path(QStringLiteral("preview.pdf"))), QPdfDocument::Error::None);
        QCOMPARE(document.pageCount(), pages);
        const QSizeF points = document.pagePointSize(0);
        // Millimetres become points by multiplying by 72/25.4, so 210 by 297 mm is about 595.3 by
        // 841.9 pt, with half a point of tolerance.
        QVERIFY2(qAbs(points.width() - paper.width() * 72 / 25.4) < 0.5 &&
                     qAbs(points.height() - paper.height() * 72 / 25.4) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2 pt").arg(points.width()).arg(points.height())));
        // The printer draws the labels where the label stock has them: the first label's code
        // reads back from the first label alone.
        const LabelGeometry geometry =
            labelGeometry(button == "RBLabelRoll" ? LabelLayout::Roll : LabelLayout::Sheet);
        constexpr double kDpi = 300;
        const QRectF first = geometry.labelRect(0);
        // Only the first label's rectangle is cut out at 300 dpi, so a code drawn anywhere else
        // would not be decoded.
        const QImage cell =
            renderPage(document, 0, kDpi)
                .copy(QRectF(first.topLeft() * kDpi / 25.4, first.size() * kDpi / 25.4).toRect());
        QCOMPARE(readQrCode(cell, m_dir->path()), planLabels(samplePlan())[0].text());
    }

    void nothingIsPrintedWhenTheChoiceIsCancelledOrThereIsNothingToLabel() {
        // Cancel answers the label stock form: nothing is printed, the form was shown once, and no
        // preview follows.
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        QVERIFY(!printLabels(m_parent.get(), samplePlan()));
        QCOMPARE(shownTexts(Dialogs::Kind::Form).size(), 1);
        QVERIFY(shownTexts(Dialogs::Kind::Preview).isEmpty());

        Dialogs::clearShown();
        // A plan that cuts no pieces makes all three outputs stop early with one notice each,
        // before any form or save dialog.
        const PlanSheet idle{{sheetDrum(0, 750, "idle", 750, true, {})}};
        QVERIFY(!printLabels(m_parent.get(), idle));
        QVERIFY(!saveLabels(m_parent.get(), idle));
        QVERIFY(!exportCutList(m_parent.get(), idle, QLocale(QLocale::English)));
        QCOMPARE(shownTexts(Dialogs::Kind::Inform),
                 QStringList(3, QStringLiteral("The plan cuts no pieces.")));
        QVERIFY(shownTexts(Dialogs::Kind::Form).isEmpty());
        QVERIFY(shownTexts(Dialogs::Kind::SaveFile).isEmpty());
    }

    void theCutListIsSavedInTheLanguagesWordsAndSeparator_data() {
        // An empty file name installs no translator, which leaves the English words.
        QTest::addColumn<QString>("language"); // its file, "" for English
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("firstLines");
        // The locale chooses the separator: a comma for the English row, a semicolon for the
        // German one.
        QTest::newRow("English")
            << QString() << QLocale(QLocale::English, QLocale::UnitedKingdom)
            << QByteArray("\xEF\xBB\xBF"
                          "Drum,Drum reference,Drum length,Piece,Pieces on drum,Piece length,"
                          "Piece reference,Rest,Rest goes\r\n"
                          "1,shelf 4,2000,1,3,500,,891,back to stock\r\n");
        QTest::newRow("German") << QStringLiteral("reelcut_de.qm")
                                << QLocale(QLocale::German, QLocale::Germany)
                                << QByteArray(
                                       "\xEF\xBB\xBF"
                                       "Trommel;Trommelreferenz;Trommell\xC3\xA4nge;St\xC3\xBC"
                                       "ck;St\xC3\xBC"
                                       "cke auf der Trommel;St\xC3\xBC"
                                       "ckl\xC3\xA4nge;St\xC3\xBC"
                                       "ckreferenz;Rest;Verbleib des Rests\r\n"
                                       "1;shelf 4;2000;1;3;500;;891;zur\xC3\xBC"
                                       "ck ins Lager\r\n");
    }
    void theCutListIsSavedInTheLanguagesWordsAndSeparator() {
        QFETCH(QString, language);
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, firstLines);
        QTranslator translator;
        if (!language.isEmpty()) {
            // The translator is loaded from the languages folder and removed straight after the
            // export, before any check, so a failed check cannot return while it is still
            // installed.
            QVERIFY(translator.load(QStringLiteral(REELCUT_LANGUAGES_DIR "/") + language));
            QCoreApplication::installTranslator(&translator);
        }
        const QString file = path(QStringLiteral("cuts.csv"));
        Dialogs::queueFileName(file);
        const bool saved = exportCutList(m_parent.get(), samplePlan(), locale, m_dir->path());
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(saved);
        QCOMPARE(shownTexts(Dialogs::Kind::SaveFile).size(), 1);
        const QByteArray bytes = readAll(file);
        QVERIFY2(bytes.startsWith(firstLines), bytes.constData());
        // Five line ends: the header line plus one line for each of the four pieces.
        QCOMPARE(bytes.count("\r\n"), 5); // the header and four pieces
    }

    void aCutListNotSavedLeavesNoFile() {
        // Cancelled: nothing is written.
        Dialogs::queueAnswer(Dialogs::Answer::Cancel);
        QVERIFY(
            !exportCutList(m_parent.get(), samplePlan(), QLocale(QLocale::English), m_dir->path()));
        QCOMPARE(shownTexts(Dialogs::Kind::SaveFile), QStringList{QStringLiteral("Save cut list")});
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());

        // A folder in the file's place: the failure names the file, the folder stays.
        QVERIFY(QDir().mkpath(path(QStringLiteral("taken.csv"))));
        Dialogs::queueFileName(path(QStringLiteral("taken.csv")));
        QVERIFY(!exportCutList(m_parent.get(), samplePlan(), QLocale(QLocale::English)));
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(QStringLiteral("Cannot create file \"") +
                                      path(QStringLiteral("taken.csv"))),
                 qPrintable(errors[0]));
        QVERIFY(QFileInfo(path(QStringLiteral("taken.csv"))).isDir());

        // A write that fails halfway leaves the old list as it was.
        writeAll(path(QStringLiteral("old.csv")), "old list");
        Dialogs::queueFileName(path(QStringLiteral("old.csv")));
        // The write failure is armed for this one export only and disarmed with -1 at once, so
        // later writes work normally.
        setWriteFailureAfter(20);
        const bool saved = exportCutList(m_parent.get(), samplePlan(), QLocale(QLocale::English));
        setWriteFailureAfter(-1);
        QVERIFY(!saved);
        QCOMPARE(readAll(path(QStringLiteral("old.csv"))), QByteArray("old list"));
        // The count is two because the earlier error in this test was never cleared; the new one
        // is the second entry.
        QCOMPARE(shownTexts(Dialogs::Kind::Error).size(), 2);
        QVERIFY2(shownTexts(Dialogs::Kind::Error)[1].contains(QStringLiteral("No space left")),
                 qPrintable(shownTexts(Dialogs::Kind::Error)[1]));
    }

    void labelsAreSavedAsAPdfFile() {
        // The roll stock is picked, which gives five pages, as in the roll print row.
        pickOnShown("RBLabelRoll");
        const QString file = path(QStringLiteral("labels.pdf"));
        Dialogs::queueFileName(file);
        QVERIFY(saveLabels(m_parent.get(), samplePlan(), m_dir->path()));
        QPdfDocument document;
        QCOMPARE(document.load(file), QPdfDocument::Error::None);
        QCOMPARE(document.pageCount(), 5);

        // Into a folder that is gone: the failure is shown and nothing is written.
        const QString gone = path(QStringLiteral("gone/labels.pdf"));
        Dialogs::queueFileName(gone);
        QVERIFY(!saveLabels(m_parent.get(), samplePlan(), m_dir->path()));
        QCOMPARE(shownTexts(Dialogs::Kind::Error).size(), 1);
        QVERIFY(!QFile::exists(gone));
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around it.
QTEST_MAIN(PlanOutputTest)
#include "plan_output_tests.moc"
