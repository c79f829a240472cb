#include "engine/calc_log.h"

#include "tables/atomic_file.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace reelcut {

Status CalcLog::save() const {
    if (m_file.empty()) {
        return Status::success();
    }
    std::string text;
    for (const std::string& line : m_lines) {
        text += line;
        text += "\r\n";
    }
    // Rewritten at every save point of a run, so it is not synced to the disk each time.
    return writeFileAtomically(m_file, text, Durability::Buffered);
}

bool logSwitchOn(int argc, const char* const* argv) {
    return argc > 1 && argv[1] != nullptr && std::strcmp(argv[1], "log") == 0;
}

std::filesystem::path logFolder(const std::filesystem::path& appDir) {
    return appDir / "Logs";
}

std::filesystem::path logFilePath(const std::filesystem::path& appDir) {
    return logFolder(appDir) / "logfile.txt";
}

Status prepareLogFolder(const std::filesystem::path& appDir, bool logEnabled) {
    if (!logEnabled) {
        return Status::success();
    }
    const std::filesystem::path folder = logFolder(appDir);
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        return Status::success();
    }
    if (!std::filesystem::create_directory(folder, ec) || ec) {
        return Status::failure("Cannot create the folder \"" + folder.string() + "\". " +
                               (ec ? ec.message() : std::string("A file of that name exists")));
    }
    return Status::success();
}

void deleteLogFiles(const std::filesystem::path& appDir) {
    // Opened without following a link, and every entry judged and removed relative to that very
    // folder, so that nothing outside it can be reached, even if the folder is swapped meanwhile.
    const int folderFd =
        ::open(logFolder(appDir).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0) {
        return;
    }
    DIR* folder = ::fdopendir(folderFd);
    if (folder == nullptr) {
        ::close(folderFd);
        return;
    }
    std::vector<std::string> files;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            files.emplace_back(entry->d_name);
        }
    }
    for (const std::string& name : files) {
        ::unlinkat(folderFd, name.c_str(), 0); // a file that cannot go stays
    }
    ::closedir(folder); // closes folderFd too
}

} // namespace reelcut
