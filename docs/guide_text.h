// The user guide's sources: the program's own texts it quotes, and its outline.
//
// A guide names every caption and message it quotes by the program's English source text, as
// [[Start]] (a caption of the main window's form), [[Grid::Number]] (another translation context)
// or [[Diagram::Lost material %1; no plan can lose less than %2|38|37]] (with the values of its
// placeholders). The guide of a language is built with that language's translation file, so the
// guide always says what the window says.
#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace reelcut::guide {

/// The translation context of a quoted text that names none: the main window's form.
inline constexpr char kFormContext[] = "MainForm1";

/// A program text a guide quotes.
struct QuotedText {
    QString marker;         ///< as written, brackets included
    QString context;        ///< translation context
    QString source;         ///< the English source text
    QStringList arguments;  ///< the values of %1, %2, ...
    qsizetype position = 0; ///< where the marker starts in the guide
};

/// Every quoted text of a guide, in the order they come.
QList<QuotedText> quotedTexts(const QString& markdown);

/// The program's texts in one language, read from its translation (.ts) file.
class TextCatalogue {
public:
    /// Reads a translation file; an English one (language "en") gives every source text as it is.
    static std::optional<TextCatalogue> fromFile(const QString& path, QString* error);

    QString language() const { return m_language; }
    /// The language's name in English, as the window's language list shows it ("German").
    QString englishName() const;
    /// The translation of a source text, or nothing when the file has no finished one.
    std::optional<QString> text(const QString& context, const QString& source) const;

private:
    QString m_language;
    QHash<QPair<QString, QString>, QString> m_texts;
};

/// A caption as a sentence quotes it: without outer spaces and the colon that ends a field's
/// caption ("Duration (sec) :").
QString captionForm(QString caption);

/// What the guide shows for a quoted text: the translation, its placeholders filled, in its
/// caption form. Nothing when the catalogue lacks it.
std::optional<QString> shownText(const QuotedText& quoted, const TextCatalogue& catalogue);

/// The guide with every quoted text replaced by what it shows, or nothing with the markers that
/// have no text in the catalogue listed in `errors` (with their line numbers).
std::optional<QString> resolveGuide(const QString& markdown, const TextCatalogue& catalogue,
                                    QStringList* errors);

/// What every language's guide shares with the English one.
struct Outline {
    QList<int> headingLevels;
    QStringList pictures;   ///< picture paths, in order
    QStringList markers;    ///< quoted texts as written, sorted
    QStringList codeSpans;  ///< inline code, sorted
    QStringList codeBlocks; ///< indented blocks (command lines), in order
    bool operator==(const Outline&) const = default;
};

Outline outlineOf(const QString& markdown);

} // namespace reelcut::guide
