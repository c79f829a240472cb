// Painting a region's heading: the caption in bold, then a bevel line to the edge.
#include "ui/group_header.h"

#include <QPainter>

namespace reelcut {

GroupHeader::GroupHeader(QWidget* parent) : QWidget(parent) {}

void GroupHeader::setText(const QString& text) {
    m_text = text;
    update();
}

void GroupHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont font = this->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    // The caption is measured in the bold font it is drawn in, so the line starts just after its
    // last letter.
    const QRect textRect = painter.boundingRect(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    const int y = height() / 2;
    const int x = textRect.right() + 6;
    // When the caption fills the width, no line is drawn. The Mid line, with the Light line one
    // pixel under it, gives the etched look.
    if (x < width()) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(x, y, width() - 1, y);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(x, y + 1, width() - 1, y + 1);
    }
}

} // namespace reelcut
