// The libraries' failures as the window shows them: in the user's language, naming the file, the
// line and the setting the way the window does.
#include "app/job_files.h"
#include "ui/error_text.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <set>

namespace {

// Each code names a file reelcut_<code>.qm that useLanguage loads from the languages folder. Two
// tests check every one of these languages in turn.
const QStringList kShippedLanguages{"de", "nl", "fr", "es", "it", "pl", "hr"};

/// One failure of every kind the libraries report (and every system error with a text of its own,
/// and one without).
std::vector<Status> oneOfEveryKind() {
    // Several entries wrap an inner failure: PairHalfReplaced wraps CannotCreateFile, and InFile
    // wraps a field failure or a file failure. The texts hold escapes such as \x09 written out as
    // plain characters, because the shown text carries them in that form. Adding an ErrorKind
    // between FileNotRegular and InFile needs an entry here, or the first test fails.
    std::vector<Status> all{
        Status::failure(ErrorKind::FileNotRegular, {.path = "/data/St.dat"}),
        Status::failure(ErrorKind::FileTooLarge, {.path = "/data/Reelcut.ini", .maximum = 1}),
        Status::failure(ErrorKind::FileUnreadable, {.path = "/data/St.dat"}),
        Status::failure(ErrorKind::HeaderNamesNoField,
                        {.field = "Number, Length", .text = "Drum\\x09Metres"}),
        Status::failure(ErrorKind::LineHasTooManyValues, {.value = 2, .maximum = 2, .count = 4}),
        Status::failure(ErrorKind::InvalidUtf8, {.text = "ED A0 80"}),
        Status::failure(ErrorKind::ListIndexOutOfBounds, {.value = 7}),
        Status::failure(ErrorKind::RecordIndexOutOfRange, {.value = 3}),
        Status::failure(ErrorKind::FieldReadOnly, {.field = "Total"}),
        Status::failure(ErrorKind::IntegerExpected, {.field = "Length"}),
        Status::failure(ErrorKind::TextExpected, {.field = "Lengths"}),
        Status::failure(ErrorKind::ValueOutOfRange, {.field = "Number",
                                                     .value = 4294967296,
                                                     .minimum = -2147483648LL,
                                                     .maximum = 2147483647}),
        Status::failure(ErrorKind::InvalidFieldInteger, {.field = "Length", .text = "7x"}),
        Status::failure(ErrorKind::TextTooLong,
                        {.field = "Reference", .text = "Kabelwerk", .maximum = 100, .count = 101}),
        Status::failure(ErrorKind::TextHasTab, {.field = "Reference", .text = "D\\x097"}),
        Status::failure(ErrorKind::TextHasLineBreak, {.field = "Reference", .text = "D\\x0A7"}),
        Status::failure(ErrorKind::DatasetClosed, {}),
        Status::failure(ErrorKind::DatasetEmpty, {}),
        Status::failure(ErrorKind::InvalidSettingInteger, {.setting = "EMin_Value", .text = "ten"}),
        Status::failure(ErrorKind::InvalidSettingChoice,
                        {.field = "sweep, optimise", .setting = "CBMethod_Value", .text = "best"}),
        Status::failure(
            ErrorKind::SettingOutOfRange,
            {.setting = "ETimeLimit_Value", .value = 1000000000, .minimum = 1, .maximum = 86400}),
        Status::failure(ErrorKind::CannotWriteFile,
                        {.path = "/data/Logs/logfile.txt", .errorNumber = ENOSPC}),
        Status::failure(ErrorKind::FolderNotCreated, {.path = "/data/Logs", .errorNumber = EEXIST}),
        Status::failure(ErrorKind::FolderNameTaken, {.path = "/data/Logs"}),
        Status::failure(ErrorKind::FileReadOnly, {.path = "/data/St.dat"}),
        Status::failure(ErrorKind::FileOfAnotherUser, {.path = "/data/Or.dat"}),
        Status::failure(ErrorKind::FileNotReplaceable, {.path = "/data/St.dat.prev"}),
        Status::failure(ErrorKind::NotOwnFile, {.path = "/data/St.dat.journal", .text = "nobody"}),
        Status::failure(ErrorKind::UpdateUnsettled, {.path = "/data/St.dat.journal"}),
        Status::failure(ErrorKind::StockChangedSinceRead, {.path = "/data/St.dat"}),
        Status::failure(ErrorKind::UpdateBusy, {.path = "/data", .value = 30}),
        Status::failure(ErrorKind::ChangedByAnotherProgram, {.path = "/data/St.dat"}),
        Status::failure(ErrorKind::NotReadWhole, {.path = "/data/Or.dat"}),
        Status::failure(ErrorKind::PairHalfReplaced, {.path = "/data/St.dat"},
                        Status::failure(ErrorKind::CannotCreateFile,
                                        {.path = "/data/Or.dat", .errorNumber = ENOSPC})),
        Status::failure(ErrorKind::SettingBelowMinimum,
                        {.setting = "Minimum rest length", .value = 0, .minimum = 1}),
        Status::failure(ErrorKind::NegativeLength, {.table = "Order", .row = 3, .value = -40}),
        Status::failure(ErrorKind::TooManyPieces,
                        {.table = "Stock", .maximum = 100'000'000, .count = 100'000'001}),
        Status::failure(ErrorKind::OutOfMemory, {}),
        Status::failure(ErrorKind::LogTooLarge, {.maximum = 2'000'000, .count = 2'000'001}),
        Status::failure(ErrorKind::ModuleNotFound, {.path = "reelcut_optimise.so",
                                                    .text = "/opt/reelcut/bin, /opt/lib/reelcut"}),
        Status::failure(ErrorKind::ModuleNotLoaded,
                        {.path = "/opt/lib/reelcut/reelcut_optimise.so",
                         .text = "libCbc.so.3: cannot open shared object file"}),
        Status::failure(
            ErrorKind::InFile, {.path = "/data/Or.dat", .line = 3},
            Status::failure(ErrorKind::InvalidFieldInteger, {.field = "Length", .text = "abc"})),
        Status::failure(ErrorKind::InFile, {.path = "/data/St.dat"},
                        Status::failure(ErrorKind::FileUnreadable,
                                        {.path = "/data/St.dat", .errorNumber = ENOENT})),
    };
    // The same kind is repeated once per system error number, so that each errno's translated text
    // gets checked. The set in the first test still counts CannotCreateFile as one kind.
    for (const int error :
         {ENOENT, EACCES, EPERM, ENOSPC, EDQUOT, EFBIG, EISDIR, ENOTDIR, EROFS, EEXIST, EIO}) {
        all.push_back(Status::failure(ErrorKind::CannotCreateFile,
                                      {.path = "/data/St.dat", .errorNumber = error}));
    }
    return all;
}

/// The values a translation must keep: the names and texts as they are, the plain numbers.
QStringList shownValues(const ErrorValues& v) {
    // Only the fields that are present are collected. Texts are kept as they are. Numbers go
    // through QString::number, so they have no group separators. A translation that wrote
    // 4294967296 with separators would therefore fail the contains check.
    QStringList values;
    // Each member is tested for presence first and then read through the pointer, so absent values
    // add nothing.
    for (const auto* text : {&v.path, &v.field, &v.text}) {
        if (*text) {
            values << QString::fromStdString(**text);
        }
    }
    // The ValueOutOfRange entry, for example, yields "Number", "4294967296" and "-2147483648". Its
    // maximum 2147483647 is not required, and neither are count, setting or table.
    for (const auto* number : {&v.line, &v.row, &v.value, &v.minimum}) {
        if (*number) {
            values << QString::number(**number);
        }
    }
    return values;
}

} // namespace

