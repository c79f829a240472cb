/*
 * Asks which label stock to use through a modal dialog with two radio buttons, the A4 sheet
 * checked at the start. chooseLabelLayout builds the dialog, runs it through Dialogs::execDialog,
 * and only after an accepted run reads the chosen stock from whichever button is checked. The
 * stock is read after the dialog closes, so the buttons must still exist then; they are children
 * of the dialog, which lives until chooseLabelLayout returns.
 */
#include "ui/label_dialog.h"

#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reelcut {

LabelLayoutDialog::LabelLayoutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LabelLayoutDialog"));
    setWindowTitle(QCoreApplication::translate("Labels", "Labels"));
    auto* column = new QVBoxLayout(this);
    auto* prompt = new QLabel(QCoreApplication::translate("Labels", "Print the labels on:"), this);
    m_sheet = new QRadioButton(
        QCoreApplication::translate("Labels", "A4 sheet of 3 × 8 labels, 70 × 37 mm each"), this);
    m_sheet->setObjectName(QStringLiteral("RBLabelSheet"));
    m_roll = new QRadioButton(
        QCoreApplication::translate("Labels", "Roll of single labels, 62 × 29 mm"), this);
    m_roll->setObjectName(QStringLiteral("RBLabelRoll"));
    // The two buttons share a parent, so they are auto-exclusive; with the sheet checked at the
    // start, one of them is always checked.
    m_sheet->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("LabelButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(prompt);
    column->addWidget(m_sheet);
    column->addWidget(m_roll);
    column->addWidget(buttons);
}

// Roll only when its button is checked; anything else counts as the sheet.
LabelLayout LabelLayoutDialog::layout() const {
    return m_roll->isChecked() ? LabelLayout::Roll : LabelLayout::Sheet;
}

std::optional<LabelLayout> chooseLabelLayout(QWidget* parent) {
    LabelLayoutDialog dialog(parent);
    // A cancelled or closed dialog gives no stock, so the caller prints or saves nothing.
    if (!Dialogs::execDialog(dialog)) {
        return std::nullopt;
    }
    return dialog.layout();
}

} // namespace reelcut
