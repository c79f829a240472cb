// The whole-number cell editor: only a sign and digits can be typed.
#include "ui/integer_delegate.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace reelcut {

QWidget* IntegerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[+-]?[0-9]{0,10}")), editor));
    return editor;
}

} // namespace reelcut
