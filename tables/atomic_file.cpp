// Replacing a file whole or not at all, through its open folder so that no link can redirect it.
#include "tables/atomic_file.h"

#include "tables/text_util.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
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

/// Creates a new file next to the target, relative to the open folder and never through a link.
/// mkstemp is not used because it creates the file with mode 0600, and a saved table should get
/// the usual permissions (0666 less the umask).
int createTemporary(int folder, const std::string& name, std::string& created) {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    std::mt19937 random(device() ^ static_cast<unsigned>(getpid()) ^ counter.fetch_add(1));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);

    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(kSuffixLength, 'X');
        for (char& c : suffix)
            c = kAlphabet[pick(random)];
        created = "." + name + "." + suffix;
        const int fd = ::openat(folder, created.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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

/// Removes temporary files that a save killed part-way left behind. A save holds a lock on its
/// temporary file while it writes, and only files untouched for a few seconds are considered, so a
/// save still running in another process keeps its file.
void removeStaleTemporaries(int folder, const std::string& name) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* dir = ::fdopendir(listed);
    if (dir == nullptr) {
        ::close(listed);
        return;
    }
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, name))
            continue;
        struct stat info {};
        // Another user's file of that name is never ours to remove, even for root.
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
            now - info.st_mtime < kStaleSeconds)
            continue;
        const int fd =
            ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir); // closes `listed` too
}

/// What stands in a target's place.
enum class TargetKind { Missing, Regular, Link, Stream };

/// The target of a write: its folder open, its name in it, and what is there now.
struct Target {
    std::filesystem::path path; ///< links followed where the rule says so
    std::string name;
    int folder = -1; ///< the caller's to close
    TargetKind kind = TargetKind::Missing;
    struct stat info {};
};

/// Opens the target's folder and judges what stands in the target's place: refuses a folder, a
/// special file other than a device or pipe, a read-only file and another user's file. All that
/// follows works relative to the open folder and never through a link, so a link planted or a
/// folder swapped meanwhile cannot redirect the write.
Expected<Target> openTarget(const std::filesystem::path& requested, LinkPolicy links) {
    Target target;
    target.path = requested;
    if (links == LinkPolicy::Follow) {
        Expected<std::filesystem::path> followed = followOwnLinks(requested);
        if (!followed)
            return followed.status();
        target.path = std::move(followed).value();
    }
    const std::filesystem::path folder =
        target.path.has_parent_path() ? target.path.parent_path() : ".";
    target.name = target.path.filename().string();
    if (target.name.empty() || target.name == "." || target.name == "..")
        return createFailure(requested, EISDIR);
    target.folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (target.folder < 0)
        return createFailure(requested, errno);
    const auto refuse = [&](Status status) {
        ::close(target.folder);
        return status;
    };
    if (::fstatat(target.folder, target.name.c_str(), &target.info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return refuse(createFailure(requested, errno));
        return target;
    }
    const mode_t type = target.info.st_mode & S_IFMT;
    const ErrorValues named{.path = requested.string()};
    if (type == S_IFLNK) {
        // Following: more links than the system follows, or one planted since they were followed.
        if (links == LinkPolicy::Follow)
            return refuse(createFailure(requested, ELOOP));
        // Another user's link is left as it is, as the system keeps it in a sticky folder.
        if (!mayFollow(target.info))
            return refuse(anotherUsersFile(requested, target.info.st_uid));
        target.kind = TargetKind::Link;
        return target;
    }
    if (type == S_IFDIR)
        return refuse(createFailure(requested, EISDIR));
    if (type == S_IFCHR || type == S_IFIFO) {
        if (links == LinkPolicy::Replace) // a copy is never handed to whoever reads a pipe
            return refuse(Status::failure(ErrorKind::FileNotReplaceable, named));
        target.kind = TargetKind::Stream;
        return target;
    }
    if (type != S_IFREG)
        return refuse(Status::failure(ErrorKind::FileNotReplaceable, named));
    // Root may write anything: the file's own marks say whether it is to be replaced. A file the
    // program makes afresh (a copy, a journal) that another user owns was never the user's.
    if (target.info.st_uid != ::geteuid())
        return refuse(links == LinkPolicy::Replace
                          ? anotherUsersFile(requested, target.info.st_uid)
                          : Status::failure(ErrorKind::FileOfAnotherUser, named));
    if ((target.info.st_mode & S_IWUSR) == 0)
        return refuse(Status::failure(ErrorKind::FileReadOnly, named));
    target.kind = TargetKind::Regular;
    return target;
}

/// Writes into a device or pipe as a stream: nothing is replaced.
Status writeStream(const Target& target, const std::filesystem::path& requested,
                   std::string_view data) {
    const int fd = ::openat(target.folder, target.name.c_str(),
                            O_WRONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) // a pipe no one reads from gives ENXIO
        return Status::failure(ErrorKind::CannotWriteFile,
                               {.path = requested.string(), .errorNumber = errno});
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        ::close(fd); // swapped since it was judged
        return Status::failure(ErrorKind::FileNotReplaceable, {.path = requested.string()});
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int error = writeAll(fd, data);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0)
        return Status::failure(ErrorKind::CannotWriteFile,
                               {.path = requested.string(), .errorNumber = error});
    return Status::success();
}

