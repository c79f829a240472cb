// The language kit: the translations found in Languages/ and switching between them while running.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QTranslator;

namespace reelcut {

/// The languages the user interface can switch between while the program runs.
///
/// Each language is a translation file (.qm) in the "Languages" folder beside the program that
/// names its own language in English. Switching installs that file (and Qt's own translation of
/// its standard dialogs, where Qt has one), so every open window retranslates itself and every
/// later message is loaded in that language. Errors are shown in a message box of the kit's own
/// and never reach the caller.
class TKLocalizerOnFly {
public:
    /// One language of the list (`TLFInfo`).
    struct TLFInfo {
        QString FEnglishName; ///< the language's name in English, as its file gives it
        QString FFileName;    ///< the file's bare name in the language folder
    };

    TKLocalizerOnFly();
    ~TKLocalizerOnFly();

    /// Reads the language folder (a name relative to the program's folder appDir) and builds the
    /// list, sorted by English name comparing UTF-16 code units; equal names keep their found
    /// order.
    void Init(const QString& folderName, const QString& appDir);
    /// `FLangList`: complete once Init has returned.
    const QList<TLFInfo>& FLangList() const { return m_languages; }
    /// The folder Init read, ending in a separator.
    const QString& folder() const { return m_folder; }
    /// Switches to the language of this file (a full path); the native file restores the
    /// program's own texts.
    void SwitchToFile(const QString& path);
    /// The file last switched to ("" while the native language is active).
    const QString& activeFile() const { return m_activeFile; }

    /// Shows the kit's errors; by default a message box of its own.
    void setErrorReporter(std::function<void(const QString&)> reporter) {
        m_reporter = std::move(reporter);
    }

    /// The text every language file translates into its own English name.
    static QString englishNameOf(const QTranslator& translator);

private:
    void removeTranslators();
    void error(const QString& text) const;

    QList<TLFInfo> m_languages;
    QString m_folder;
    QString m_nativeFile;
    QString m_activeFile;
    bool m_ready = false;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::function<void(const QString&)> m_reporter;
};

} // namespace reelcut
