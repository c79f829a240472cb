// Reading the language folder and installing a language's translators (Qt's own too).
#include "i18n/language_kit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <algorithm>

namespace reelcut {

namespace {

// Every language file translates this text into the name of its own language, in English.
constexpr const char* kNameContext = "LanguageKit";
struct NameEntry {
    const char* source;
    const char* comment;
};
constexpr NameEntry kName =
    QT_TRANSLATE_NOOP3("LanguageKit", "English", "the name of this file's language, in English");

} // namespace

TKLocalizerOnFly::TKLocalizerOnFly() = default;

TKLocalizerOnFly::~TKLocalizerOnFly() {
    removeTranslators();
}

QString TKLocalizerOnFly::englishNameOf(const QTranslator& translator) {
    return translator.translate(kNameContext, kName.source, kName.comment);
}

void TKLocalizerOnFly::error(const QString& text) const {
    if (m_reporter) {
        m_reporter(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), QString());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

void TKLocalizerOnFly::Init(const QString& folderName, const QString& appDir) {
    m_languages.clear();
    m_nativeFile.clear();
    m_ready = false;
    m_folder = QDir::cleanPath(QDir(appDir).filePath(folderName)) + QLatin1Char('/');
    const QDir dir(m_folder);
    if (!dir.exists()) {
        error(
            QCoreApplication::translate("LanguageKit", "The language folder \"%1\" does not exist.")
                .arg(QDir::toNativeSeparators(m_folder)));
        return;
    }
    const QStringList files = dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QTranslator translator;
        if (!translator.load(dir.filePath(file))) {
            continue; // a file that cannot be read is left out
        }
        const QString name = englishNameOf(translator);
        if (name.isEmpty()) {
            continue; // not a language file of this program
        }
        m_languages.append({name, file});
        if (name == QLatin1String("English") && m_nativeFile.isEmpty()) {
            m_nativeFile = file;
        }
    }
    // QString's < compares UTF-16 code units, so capitals sort before lower case.
    std::stable_sort(
        m_languages.begin(), m_languages.end(),
        [](const TLFInfo& a, const TLFInfo& b) { return a.FEnglishName < b.FEnglishName; });
    if (m_nativeFile.isEmpty()) {
        error(
            QCoreApplication::translate(
                "LanguageKit",
                "The English language file is missing from \"%1\"; the language cannot be changed.")
                .arg(QDir::toNativeSeparators(m_folder)));
        return;
    }
    m_ready = true;
}

void TKLocalizerOnFly::removeTranslators() {
    for (auto* translator : {m_translator.get(), m_qtTranslator.get()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    m_translator.reset();
    m_qtTranslator.reset();
}

void TKLocalizerOnFly::SwitchToFile(const QString& path) {
    if (!m_ready) {
        error(QCoreApplication::translate(
            "LanguageKit", "The language cannot be changed: the language files were not found."));
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    if (!QFileInfo(path).isFile() || !translator->load(path)) {
        error(QCoreApplication::translate("LanguageKit", "The language file \"%1\" cannot be read.")
                  .arg(QDir::toNativeSeparators(path)));
        return;
    }
    removeTranslators();
    m_activeFile.clear();
    if (QFileInfo(path).fileName() == m_nativeFile) {
        return; // the program's own texts are English: dropping the translations shows them
    }
    // Qt's own dialogs (message box buttons, print preview, page setup) in the same language.
    const QString code = translator->language().section(QLatin1Char('_'), 0, 0);
    auto qtTranslator = std::make_unique<QTranslator>();
    if (!code.isEmpty() && qtTranslator->load(QStringLiteral("qtbase_") + code,
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qtTranslator = std::move(qtTranslator);
        QCoreApplication::installTranslator(m_qtTranslator.get());
    }
    m_translator = std::move(translator);
    QCoreApplication::installTranslator(m_translator.get());
    m_activeFile = path;
}

} // namespace reelcut