/// Bytes after which a test makes writing fail (as a full disk would); negative: never.
std::atomic<long long> g_failAfterBytes{-1};

} // namespace

bool isTemporaryOf(std::string_view entry, const std::string& name) {
    const std::size_t prefix = name.size() + 2; // "." name "."
    if (entry.size() != prefix + kSuffixLength || entry[0] != '.' ||
        entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.')
        return false;
    const std::string_view suffix = entry.substr(prefix);
    return suffix.find_first_not_of(std::string_view(kAlphabet, sizeof kAlphabet - 1)) ==
           std::string_view::npos;
}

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

namespace {

/// Where one link leads: its target, relative to the link's folder; none when it cannot be read.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& link,
                                                const struct stat& info) {
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) >= target.size())
        return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    const std::filesystem::path next(target);
    return next.is_absolute() ? next : link.parent_path() / next;
}

/// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinkHops = 40;

} // namespace

bool mayFollow(const struct stat& link) {
    // The system's own links (/dev/stdout) belong to root, who could write anything anyway.
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

std::filesystem::path resolveLinks(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        const auto next = linkTarget(current, info);
        if (!next)
            return current;
        current = *next;
    }
    return current;
}

Expected<std::filesystem::path> followOwnLinks(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        if (!mayFollow(info))
            return anotherUsersFile(current, info.st_uid);
        const auto next = linkTarget(current, info);
        if (!next)
            return current;
        current = *next;
    }
    return current;
}

Status anotherUsersFile(const std::filesystem::path& path, unsigned owner) {
    std::string name = std::to_string(owner);
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::string buffer(4096, '\0');
    if (::getpwuid_r(static_cast<uid_t>(owner), &entry, buffer.data(), buffer.size(), &found) ==
            0 &&
        found != nullptr && found->pw_name != nullptr && found->pw_name[0] != '\0')
        name = found->pw_name;
    return Status::failure(ErrorKind::NotOwnFile, {.path = path.string(), .text = name});
}

std::optional<unsigned> permissionsOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<unsigned>(info.st_mode & 07777);
}

void setWriteFailureAfter(long long bytes) {
    g_failAfterBytes.store(bytes);
}

Expected<StagedFile> StagedFile::stage(const std::filesystem::path& requested,
                                       std::string_view data, Durability durability) {
    return stage(requested, data, WriteOptions{.durability = durability});
}

