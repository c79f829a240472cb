#include "ui/app_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace reelcut {

QString appDir() {
    QString dir = qEnvironmentVariable("REELCUT_DATA_DIR");
    if (dir.isEmpty()) {
        dir = QCoreApplication::applicationDirPath();
    }
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

} // namespace reelcut
