// The cell editor of the grids' whole-number columns.
#pragma once

#include <QStyledItemDelegate>

namespace reelcut {

/// Cell editor for whole-number columns: accepts only an optional sign and digits, and the
/// model takes only a value within the 32-bit range.
class IntegerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace reelcut
