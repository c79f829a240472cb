#pragma once
// The choice of label stock before labels are printed or saved.
#include "ui/label_sheet.h"

#include <QDialog>
#include <optional>

class QRadioButton;

namespace reelcut {

/// Asks which label stock the labels go on: an A4 sheet of 3 x 8 labels (the default) or a roll
/// of single labels.
class LabelLayoutDialog : public QDialog {
public:
    explicit LabelLayoutDialog(QWidget* parent = nullptr);
    /// The stock chosen.
    LabelLayout layout() const;

private:
    QRadioButton* m_sheet;
    QRadioButton* m_roll;
};

/// Shows the dialog (through Dialogs, so that tests answer it); none when it is cancelled.
std::optional<LabelLayout> chooseLabelLayout(QWidget* parent);

} // namespace reelcut
