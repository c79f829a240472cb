// Saving the calculation log (replaced at a run's first save, appended after) and the log folder.
#include "engine/calc_log.h"

#include "tables/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace reelcut {

namespace {

/// The lines from `first` on, each followed by CR LF.
std::string joinedLines(const std::vector<std::string>& lines, std::size_t first) {
    std::size_t size = 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        size += lines[i].size() + 2;
    }
    std::string text;
    text.reserve(size);
    for (std::size_t i = first; i < lines.size(); ++i) {
        text += lines[i];
        text += "\r\n";
    }
    return text;
}

Status writeFailure(const std::filesystem::path& path, int error) {
    return Status::failure(ErrorKind::CannotWriteFile,
                           {.path = path.string(), .errorNumber = error});
}

} // namespace

Status CalcLog::replaceFile() {
    const std::string text = joinedLines(m_lines, 0);
    // Not synced to the disk: the log is diagnostic and saved many times a run.
    if (Status written = writeFileAtomically(m_file, text, Durability::Buffered); !written) {
        return written;
    }
    m_saved = Saved{m_lines.size(), text.size()};
    return Status::success();
}

Status CalcLog::save() {
    if (m_file.empty()) {
        return Status::success();
    }
    if (!m_saved || m_saved->lines > m_lines.size()) {
        return replaceFile();
    }
    if (m_saved->lines == m_lines.size()) {
        return Status::success();
    }
    // Never blocking on a pipe that no one reads, nor taking a terminal as its own, nor following
    // another user's link.
    const Expected<std::filesystem::path> file = followOwnLinks(m_file);
    if (!file) {
        return file.status();
    }
    const int fd =
        ::open(file->c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        return errno == ENOENT ? replaceFile() : writeFailure(m_file, errno);
    }
    struct stat info {};
    const bool stream =
        ::fstat(fd, &info) == 0 && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode));
    if (stream) {
        // A device or pipe takes the new lines as they come; it has no size to check.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        const std::string text = joinedLines(m_lines, m_saved->lines);
        const int error = writeAll(fd, text);
        ::close(fd);
        if (error != 0) {
            return writeFailure(m_file, error);
        }
        m_saved = Saved{m_lines.size(), m_saved->bytes + text.size()};
        return Status::success();
    }
    if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) != m_saved->bytes) {
        ::close(fd); // not what the last save left: written whole again
        return replaceFile();
    }
    const std::string text = joinedLines(m_lines, m_saved->lines);
    if (const int error = writeAll(fd, text); error != 0) {
        // Cut back to the lines of the last save; if even that fails, the next save replaces it.
        if (::ftruncate(fd, static_cast<off_t>(m_saved->bytes)) != 0) {
            m_saved.reset();
        }
        ::close(fd);
        return writeFailure(m_file, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        m_saved.reset();
        return writeFailure(m_file, error);
    }
    m_saved = Saved{m_lines.size(), m_saved->bytes + text.size()};
    return Status::success();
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
    // The log is written in the folder a link leads to only where the link is the user's.
    if (const Expected<std::filesystem::path> followed = followOwnLinks(folder); !followed) {
        return followed.status();
    }
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        return Status::success();
    }
    if (!std::filesystem::create_directory(folder, ec) || ec) {
        if (!ec) {
            return Status::failure(ErrorKind::FolderNameTaken, {.path = folder.string()});
        }
        return Status::failure(ErrorKind::FolderNotCreated,
                               {.path = folder.string(), .errorNumber = ec.value()});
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
