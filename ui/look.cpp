#include "ui/look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace reelcut {

void applyLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QPalette palette = app.style()->standardPalette();
    const QColor face(223, 233, 245); // light blue window face
    const QColor button(207, 221, 238);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(238, 244, 251));
    palette.setColor(QPalette::Highlight, QColor(51, 153, 255));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(21, 66, 139));
    palette.setColor(QPalette::ButtonText, QColor(21, 66, 139));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Light, QColor(250, 252, 255));
    palette.setColor(QPalette::Mid, QColor(141, 178, 227));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    app.setPalette(palette);

    // 8 pt at the 96 dpi the layout was drawn for: 11 pixels.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Verdana"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    app.setFont(font);
}

} // namespace reelcut
