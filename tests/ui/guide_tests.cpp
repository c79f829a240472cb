// The user guide in every shipped language: the English guide's outline, the window's own
// captions, and Help opening the guide of the window's language.
#include "guide_text.h"
#include "ui/integer_delegate.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QSet>
#include <QUrl>

namespace {

// One shipped language, read as a pair from the comma-separated REELCUT_GUIDE_LANGUAGES list.
struct GuideLanguage {
    QString code; ///< of the translation file, reelcut_<code>.ts
    QString name; ///< in English, as the language list shows it
};

// Reads the list as alternating code and name, so "en,English,de,German" gives two languages; the
// i + 1 bound drops a trailing code without a name rather than reading past the end.
QList<GuideLanguage> guideLanguages() {
    const QStringList parts = QStringLiteral(REELCUT_GUIDE_LANGUAGES).split(QLatin1Char(','));
    QList<GuideLanguage> languages;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        languages.append({parts[i], parts[i + 1]});
    }
    return languages;
}

// English is the one guide kept directly in docs as user-guide.md; every other language is read
// from docs/translations/user-guide_<code>.md, so "de" reads user-guide_de.md, and the bytes are
// decoded as UTF-8.
QString guideText(const QString& code) {
    const QString source = QStringLiteral(REELCUT_SOURCE_DIR "/docs/");
    return QString::fromUtf8(readAll(code == QLatin1String("en")
                                         ? source + QStringLiteral("user-guide.md")
                                         : source + QStringLiteral("translations/user-guide_") +
                                               code + QStringLiteral(".md")));
}

// An unreadable or malformed translation file stops the whole run through qFatal, because every
// check that uses the catalogue would be meaningless without it.
guide::TextCatalogue catalogueOf(const QString& code) {
    QString error;
    const auto catalogue = guide::TextCatalogue::fromFile(
        QStringLiteral(REELCUT_TRANSLATIONS_DIR "/reelcut_") + code + QStringLiteral(".ts"),
        &error);
    if (!catalogue) {
        qFatal("%s", qPrintable(error));
    }
    return *catalogue;
}

/// Texts of the window's own code that the guide quotes as messages, shown only while or after
/// something runs (the optimisation's stages and figures, the saved file): not captions.
bool isMessage(const guide::QuotedText& quoted) {
    static const QSet<QString> messages{
        QStringLiteral("Bound"), QStringLiteral("Rounding"), QStringLiteral("Improving"),
        QStringLiteral("Lost material %1, bound %2"), QStringLiteral("Saved: %1")};
    // A text counts as a message only in the TMainForm1 context; the same source quoted under
    // another context is still treated as a caption.
    return quoted.context == QLatin1String("TMainForm1") && messages.contains(quoted.source);
}

/// The main window's captions are those of its form and code, its grids and their filters.
bool isWindowCaption(const guide::QuotedText& quoted) {
    static const QSet<QString> contexts{QString::fromLatin1(guide::kFormContext),
                                        QStringLiteral("TMainForm1"), QStringLiteral("Grid"),
                                        QStringLiteral("TablePane")};
    // The window contexts minus the messages, which appear only while or after something runs and
    // so cannot be collected from the idle window.
    return contexts.contains(quoted.context) && !isMessage(quoted);
}

// Builds the failure message for two lists that differ, by membership only: english {A, B} and
// other {B, C} give "missing A; not in English C". Lists that differ only in order or in repeats
// give two empty parts.
QString differences(const QStringList& english, const QStringList& other) {
    QStringList missing;
    QStringList extra;
    for (const QString& text : english) {
        if (!other.contains(text)) {
            missing << text;
        }
    }
    for (const QString& text : other) {
        if (!english.contains(text)) {
            extra << text;
        }
    }
    return QStringLiteral("missing %1; not in English %2")
        .arg(missing.join(QStringLiteral(" ")), extra.join(QStringLiteral(" ")));
}

} // namespace

// Each test gets a fresh folder from init and has its window torn down in cleanup, so the language
// chosen in one test does not carry into the next.
class GuideTests : public WindowFixture {
    Q_OBJECT

    /// Every text the window shows as a caption in its current language: buttons, labels, group
    /// headers, list entries, column headers (hidden columns too), menu entries and tooltips, and
    /// the hint under a cell typed with a decimal point.
    QSet<QString> windowCaptions() {
        // Every text is stored in guide::captionForm, the hint included, and empty texts are
        // skipped, so a widget without a caption adds nothing.
        QSet<QString> texts{guide::captionForm(wholeNumbersHint())};
        auto add = [&texts](const QString& text) {
            if (!text.isEmpty()) {
                texts.insert(guide::captionForm(text));
            }
        };
        // findChildren searches recursively by default, so widgets on hidden pages and in nested
        // layouts are collected too.
        for (QWidget* widget : m_window->findChildren<QWidget*>()) {
            add(widget->toolTip());
            // Buttons, labels and the group headers the window draws itself have a text.
            add(widget->property("text").toString());
            if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                add(group->title());
            } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                for (int i = 0; i < list->count(); ++i) {
                    add(list->itemText(i));
                }
            } else if (auto* view = qobject_cast<QAbstractItemView*>(widget);
                       view && view->model()) {
                // The columns come from the model, so columns the view hides still contribute
                // their headers.
                for (int column = 0; column < view->model()->columnCount(); ++column) {
                    add(view->model()->headerData(column, Qt::Horizontal).toString());
                }
            }
        }
        // Menu entries are actions, not widgets, so they need their own pass.
        for (QAction* action : m_window->findChildren<QAction*>()) {
            add(action->text());
        }
        return texts;
    }

