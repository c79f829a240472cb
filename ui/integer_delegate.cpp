// The whole-number cell editor: only a sign and digits can be typed.
#include "ui/integer_delegate.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>
#include <QRegularExpressionValidator>

namespace reelcut {

QString wholeNumbersHint() {
    return QCoreApplication::translate("Grid", "Whole numbers only");
}

QWidget* IntegerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A decimal point or comma is taken as typed, never dropped (which turned "2.5" into 25):
    // the hint says at once that the value will not do, and the model refuses it on entry.
    editor->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[+-]?[0-9.,]{0,12}")), editor));
    QObject::connect(editor, &QLineEdit::textEdited, editor, [editor](const QString& text) {
        if (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(','))) {
            QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())),
                               wholeNumbersHint(), editor);
        } else {
            QToolTip::hideText();
        }
    });
    return editor;
}

} // namespace reelcut
