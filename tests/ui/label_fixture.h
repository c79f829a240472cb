// A plan made by hand for the label and cut list tests, and printed labels read back.
#pragma once
// A PDF page is rendered on white paper and its QR codes read by zbarimg.
#include "app/plan_sheet.h"
#include "support/plan_builders.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QString>
#include <string>
#include <vector>

using reelcut::test::sheetDrum;

/// Two drums: the first gives three pieces and keeps its rest, the second one piece and scraps
/// its rest; a third gives no piece.
inline reelcut::PlanSheet samplePlan() {
    return {
        {sheetDrum(0, 2000, "shelf 4", 891, true,
                   {{500, 1, ""}, {300, 0, "circuit A"}, {300, 0, "Gr\xC3\xBCn \xE2\x82\xAC 5"}}),
         sheetDrum(1, 1000, "", 5, false, {{995, 2, "circuit B"}}),
         sheetDrum(2, 750, "idle", 750, true, {})}};
}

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
