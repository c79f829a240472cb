// reelcut-cli's command line: its flags, their checks, and the settings they and the settings
// file give.
#pragma once
#include "app/labels.h"
#include "app/method_settings.h"
#include "engine/job.h"

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace reelcut {

/// What the command line asks for, its flags checked.
struct CliOptions {
    std::string stockPath;
    std::string orderPath;
    std::string iniPath; ///< empty: none
    std::string outDir;  ///< empty: nothing is written there
    bool log = false;
    bool json = false;
    bool apply = false;
    std::string cutListPath; ///< empty: none; "-": standard output, after the plan
    std::string labelsPath;  ///< empty: none
    LabelLayout labelLayout = LabelLayout::Sheet;
    bool referenceEngine = false;
    /// --cable, as often as given: plan only these cable types (outer spaces trimmed); empty: all.
    std::vector<std::string> cables;
    /// --time-limit as given: none when not given; a given limit of none means no limit.
    std::optional<std::optional<double>> timeLimit;
    std::optional<PlanMethod> method; ///< --method, when given
    /// The six settings' flags as given, in the order of kSettingInfos.
    std::array<std::optional<std::string>, 6> settingFlags;

    bool cutListToOutput() const { return cutListPath == "-"; }
};

/// Parses and checks the command line. Returns the options, or the exit code when the program
/// ends here (help printed: 0; a flag refused, said why on err: kExitBadInput).
std::variant<CliOptions, int> parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err);

/// The settings of the run: the defaults, then the settings file's, then the flags'.
struct CliSettings {
    CutSettings cut;
    MethodSettings method;
    /// The time that stops the sweep: --time-limit only (the settings file's time limit is an
    /// optimisation's, as in the window); none: no limit.
    std::optional<double> sweepTimeLimit;
    /// The optimisation's time limit in seconds; none: no limit.
    std::optional<double> optimiseTimeLimit;
};

/// Reads the settings file when one is named and lays the flags over it; a value the file or a
/// flag gets wrong is refused, naming it.
Expected<CliSettings> readCliSettings(const CliOptions& options);

} // namespace reelcut
