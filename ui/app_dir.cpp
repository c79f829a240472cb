// Choosing the data and resource folders, and a first start's sample stock and order.
#include "ui/app_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace reelcut {

namespace {

// Makes the path absolute and normalised, then ends it with exactly one '/' so callers can append
// file names directly; cleanPath keeps a trailing slash only for a root, hence the check (under
// /home/u, "data" becomes "/home/u/data/").
QString withSeparator(const QString& dir) {
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

/// A folder is writable when a file can really be created in it.
bool canWriteIn(const QString& dir) {
    // QTemporaryFile replaces the XXXXXX with a unique suffix, so the probe never clashes with a
    // real file, and it deletes the probe when it goes out of scope.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".reelcut-probe-XXXXXX")));
    return probe.open();
}

} // namespace

Locations chooseLocations(const LocationFacts& facts) {
    const QString exeDir = withSeparator(facts.exeDir);
    const QString sharedDir = withSeparator(exeDir + QStringLiteral("../share/reelcut"));
    // A writable folder counts as portable only when it is not the bin/ of an installed layout;
    // prepareDataDir repeats this test to decide whether the folder is per user.
    const bool portable = facts.exeDirWritable && !facts.installed;

    Locations locations;
    if (!facts.dataOverride.isEmpty()) {
        locations.dataDir = withSeparator(facts.dataOverride);
    } else {
        // Without an override, a portable copy writes beside the executable, and any other copy
        // writes to the platform's per-user folder.
        locations.dataDir = portable ? exeDir : withSeparator(facts.userDataDir);
    }
    if (!facts.resourceOverride.isEmpty()) {
        locations.resourceDir = withSeparator(facts.resourceOverride);
    } else {
        // Resources beside the executable win only for a copy that is not installed; otherwise
        // ../share/reelcut/ relative to the executable folder is used.
        locations.resourceDir = facts.exeDirHasResources && !facts.installed ? exeDir : sharedDir;
    }
    return locations;
}

LocationFacts currentLocationFacts() {
    LocationFacts facts;
    facts.exeDir = QCoreApplication::applicationDirPath();
    facts.dataOverride = qEnvironmentVariable("REELCUT_DATA_DIR");
    facts.resourceOverride = qEnvironmentVariable("REELCUT_RESOURCE_DIR");
    facts.userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    facts.exeDirWritable = canWriteIn(facts.exeDir);
    const QDir exe(facts.exeDir);
    facts.installed = exe.dirName() == QLatin1String("bin") &&
                      QFileInfo(exe.filePath(QStringLiteral("../share/reelcut"))).isDir();
    facts.exeDirHasResources = QFileInfo(exe.filePath(QStringLiteral("Languages"))).isDir() ||
                               QFileInfo(exe.filePath(QStringLiteral("Reelcut.pdf"))).isFile();
    return facts;
}

QString prepareDataDir(const LocationFacts& facts) {
    const QString dir = chooseLocations(facts).dataDir;
    // True only when no override is set and the copy is not portable, which is the case where
    // chooseLocations picked userDataDir.
    const bool perUser =
        facts.dataOverride.isEmpty() && !(facts.exeDirWritable && !facts.installed);
    // Taken before mkpath, which would otherwise make the folder exist and the first start
    // undetectable.
    const bool firstStart = !QFileInfo::exists(dir);
    QDir().mkpath(dir);
    if (perUser && firstStart) {
        const QString examples =
            withSeparator(facts.exeDir) + QStringLiteral("../share/reelcut/examples/");
        for (const QString& name : {QStringLiteral("St.dat"), QStringLiteral("Or.dat")}) {
            // QFile::copy refuses to overwrite an existing file, and a missing example is skipped
            // without an error.
            if (QFile::copy(examples + name, dir + name)) {
                // The installed copy is read-only; the user's own is not.
                QFile::setPermissions(dir + name,
                                      QFile::permissions(dir + name) | QFileDevice::WriteOwner);
            }
        }
    }
    return dir;
}

QString appDir() {
    return prepareDataDir(currentLocationFacts());
}

QString resourceDir() {
    return chooseLocations(currentLocationFacts()).resourceDir;
}

} // namespace reelcut
