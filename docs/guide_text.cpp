// Quoted program texts in the guide, their translations, and the guide's outline.
#include "guide_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace reelcut::guide {

namespace {

// Matches a marker such as [[Grid::Number]]: no closing bracket or line break may occur inside, so
// a marker split over two lines is not matched here; group 1 holds the text between the brackets.
const QRegularExpression& markerPattern() {
    static const QRegularExpression pattern(QStringLiteral(R"(\[\[([^\]\n]+)\]\])"));
    return pattern;
}

// Counts the line breaks before the position and adds one, so a position on the third line, after
// two breaks, gives 3.
int lineOf(const QString& text, qsizetype position) {
    return static_cast<int>(text.left(position).count(QLatin1Char('\n'))) + 1;
}

// Collects the chosen capture group of every non-overlapping match, in the order they occur.
QStringList allMatches(const QString& text, const QRegularExpression& pattern, int group) {
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        found.append(it.next().captured(group));
    }
    return found;
}

// Sorts a copy by QString's ordering, so two lists holding the same items in any order compare
// equal.
QStringList sorted(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

QList<QuotedText> quotedTexts(const QString& markdown) {
    QList<QuotedText> texts;
    for (auto it = markerPattern().globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The captured text is never empty, so the split always yields at least one part and
        // takeFirst below has a name to take.
        QStringList parts = match.captured(1).split(QLatin1Char('|'));
        QuotedText quoted;
        quoted.marker = match.captured(0);
        quoted.position = match.capturedStart(0);
        const QString name = parts.takeFirst();
        // Only the first "::" separates: "Grid::Number" gives context Grid and source Number; a
        // name without "::" falls back to kFormContext. For [[Diagram::Lost material %1; no plan
        // can lose less than %2|38|37]] the arguments are 38 and 37.
        const qsizetype separator = name.indexOf(QLatin1String("::"));
        quoted.context = separator < 0 ? QString::fromLatin1(kFormContext) : name.left(separator);
        quoted.source = separator < 0 ? name : name.mid(separator + 2);
        quoted.arguments = parts;
        texts.append(quoted);
    }
    return texts;
}

// `error` is written through only on failure, and must then be non-null.
std::optional<TextCatalogue> TextCatalogue::fromFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    TextCatalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("TS")) {
            catalogue.m_language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            // A context's name sets the context of every message that follows it until the next
            // name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            QString source;
            std::optional<QString> translation;
            bool numerus = false;
            // Walks the children of one message until its end element.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    const auto type = xml.attributes().value(QLatin1String("type"));
                    numerus =
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                    // Skipping child elements keeps the text of numerus forms out; such messages
                    // are dropped below in any case.
                    const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
                    // A vanished or obsolete entry empties its source, so it is never stored.
                    if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                        source.clear();
                    } else if (catalogue.m_language == QLatin1String("en")) {
                        translation = source;
                    } else if (type.isEmpty() && !text.isEmpty()) {
                        translation = text;
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (!source.isEmpty() && translation && !numerus) {
                catalogue.m_texts.insert({context, source}, *translation);
            }
        }
    }
    // A parse error discards everything read so far and reports its line.
    if (xml.hasError()) {
        *error = QStringLiteral("%1, line %2: %3")
                     .arg(path)
                     .arg(xml.lineNumber())
                     .arg(xml.errorString());
        return std::nullopt;
    }
    return catalogue;
}

QString TextCatalogue::englishName() const {
    // An empty string when the catalogue has no such text.
    return text(QStringLiteral("LanguageKit"), QStringLiteral("English")).value_or(QString());
}

std::optional<QString> TextCatalogue::text(const QString& context, const QString& source) const {
    const auto found = m_texts.constFind({context, source});
    if (found == m_texts.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

std::optional<QString> shownText(const QuotedText& quoted, const TextCatalogue& catalogue) {
    std::optional<QString> text = catalogue.text(quoted.context, quoted.source);
    if (!text) {
        return std::nullopt;
    }
    QString shown = *text;
    // Placeholders are filled from the highest number down, so that with ten arguments %10 is
    // replaced before %1 could turn it into the first argument followed by "0".
    for (qsizetype i = quoted.arguments.size(); i > 0; --i) {
        shown.replace(QLatin1Char('%') + QString::number(i), quoted.arguments[i - 1]);
    }
    return captionForm(shown);
}

QString captionForm(QString caption) {
    // "Duration (sec) :" becomes "Duration (sec) " after the colon is chopped, and then "Duration
    // (sec)"; only one ending colon is removed.
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':'))) {
        caption.chop(1);
        caption = caption.trimmed();
    }
    return caption;
}

std::optional<QString> resolveGuide(const QString& markdown, const TextCatalogue& catalogue,
                                    QStringList* errors) {
    QString resolved;
    // The end of the last marker copied; markers come in order and never overlap, so the text
    // between them is copied exactly once.
    qsizetype done = 0;
    for (const QuotedText& quoted : quotedTexts(markdown)) {
        resolved += QStringView(markdown).mid(done, quoted.position - done);
        done = quoted.position + quoted.marker.size();
        if (const auto shown = shownText(quoted, catalogue)) {
            resolved += *shown;
        } else {
            // Missing texts are all collected rather than stopping at the first; `errors` must be
            // non-null.
            errors->append(QStringLiteral("line %1: no %2 text for %3")
                               .arg(lineOf(markdown, quoted.position))
                               .arg(catalogue.language(), quoted.marker));
        }
    }
    resolved += QStringView(markdown).mid(done);
    // A marker broken over two lines or left open would reach the reader as brackets.
    for (qsizetype at = resolved.indexOf(QLatin1String("[[")); at >= 0;
         at = resolved.indexOf(QLatin1String("[["), at + 2)) {
        errors->append(QStringLiteral("line %1: an unclosed [[").arg(lineOf(resolved, at)));
    }
    // Any entry already in `errors` on entry also makes the result empty.
    if (!errors->isEmpty()) {
        return std::nullopt;
    }
    return resolved;
}

// Markers and code spans are sorted so that the comparison ignores their order; headings, pictures
// and code blocks must match in order.
Outline outlineOf(const QString& markdown) {
    // Group 1 is the run of hashes at a line's start, so "### Cut" gives level 3.
    static const QRegularExpression heading(QStringLiteral("^(#+) "),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\(([^)]*)\))"));
    static const QRegularExpression codeSpan(QStringLiteral("`[^`\n]+`"));
    // One match per run of consecutive lines indented by four spaces, line breaks included; a last
    // line without a break is not matched.
    static const QRegularExpression codeBlock(QStringLiteral("(?:^    .*\n)+"),
                                              QRegularExpression::MultilineOption);
    Outline outline;
    for (const QString& level : allMatches(markdown, heading, 1)) {
        outline.headingLevels.append(static_cast<int>(level.size()));
    }
    outline.pictures = allMatches(markdown, picture, 1);
    for (const QuotedText& quoted : quotedTexts(markdown)) {
        outline.markers.append(quoted.marker);
    }
    outline.markers = sorted(outline.markers);
    outline.codeSpans = sorted(allMatches(markdown, codeSpan, 0));
    outline.codeBlocks = allMatches(markdown, codeBlock, 0);
    return outline;
}

} // namespace reelcut::guide
