// Languages switched while the program runs, the help document and the maker link, and the
// completeness of the shipped translations.
#include "i18n/help.h"
#include "window_fixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QStackedWidget>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

/// Builds a language file naming itself `name` (and translating "Start" to `start`).
bool makeLanguageFile(const QString& path, const QString& name, const QString& start = {}) {
    // The source text is written to path plus ".ts", and lrelease then compiles it into the .qm at
    // `path`. The result is true only when the .ts file opened for writing and lrelease ran and
    // exited with code 0. QProcess::execute gives -2 when the tool cannot start and -1 when it
    // crashes.
    const QString ts = path + QStringLiteral(".ts");
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The listing test reads this LanguageKit/English message back as the language's English name.
    // `name` is HTML-escaped so that a name such as "A&B" becomes "A&amp;B" and the XML stays well
    // formed. `start` is inserted as it is, so it must not contain XML special characters.
    QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\">"
                       "<context><name>LanguageKit</name><message><source>English</source>"
                       "<comment>the name of this file's language, in English</comment>"
                       "<translation>%1</translation></message></context>")
            .arg(name.toHtmlEscaped());
    // An empty `start` leaves out the MainForm1 context entirely, so the file then translates only
    // its own name.
    if (!start.isEmpty()) {
        text += QStringLiteral("<context><name>MainForm1</name><message><source>Start</source>"
                               "<translation>%1</translation></message></context>")
                    .arg(start);
    }
    text += QStringLiteral("</TS>");
    file.write(text.toUtf8());
    file.close();
    // The path of the lrelease tool comes from a build-time macro. "-silent" keeps its output out
    // of the test log.
    return QProcess::execute(QStringLiteral(REELCUT_LRELEASE),
                             {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), path}) == 0;
}

// One translated message read from a .ts file. `finished` is false when the translation element
// carries any type attribute, such as type="unfinished".
struct Message {
    QString context, source, translation;
    bool finished = true;
};

// Returns an empty list when the file cannot be opened. QXmlStreamReader::atEnd also becomes true
// on a parse error, so a broken file yields the messages read before the error. `context` holds
// the text of the most recent name element, and each message start resets `message` to that
// context.
QList<Message> readTs(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        // readElementText moves the reader to the matching end element, so the loop carries on
        // after the element's text.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, true};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Any type attribute, whatever its value, marks the message as not finished.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            // A message is recorded only when its translation element is reached, so a message
            // without one never appears in the list.
            messages << message;
        }
    }
    return messages;
}

} // namespace

class LanguageTest : public WindowFixture {
    Q_OBJECT

    QString translated(const QString& file, const char* context, const char* source) {
        // Loads one .qm from the Languages folder under the test folder. A file that fails to load
        // gives an empty string, and QTranslator::translate also gives an empty string when it has
        // no entry, so callers check for emptiness.
        QTranslator translator;
        if (!translator.load(path(QStringLiteral("Languages/") + file))) {
            return {};
        }
        return translator.translate(context, source);
    }

private slots:
    // QtTest calls init before each test function and cleanup after it, so every test starts from
    // setUpFolder and ends with tearDownWindow.
    void init() { setUpFolder(); }
    void cleanup() { tearDownWindow(); }

    // Two files are built here: one whose English name is lower case, and a second "Dutch" file. A
    // non-translation file is also added as broken.qm.
    void listsLanguagesByEnglishNameAndStartsOnEnglish() {
        copyLanguages();
        QVERIFY(makeLanguageFile(path("Languages/a_lower.qm"), QStringLiteral("english")));
        QVERIFY(makeLanguageFile(path("Languages/b_dutch_again.qm"), QStringLiteral("Dutch")));
        writeAll(path("Languages/broken.qm"), "not a translation file");
        startLocalizer();
        QStringList names;
        QStringList files;
        for (const auto& language : m_localizer->FLangList()) {
            names << language.FEnglishName;
            files << language.FFileName;
        }
        // The ordering is case-sensitive, so "english" sorts after "Spanish". broken.qm is absent
        // from the list, and no error is shown for it.
        QCOMPARE(names, (QStringList{"Croatian", "Dutch", "Dutch", "English", "French", "German",
                                     "Italian", "Polish", "Spanish", "english"}));
        // The two "Dutch" entries are at positions 1 and 2. Between equal names, the file names
        // decide the order: "b_dutch_again.qm" comes before "reelcut_nl.qm".
        QCOMPARE(files.mid(1, 2), (QStringList{"b_dutch_again.qm", "reelcut_nl.qm"}));
        open();
        auto* combo = child<QComboBox>("CBLang");
        QCOMPARE(combo->count(), names.size());
        QCOMPARE(combo->currentText(), QStringLiteral("English"));
        QVERIFY(shownTexts(Dialogs::Kind::Error).isEmpty());
    }