// m_translator holds at most one installed translator. Between tests cleanup() removes it, so one
// test's language never carries over into the next.
class ErrorTextTest : public WindowFixture {
    Q_OBJECT

    std::unique_ptr<QTranslator> m_translator;

    /// Shows the texts in a shipped language ("" for English).
    void useLanguage(const QString& language) {
        // The previous translator is removed before the next is installed. Otherwise Qt would keep
        // the old one as a fallback, and missing translations could be hidden by another language.
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator.get());
            m_translator.reset();
        }
        // An empty code leaves only the English source texts.
        if (language.isEmpty()) {
            return;
        }
        m_translator = std::make_unique<QTranslator>();
        // A failed QVERIFY2 returns only from this helper, not from the calling test. The language
        // code is printed so the broken .qm file can be named.
        QVERIFY2(m_translator->load(
                     QStringLiteral(REELCUT_LANGUAGES_DIR "/reelcut_%1.qm").arg(language)),
                 qPrintable(language));
        QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    }

    /// Writes a stock file whose third line is bad; returns its path.
    QString writeBadStock() {
        // The third line, "2\tabc", has a Length that is not an integer. Lines end in CRLF, as in
        // the job files.
        const QString file = path(QStringLiteral("St.dat"));
        writeAll(file, "Number\tLength\r\n1\t20\r\n2\tabc\r\n");
        return file;
    }

