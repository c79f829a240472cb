#pragma once

#include <QString>

namespace reelcut {

/// The program's folder, ending in a separator: the executable's folder, or the folder named by
/// the environment variable REELCUT_DATA_DIR when it is set.
QString appDir();

} // namespace reelcut