    // No copyLanguages here, so the Languages folder is missing. The test expects exactly one
    // error naming the folder, an empty list, and a combo box with no selection (index -1). The
    // help button still opens the plain document.
    void missingFolderIsReportedAndHelpStillOpens() {
        startLocalizer();
        QCOMPARE(shownTexts(Dialogs::Kind::Error).size(), 1);
        QVERIFY(shownTexts(Dialogs::Kind::Error)[0].contains(QStringLiteral("Languages")));
        QVERIFY(m_localizer->FLangList().isEmpty());
        open();
        QCOMPARE(child<QComboBox>("CBLang")->count(), 0);
        QCOMPARE(child<QComboBox>("CBLang")->currentIndex(), -1);
        click("cxButton1");
        QCOMPARE(shownTexts(Dialogs::Kind::OpenUrl),
                 QStringList{QUrl::fromLocalFile(path("Reelcut.pdf")).toString()});
    }

    void switchesEveryTextAndBack() {
        open();
        // The expected Dutch texts are read from the shipped file itself rather than written here,
        // so the test follows changes to the translation. Only "Fixed" is also checked to differ
        // from English.
        const QString dutchStart = translated("reelcut_nl.qm", "MainForm1", "Start");
        const QString dutchFixed = translated("reelcut_nl.qm", "MainForm1", "Fixed");
        const QString dutchNumber = translated("reelcut_nl.qm", "Grid", "Number");
        const QString dutchStock = translated("reelcut_nl.qm", "PrjConst", "Stock");
        const QString dutchQuestion =
            translated("reelcut_nl.qm", "PrjConst", "All records will be deleted! Continue?");
        const QString dutchView = translated("reelcut_nl.qm", "TMainForm1", "Remaining stock");
        QVERIFY(!dutchFixed.isEmpty() && dutchFixed != QStringLiteral("Fixed"));
        QVERIFY(!dutchQuestion.isEmpty());

        chooseLanguage(QStringLiteral("Dutch"));
        QCOMPARE(child<QPushButton>("Button2")->text(), dutchStart);
        QCOMPARE(child<QLabel>("LFixed")->text(), dutchFixed);
        QCOMPARE(child<QTableView>("StockGrid")->model()->headerData(0, Qt::Horizontal).toString(),
                 dutchNumber);
        QCOMPARE(child<QAction>("Remainingstock1")->text(), dutchView);
        // Only a difference from the English tooltip is checked; the exact Dutch tooltip is not
        // compared.
        QVERIFY(child<QToolButton>("SNew0")->toolTip() != QStringLiteral("New"));
        click("SDeleteall0");
        QCOMPARE(shownTexts(Dialogs::Kind::Confirm).last(), dutchQuestion);
        click("SPrint");
        QCOMPARE(shownTexts(Dialogs::Kind::Preview).last(), dutchStock);
        // The window title is checked to stay the same after switching to Dutch.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Cable Reelcut 1.01"));

        chooseLanguage(QStringLiteral("English"));
        QCOMPARE(child<QPushButton>("Button2")->text(), QStringLiteral("Start"));
        QCOMPARE(child<QLabel>("LFixed")->text(), QStringLiteral("Fixed"));
        QCOMPARE(child<QTableView>("StockGrid")->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Number"));
        QCOMPARE(child<QAction>("Remainingstock1")->text(), QStringLiteral("Remaining stock"));
        click("SPrint");
        QCOMPARE(shownTexts(Dialogs::Kind::Preview).last(), QStringLiteral("Stock"));
    }

    // German is chosen and the window closed, then the folder and window are set up again. The new
    // window must show English, so the earlier choice is not brought back.
    void aRestartStartsOnEnglish() {
        open();
        chooseLanguage(QStringLiteral("German"));
        QVERIFY(closeWindow());
        tearDownWindow();
        setUpFolder();
        open();
        QCOMPARE(child<QComboBox>("CBLang")->currentText(), QStringLiteral("English"));
        QCOMPARE(child<QPushButton>("Button2")->text(), QStringLiteral("Start"));
    }

    // The French file is removed after the window has listed it. Choosing French then keeps the
    // English texts, the combo box still shows French, and exactly one error is reported.
    void aFileThatIsGoneKeepsTheTexts() {
        open();
        QFile::remove(path("Languages/reelcut_fr.qm"));
        chooseLanguage(QStringLiteral("French"));
        QCOMPARE(child<QPushButton>("Button2")->text(), QStringLiteral("Start"));
        QCOMPARE(child<QComboBox>("CBLang")->currentText(), QStringLiteral("French"));
        QCOMPARE(shownTexts(Dialogs::Kind::Error).size(), 1);
    }

    // Trace: with English selected and no language-specific file, help opens the plain document.
    // After Dutch is chosen, it opens Reelcut-Dutch.pdf. After Reelcut-English.pdf is written and
    // English chosen again, it opens that file. The OpenUrl texts are expected in exactly that
    // order.
    void helpOpensTheDocumentOfTheLanguage() {
        open();
        writeAll(path("Reelcut-Dutch.pdf"), "%PDF");
        click("cxButton1"); // English selected: no Reelcut-English.pdf
        chooseLanguage(QStringLiteral("Dutch"));
        click("cxButton1");
        writeAll(path("Reelcut-English.pdf"), "%PDF");
        chooseLanguage(QStringLiteral("English"));
        click("cxButton1");
        QCOMPARE(shownTexts(Dialogs::Kind::OpenUrl),
                 (QStringList{QUrl::fromLocalFile(path("Reelcut.pdf")).toString(),
                              QUrl::fromLocalFile(path("Reelcut-Dutch.pdf")).toString(),
                              QUrl::fromLocalFile(path("Reelcut-English.pdf")).toString()}));

        // A queued Cancel answer makes the URL opener report failure. The single error must name
        // the document that could not be opened.
        Dialogs::queueAnswer(Dialogs::Answer::Cancel); // the opener fails
        click("cxButton1");
        QCOMPARE(shownTexts(Dialogs::Kind::Error).size(), 1);
        QVERIFY(
            shownTexts(Dialogs::Kind::Error)[0].contains(QStringLiteral("Reelcut-English.pdf")));
    }

    // Only the plain name may select a language document. An empty name, a path separator of
    // either kind, "..", a drive prefix or a control character must all fall back to the plain
    // document.
    void helpNeverLeavesTheProgramFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("own");
        QTest::newRow("plain") << QStringLiteral("Dutch") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("parent") << QStringLiteral("../Dutch") << false;
        QTest::newRow("dots") << QStringLiteral("..") << false;
        QTest::newRow("slash") << QStringLiteral("x/Dutch") << false;
        QTest::newRow("backslash") << QStringLiteral("x\\Dutch") << false;
        QTest::newRow("drive") << QStringLiteral("C:Dutch") << false;
        QTest::newRow("control") << QStringLiteral("Dut\x01ch") << false;
    }

