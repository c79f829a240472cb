// Taking the data folder's lock, or letting the user look read-only or quit.
#include "ui/folder_lock.h"

#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

namespace reelcut {

std::unique_ptr<QLockFile> lockDataFolder(QWidget* window, DataFolder& folder) {
    auto lock = std::make_unique<QLockFile>(folder.dir + QStringLiteral("Reelcut.lock"));
    // Held for as long as the window is open, so never stale by age; a lock whose process is
    // gone is taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        return lock;
    }
    const QString shown = QDir::toNativeSeparators(folder.dir);
    QString text;
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        lock->getLockInfo(&pid, &host, &application);
        text = QCoreApplication::translate(
                   "TMainForm1",
                   "The data folder %1 is in use by another Reelcut window (process %2 on %3).\n"
                   "Open it read-only (nothing is saved), or quit?")
                   .arg(shown)
                   .arg(pid)
                   .arg(host);
    } else {
        text = QCoreApplication::translate(
                   "TMainForm1",
                   "The data folder %1 cannot be locked, so changes could not be saved safely.\n"
                   "Open it read-only (nothing is saved), or quit?")
                   .arg(shown);
    }
    lock.reset();
    const int choice = Dialogs::choose(window, text,
                                       {QCoreApplication::translate("TMainForm1", "Open read-only"),
                                        QCoreApplication::translate("TMainForm1", "Quit")},
                                       1);
    folder.readOnly = choice == 0;
    return nullptr;
}

} // namespace reelcut
