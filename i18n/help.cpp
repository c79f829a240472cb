// Choosing the help document for a language, refusing a name that could lead outside its folder.
#include "i18n/help.h"

#include <QFileInfo>
#include <algorithm>

namespace reelcut {

namespace {

bool safeName(const QString& name) {
    if (name.isEmpty() || name.contains(QLatin1String(".."))) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
               c.category() == QChar::Other_Control;
    });
}

} // namespace

QString helpDocumentPath(const QString& appDir, const QString& englishName) {
    if (safeName(englishName)) {
        const QString own =
            appDir + QStringLiteral("Reelcut-") + englishName + QStringLiteral(".pdf");
        if (QFileInfo(own).isFile()) {
            return own;
        }
    }
    return appDir + QStringLiteral("Reelcut.pdf");
}

} // namespace reelcut