    void helpNeverLeavesTheProgramFolder() {
        QFETCH(QString, name);
        QFETCH(bool, own);
        // `dir` ends in a slash, and helpDocumentPath is expected to return `dir` followed by the
        // chosen file name.
        const QString dir = path(QString()) + QLatin1Char('/');
        // Two files are created: the proper Dutch document, and a "Dutch.pdf" one level above the
        // test folder. A lookup that escaped the folder would therefore find a real file.
        for (const QString& file :
             {QStringLiteral("Reelcut-Dutch.pdf"), QStringLiteral("../Dutch.pdf")}) {
            writeAll(dir + file, "%PDF");
        }
        // Even when a file of the unsafe name exists, it is not used.
        const QString unsafe = dir + QStringLiteral("Reelcut-") + name + QStringLiteral(".pdf");
        QDir().mkpath(QFileInfo(unsafe).absolutePath());
        QFile file(unsafe);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("%PDF");
        }
        QCOMPARE(helpDocumentPath(dir, name),
                 dir + (own ? QStringLiteral("Reelcut-Dutch.pdf") : QStringLiteral("Reelcut.pdf")));
    }

    void makerLinkOpensTheAddress() {
        open();
        // The maker label and the image must each open the address on a plain left click, one
        // OpenUrl per click.
        for (const char* name : {"cxLabel1", "Image1"}) {
            auto* label = child<QLabel>(name);
            QTest::mouseClick(label, Qt::LeftButton);
        }
        const QString address = QString::fromLatin1(texts::kMakerAddress);
        QCOMPARE(shownTexts(Dialogs::Kind::OpenUrl), (QStringList{address, address}));
        // The label's text and the finished message must both end with that same address.
        QVERIFY(child<QLabel>("cxLabel1")->text().endsWith(address));
        QVERIFY(texts::finished().endsWith(address));
    }

    // lupdate reads the current sources into a fresh .ts file. Each "context|source" key it finds
    // must then be present in every shipped translation file.
    void everyTextIsTranslatedInEveryShippedLanguage() {
        // The sources as they are now (the libraries' failure texts too), read by lupdate, against
        // every shipped translation.
        const QString fresh = path("fresh_nl.ts");
        const QString source = QStringLiteral(REELCUT_SOURCE_DIR);
        // "-locations none" leaves source positions out of the generated file. The alias makes
        // lupdate treat REELCUT_TRANSLATABLE like QT_TRANSLATE_NOOP. error_messages.cpp is named
        // on its own, because it lies outside the two scanned folders.
        QStringList arguments{QStringLiteral("-silent"),
                              QStringLiteral("-locations"),
                              QStringLiteral("none"),
                              QStringLiteral("-tr-function-alias"),
                              QStringLiteral("QT_TRANSLATE_NOOP+=REELCUT_TRANSLATABLE"),
                              source + QStringLiteral("/tables/error_messages.cpp")};
        // Only the top level of the ui and i18n source folders is scanned; subfolders are not
        // entered.
        for (const QString& folder : {QStringLiteral("/ui"), QStringLiteral("/i18n")}) {
            const QDir dir(source + folder);
            for (const QString& file : dir.entryList(
                     {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                     QDir::Files)) {
                arguments << dir.filePath(file);
            }
        }
        arguments << QStringLiteral("-ts") << fresh;
        // lupdate's path comes from a build-time macro. Its exit code must be 0 before its output
        // is trusted.
        QCOMPARE(QProcess::execute(QStringLiteral(REELCUT_LUPDATE), arguments), 0);
        QSet<QString> needed;
        for (const Message& message : readTs(fresh)) {
            needed.insert(message.context + QLatin1Char('|') + message.source);
        }
        // This lower bound keeps a nearly empty lupdate result from passing every later check
        // trivially.
        QVERIFY(needed.size() > 50);

        const QDir translations(QStringLiteral(REELCUT_TRANSLATIONS_DIR));
        const QStringList files = translations.entryList({QStringLiteral("*.ts")}, QDir::Files);
        // At least eight .ts files must be found, so an empty or wrong translations folder fails
        // the test instead of passing with no checks.
        QVERIFY(files.size() >= 8);
        for (const QString& file : files) {
            // The English file only has to contain every key. Its translations may be empty or
            // unfinished.
            const bool english = file == QStringLiteral("reelcut_en.ts");
            QSet<QString> present;
            for (const Message& message : readTs(translations.filePath(file))) {
                const QString key = message.context + QLatin1Char('|') + message.source;
                present.insert(key);
                if (english) {
                    continue;
                }
                // Every message read is checked, including entries that lupdate would no longer
                // produce. Each must be finished and non-empty, and the failure message names the
                // file and key.
                QVERIFY2(message.finished && !message.translation.isEmpty(),
                         qPrintable(file + QStringLiteral(": ") + key));
                // Each placeholder and line break must appear on both sides or on neither. For
                // example, a source "line %1" whose translation lacks %1 fails here.
                for (const char* mark : {"%1", "%2", "%3", "\n"}) {
                    QVERIFY2(message.source.contains(QLatin1String(mark)) ==
                                 message.translation.contains(QLatin1String(mark)),
                             qPrintable(file + QStringLiteral(": ") + key));
                }
                // A trailing blank in the source must be kept in the translation, and a
                // translation must not add one the source lacks.
                QVERIFY2(message.source.endsWith(QLatin1Char(' ')) ==
                             message.translation.endsWith(QLatin1Char(' ')),
                         qPrintable(file + QStringLiteral(": trailing blank of ") + key));
            }
            for (const QString& key : needed) {
                QVERIFY2(present.contains(key), qPrintable(file + QStringLiteral(" lacks ") + key));
            }
        }
    }
};

QTEST_MAIN(LanguageTest)
#include "language_tests.moc"
