// The help document for a language, never a file outside the resource folder.
#pragma once

#include <QString>

namespace reelcut {

/// The help document to open: appDir + "Reelcut-" + the language's English name + ".pdf" when
/// that file exists, otherwise the general appDir + "Reelcut.pdf". A name that could lead
/// outside appDir (a path separator, "..", a drive colon, a control character) or no name at all
/// gives the general document.
QString helpDocumentPath(const QString& appDir, const QString& englishName);

} // namespace reelcut
