// Where the program keeps its files: beside a portable copy, per user for an installed one.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>

namespace reelcut {

/// What decides where the program keeps its files.
struct LocationFacts {
    QString exeDir;           ///< the executable's folder
    QString dataOverride;     ///< REELCUT_DATA_DIR, when set
    QString resourceOverride; ///< REELCUT_RESOURCE_DIR, when set
    QString userDataDir;      ///< the platform's per-user application data folder
    bool exeDirWritable = false;
    bool installed = false;          ///< the executable sits in bin/ beside share/reelcut/
    bool exeDirHasResources = false; ///< Languages/ or Reelcut.pdf beside the executable
};

/// Where the files live, each folder ending in a separator.
struct Locations {
    QString dataDir;     ///< Reelcut.ini, St.dat, Or.dat, Result.dat, Logs/
    QString resourceDir; ///< Languages/ and the help documents
};

/// A portable copy (a writable executable folder that is not an installed layout) keeps
/// everything beside the executable; an installed or read-only copy keeps the files it writes in
/// the per-user data folder and reads Languages/ and the help from share/reelcut/. The environment
/// variables override either folder.
Locations chooseLocations(const LocationFacts& facts);

/// The facts of this process (executable folder, environment, file system).
LocationFacts currentLocationFacts();

/// Makes the data folder the facts choose, when missing. A per-user folder made now, on the very
/// first start of a copy that keeps its files per user, gets the sample stock and order from the
/// installed examples, so that a new user has something to calculate; never afterwards.
QString prepareDataDir(const LocationFacts& facts);

/// The program's data folder (`AppDir` for the files it writes and reads back), prepared as
/// prepareDataDir does.
QString appDir();

/// The folder holding Languages/ and the help documents.
QString resourceDir();

/// The data folder as a window uses it, and whether that window may write there.
struct DataFolder {
    QString dir;           ///< ends with a separator
    bool readOnly = false; ///< another window holds the folder: nothing is written
    /// A file of the folder; the folder itself for an empty name.
    std::filesystem::path path(const QString& name) const {
        return std::filesystem::path((dir + name).toStdString());
    }
};

} // namespace reelcut
