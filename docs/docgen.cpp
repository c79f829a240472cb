// Builds a PDF document from a Markdown source: reelcut-docgen INPUT.md OUTPUT.pdf
// Used by the build to turn the user guide into the help document beside the program.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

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
    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("h1 { color: #15428b; } h2 { color: #15428b; } "
                                                 "code { font-family: 'DejaVu Sans Mono'; }"));
    document.setMarkdown(QString::fromUtf8(input.readAll()));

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
    QFile::remove(outputName);
    if (!QFile::rename(temporary, outputName)) {
        std::fprintf(stderr, "reelcut-docgen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
