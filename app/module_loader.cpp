// Finds the program's modules beside the running executable and loads each of them once.
#include "app/module_loader.h"

#include <algorithm>
#include <cassert>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <system_error>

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
