#include "engine/calc_log.h"

#include "tables/atomic_file.h"

#include <cstring>
#include <system_error>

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
    std::error_code ec;
    std::filesystem::directory_iterator it(logFolder(appDir), ec);
    if (ec) {
        return;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        if (it->is_directory(entryError)) {
            continue;
        }
        std::filesystem::remove(it->path(), entryError); // a file that cannot go stays
    }
}

} // namespace reelcut
