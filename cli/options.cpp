// reelcut-cli's flags, their checks, and the settings read from the settings file and the flags.
#include "cli/options.h"

#include "app/after_run.h"
#include "app/job_files.h"
#include "cli/cli.h"
#include "tables/integer.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace reelcut {

namespace {

namespace fs = std::filesystem;

/// A text quoted in a message: at most 60 characters, then "...".
std::string shortened(const std::string& text) {
    // Texts of 60 characters or fewer are kept whole. A 75-character text becomes its first 60
    // characters plus "...". The size counts bytes, not characters.
    return text.size() > 60 ? text.substr(0, 60) + "..." : text;
}

/// Whether a decimal number that from_chars found beyond the range of double is huge (else it is
/// tiny): digits with an optional point and exponent, the sign taken off.
bool isHuge(std::string_view number) {
    // The value is huge when the first significant digit's power of ten, plus the written
    // exponent, is zero or more. For "12.5e400": point 2, first 0, order 1, plus 400 gives 401, so
    // it is huge. For "0.003e-400": order 1-4 = -3, plus -400 gives -403, so it is tiny.
    const std::size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        for (const char c : digits) {
            // Each exponent digit is added in, and the running value is capped at 10^9, so an
            // exponent of any length cannot overflow long long.
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    // Without a point, the point is taken at the end, so every mantissa digit is part of the
    // integer.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    // A mantissa with no nonzero digit is counted as tiny.
    if (first == std::string_view::npos) {
        return false;
    }
    // The power of ten of the first significant digit.
    const long long order = first < point
                                ? static_cast<long long>(point - first) - 1
                                : static_cast<long long>(point) - static_cast<long long>(first);
    // A sum of zero or more means the value is at least 1, so out of range can only mean too
    // large.
    return order + exponent >= 0;
}

/// The --time-limit text as seconds, or no limit; refuses what is not a number of seconds 0 or
/// more.
Expected<std::optional<double>> parseTimeLimit(const std::string& text) {
    // The leading '+' is taken off because from_chars accepts only a '-' sign. "inf" still parses,
    // to infinity, and "nan" parses and is refused below.
    std::string_view number = text;
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    double seconds = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
    // This refuses an empty text and trailing characters, as in "5s". It also refuses other parse
    // errors and NaN. A result out of range goes on to the next step.
    if (number.empty() || end != number.data() + number.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range) || std::isnan(seconds)) {
        return Status::failure("--time-limit: '" + shortened(text) +
                               "' is not a number of seconds");
    }
    // from_chars leaves the value untouched when it is out of range, so it is set here. "1e-400"
    // and "-1e-400" become 0 seconds, "1e400" becomes infinity, and "-1e400" becomes minus
    // infinity, which is refused as negative.
    if (ec == std::errc::result_out_of_range) { // beyond double: huge, or tiny (0 seconds)
        const bool negative = number.front() == '-';
        seconds = !isHuge(number.substr(negative ? 1 : 0)) ? 0.0 : negative ? -HUGE_VAL : HUGE_VAL;
    }
    // "-0" parses to -0.0, which is not below zero and is accepted as 0 seconds.
    if (seconds < 0) {
        return Status::failure("--time-limit: " + shortened(text) +
                               " is negative; the time limit is 0 seconds or more");
    }
    // Anything above the longest limit, infinity included, becomes an empty inner optional,
    // meaning no limit. The outer optional in CliOptions still records that the flag was given.
    if (seconds > kLongestTimeLimitSeconds) {
        return std::optional<double>();
    }
    return std::optional<double>(seconds);
}

/// What the flags' help says of each cut setting, in the order of kSettingInfos.
constexpr std::array<const char*, 6> kSettingHelp{
    "Fixed cut loss per drum",   "Cut loss per ordered length",
    "Maximum cut loss per drum", "Minimum rest length back to stock",
    "Calculation precision",     "Calculations per combination, millions"};

/// The flags that are checked once parsed; false when one is refused (said on err).
bool checkFlags(const CLI::App& app, CliOptions& options, const std::string& timeLimitText,
                std::ostream& err) {
    // These two checks come first: --log and --apply both need a folder to write into.
    if (options.log && options.outDir.empty()) {
        err << "--log needs --out: the log is written to <out>/Logs/logfile.txt\n";
        return false;
    }
    if (options.apply && options.outDir.empty()) {
        err << "--apply needs --out: the updated stock and order are written to <out>/St.dat and "
               "<out>/Or.dat\n";
        return false;
    }
    // A name given empty would quietly mean "none": refused, as a missing file would be.
    for (const char* flag : {"--stock", "--order", "--ini", "--out", "--cut-list", "--labels"}) {
        // This checks only flags that were actually given, so an absent optional flag with its
        // empty default is not refused.
        if (app.count(flag) > 0 && app[flag]->as<std::string>().empty()) {
            err << flag << ": the file or folder name is empty\n";
            return false;
        }
    }
    // A PDF among the plan's text is of no use to anyone: the labels go to a file only.
    if (options.labelsPath == "-") {
        // A cut list may go to "-", but labels may not.
        err << "--labels: the labels are a PDF and are not written to standard output (-); name "
               "a file.\n";
        return false;
    }
    // The cut list and the labels never replace a file the run reads or writes, nor a copy an
    // update keeps.
    JobPaths job{options.stockPath, options.orderPath, std::nullopt, std::nullopt};
    // The settings file and the folder are added only when named, so their empty defaults are
    // never matched against an output path.
    if (!options.iniPath.empty()) {
        job.settings = options.iniPath;
    }
    if (!options.outDir.empty()) {
        job.folder = options.outDir;
    }
    // A cut list going to standard output is given an empty path here, so the loop below skips it.
    const struct {
        const char* flag;
        const std::string& path;
        const char* refusal; ///< what is not done to that file
    } outputs[] = {{"--cut-list", options.cutListToOutput() ? std::string() : options.cutListPath,
                    "the cut list is not written over it"},
                   {"--labels", options.labelsPath, "the labels are not written over it"}};
    for (const auto& output : outputs) {
        if (output.path.empty()) {
            continue;
        }
        // ownFileAt returns a description of the job file the path refers to, and that description
        // is used in the message.
        if (const auto file = ownFileAt(output.path, job)) {
            err << output.flag << ": \"" << escapedControls(output.path) << "\" is " << file->what
                << "; " << output.refusal << ". Choose another file.\n";
            return false;
        }
    }
    // Nor each other: the file would hold only the one written last, both reported written.
    if (!options.cutListPath.empty() && !options.cutListToOutput() && !options.labelsPath.empty() &&
        jobFileAt(options.labelsPath, {{options.cutListPath, "the --cut-list file"}})) {
        // jobFileAt compares the two paths as files, so two different names for one file are also
        // caught. The second name is printed only when its text differs.
        err << "--labels: \"" << escapedControls(options.labelsPath)
            << "\" is also the --cut-list file";
        if (options.labelsPath != options.cutListPath) {
            err << " \"" << escapedControls(options.cutListPath) << '"';
        }
        err << "; the labels are not written over the cut list. Choose another file.\n";
        return false;
    }
    // --time-limit is parsed only when given. Otherwise timeLimit stays empty, and the settings
    // file's limit stands for the optimisation.
    if (app.count("--time-limit") > 0) {
        auto parsed = parseTimeLimit(timeLimitText);
        if (!parsed) {
            err << parsed.message() << '\n';
            return false;
        }
        options.timeLimit = *parsed;
    }
    return true;
}

} // namespace

