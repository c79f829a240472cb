// Files and links another user plants beside a user's stock and order: for the tests that they are
// never acted on.
#pragma once
// Plain C++, no test framework.
#include "tables/file_stamp.h"

#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace reelcut::test {

/// The other user (the tests run as root, who may hand a file to anyone).
inline constexpr uid_t kOtherUser = 65534;

/// The name a failure gives the other user.
inline std::string otherUserName() {
    const passwd* entry = ::getpwuid(kOtherUser);
    return entry != nullptr ? entry->pw_name : std::to_string(kOtherUser);
}

/// Hands a file or link (not what it names) to the other user, as if that user had made it.
inline bool handToOtherUser(const std::filesystem::path& path) {
    return ::lchown(path.c_str(), kOtherUser, kOtherUser) == 0;
}

/// The failure's text for a file or link of the other user.
inline std::string plantedRefusal(const std::filesystem::path& file) {
    return "\"" + file.string() + "\" belongs to another user (" + otherUserName() +
           "), so it is neither followed nor used; it is left as it is.";
}

/// A file's contents as a pair write's journal records them.
inline std::string journalStamp(const std::string& bytes) {
    const FileStamp stamp = stampOfBytes(bytes);
    return std::to_string(stamp.size) + ":" + std::to_string(stamp.hash);
}

/// The staged new version of St.dat that writeFinishingJournal names.
inline constexpr const char* kPlantedStaged = ".St.dat.AbCd12";

namespace detail {
inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
inline std::string pairJournal(const std::string& stock, const std::string& order) {
    return "Reelcut file pair journal 1\n" + stock + "\n" + order + "\n";
}
} // namespace detail

/// Writes St.dat.prev holding `planted` and a journal by which settling St.dat and Or.dat (as
/// they hold stockNow and orderNow) undoes an update: St.dat "holds its new version", Or.dat its
/// old one and its new one is gone, so St.dat is given its copy back.
inline void writeUndoingJournal(const std::filesystem::path& folder, const std::string& stockNow,
                                const std::string& orderNow, const std::string& planted) {
    detail::writeText(folder / "St.dat.prev", planted);
    detail::writeText(
        folder / "St.dat.journal",
        detail::pairJournal(
            "St.dat\t" + journalStamp(planted) + "\t" + journalStamp(stockNow) + "\t-",
            "Or.dat\t" + journalStamp(orderNow) + "\t" + journalStamp(orderNow + "#") + "\t-"));
}

/// Writes a staged St.dat (kPlantedStaged) holding `planted` and a journal by which settling
/// St.dat and Or.dat (as they hold stockNow and orderNow) finishes an update: Or.dat "holds its
/// new version", so the staged file is put in St.dat's place.
inline void writeFinishingJournal(const std::filesystem::path& folder, const std::string& stockNow,
                                  const std::string& orderNow, const std::string& planted) {
    detail::writeText(folder / kPlantedStaged, planted);
    detail::writeText(folder / "St.dat.journal",
                      detail::pairJournal("St.dat\t" + journalStamp(stockNow) + "\t" +
                                              journalStamp(planted) + "\t" + kPlantedStaged,
                                          "Or.dat\t" + journalStamp(orderNow + "#") + "\t" +
                                              journalStamp(orderNow) + "\t-"));
}

} // namespace reelcut::test
