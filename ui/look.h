// The window's look: style, palette and font, and the fixed colours of the main form.
#pragma once

class QApplication;

namespace Ui {
class MainForm1;
}

namespace reelcut {

/// The window's look: Fusion with a light blue palette, Tahoma (or a close sans-serif) 8 pt.
void applyLook(QApplication& app);

/// The fixed colours of the main form: silver read-only fields, the blue frame around Start, the
/// green progress bar, the blue underlined maker link.
void colourMainForm(Ui::MainForm1& form);

/// The tool bars and the totals bar of the main form in the window face of the look.
void styleMainForm(Ui::MainForm1& form);

} // namespace reelcut