// Flag values are stored as they are parsed. Cross-flag checks and the time limit run once parsing
// has succeeded, and settings values are left as text for readCliSettings to parse.
std::variant<CliOptions, int> parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& err) {
    CliOptions options;
    CLI::App app{"Plans how ordered cable lengths are cut from the drums in stock.", "reelcut-cli"};
    app.add_option("--stock", options.stockPath, "Stock table file (Number TAB Length)")
        ->required();
    app.add_option("--order", options.orderPath, "Order table file (Number TAB Length)")
        ->required();
    app.add_option("--ini", options.iniPath,
                   "Settings file (section MainForm1): the six settings, the method and its time "
                   "limit; a flag overrides the file");
    // The six settings are kept as text, with their options' counts, so that only the flags given
    // are recorded. readCliSettings then parses them and names the flag that was wrong.
    std::array<std::string, 6> flagTexts;
    std::array<CLI::Option*, 6> flagOptions{};
    for (std::size_t i = 0; i < kSettingInfos.size(); ++i) {
        flagOptions[i] = app.add_option(std::string("--") + kSettingInfos[i].flag, flagTexts[i],
                                        kSettingHelp[i]);
    }
    app.add_option("--out", options.outDir,
                   "Program folder: Result.dat and Logs/logfile.txt are written there");
    app.add_flag("--log", options.log, "Write the calculation log (needs --out)");
    app.add_flag("--json", options.json, "Print one JSON object instead of the plan");
    std::string timeLimitText;
    app.add_option("--time-limit", timeLimitText,
                   "Stop the calculation after this many seconds (more than a year, or inf: no "
                   "limit)")
        ->type_name("SEC");
    // The default shown for --method comes from a default MethodSettings, so the help and the
    // behaviour agree.
    std::string methodText = methodName(MethodSettings{}.method);
    app.add_option("--method", methodText,
                   "sweep (default): the allowance sweep; optimise: the sweep's plan improved, "
                   "with the bound beside it (--time-limit is then the optimisation's, " +
                       std::to_string(kTimeLimitSetting.defaultValue) +
                       " s by default or the settings file's " + kTimeLimitSetting.key + ")")
        ->check(CLI::IsMember({methodName(PlanMethod::Sweep), methodName(PlanMethod::Optimise)}));
    app.add_flag("--apply", options.apply,
                 "Update the stock and the order from the plan: writes <out>/St.dat and "
                 "<out>/Or.dat both or neither, keeping the files they replace as .prev (needs "
                 "--out; a stopped run is not applied)");
    app.add_option("--cut-list", options.cutListPath,
                   "Write the plan's cut list to FILE (- for standard output, after the plan): "
                   "CSV (UTF-8 with BOM, separator ','), one line per piece with its drum, "
                   "references and the drum's rest")
        ->type_name("FILE");
    app.add_option("--labels", options.labelsPath,
                   "Write the plan's labels to FILE as a PDF (one per piece, one per rest back to "
                   "stock, each with a QR code of its text), as the window saves them")
        ->type_name("FILE");
    app.add_option("--cable", options.cables,
                   "Plan only the drums and pieces of this cable type (the tables' Cable column); "
                   "give it again for more types. Without it every type is planned, each from "
                   "the drums of its own type")
        ->type_name("NAME")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->expected(1);
    std::string layoutText = "sheet";
    app.add_option("--label-layout", layoutText,
                   "sheet (default): A4 sheets of 3 x 8 labels of 70 x 37 mm; roll: a roll of "
                   "single labels of 62 x 29 mm")
        ->check(CLI::IsMember({"sheet", "roll"}));
    std::string engineName = "fast";
    app.add_option(
           "--engine", engineName,
           "fast (default) or reference: the plain search that tries every combination in turn")
        ->check(CLI::IsMember({"fast", "reference"}));

    // A help request exits with app.exit's own code after the help is printed. Any other parse
    // error prints its message but always exits with kExitBadInput.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        app.exit(e, out, err);
        return static_cast<int>(kExitBadInput);
    }
    // IsMember already restricted these texts, so any value other than "reference" or "roll" is
    // the default.
    options.referenceEngine = engineName == "reference";
    options.labelLayout = layoutText == "roll" ? LabelLayout::Roll : LabelLayout::Sheet;
    // --method overrides only when given; otherwise the method from the settings file or the
    // default stands.
    if (app.count("--method") > 0) {
        options.method = methodNamed(methodText);
    }
    // Only the flags that were given are recorded; the others stay empty and leave the file's
    // value in place.
    for (std::size_t i = 0; i < kSettingInfos.size(); ++i) {
        if (flagOptions[i]->count() > 0) {
            options.settingFlags[i] = flagTexts[i];
        }
    }
    if (!checkFlags(app, options, timeLimitText, err)) {
        return static_cast<int>(kExitBadInput);
    }
    return options;
}

