// Finds and loads the program's own modules: shared objects opened when a feature needs them.
#pragma once

#include "tables/status.h"

#include <filesystem>
#include <string>
#include <vector>

namespace reelcut {

/// The folders a module is looked for in, in this order: the running executable's own folder (the
/// build tree keeps modules beside the programs), then `<exe>/../lib/reelcut` and the install's
/// module folder (`<libdir>/reelcut`) relative to the executable. Never the current folder nor a
/// folder an environment variable names: a job's folder cannot slip code into the program.
std::vector<std::filesystem::path> moduleFolders();

/// The address of `symbol` in the module file `module` (a file name such as
/// "reelcut_optimise.so", no folder), found in the first of moduleFolders() that holds it. The
/// module is loaded once per process (RTLD_NOW | RTLD_LOCAL) and stays loaded, so the address
/// stays valid; safe to call from any thread. Fails with ModuleNotFound (the file name and the
/// folders looked in) when no folder holds it, and with ModuleNotLoaded (the file and the loader's
/// reason) when it does not load or lacks the symbol, or when the file is cut short (a part it
/// maps lies beyond its end): that one is refused before it is loaded, which would crash.
Expected<void*> loadModuleSymbol(const std::string& module, const char* symbol);

} // namespace reelcut
