#include "tables/atomic_file.h"

#include "tables/text_util.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace reelcut {

namespace {

Status createFailure(const std::filesystem::path& path, int error) {
    return Status::failure("Cannot create file \"" + path.string() + "\". " +
                           detail::errnoText(error));
}

/// Creates a new file next to the target. mkstemp is not used because it creates the file with
/// mode 0600, and a saved table should get the usual permissions (0666 less the umask).
int createTemporary(const std::filesystem::path& folder, const std::string& name,
                    std::filesystem::path& created) {
    static std::atomic<unsigned> counter{0};
    static const char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::mt19937 random(device() ^ static_cast<unsigned>(getpid()) ^ counter.fetch_add(1));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);

    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, 'X');
        for (char& c : suffix)
            c = kAlphabet[pick(random)];
        created = folder / ("." + name + "." + suffix);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

/// Bytes after which a test makes writing fail (as a full disk would); negative: never.
std::atomic<long long> g_failAfterBytes{-1};

/// Writes everything, resuming after short writes; returns 0 or the errno of the failure.
int writeAll(int fd, std::string_view data) {
    long long budget = g_failAfterBytes.load();
    while (!data.empty()) {
        std::size_t chunk = data.size();
        if (budget >= 0) {
            if (budget == 0)
                return ENOSPC;
            chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(budget));
        }
        const ssize_t written = ::write(fd, data.data(), chunk);
        if (budget >= 0 && written > 0)
            budget -= written;
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0) // no progress and no error: the disk is full
            return ENOSPC;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

void setWriteFailureAfter(long long bytes) {
    g_failAfterBytes.store(bytes);
}

Status writeFileAtomically(const std::filesystem::path& path, std::string_view data,
                           Durability durability) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string name = path.filename().string();
    if (name.empty())
        return createFailure(path, EISDIR);

    std::filesystem::path temporary;
    const int fd = createTemporary(folder, name, temporary);
    if (fd < 0)
        return createFailure(path, errno);

    const auto fail = [&](int error, bool stillOpen) {
        if (stillOpen)
            ::close(fd);
        ::unlink(temporary.c_str());
        return createFailure(path, error);
    };

    // A replaced file keeps the permissions the user gave it.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);

    if (const int error = writeAll(fd, data); error != 0)
        return fail(error, true);
    if (durability == Durability::Synced && ::fsync(fd) != 0)
        return fail(errno, true);
    if (::close(fd) != 0)
        return fail(errno, false);
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail(errno, false);

    if (durability == Durability::Synced) {
        // Makes the rename itself survive a power cut; the new file is already in place, so a
        // failure here is not reported.
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd >= 0) {
            ::fsync(folderFd);
            ::close(folderFd);
        }
    }
    return Status::success();
}

} // namespace reelcut
