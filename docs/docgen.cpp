// Builds a PDF document from a Markdown source:
//   reelcut-docgen INPUT.md OUTPUT.pdf --texts TRANSLATIONS.ts [--pictures DIR]...
// Used by the build to turn the user guide of each language into its help document beside the
// program. The guide's quoted program texts come from the language's translation file; its
// pictures (images/NAME.png) from the first of the picture folders that holds them.
#include "guide_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>
#include <utility>

namespace {

/// A document whose pictures are files in the picture folders.
class GuideDocument : public QTextDocument {
public:
    // The picture folders are searched in the order they were given.
    explicit GuideDocument(QStringList pictureFolders)
        : m_pictureFolders(std::move(pictureFolders)) {}

    // Set once any picture is found in none of the folders; main then discards the PDF and exits
    // with 1.
    bool failed() const { return m_failed; }

    /// Draws every picture at most as wide as the text, keeping all its pixels for the print.
    void fitPictures(qreal textWidth) {
        // Scales down every image fragment wider than textWidth, keeping its aspect ratio; the
        // image itself is unchanged, so the print keeps its full resolution. For example, 960×540
        // at width 480 becomes 480 wide and 480·540/960 = 270 high.
        for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                QTextImageFormat format = fragment.charFormat().toImageFormat();
                if (!format.isValid()) {
                    continue;
                }
                const QImage picture =
                    resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
                // Missing pictures and pictures no wider than the text keep their format as it is.
                if (picture.isNull() || picture.width() <= textWidth) {
                    continue;
                }
                format.setWidth(textWidth);
                format.setHeight(textWidth * picture.height() / picture.width());
                // The cursor selects exactly the image fragment, and the changed format is applied
                // to it.
                QTextCursor cursor(this);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(),
                                   QTextCursor::KeepAnchor);
                cursor.setCharFormat(format);
            }
        }
    }

protected:
    // Only the file name of the URL's path is used, so images/NAME.png is looked for as NAME.png
    // in each folder, and the first readable image wins.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource) {
            const QString fileName = QFileInfo(name.path()).fileName();
            for (const QString& folder : m_pictureFolders) {
                const QImage picture(QDir(folder).filePath(fileName));
                if (!picture.isNull()) {
                    return picture;
                }
            }
            // Each missing name is reported once, even when it is asked for again, but m_failed is
            // set every time.
            if (!m_missing.contains(name.toString())) {
                m_missing.insert(name.toString());
                std::fprintf(stderr, "reelcut-docgen: cannot read the picture %s\n",
                             qPrintable(name.toString()));
            }
            m_failed = true;
        }
        // Non-image resources, and images found in no folder, fall back to the base class.
        return QTextDocument::loadResource(type, name);
    }

private:
    QStringList m_pictureFolders;
    QSet<QString> m_missing;
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString textsFile;
    QStringList pictureFolders;
    QStringList files;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        // --texts and --pictures take the next argument as their value; --pictures may be
        // repeated, and a later --texts replaces an earlier one. Given last with no value, either
        // flag counts as a file, and the usage check then fails.
        if (argument == QLatin1String("--texts") && !arguments.isEmpty()) {
            textsFile = arguments.takeFirst();
        } else if (argument == QLatin1String("--pictures") && !arguments.isEmpty()) {
            pictureFolders.append(arguments.takeFirst());
        } else {
            files.append(argument);
        }
    }
    // Exactly two file arguments and a translation file are required; usage errors exit with 2 and
    // every other failure with 1.
    if (files.size() != 2 || textsFile.isEmpty()) {
        std::fprintf(stderr, "usage: reelcut-docgen INPUT.md OUTPUT.pdf --texts TRANSLATIONS.ts "
                             "[--pictures DIR]...\n");
        return 2;
    }
    QFile input(files[0]);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "reelcut-docgen: cannot read %s\n", qPrintable(files[0]));
        return 1;
    }
    QString problem;
    const auto catalogue = reelcut::guide::TextCatalogue::fromFile(textsFile, &problem);
    if (!catalogue) {
        std::fprintf(stderr, "reelcut-docgen: %s\n", qPrintable(problem));
        return 1;
    }
    QStringList errors;
    // Every problem found while resolving is printed, each prefixed with the input file's name.
    const auto markdown =
        reelcut::guide::resolveGuide(QString::fromUtf8(input.readAll()), *catalogue, &errors);
    if (!markdown) {
        for (const QString& error : errors) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(files[0]), qPrintable(error));
        }
        return 1;
    }
    GuideDocument document(pictureFolders);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("h1 { color: #15428b; } h2 { color: #15428b; } "
                                                 "code { font-family: 'DejaVu Sans Mono'; }"));
    // The default font and style sheet are set before the Markdown is loaded.
    document.setMarkdown(*markdown);
    // The text is 130 mm wide (the page's margins and the print's own 2 cm), 491 units at 96 dpi.
    document.fitPictures(480);

    const QString& outputName = files[1];
    // The PDF is written to OUTPUT.part and renamed only after success, so a failed run leaves any
    // earlier output in place.
    const QString temporary = outputName + QStringLiteral(".part");
    {
        // The writer has its own scope so that its destructor finishes the PDF before the file is
        // checked and renamed.
        QPdfWriter writer(temporary);
        // The PDF title is the text of the document's first block.
        writer.setTitle(document.begin().text());
        writer.setCreator(QStringLiteral("Reelcut"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
        document.print(&writer);
    }
    // A missing picture still produces a PDF, but the temporary file is removed and the run fails.
    if (document.failed()) {
        QFile::remove(temporary);
        return 1;
    }
    // The old output is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(outputName);
    if (!QFile::rename(temporary, outputName)) {
        std::fprintf(stderr, "reelcut-docgen: cannot write %s\n", qPrintable(outputName));
        return 1;
    }
    return 0;
}
