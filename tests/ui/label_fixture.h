// Plans made by hand for the label and cut list tests, and reading printed labels back: a PDF page
// rendered on white paper, its QR codes read by zbarimg, and what a PDF draws.
#pragma once
#include "label_plans.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <string>
#include <vector>

using reelcut::test::sheetDrum;

/// A page of a PDF on white paper, at dpi dots per inch.
inline QImage renderPage(QPdfDocument& document, int page, double dpi) {
    const QSize size = (document.pagePointSize(page) * dpi / 72).toSize();
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, document.render(page, size));
    return paper;
}

/// What zbarimg reads from the QR code of an image, its bytes as UTF-8 (several codes would
/// come one a line).
inline QString readQrCode(const QImage& image, const QString& folder) {
    const QString file = folder + QStringLiteral("/code.png");
    if (!image.save(file)) {
        return QStringLiteral("<the image could not be saved>");
    }
    QProcess zbar;
    // Raw and binary: the bytes as they are, without a guess at their character set.
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("--nodbus"),
                QStringLiteral("-Sdisable"), QStringLiteral("-Sqrcode.enable"),
                QStringLiteral("-Sbinary"), file});
    if (!zbar.waitForStarted()) {
        return QStringLiteral("<zbarimg cannot be started: scripts/deps.sh installs zbar-tools>");
    }
    if (!zbar.waitForFinished(60000)) {
        return QStringLiteral("<zbarimg did not run>");
    }
    return QString::fromUtf8(zbar.readAllStandardOutput());
}

/// What a PDF draws, without what varies from one run to the next (its creation date, the order
/// in which its fonts and their subsets are written): each page's drawing and the fonts it uses.
struct PdfDrawing {
    QList<QByteArray> pages; ///< each page's content stream, as stored
    QStringList fonts;       ///< the fonts' names, sorted
};

inline PdfDrawing pdfDrawing(const QByteArray& pdf) {
    PdfDrawing drawing;
    const QString text = QString::fromLatin1(pdf);
    static const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    for (const QRegularExpressionMatch& page : contents.globalMatch(text)) {
        const qsizetype object = pdf.indexOf("\n" + page.captured(1).toLatin1() + " 0 obj");
        const qsizetype start = pdf.indexOf("stream\n", object);
        const qsizetype end = pdf.indexOf("\nendstream", start);
        if (object < 0 || start < 0 || end < 0) {
            drawing.pages << QByteArray("<no stream>");
            continue;
        }
        drawing.pages << pdf.mid(start + 7, end - start - 7);
    }
    static const QRegularExpression font(QStringLiteral("/BaseFont /([^\\s/]+)"));
    for (const QRegularExpressionMatch& name : font.globalMatch(text)) {
        drawing.fonts << name.captured(1);
    }
    drawing.fonts.removeDuplicates();
    drawing.fonts.sort();
    return drawing;
}
