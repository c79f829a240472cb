// The cell editor of the grids' whole-number columns.
#pragma once

#include <QStyledItemDelegate>

namespace reelcut {

/// The hint shown while a whole-number cell holds a decimal point or comma.
QString wholeNumbersHint();

/// Cell editor for whole-number columns: an optional sign and digits; a decimal point or comma
/// stays as typed with the hint "Whole numbers only", and the model refuses such a value (and
/// any beyond the 32-bit range) with its message, so a number is never changed silently.
class IntegerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace reelcut
