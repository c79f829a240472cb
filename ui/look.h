#pragma once

class QApplication;

namespace reelcut {

/// The window's look: Fusion with a light blue palette, Tahoma (or a close sans-serif) 8 pt.
void applyLook(QApplication& app);

} // namespace reelcut
