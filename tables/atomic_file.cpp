#include "tables/atomic_file.h"

#include "tables/text_util.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace reelcut {

namespace {

constexpr std::size_t kSuffixLength = 6;
/// A temporary file untouched this long, and not locked, belongs to no running save.
constexpr long kStaleSeconds = 5;
constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

Status createFailure(const std::filesystem::path& path, int error) {
    return Status::failure(ErrorKind::CannotCreateFile,
                           {.path = path.string(), .errorNumber = error});
}

/// Creates a new file next to the target. mkstemp is not used because it creates the file with
/// mode 0600, and a saved table should get the usual permissions (0666 less the umask).
int createTemporary(const std::filesystem::path& folder, const std::string& name,
                    std::filesystem::path& created) {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    std::mt19937 random(device() ^ static_cast<unsigned>(getpid()) ^ counter.fetch_add(1));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);

    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(kSuffixLength, 'X');
        for (char& c : suffix)
            c = kAlphabet[pick(random)];
        created = folder / ("." + name + "." + suffix);
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Tells a later clean-up that this file is being written (see removeStaleTemporaries).
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

/// Whether a folder entry is one of our temporary files for the target `name`.
bool isTemporaryOf(std::string_view entry, const std::string& name) {
    const std::size_t prefix = name.size() + 2; // "." name "."
    if (entry.size() != prefix + kSuffixLength || entry[0] != '.' ||
        entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.')
        return false;
    const std::string_view suffix = entry.substr(prefix);
    return suffix.find_first_not_of(std::string_view(kAlphabet, sizeof kAlphabet - 1)) ==
           std::string_view::npos;
}

/// Removes temporary files that a save killed part-way left behind. A save holds a lock on its
/// temporary file while it writes, and only files untouched for a few seconds are considered, so a
/// save still running in another process keeps its file.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, name))
            continue;
        const std::filesystem::path candidate = folder / entry->d_name;
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            now - info.st_mtime < kStaleSeconds)
            continue;
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(candidate.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

/// Bytes after which a test makes writing fail (as a full disk would); negative: never.
std::atomic<long long> g_failAfterBytes{-1};

} // namespace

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

std::filesystem::path resolveLinks(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    // As many links as the system itself follows before it gives up (ELOOP).
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1,
                           '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size())
            return current;
        target.resize(static_cast<std::size_t>(length));
        const std::filesystem::path next(target);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current;
}

void setWriteFailureAfter(long long bytes) {
    g_failAfterBytes.store(bytes);
}

Expected<StagedFile> StagedFile::stage(const std::filesystem::path& requested,
                                       std::string_view data, Durability durability) {
    // A linked file is replaced where it really lives, so the link stays a link.
    const std::filesystem::path path = resolveLinks(requested);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string name = path.filename().string();
    if (name.empty())
        return createFailure(requested, EISDIR);
    removeStaleTemporaries(folder, name);

    std::filesystem::path temporary;
    const int fd = createTemporary(folder, name, temporary);
    if (fd < 0)
        return createFailure(path, errno);

    const auto fail = [&](int error, bool stillOpen) {
        if (stillOpen)
            ::close(fd);
        ::unlink(temporary.c_str());
        return createFailure(requested, error);
    };

    // A replaced file keeps the permissions and, where allowed, the owner the user gave it.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
        struct stat created {};
        if (::fstat(fd, &created) == 0 &&
            (created.st_uid != existing.st_uid || created.st_gid != existing.st_gid) &&
            ::fchown(fd, existing.st_uid, existing.st_gid) == 0)
            ::fchmod(fd, existing.st_mode & 07777); // chown clears set-id bits
    }

    if (const int error = writeAll(fd, data); error != 0)
        return fail(error, true);
    if (durability == Durability::Synced && ::fsync(fd) != 0)
        return fail(errno, true);
    if (::close(fd) != 0)
        return fail(errno, false);

    StagedFile staged;
    staged.m_requested = requested;
    staged.m_target = path;
    staged.m_temporary = std::move(temporary);
    staged.m_durability = durability;
    return staged;
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : m_requested(std::move(other.m_requested)), m_target(std::move(other.m_target)),
      m_temporary(std::exchange(other.m_temporary, {})), m_durability(other.m_durability) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        discard();
        m_requested = std::move(other.m_requested);
        m_target = std::move(other.m_target);
        m_temporary = std::exchange(other.m_temporary, {});
        m_durability = other.m_durability;
    }
    return *this;
}

StagedFile::~StagedFile() {
    discard();
}

void StagedFile::discard() {
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

Status StagedFile::commit() {
    if (m_temporary.empty())
        return createFailure(m_requested, ENOENT);
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        const int error = errno;
        discard();
        return createFailure(m_requested, error);
    }
    m_temporary.clear();

    if (m_durability == Durability::Synced) {
        // Makes the rename itself survive a power cut; the new file is already in place, so a
        // failure here is not reported.
        const std::filesystem::path folder =
            m_target.has_parent_path() ? m_target.parent_path() : ".";
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd >= 0) {
            ::fsync(folderFd);
            ::close(folderFd);
        }
    }
    return Status::success();
}

Status writeFileAtomically(const std::filesystem::path& requested, std::string_view data,
                           Durability durability) {
    Expected<StagedFile> staged = StagedFile::stage(requested, data, durability);
    if (!staged)
        return staged.status();
    return staged.value().commit();
}

} // namespace reelcut