Expected<StagedFile> StagedFile::stage(const std::filesystem::path& requested,
                                       std::string_view data, const WriteOptions& options) {
    Expected<Target> opened = openTarget(requested, options.links);
    if (!opened)
        return opened.status();
    const Target& target = *opened;
    StagedFile staged; // owns the folder from here on
    staged.m_folder = target.folder;
    staged.m_requested = requested;
    staged.m_target = target.path;
    staged.m_durability = options.durability;
    staged.m_exclusive = options.exclusive;
    if (options.exclusive && target.kind != TargetKind::Missing)
        return createFailure(requested, EEXIST);
    if (target.kind == TargetKind::Stream)
        return Status::failure(ErrorKind::FileNotReplaceable, {.path = requested.string()});
    removeStaleTemporaries(target.folder, target.name);

    std::string temporary;
    const int fd = createTemporary(target.folder, target.name, temporary);
    if (fd < 0)
        return createFailure(requested, errno);
    staged.m_temporary = target.path.has_parent_path() ? target.path.parent_path() / temporary
                                                       : std::filesystem::path(temporary);
    const auto fail = [&](int error, bool stillOpen) {
        if (stillOpen)
            ::close(fd);
        return createFailure(requested, error); // the staged file removes the temporary one
    };

    if (options.mode) {
        ::fchmod(fd, *options.mode & 07777);
    } else if (target.kind == TargetKind::Regular) {
        // A replaced file keeps its permissions and, where allowed, its group.
        ::fchmod(fd, target.info.st_mode & 07777);
        struct stat created {};
        if (::fstat(fd, &created) == 0 && created.st_gid != target.info.st_gid &&
            ::fchown(fd, static_cast<uid_t>(-1), target.info.st_gid) == 0)
            ::fchmod(fd, target.info.st_mode & 07777); // chown clears set-id bits
    }

    if (const int error = writeAll(fd, data); error != 0)
        return fail(error, true);
    if (options.durability == Durability::Synced && ::fsync(fd) != 0)
        return fail(errno, true);
    if (::close(fd) != 0)
        return fail(errno, false);
    return staged;
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : m_requested(std::move(other.m_requested)), m_target(std::move(other.m_target)),
      m_temporary(std::exchange(other.m_temporary, {})),
      m_folder(std::exchange(other.m_folder, -1)), m_durability(other.m_durability),
      m_exclusive(other.m_exclusive) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        discard();
        if (m_folder >= 0)
            ::close(m_folder);
        m_requested = std::move(other.m_requested);
        m_target = std::move(other.m_target);
        m_temporary = std::exchange(other.m_temporary, {});
        m_folder = std::exchange(other.m_folder, -1);
        m_durability = other.m_durability;
        m_exclusive = other.m_exclusive;
    }
    return *this;
}

StagedFile::~StagedFile() {
    discard();
    if (m_folder >= 0)
        ::close(m_folder);
}

std::string StagedFile::temporaryName() const {
    return m_temporary.filename().string();
}

void StagedFile::discard() {
    if (!m_temporary.empty()) {
        ::unlinkat(m_folder, m_temporary.filename().c_str(), 0);
        m_temporary.clear();
    }
}

Status StagedFile::commit() {
    if (m_temporary.empty())
        return createFailure(m_requested, ENOENT);
    // Relative to the folder judged at staging; a link planted in the target's place since is
    // replaced itself, never followed. An exclusive file is linked in, which fails where any
    // file has appeared meanwhile.
    const std::string temporary = m_temporary.filename().string();
    const std::string target = m_target.filename().string();
    const int placed = m_exclusive
                           ? ::linkat(m_folder, temporary.c_str(), m_folder, target.c_str(), 0)
                           : ::renameat(m_folder, temporary.c_str(), m_folder, target.c_str());
    if (placed != 0) {
        const int error = errno;
        discard();
        return createFailure(m_requested, error);
    }
    if (m_exclusive) {
        discard(); // the file is in place under its own name; the temporary one goes
    }
    m_temporary.clear();

    if (m_durability == Durability::Synced) {
        // Makes the rename itself survive a power cut; the new file is already in place, so a
        // failure here is not reported.
        ::fsync(m_folder);
    }
    return Status::success();
}

Status writeFileAtomically(const std::filesystem::path& requested, std::string_view data,
                           Durability durability) {
    return writeFileAtomically(requested, data, WriteOptions{.durability = durability});
}

Status writeFileAtomically(const std::filesystem::path& requested, std::string_view data,
                           const WriteOptions& options) {
    Expected<Target> opened = openTarget(requested, options.links);
    if (!opened)
        return opened.status();
    if (opened->kind == TargetKind::Stream) {
        Status written = writeStream(*opened, requested, data);
        ::close(opened->folder);
        return written;
    }
    ::close(opened->folder);
    Expected<StagedFile> staged = StagedFile::stage(requested, data, options);
    if (!staged)
        return staged.status();
    return staged.value().commit();
}

Status writeFreshFile(const std::filesystem::path& path, std::string_view data,
                      std::optional<unsigned> mode) {
    return writeFileAtomically(path, data,
                               WriteOptions{.links = LinkPolicy::Replace, .mode = mode});
}

} // namespace reelcut