private slots:
    void init() { setUpFolder(); }
    void cleanup() { tearDownWindow(); }

    // Each row pairs a guide line with what resolveGuide must turn it into; an empty expected text
    // means resolveGuide must refuse the line.
    void quotedTextsComeFromTheLanguageFile_data() {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QString>("shown"); // empty: refused
        // The marker names no context, yet it is found in the MainForm1 context of the file
        // written below. The translation "Dauer (Sek.):" comes out without its colon, while the
        // bold stars around the marker stay as they are.
        QTest::newRow("caption of the form, its colon dropped")
            << QStringLiteral("**[[Duration (sec) :]]** grows")
            << QStringLiteral("**Dauer (Sek.)** grows");
        // Takes the form context::source|arg|arg. The 38 and the 37 fill %1 and %2 of the
        // translation.
        QTest::newRow("another context, placeholders filled")
            << QStringLiteral("[[Diagram::Lost material %1; no plan can lose less than %2|38|37]]")
            << QStringLiteral("Materialverlust 38; kein Plan verliert weniger als 37");
        // Links and single brackets pass through unchanged; only double-bracket markers are
        // replaced.
        QTest::newRow("plain text and links untouched")
            << QStringLiteral("[Reelcut](x) and [a] [[Start]]")
            << QStringLiteral("[Reelcut](x) and [a] Start");
        QTest::newRow("unknown text") << QStringLiteral("one\n[[Stat]]") << QString();
        QTest::newRow("wrong context") << QStringLiteral("[[Grid::Duration (sec) :]]") << QString();
        // The file has translations for Undo and Old, but they are marked unfinished and vanished,
        // and both rows still expect a refusal.
        QTest::newRow("unfinished translation") << QStringLiteral("[[Undo]]") << QString();
        QTest::newRow("vanished text") << QStringLiteral("[[Old]]") << QString();
        // A marker must open and close on the same line.
        QTest::newRow("marker broken over two lines")
            << QStringLiteral("[[Update\nstock]]") << QString();
    }

    void quotedTextsComeFromTheLanguageFile() {
        QFETCH(QString, guide);
        QFETCH(QString, shown);
        // A small German catalogue covering exactly the rows above: one context for the form's
        // captions and one for Diagram.
        writeAll(path("de.ts"), R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context><name>MainForm1</name>
<message><source>Duration (sec) :</source><translation>Dauer (Sek.):</translation></message>
<message><source>Start</source><translation>Start</translation></message>
<message><source>Undo</source><translation type="unfinished">R&#xfc;ckg&#xe4;ngig</translation></message>
<message><source>Old</source><translation type="vanished">Alt</translation></message>
</context>
<context><name>Diagram</name>
<message><source>Lost material %1; no plan can lose less than %2</source>
<translation>Materialverlust %1; kein Plan verliert weniger als %2</translation></message>
</context>
</TS>
)");
        QString error;
        const auto catalogue = guide::TextCatalogue::fromFile(path("de.ts"), &error);
        QVERIFY2(catalogue, qPrintable(error));
        QStringList errors;
        const auto resolved = guide::resolveGuide(guide, *catalogue, &errors);
        // A refused row must give exactly one error, and that error must start with "line N: ".
        if (shown.isEmpty()) {
            // Refused, naming the line of the marker.
            QVERIFY(!resolved);
            QCOMPARE(errors.size(), 1);
            // Only the "unknown text" row starts with "one", which puts its marker on the second
            // line.
            const int line = guide.startsWith(QLatin1String("one")) ? 2 : 1;
            QVERIFY2(errors[0].startsWith(QStringLiteral("line %1: ").arg(line)),
                     qPrintable(errors[0]));
        } else {
            QVERIFY2(resolved, qPrintable(errors.join(QLatin1Char(' '))));
            QCOMPARE(*resolved, shown);
        }
    }

    // One row per translated guide, named after its language in English; English itself is the
    // reference and has no row.
    void everyGuideHasTheEnglishGuidesOutline_data() {
        QTest::addColumn<QString>("code");
        for (const GuideLanguage& language : guideLanguages()) {
            if (language.code != QLatin1String("en")) {
                QTest::newRow(qPrintable(language.name)) << language.code;
            }
        }
    }

    void everyGuideHasTheEnglishGuidesOutline() {
        QFETCH(QString, code);
        const guide::Outline english = guide::outlineOf(guideText(QStringLiteral("en")));
        const QString text = guideText(code);
        // Checked before the outline, so a missing translation fails with a clear message instead
        // of a list of outline differences.
        QVERIFY2(!text.isEmpty(), "the guide is missing");
        const guide::Outline outline = guide::outlineOf(text);
        // The same sections at the same levels, the same pictures in the same order, the same
        // program texts quoted, the same code and command lines.
        QCOMPARE(outline.headingLevels, english.headingLevels);
        QCOMPARE(outline.pictures, english.pictures);
        // QVERIFY2 with differences instead of QCOMPARE, so a failure names the markers one guide
        // has and the other lacks.
        QVERIFY2(outline.markers == english.markers,
                 qPrintable(differences(english.markers, outline.markers)));
        QVERIFY2(outline.codeSpans == english.codeSpans,
                 qPrintable(differences(english.codeSpans, outline.codeSpans)));
        QCOMPARE(outline.codeBlocks, english.codeBlocks);
    }

    // For each language, the window is switched, its captions are collected, and every caption the
    // guide quotes must be among them in that language's wording.
    void everyCaptionTheGuideQuotesIsTheWindowsOwn() {
        open();
        int captions = 0;
        for (const GuideLanguage& language : guideLanguages()) {
            chooseLanguage(language.name);
            // Confirms the switch took effect before captions are collected, so they are not read
            // in the previous language.
            QCOMPARE(child<QComboBox>("CBLang")->currentText(), language.name);
            const QSet<QString> shown = windowCaptions();
            const guide::TextCatalogue catalogue = catalogueOf(language.code);
            const QString text = guideText(language.code);
            QStringList errors;
            // The whole guide must resolve against the catalogue before its single quotes are
            // checked.
            QVERIFY2(guide::resolveGuide(text, catalogue, &errors),
                     qPrintable(language.name + QLatin1Char(' ') + errors.join(QLatin1Char('\n'))));
            for (const guide::QuotedText& quoted : guide::quotedTexts(text)) {
                if (!isWindowCaption(quoted)) {
                    continue;
                }
                // A quote that cannot be resolved becomes an empty string, so the check fails with
                // a readable message instead of dereferencing an empty optional.
                const QString caption = guide::shownText(quoted, catalogue).value_or(QString());
                QVERIFY2(shown.contains(caption),
                         qPrintable(QStringLiteral("%1: %2 quotes \"%3\", which the window does "
                                                   "not show")
                                        .arg(language.name, quoted.marker, caption)));
                ++captions;
            }
        }
        // Guards against passing with nothing checked: with 5 languages, more than 250 captions
        // must have been compared.
        QVERIFY(captions > 50 * guideLanguages().size());
    }

    void helpOpensTheGuideOfTheWindowsLanguage() {
        // The help documents as the build makes them, beside the program.
        const QDir built(QStringLiteral(REELCUT_ARTIFACT_DIR "/ui"));
        // The built PDFs are copied into the test folder, which is where the expected paths below
        // point.
        for (const QString& file : built.entryList({QStringLiteral("Reelcut*.pdf")}, QDir::Files)) {
            QVERIFY(QFile::copy(built.filePath(file), path(file)));
        }
        open();
        auto* languages = child<QComboBox>("CBLang");
        // The language list must hold exactly one entry per shipped language.
        QCOMPARE(languages->count(), guideLanguages().size());
        for (int i = 0; i < languages->count(); ++i) {
            const QString name = languages->itemText(i);
            chooseLanguage(name);
            // Cleared so that shownTexts below sees only the URL opened by this language's click.
            Dialogs::clearShown();
            click("cxButton1");
            // English opens Reelcut.pdf; every other language opens a file named after its English
            // name, so German opens Reelcut-German.pdf.
            const QString guide = name == QLatin1String("English")
                                      ? path(QStringLiteral("Reelcut.pdf"))
                                      : path(QStringLiteral("Reelcut-%1.pdf").arg(name));
            QCOMPARE(shownTexts(Dialogs::Kind::OpenUrl),
                     QStringList{QUrl::fromLocalFile(guide).toString()});
            // Opening the URL is not enough: the file it names must also exist.
            QVERIFY2(QFileInfo(guide).isFile(), qPrintable(guide));
        }
        // The German guide speaks German, in the window's words.
        QPdfDocument document;
        QCOMPARE(document.load(path(QStringLiteral("Reelcut-German.pdf"))),
                 QPdfDocument::Error::None);
        QString text;
        for (int page = 0; page < document.pageCount(); ++page) {
            text += document.getAllText(page).text() + QLatin1Char('\n');
        }
        // A caption broken across two lines of the PDF still matches once the line breaks become
        // spaces.
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const guide::TextCatalogue german = catalogueOf(QStringLiteral("de"));
        for (const char* caption : {"Update stock", "Minimum rest length", "Time (s)"}) {
            // The optional is dereferenced directly, so each of these three sources must have a
            // German translation in the form context.
            const QString translated = *german.text(QString::fromLatin1(guide::kFormContext),
                                                    QString::fromLatin1(caption));
            QVERIFY2(text.contains(translated), qPrintable(translated));
        }
        // No marker may survive into the built guide unresolved.
        QVERIFY(!text.contains(QLatin1String("[[")));
    }
};

QTEST_MAIN(GuideTests)
#include "guide_tests.moc"
