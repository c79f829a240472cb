#pragma once
// Two files that belong together (the stock and the order after an update) are replaced both or
// neither, with the old ones kept beside them.
#include "tables/file_stamp.h"
#include "tables/status.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace reelcut {

/// One file of a pair and what it is to hold.
struct PairFile {
    std::filesystem::path path;
    /// The new contents; none: the file is removed.
    std::optional<std::string> data;
    /// What the file held when the caller read it: a file that holds anything else now (another
    /// program's change) is not written over. None: whatever it holds may go.
    std::optional<FileStamp> expected;
};

/// The two files as they were before a pair write.
struct PairPrevious {
    std::optional<std::string> first;  ///< none: there was no file
    std::optional<std::string> second; ///< none: there was no file
};

/// The steps of writeFilePair, in the order they run.
enum class PairStep {
    ReadFirst,     ///< the first file's old contents are read and checked
    ReadSecond,    ///< the second's
    KeepFirst,     ///< the old first file is copied to "<file>.prev"
    KeepSecond,    ///< the old second file to its ".prev"
    StageFirst,    ///< the new first file is written beside the old one
    StageSecond,   ///< the new second file
    ReplaceFirst,  ///< the new first file takes the old one's place
    ReplaceSecond, ///< the new second file takes the old one's place
    RestoreFirst,  ///< only when the second could not: the first is put back as it was
};

/// The suffix of the copy a pair write keeps of each old file.
inline constexpr const char* kPreviousSuffix = ".prev";

/// Replaces two files both or neither. Both are read first: a file that cannot be read (a folder
/// in its place, a pipe, one over maxBytes) or that another program changed is not written over,
/// and nothing is written. Each file that exists is then kept as "<file>.prev", both new versions
/// are written and flushed beside their files, and only then do they take their places (a
/// symbolic link stays a link, the permission bits stay). When the second cannot take its place,
/// the first is put back as it was, so that the folder holds the old pair. A failure names the
/// file at fault; where the first could not be put back, it says so. Returns the old contents.
Expected<PairPrevious> writeFilePair(const PairFile& first, const PairFile& second,
                                     std::uint64_t maxBytes);

/// For tests: called before each step of writeFilePair; a step fails with the errno it returns
/// (0: the step runs). An empty function turns it off.
void setPairStepHook(std::function<int(PairStep)> hook);

} // namespace reelcut
