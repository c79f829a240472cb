// reelcut-cli run in process, its output and exit code kept for a test.
#pragma once
#include "cli/cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace reelcut::test {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

/// Runs reelcut-cli with these arguments (the program name is added).
inline CliRun run(std::vector<std::string> args) {
    args.insert(args.begin(), "reelcut-cli");
    std::vector<const char*> argv;
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    std::ostringstream out, err;
    const int code = runCli(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

} // namespace reelcut::test
