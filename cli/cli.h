// reelcut-cli's entry: the command-line calculator on its arguments and streams; its exit codes.
#pragma once

#include <iosfwd>

namespace reelcut {

/// Exit codes of reelcut-cli.
enum CliExit : int {
    kExitOk = 0,          ///< the plan was made (finished, stopped, or nothing to cut)
    kExitWriteError = 1,  ///< the plan was made but could not be printed, or Result.dat, the
                          ///< log or (with --apply) the updated stock and order could not be
                          ///< written or were not, the run having been stopped
    kExitBadInput = 2,    ///< unreadable file, bad table, bad or refused setting: nothing ran
    kExitStockChanged = 3 ///< --apply refused: another update or program wrote the stock or the
                          ///< order since the run read them; nothing was written, plan again
};

/// The command-line calculator: reads the stock and order files and the settings, runs the
/// engine and prints the plan (or one JSON object) to out; messages and progress go to err.
/// stderrIsTerminal turns the live progress line on.
int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           bool stderrIsTerminal = false);

} // namespace reelcut
