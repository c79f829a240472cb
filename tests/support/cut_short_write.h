// A pair write cut short, as a kill or a power cut leaves it: for the tests of its journal.
#pragma once
// Plain C++, no test framework.
#include "tables/file_pair.h"

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace reelcut::test {

/// Writes the pair in a child process that dies just before the step `dying`; with dropStaged the
/// staged new version of the second file vanishes with it (as in a crash before it reached the
/// disk). True when the write was cut short there.
inline bool cutShortPairWrite(const PairFile& first, const PairFile& second, PairStep dying,
                              bool dropStaged = false) {
    const pid_t child = ::fork();
    if (child == 0) {
        setPairStepHook([&](PairStep step) {
            if (step == dying) {
                if (dropStaged) {
                    const std::filesystem::path folder = second.path.parent_path();
                    const std::string prefix = "." + second.path.filename().string() + ".";
                    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
                            std::filesystem::remove(entry.path());
                        }
                    }
                }
                ::_exit(9);
            }
            return 0;
        });
        (void)writeFilePair(first, second, 1 << 20);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}

} // namespace reelcut::test
