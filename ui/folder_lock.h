// The data folder's lock: one window writes there, another looks read-only or quits.
#pragma once

#include "ui/app_dir.h"

#include <memory>

class QLockFile;
class QWidget;

namespace reelcut {

/// Takes the data folder's lock ("Reelcut.lock"), held for as long as the window is open; the lock
/// of a program that is gone is taken over. When another window holds the folder, or it cannot be
/// locked, the user chooses to look read-only (the folder is then marked read-only) or to quit
/// (it is not); either way no lock is returned.
std::unique_ptr<QLockFile> lockDataFolder(QWidget* window, DataFolder& folder);

} // namespace reelcut