// Values are laid down in order: defaults, then the settings file, then each flag. The first
// problem met is returned and stops the read.
Expected<CliSettings> readCliSettings(const CliOptions& options) {
    CliSettings settings;
    if (!options.iniPath.empty()) {
        std::error_code ec;
        // A named settings file that does not exist is refused here with this message, before any
        // reading.
        if (!fs::exists(options.iniPath, ec)) {
            return Status::failure(options.iniPath + ": the settings file does not exist");
        }
        SettingsRead read = readSettingsFile(options.iniPath);
        if (!read.fileStatus) {
            return read.fileStatus;
        }
        // The first settings problem, or failing that the first method problem, is reported in the
        // settings file's name. Any other problems are not reported.
        for (const auto* problems : {&read.problems, &read.methodProblems}) {
            if (!problems->empty()) {
                return Status::failure(ErrorKind::InFile, {.path = options.iniPath},
                                       problems->front().status);
            }
        }
        settings.cut = read.settings;
        settings.method = read.method;
    }
    for (std::size_t i = 0; i < kSettingInfos.size(); ++i) {
        if (!options.settingFlags[i]) {
            continue;
        }
        // Each flag given is parsed as a 32-bit integer, then stored into the cut setting that
        // kSettingInfos points to through its member pointer.
        const auto value = parseInt32(*options.settingFlags[i]);
        if (!value) {
            return Status::failure("--" + std::string(kSettingInfos[i].flag) + ": " +
                                   invalidIntegerMessage(*options.settingFlags[i]));
        }
        settings.cut.*kSettingInfos[i].member = *value;
    }
    if (options.method) {
        settings.method.method = *options.method;
    }
    // The optimisation limit starts from the file or the default, and --time-limit replaces both
    // limits. For example, a file limit of 30 with no flag gives no sweep limit and 30 s for the
    // optimisation. "--time-limit inf" gives no limit for either.
    settings.optimiseTimeLimit = settings.method.timeLimitSeconds;
    if (options.timeLimit) {
        settings.sweepTimeLimit = *options.timeLimit;
        settings.optimiseTimeLimit = *options.timeLimit;
    }
    return settings;
}

} // namespace reelcut
