// Finds the program's modules beside the running executable and loads each of them once.
#include "app/module_loader.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits>
#include <link.h>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#ifndef REELCUT_MODULE_DIR_FROM_BINDIR
#define REELCUT_MODULE_DIR_FROM_BINDIR "../lib/reelcut"
#endif

namespace reelcut {

namespace fs = std::filesystem;

namespace {

struct LoadedModule {
    void* handle = nullptr;
    fs::path file;
};

std::mutex& modulesMutex() {
    static std::mutex mutex;
    return mutex;
}

/// The modules loaded so far, by file name. Never closed: the addresses handed out stay valid, and
/// the solver libraries a module pulls in are not made to run their clean-up at an odd moment.
std::map<std::string, LoadedModule>& loadedModules() {
    static std::map<std::string, LoadedModule> modules;
    return modules;
}

std::string loaderReason() {
    const char* reason = dlerror();
    return reason ? std::string(reason) : std::string("unknown reason");
}

/// Reads size bytes at offset, all or nothing.
bool readAt(int fd, void* into, std::size_t size, std::uint64_t offset) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = pread(fd, bytes, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += static_cast<std::uint64_t>(got);
    }
    return true;
}

/// A table of count entries of entrySize bytes at offset; false when it does not end within size.
bool withinFile(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize,
                std::uint64_t size) {
    if (entrySize != 0 && count > size / entrySize) {
        return false;
    }
    const std::uint64_t bytes = count * entrySize;
    return offset <= size && bytes <= size - offset;
}

/// Why a shared library of this machine's kind cannot be mapped whole: its program or section
/// header table, or a segment or section the loader reads, reaches beyond the end of the file
/// (a copy cut short, a disk that filled). The loader maps such a file and the process dies of
/// SIGBUS on the first page that is not there, so it is refused before it is opened. None when
/// the file is whole, and for a file that is no shared library of this machine's kind, which the
/// loader itself refuses with its own reason.
std::optional<std::string> damageOf(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt; // the loader says why it cannot open it
    }
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    unsigned char ident[EI_NIDENT] = {};
    if (!readAt(fd, ident, sizeof ident, 0) || ident[EI_MAG0] != ELFMAG0 ||
        ident[EI_MAG1] != ELFMAG1 || ident[EI_MAG2] != ELFMAG2 || ident[EI_MAG3] != ELFMAG3) {
        return std::nullopt; // not ELF at all: refused by the loader, which reads it, no more
    }
    constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char kData =
        std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    if (ident[EI_CLASS] != kClass || ident[EI_DATA] != kData) {
        return std::nullopt;
    }
    const auto cutShort = [&](std::uint64_t offset, std::uint64_t bytes) {
        constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t reach = bytes > kMost - offset ? kMost : offset + bytes;
        return "it is damaged: the file holds " + std::to_string(size) +
               " bytes where its contents reach to byte " + std::to_string(reach) +
               "; install the program again";
    };
    ElfW(Ehdr) header{};
    if (!readAt(fd, &header, sizeof header, 0)) {
        return cutShort(0, sizeof header);
    }
    if (header.e_phentsize != sizeof(ElfW(Phdr)) ||
        (header.e_shnum != 0 && header.e_shentsize != sizeof(ElfW(Shdr)))) {
        return std::string("it is damaged: its header is not a shared library's; install the "
                           "program again");
    }
    if (!withinFile(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), size)) {
        return cutShort(header.e_phoff, std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr)));
    }
    if (!withinFile(header.e_shoff, header.e_shnum, sizeof(ElfW(Shdr)), size)) {
        return cutShort(header.e_shoff, std::uint64_t(header.e_shnum) * sizeof(ElfW(Shdr)));
    }
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!segments.empty() &&
        !readAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff)) {
        return std::nullopt;
    }
    for (const ElfW(Phdr) & segment : segments) {
        if (!withinFile(segment.p_offset, segment.p_filesz, 1, size)) {
            return cutShort(segment.p_offset, segment.p_filesz);
        }
    }
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    if (!sections.empty() &&
        !readAt(fd, sections.data(), sections.size() * sizeof(ElfW(Shdr)), header.e_shoff)) {
        return std::nullopt;
    }
    for (const ElfW(Shdr) & section : sections) {
        if (section.sh_type != SHT_NOBITS &&
            !withinFile(section.sh_offset, section.sh_size, 1, size)) {
            return cutShort(section.sh_offset, section.sh_size);
        }
    }
    return std::nullopt;
}

std::string joinedFolders(const std::vector<fs::path>& folders) {
    std::string text;
    for (const fs::path& folder : folders) {
        text += (text.empty() ? "" : ", ") + folder.string();
    }
    return text;
}

} // namespace

std::vector<fs::path> moduleFolders() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || exe.empty() || !exe.is_absolute()) {
        return {};
    }
    const fs::path exeDir = exe.parent_path();
    std::vector<fs::path> folders{exeDir};
    for (const fs::path& relative :
         {fs::path("../lib/reelcut"), fs::path(REELCUT_MODULE_DIR_FROM_BINDIR)}) {
        const fs::path folder = (exeDir / relative).lexically_normal();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    }
    return folders;
}

Expected<void*> loadModuleSymbol(const std::string& module, const char* symbol) {
    assert(!module.empty() && module.find('/') == std::string::npos);
    std::lock_guard lock(modulesMutex());
    auto& modules = loadedModules();
    auto found = modules.find(module);
    if (found == modules.end()) {
        const std::vector<fs::path> folders = moduleFolders();
        LoadedModule loaded;
        for (const fs::path& folder : folders) {
            std::error_code error;
            if (fs::is_regular_file(folder / module, error)) {
                loaded.file = folder / module;
                break;
            }
        }
        if (loaded.file.empty()) {
            return Status::failure(ErrorKind::ModuleNotFound,
                                   {.path = module, .text = joinedFolders(folders)});
        }
        if (std::optional<std::string> damage = damageOf(loaded.file)) {
            return Status::failure(ErrorKind::ModuleNotLoaded,
                                   {.path = loaded.file.string(), .text = std::move(*damage)});
        }
        // A path with a slash: the loader opens that very file and searches no library path.
        loaded.handle = dlopen(loaded.file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!loaded.handle) {
            return Status::failure(ErrorKind::ModuleNotLoaded,
                                   {.path = loaded.file.string(), .text = loaderReason()});
        }
        found = modules.emplace(module, std::move(loaded)).first;
    }
    dlerror(); // so that the reason reported is this look-up's, not an older one
    void* address = dlsym(found->second.handle, symbol);
    if (!address) {
        return Status::failure(ErrorKind::ModuleNotLoaded,
                               {.path = found->second.file.string(), .text = loaderReason()});
    }
    return address;
}

} // namespace reelcut
