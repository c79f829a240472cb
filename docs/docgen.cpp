// Builds a PDF document from a Markdown source: reelcut-docgen INPUT.md OUTPUT.pdf
// Used by the build to turn the user guide into the help document beside the program.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <cstdio>

namespace {

/// A document whose pictures are files beside the guide.
class GuideDocument : public QTextDocument {
public:
    bool failed() const { return m_failed; }

    /// Draws every picture at most as wide as the text, keeping all its pixels for the print.
    void fitPictures(qreal textWidth) {
        for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                QTextImageFormat format = fragment.charFormat().toImageFormat();
                if (!format.isValid()) {
                    continue;
                }
                const QImage picture =
                    resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
                if (picture.isNull() || picture.width() <= textWidth) {
                    continue;
                }
                format.setWidth(textWidth);
                format.setHeight(textWidth * picture.height() / picture.width());
                QTextCursor cursor(this);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(),
                                   QTextCursor::KeepAnchor);
                cursor.setCharFormat(format);
            }
        }
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::ImageResource) {
            const QImage picture(baseUrl().resolved(name).toLocalFile());
            if (!picture.isNull()) {
                return picture;
            }
            std::fprintf(stderr, "reelcut-docgen: cannot read the picture %s\n",
                         qPrintable(name.toString()));
            m_failed = true;
        }
        return QTextDocument::loadResource(type, name);
    }

private:
    bool m_failed = false;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: reelcut-docgen INPUT.md OUTPUT.pdf\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "reelcut-docgen: cannot read %s\n", argv[1]);
        return 1;
    }
    GuideDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("h1 { color: #15428b; } h2 { color: #15428b; } "
                                                 "code { font-family: 'DejaVu Sans Mono'; }"));
    // Pictures are named relative to the guide.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(input).absolutePath() + QLatin1Char('/')));
    document.setMarkdown(QString::fromUtf8(input.readAll()));
    // The text is 130 mm wide (the page's margins and the print's own 2 cm), 491 units at 96 dpi.
    document.fitPictures(480);

    const QString outputName = QString::fromLocal8Bit(argv[2]);
    const QString temporary = outputName + QStringLiteral(".part");
    {
        QPdfWriter writer(temporary);
        writer.setTitle(QStringLiteral("Reelcut user guide"));
        writer.setCreator(QStringLiteral("Reelcut"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
        document.print(&writer);
    }
    if (document.failed()) {
        QFile::remove(temporary);
        return 1;
    }
    QFile::remove(outputName);
    if (!QFile::rename(temporary, outputName)) {
        std::fprintf(stderr, "reelcut-docgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