private slots:
    // This runs once before all tests. It fixes the default locale so that English expectations
    // don't depend on the machine's locale.
    void initTestCase() {
        // English groups large numbers as the libraries' English texts do.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Each test starts in a fresh folder from the fixture.
    void init() { setUpFolder(); }
    // The translator is dropped before the window is torn down, so the next test starts in
    // English.
    void cleanup() {
        useLanguage({});
        tearDownWindow();
    }

    // With no translator installed, errorText must return each library message unchanged, for
    // every kind in oneOfEveryKind and for the success case.
    void everyKindReadsAsItsEnglishTextWithoutATranslation() {
        std::set<ErrorKind> kinds;
        for (const Status& status : oneOfEveryKind()) {
            kinds.insert(status.kind());
            QCOMPARE(errorText(status), QString::fromStdString(status.message()));
        }
        // This loop relies on the ErrorKind values being contiguous from FileNotRegular to InFile.
        // It reports any kind that oneOfEveryKind does not cover.
        for (int kind = static_cast<int>(ErrorKind::FileNotRegular);
             kind <= static_cast<int>(ErrorKind::InFile); ++kind) {
            QVERIFY2(kinds.count(static_cast<ErrorKind>(kind)) == 1,
                     qPrintable(QStringLiteral("no failure of kind %1").arg(kind)));
        }
        // A failure built from plain text has no kind to translate, so its text is passed through
        // word for word.
        const Status own = Status::failure("--time-limit: 'x' is not a number of seconds");
        QCOMPARE(errorText(own), QStringLiteral("--time-limit: 'x' is not a number of seconds"));
        QCOMPARE(errorText(Status::success()), QString());
        // errorText also takes an Expected<T> and gives the same text as its message.
        const Expected<int> failed = Status::failure(ErrorKind::DatasetEmpty, {});
        QCOMPARE(errorText(failed), QString::fromStdString(failed.message()));
    }

    // In each shipped language, every text must differ from English, which catches a missing
    // translation. It must also still contain each value from shownValues.
    void everyKindIsTranslatedAndKeepsItsValues() {
        for (const QString& language : kShippedLanguages) {
            useLanguage(language);
            for (const Status& status : oneOfEveryKind()) {
                const QString text = errorText(status);
                const QString where = language + QStringLiteral(": ") + text;
                QVERIFY2(text != QString::fromStdString(status.message()), qPrintable(where));
                for (const QString& value : shownValues(status.values())) {
                    QVERIFY2(text.contains(value),
                             qPrintable(where + QStringLiteral(" lacks ") + value));
                }
            }
        }
    }

    // loadJobRows puts the file and the line before the message, as in "<path>, Zeile 3: …", with
    // German quotation marks around the values.
    void aBadStockFileReadsInGermanNamingFileAndLine() {
        const QString file = writeBadStock();
        useLanguage(QStringLiteral("de"));
        const auto rows = loadJobRows(file.toStdString(), "QStock");
        QVERIFY(!rows.ok());
        QCOMPARE(errorText(rows), file + QStringLiteral(", Zeile 3: „abc“ ist kein gültiger "
                                                        "ganzzahliger Wert für das Feld „Length“"));
        // The window names the file and the line of a table it loads itself.
        const TableLoad load = loadJobTable(file.toStdString(), "QStock");
        QCOMPARE(load.badLine, 3);
        QCOMPARE(errorText(load.status),
                 QStringLiteral("„abc“ ist kein gültiger ganzzahliger Wert für das Feld „Length“"));
        // Or.dat was not written here, so the path appears twice. It appears once as the InFile
        // prefix and once inside the inner FileUnreadable message, followed by the German text for
        // ENOENT.
        QCOMPARE(errorText(loadJobRows(path(QStringLiteral("Or.dat")).toStdString(), "QOrder")),
                 path(QStringLiteral("Or.dat")) + QStringLiteral(": Die Datei „") +
                     path(QStringLiteral("Or.dat")) +
                     QStringLiteral("“ kann nicht geöffnet werden. Datei oder Verzeichnis nicht "
                                    "gefunden"));
    }

    // fixedCutLoss is named by its German label "Fest", and its lower limit is 0.
    void aSettingBelowItsMinimumIsNamedByItsGermanLabel() {
        useLanguage(QStringLiteral("de"));
        CutSettings settings;
        settings.fixedCutLoss = -1;
        QCOMPARE(errorText(validateSettings(settings)),
                 QStringLiteral("Die Einstellung „Fest“ ist -1; sie muss mindestens 0 betragen"));
        // The arguments are settings, stock and orders. The second order row is {2, -40}, and rows
        // are counted from 1, which gives "Auftrag, Zeile 2".
        QCOMPARE(errorText(validateJob(CutSettings{}, {{1, 100}}, {{1, 50}, {2, -40}})),
                 QStringLiteral("Auftrag, Zeile 2: Die Länge -40 ist negativ; Längen müssen 0 "
                                "oder größer sein"));
    }

    // No language is chosen here, so the texts are English. Each row writes one line into the
    // settings file. Bytes that are not printable ASCII, including ESC, tab and a Latin-1 byte,
    // must be shown as \xNN.
    void aSettingsFileValueIsShownEscaped_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        // This is the shared tail for the choice setting. It lists the values the setting accepts.
        const QString method = QStringLiteral("' is not a valid value for setting "
                                              "'CBMethod_Value'; it may be sweep, optimise");
        QTest::newRow("a terminal escape")
            << QByteArray("CBMethod_Value=\x1B[2Jbest") << QStringLiteral("'\\x1B[2Jbest") + method;
        QTest::newRow("a Latin-1 byte")
            << QByteArray("CBMethod_Value=M\xE4rz") << QStringLiteral("'M\\xE4rz") + method;
        QTest::newRow("a tab") << QByteArray("CBMethod_Value=sw\teep")
                               << QStringLiteral("'sw\\x09eep") + method;
        QTest::newRow("plain text")
            << QByteArray("CBMethod_Value=best") << QStringLiteral("'best") + method;
        // An integer setting gets its own message, without the list of choices.
        QTest::newRow("a Latin-1 byte in a number")
            << QByteArray("ETimeLimit_Value=1\xB2")
            << QStringLiteral("'1\\xB2' is not a valid integer value for setting "
                              "'ETimeLimit_Value'");
    }
    void aSettingsFileValueIsShownEscaped() {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        const QString ini = path(QStringLiteral("Reelcut.ini"));
        // The value is written under the [MainForm1] section, with CRLF endings.
        writeAll(ini, "[MainForm1]\r\n" + line + "\r\n");
        const SettingsRead read = readSettingsFile(ini.toStdString());
        // Each case must produce exactly one problem in methodProblems, whether the setting is a
        // choice or an integer.
        QCOMPARE(read.methodProblems.size(), std::size_t(1));
        QCOMPARE(errorText(read.methodProblems.front().status), shown);
    }

    // St.dat and Or.dat are valid files, but the second order has length -40. The checks go
    // through the window after German is chosen.
    void theWindowShowsLibraryFailuresInTheChosenLanguage() {
        writeAll(path(QStringLiteral("St.dat")), "Number\tLength\r\n1\t1000\r\n");
        writeAll(path(QStringLiteral("Or.dat")), "Number\tLength\r\n1\t300\r\n1\t-40\r\n");
        open();
        chooseLanguage(QStringLiteral("German"));
        // Earlier dialogs are cleared, so only those raised by the next click are counted.
        Dialogs::clearShown();

        // Clicking Button2 must raise exactly one error: the German text naming the order table
        // and row 2.
        click("Button2");
        QCOMPARE(shownTexts(Dialogs::Kind::Error),
                 QStringList{QStringLiteral("Auftrag, Zeile 2: Die Länge -40 ist negativ; Längen "
                                            "müssen 0 oder größer sein")});

        Dialogs::clearShown();
        // The second pasted row has "abc" as its length. The paste must show a single error, and
        // St.dat must keep its original bytes.
        QGuiApplication::clipboard()->setText(QStringLiteral("2\t500\r\n3\tabc\r\n"));
        click("SPasteFromExcel0");
        const QStringList errors = shownTexts(Dialogs::Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(
                     QStringLiteral("„abc“ ist kein gültiger ganzzahliger Wert für das Feld")),
                 qPrintable(errors.front()));
        QCOMPARE(readAll(path(QStringLiteral("St.dat"))),
                 QByteArray("Number\tLength\r\n1\t1000\r\n"));
    }

    // The labels are checked in English first, then their translations in every shipped language.
    void settingsAndTablesAreNamedAsTheWindowNamesThem() {
        open();
        for (const SettingInfo& info : kSettingInfos) {
            // Each spin box's caption is the label of the same name: LFixed beside EFixed.
            const QByteArray label = "L" + QByteArray(info.field + 1);
            QCOMPARE(child<QLabel>(label.constData())->text(), QString::fromUtf8(info.label));
        }
        for (const QString& language : kShippedLanguages) {
            useLanguage(language);
            for (const SettingInfo& info : kSettingInfos) {
                // The label is translated in the "MainForm1" context. An empty result means the
                // label has no translation, and the test fails on it.
                const QString shown = m_translator->translate("MainForm1", info.label);
                QVERIFY2(!shown.isEmpty(), info.label);
                CutSettings settings;
                // This sets the member through a pointer-to-member, one below its minimum, so
                // validateSettings fails and names that setting.
                settings.*info.member = info.minimum - 1;
                QVERIFY2(errorText(validateSettings(settings)).contains(shown),
                         qPrintable(language + QStringLiteral(": ") + shown));
            }
            // A NegativeLength text must begin with the translated table name, as "Auftrag" does
            // in German.
            for (const char* table : {"Stock", "Order"}) {
                const QString shown = m_translator->translate("MainForm1", table);
                QVERIFY2(!shown.isEmpty(), table);
                const Status refused = Status::failure(ErrorKind::NegativeLength,
                                                       {.table = table, .row = 1, .value = -1});
                QVERIFY2(errorText(refused).startsWith(shown),
                         qPrintable(language + QStringLiteral(": ") + errorText(refused)));
            }
        }
    }
};

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(ErrorTextTest)
#include "error_text_tests.moc"
