#include "cli/cli.h"

#include "app/cut_list.h"
#include "app/job_files.h"
#include "app/plan_run.h"
#include "app/plan_sheet.h"
#include "app/run_preparation.h"
#include "app/stock_update.h"
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "tables/file_pair.h"
#include "tables/integer.h"
#include "tables/table_file.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <iomanip>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>
#include <pthread.h>
#include <string_view>
#include <thread>

namespace reelcut {

namespace {

namespace fs = std::filesystem;

/// Longest time limit kept; a longer one (or inf) means no limit, which also keeps the deadline
/// well within what steady_clock can represent.
constexpr double kLongestTimeLimitSeconds = 365.0 * 24 * 60 * 60;

/// A text quoted in a message: at most 60 characters, then "...".
std::string shortened(const std::string& text) {
    return text.size() > 60 ? text.substr(0, 60) + "..." : text;
}

/// Whether a decimal number that from_chars found beyond the range of double is huge (else it is
/// tiny): digits with an optional point and exponent, the sign taken off.
bool isHuge(std::string_view number) {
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
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return false;
    }
    // The power of ten of the first significant digit.
    const long long order = first < point
                                ? static_cast<long long>(point - first) - 1
                                : static_cast<long long>(point) - static_cast<long long>(first);
    return order + exponent >= 0;
}

/// The --time-limit text as seconds, or no limit; refuses what is not a number of seconds 0 or
/// more.
Expected<std::optional<double>> parseTimeLimit(const std::string& text) {
    std::string_view number = text;
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    double seconds = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), seconds);
    if (number.empty() || end != number.data() + number.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range) || std::isnan(seconds)) {
        return Status::failure("--time-limit: '" + shortened(text) +
                               "' is not a number of seconds");
    }
    if (ec == std::errc::result_out_of_range) { // beyond double: huge, or tiny (0 seconds)
        const bool negative = number.front() == '-';
        seconds = !isHuge(number.substr(negative ? 1 : 0)) ? 0.0 : negative ? -HUGE_VAL : HUGE_VAL;
    }
    if (seconds < 0) {
        return Status::failure("--time-limit: " + shortened(text) +
                               " is negative; the time limit is 0 seconds or more");
    }
    if (seconds > kLongestTimeLimitSeconds) {
        return std::optional<double>();
    }
    return std::optional<double>(seconds);
}

/// Stops a run when its time is up: at the next size, or from a watcher thread during a long one.
class TimeLimit {
public:
    TimeLimit(CuttingEngine& engine, std::optional<double> seconds) : m_engine(engine) {
        if (!seconds) {
            return;
        }
        m_deadline = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(*seconds));
        m_watcher = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (!m_cv.wait_until(lock, *m_deadline, [this] { return m_done; })) {
                m_engine.requestStop();
            }
        });
    }
    ~TimeLimit() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        if (m_watcher.joinable()) {
            m_watcher.join();
        }
    }
    /// Called before each size: a request that came before the run began counts too.
    void check() {
        if (m_deadline && std::chrono::steady_clock::now() >= *m_deadline) {
            m_engine.requestStop();
        }
    }

private:
    CuttingEngine& m_engine;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_watcher;
};

/// Ctrl+C (SIGINT) or SIGTERM (sent by `timeout`, a service manager, a shutdown) during a run
/// stops it as Stop does in the window: the run ends with its plan so far, which is printed as
/// usual (and marked stopped). A second one ends the program at once.
class InterruptStop {
public:
    explicit InterruptStop(CuttingEngine& engine) {
        s_stop.store(false);
        s_engine.store(&engine);
        struct sigaction action {};
        action.sa_handler = &InterruptStop::onInterrupt;
        sigemptyset(&action.sa_mask);
        sigaddset(&action.sa_mask, SIGINT);
        sigaddset(&action.sa_mask, SIGTERM);
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &action, &m_previous[i]);
        }
    }
    ~InterruptStop() {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &m_previous[i], nullptr);
        }
        s_engine.store(nullptr);
    }
    InterruptStop(const InterruptStop&) = delete;
    InterruptStop& operator=(const InterruptStop&) = delete;
    const std::atomic<bool>* flag() const { return &s_stop; }

private:
    static void onInterrupt(int) {
        // The second signal, of either kind, is not caught.
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        for (const int signal : kSignals) {
            sigaction(signal, &plain, nullptr);
        }
        s_stop.store(true);
        if (CuttingEngine* engine = s_engine.load()) {
            engine->requestStop();
        }
    }
    static constexpr std::array<int, 2> kSignals{SIGINT, SIGTERM};
    static_assert(std::atomic<bool>::is_always_lock_free &&
                  std::atomic<CuttingEngine*>::is_always_lock_free);
    static inline std::atomic<bool> s_stop{false};
    static inline std::atomic<CuttingEngine*> s_engine{nullptr};
    std::array<struct sigaction, 2> m_previous{};
};

/// Holds Ctrl+C and SIGTERM back while the stock is being updated and its report printed: they
/// take effect once it is done, so an update is never cut short by them.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_previous{};
};

/// Shows the live progress line on a terminal and enforces the time limit.
class CliObserver : public EngineObserver {
public:
    CliObserver(std::ostream& err, bool live) : m_err(err), m_live(live) {}
    void setTimeLimit(TimeLimit* limit) { m_limit = limit; }

    void progress(const std::string& text) override {
        m_progress = text;
        if (m_limit) {
            m_limit->check();
        }
    }
    void counters(std::int64_t totalCalcs, std::uint64_t elapsedMs) override {
        if (m_live) {
            m_err << '\r' << std::left << std::setw(14) << m_progress << std::right << std::setw(10)
                  << formatSeconds2(elapsedMs) << " s " << std::setw(18)
                  << formatGrouped(totalCalcs) << " calculations" << std::flush;
            m_shown = true;
        }
    }
    void finish() {
        if (m_shown) {
            m_err << '\n';
        }
    }

private:
    std::ostream& m_err;
    bool m_live;
    bool m_shown = false;
    std::string m_progress;
    TimeLimit* m_limit = nullptr;
};

/// The settings: defaults, then the ini file's section, then the flags.
Expected<CutSettings> readSettings(const std::string& iniPath,
                                   const std::array<std::string, 6>& flagTexts,
                                   const std::array<CLI::Option*, 6>& flagOptions) {
    CutSettings settings;
    if (!iniPath.empty()) {
        std::error_code ec;
        if (!fs::exists(iniPath, ec)) {
            return Status::failure(iniPath + ": the settings file does not exist");
        }
        SettingsRead read = readSettingsFile(iniPath);
        if (!read.fileStatus) {
            return read.fileStatus;
        }
        if (!read.problems.empty()) {
            return Status::failure(ErrorKind::InFile, {.path = iniPath},
                                   read.problems.front().status);
        }
        settings = read.settings;
    }
    for (std::size_t i = 0; i < kSettingInfos.size(); ++i) {
        if (flagOptions[i]->count() == 0) {
            continue;
        }
        const auto value = parseInt32(flagTexts[i]);
        if (!value) {
            return Status::failure("--" + std::string(kSettingInfos[i].flag) + ": " +
                                   invalidIntegerMessage(flagTexts[i]));
        }
        settings.*kSettingInfos[i].member = *value;
    }
    return settings;
}

std::string padLeft(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string padRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

void printCounted(std::ostream& out, const char* title, const std::vector<CountedLength>& rows) {
    out << title << '\n';
    if (rows.empty()) {
        out << "  (none)\n";
        return;
    }
    std::size_t w1 = 6, w2 = 6, w3 = 5;
    for (const CountedLength& row : rows) {
        w1 = std::max(w1, std::to_string(row.Number).size());
        w2 = std::max(w2, std::to_string(row.Length).size());
        w3 = std::max(w3, std::to_string(std::int64_t(row.Number) * row.Length).size());
    }
    out << "  " << padLeft("Number", w1) << "  " << padLeft("Length", w2) << "  "
        << padLeft("Total", w3) << '\n';
    for (const CountedLength& row : rows) {
        out << "  " << padLeft(std::to_string(row.Number), w1) << "  "
            << padLeft(std::to_string(row.Length), w2) << "  "
            << padLeft(std::to_string(std::int64_t(row.Number) * row.Length), w3) << '\n';
    }
}

/// Every cut drum with its reference and its pieces with theirs, numbered as the plan's rows.
void printReferences(std::ostream& out, const PlanSheet& sheet) {
    out << "References\n";
    const std::size_t numberWidth = std::to_string(sheet.drums.size()).size();
    for (const SheetDrum& drum : sheet.drums) {
        out << "  " << padLeft(std::to_string(drum.resultRow + 1), numberWidth) << "  Drum "
            << drum.length << (drum.reference.empty() ? "" : ": ")
            << escapedControls(drum.reference) << '\n';
        std::size_t lengthWidth = 0;
        for (const SheetPiece& piece : drum.pieces) {
            lengthWidth = std::max(lengthWidth, std::to_string(piece.length).size());
        }
        for (const SheetPiece& piece : drum.pieces) {
            out << std::string(numberWidth + 6, ' ')
                << padLeft(std::to_string(piece.length), lengthWidth)
                << (piece.reference.empty() ? "" : "  ") << escapedControls(piece.reference)
                << '\n';
        }
    }
}

/// The plan as text; with the references of its drums and pieces when the files hold any.
void printPlan(std::ostream& out, const RunOutcome& outcome, const PlanSheet* sheet) {
    const std::vector<ResultRow>& rows = outcome.rows;
    const std::string h1 = "Drum remainder", h2 = "Drum length", h3 = "Lengths", h4 = "Total";
    std::size_t w1 = h1.size(), w2 = h2.size(), w3 = h3.size(), w4 = h4.size();
    std::vector<std::string> lengths;
    lengths.reserve(rows.size());
    for (const ResultRow& row : rows) {
        lengths.push_back(formatLengths(row.pieces));
        w1 = std::max(w1, std::to_string(row.Drumrest).size());
        w2 = std::max(w2, std::to_string(row.Drum).size());
        w3 = std::max(w3, lengths.back().size());
        w4 = std::max(w4, std::to_string(row.Total).size());
    }
    out << "Cutting plan\n";
    if (rows.empty()) {
        out << "  (no drum cut)\n";
    } else {
        out << "  " << padLeft(h1, w1) << "  " << padLeft(h2, w2) << "  " << padRight(h3, w3)
            << "  " << padLeft(h4, w4) << '\n';
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ResultRow& row = rows[i];
            out << "  " << padLeft(std::to_string(row.Drumrest), w1) << "  "
                << padLeft(std::to_string(row.Drum), w2) << "  " << padRight(lengths[i], w3) << "  "
                << padLeft(std::to_string(row.Total), w4) << '\n';
        }
    }
    if (sheet != nullptr && !sheet->drums.empty()) {
        out << '\n';
        printReferences(out, *sheet);
    }
    out << '\n'
        << "Total scrap:    " << outcome.summary.totalScrap << '\n'
        << "Back to stock:  " << outcome.summary.backToStock << "\n\n";
    const PlanFigures& f = outcome.summary.figures;
    out << "Plan figures\n"
        << "  Drums used:       " << f.drumsUsed << " (length " << f.drumLengthUsed << ")\n"
        << "  Pieces placed:    " << f.piecesPlaced << " (length " << f.placedLength << ")\n"
        << "  Pieces unplaced:  " << f.piecesUnplaced << " (length " << f.unplacedLength << ")\n"
        << "  Total cut loss:   " << f.cutLoss << '\n'
        << "  Utilisation:      " << f.utilisationText() << " %\n\n";
    if (const auto& proof = outcome.proof) {
        out << "Bound\n"
            << "  Lost material:    " << proof->lostMaterial
            << " (no plan that places as much loses "
            << "less than " << proof->lossBound << ")\n"
            << "  Placeable length: " << proof->placeableLength << '\n'
            << "  " << (proof->proven ? "Optimal" : "Not proven optimal")
            << (proof->timedOut ? " (time limit reached)" : "") << "\n\n";
    }
    printCounted(out, "Remaining stock", outcome.summary.remainingStock);
    out << '\n';
    printCounted(out, "Remaining order", outcome.summary.remainingOrder);
    out << '\n'
        << "Calculations:   " << formatGrouped(outcome.totalCalcs) << '\n'
        << "Duration:       " << formatSeconds2(outcome.elapsedMs) << " s\n"
        << (outcome.stopped ? "Stopped!" : "Finished!") << '\n';
}

bool holdsAReference(const std::vector<ReferencedRow>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const ReferencedRow& row) { return !row.reference.empty(); });
}

nlohmann::ordered_json countedJson(const std::vector<CountedLength>& rows) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CountedLength& row : rows) {
        list.push_back({{"number", row.Number}, {"length", row.Length}});
    }
    return list;
}

/// What --cut-list did: the file written, or why it was not.
struct CutListReport {
    bool asked = false;
    fs::path file;
    Status status = Status::success();
};

/// What --apply did: the figures of the update, or why it was not made.
struct ApplyReport {
    bool asked = false;
    bool written = false; ///< the files were replaced: the stock is updated
    Status status = Status::success();
    UpdateCounts counts;
    std::filesystem::path stockFile;
    std::filesystem::path orderFile;
};

/// The JSON of a plan; with the references of its drums and pieces when the files hold any.
/// Returns whether a text was not UTF-8 (a file name, a reference) and had its bad bytes replaced.
bool printJson(std::ostream& out, const RunOutcome& outcome, const PlanSheet* sheet,
               const ApplyReport& apply, const CutListReport& cutList) {
    nlohmann::ordered_json json;
    json["ran"] = outcome.ran;
    json["rows"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < outcome.rows.size(); ++i) {
        const ResultRow& row = outcome.rows[i];
        nlohmann::ordered_json shown = {{"drumrest", row.Drumrest},
                                        {"drum", row.Drum},
                                        {"lengths", formatLengths(row.pieces)},
                                        {"total", row.Total}};
        if (sheet != nullptr) {
            const SheetDrum& drum = sheet->drums[i];
            shown["drum_reference"] = drum.reference;
            shown["pieces"] = nlohmann::ordered_json::array();
            for (const SheetPiece& piece : drum.pieces) {
                shown["pieces"].push_back(
                    {{"length", piece.length}, {"reference", piece.reference}});
            }
        }
        json["rows"].push_back(std::move(shown));
    }
    json["total_scrap"] = outcome.summary.totalScrap;
    json["back_to_stock"] = outcome.summary.backToStock;
    json["remaining_stock"] = countedJson(outcome.summary.remainingStock);
    json["remaining_order"] = countedJson(outcome.summary.remainingOrder);
    json["total_calcs"] = outcome.totalCalcs;
    json["stopped"] = outcome.stopped;
    json["progress"] = outcome.progress;
    const PlanFigures& f = outcome.summary.figures;
    json["figures"] = {{"drums_used", f.drumsUsed},
                       {"drum_length_used", f.drumLengthUsed},
                       {"pieces_placed", f.piecesPlaced},
                       {"placed_length", f.placedLength},
                       {"pieces_unplaced", f.piecesUnplaced},
                       {"unplaced_length", f.unplacedLength},
                       {"cut_loss", f.cutLoss},
                       {"total_scrap", f.totalScrap},
                       {"back_to_stock", f.backToStock},
                       {"utilisation", static_cast<double>(f.utilisationPermille) / 10.0}};
    if (const auto& proof = outcome.proof) {
        json["bound"] = {{"lost_material", proof->lostMaterial},
                         {"lost_material_bound", proof->lossBound},
                         {"placed_length", proof->placedLength},
                         {"placeable_length_bound", proof->placeableLength},
                         {"proven", proof->proven},
                         {"timed_out", proof->timedOut}};
    }
    if (apply.asked) {
        json["applied"] = apply.written;
        if (apply.written) {
            const UpdateCounts& c = apply.counts;
            json["update"] = {
                {"drums_used", c.drumsUsed},        {"stock_rows_used_up", c.stockRowsGone},
                {"rests_to_stock", c.restsToStock}, {"rests_scrapped", c.restsScrapped},
                {"pieces_cut", c.piecesCut},        {"order_rows_done", c.orderRowsGone}};
        }
    }
    if (cutList.asked) {
        json["cut_list"] = {{"file", cutList.file.string()}, {"written", cutList.status.ok()}};
    }
    std::string text;
    bool replaced = false;
    try {
        text = json.dump();
    } catch (const nlohmann::json::type_error&) { // a text that is not UTF-8
        text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        replaced = true;
    }
    out << text << '\n';
    return replaced;
}

void printApplied(std::ostream& out, const ApplyReport& apply) {
    if (!apply.written) {
        out << "\nStock not updated: the plan cuts nothing, so "
            << escapedControls(apply.stockFile.string()) << " and "
            << escapedControls(apply.orderFile.string()) << " stay as they are\n";
        return;
    }
    const UpdateCounts& c = apply.counts;
    out << "\nStock updated: " << escapedControls(apply.stockFile.string()) << " and "
        << escapedControls(apply.orderFile.string())
        << " written (the files they replaced are kept as .prev)\n"
        << "  Drums used:       " << c.drumsUsed << " (stock rows used up: " << c.stockRowsGone
        << ")\n"
        << "  Rests to stock:   " << c.restsToStock << " (new stock rows)\n"
        << "  Rests scrapped:   " << c.restsScrapped << '\n'
        << "  Pieces cut:       " << c.piecesCut << " (order rows done: " << c.orderRowsGone
        << ")\n";
}

/// A table's file state for an update that writes target: the file as it was read when target is
/// that input file, so that another program's change since is not written over; none for another
/// file.
std::optional<TableFileState>
inputState(const fs::path& target, const std::vector<std::pair<fs::path, FileStamp>>& inputs) {
    for (const auto& [input, stamp] : inputs) {
        std::error_code ec;
        if (fs::equivalent(target, input, ec)) {
            return TableFileState{false, stamp, 0};
        }
    }
    return std::nullopt;
}

/// Updates the stock and the order in the output folder from a finished plan.
ApplyReport applyPlan(const RunOutcome& outcome, const CutSettings& settings,
                      const TableLoad& stock, const fs::path& stockPath, const TableLoad& order,
                      const fs::path& orderPath, const fs::path& outDir) {
    ApplyReport report;
    report.asked = true;
    report.stockFile = outDir / "St.dat";
    report.orderFile = outDir / "Or.dat";
    if (outcome.stopped) {
        report.status = Status::failure(
            "The run was stopped before its end (time limit or Ctrl+C), so its plan is not "
            "applied: " +
            report.stockFile.string() + " and " + report.orderFile.string() + " were not written");
        return report;
    }
    auto sheet = planSheetOf(outcome.rows, stock.table, order.table, settings);
    if (!sheet) {
        report.status = sheet.status();
        return report;
    }
    auto update = stockAfterPlan(stock.table, order.table, *sheet);
    if (!update) {
        report.status = update.status();
        return report;
    }
    if (!changesAnything(update->counts)) {
        return report; // nothing is written, and the copies of the files as they were stay
    }
    const std::vector<std::pair<fs::path, FileStamp>> inputs{{stockPath, stock.stamp},
                                                             {orderPath, order.stamp}};
    std::optional<TableFileState> stockState = inputState(report.stockFile, inputs);
    std::optional<TableFileState> orderState = inputState(report.orderFile, inputs);
    auto saved =
        saveTablePair(update->stock, report.stockFile, stockState ? &*stockState : nullptr,
                      update->order, report.orderFile, orderState ? &*orderState : nullptr);
    if (!saved) {
        const std::string& why = saved.message();
        report.status =
            Status::failure(why + (why.ends_with('.') ? " " : ". ") + "The stock was not updated.");
        return report;
    }
    report.counts = update->counts;
    report.written = true;
    return report;
}

/// Settles an update of this pair of files that was cut short, saying on err what it did; false
/// when it could not be settled (said why).
bool settleCutShortUpdate(const fs::path& stock, const fs::path& order, std::ostream& err) {
    const auto settled = settleFilePair(stock, order, kMaxTableFileBytes);
    if (!settled) {
        err << settled.message() << '\n';
        return false;
    }
    if (*settled != PairSettlement::NothingToSettle) {
        err << "An update of " << escapedControls(stock.string()) << " and "
            << escapedControls(order.string()) << " that was cut short has been "
            << (*settled == PairSettlement::Finished ? "finished: both hold the update"
                                                     : "undone: both hold what they held before it")
            << '\n';
    }
    return true;
}

} // namespace

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           bool stderrIsTerminal) {
    CLI::App app{"Plans how ordered cable lengths are cut from the drums in stock.", "reelcut-cli"};
    std::string stockPath, orderPath, iniPath, outDir;
    bool logOn = false, json = false;
    std::string timeLimitText;
    app.add_option("--stock", stockPath, "Stock table file (Number TAB Length)")->required();
    app.add_option("--order", orderPath, "Order table file (Number TAB Length)")->required();
    app.add_option("--ini", iniPath, "Settings file (section MainForm1)");
    std::array<std::string, 6> flagTexts;
    std::array<CLI::Option*, 6> flagOptions{};
    const char* flagHelp[] = {
        "Fixed cut loss per drum",   "Cut loss per ordered length",
        "Maximum cut loss per drum", "Minimum rest length back to stock",
        "Calculation precision",     "Calculations per combination, millions"};
    for (std::size_t i = 0; i < kSettingInfos.size(); ++i) {
        flagOptions[i] =
            app.add_option(std::string("--") + kSettingInfos[i].flag, flagTexts[i], flagHelp[i]);
    }
    app.add_option("--out", outDir,
                   "Program folder: Result.dat and Logs/logfile.txt are written there");
    app.add_flag("--log", logOn, "Write the calculation log (needs --out)");
    app.add_flag("--json", json, "Print one JSON object instead of the plan");
    app.add_option("--time-limit", timeLimitText,
                   "Stop the calculation after this many seconds (more than a year, or inf: no "
                   "limit)")
        ->type_name("SEC");
    std::string methodText = "sweep";
    app.add_option("--method", methodText,
                   "sweep (default): the allowance sweep; optimise: the sweep's plan improved, "
                   "with the bound beside it (--time-limit is then the optimisation's, 10 s by "
                   "default)")
        ->check(CLI::IsMember({"sweep", "optimise"}));
    bool apply = false;
    app.add_flag("--apply", apply,
                 "Update the stock and the order from the plan: writes <out>/St.dat and "
                 "<out>/Or.dat both or neither, keeping the files they replace as .prev (needs "
                 "--out; a stopped run is not applied)");
    std::string cutListPath;
    app.add_option("--cut-list", cutListPath,
                   "Write the plan's cut list to FILE (- for standard output, after the plan): "
                   "CSV (UTF-8 with BOM, separator ','), one line per piece with its drum, "
                   "references and the drum's rest")
        ->type_name("FILE");
    std::string engineName = "fast";
    app.add_option(
           "--engine", engineName,
           "fast (default) or reference: the plain search that tries every combination in turn")
        ->check(CLI::IsMember({"fast", "reference"}));

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        app.exit(e, out, err);
        return kExitBadInput;
    }
    if (logOn && outDir.empty()) {
        err << "--log needs --out: the log is written to <out>/Logs/logfile.txt\n";
        return kExitBadInput;
    }
    if (apply && outDir.empty()) {
        err << "--apply needs --out: the updated stock and order are written to <out>/St.dat and "
               "<out>/Or.dat\n";
        return kExitBadInput;
    }
    // A name given empty would quietly mean "none": refused, as a missing file would be.
    for (const char* flag : {"--stock", "--order", "--ini", "--out", "--cut-list"}) {
        if (app.count(flag) > 0 && app[flag]->as<std::string>().empty()) {
            err << flag << ": the file or folder name is empty\n";
            return kExitBadInput;
        }
    }
    const bool cutListToOutput = cutListPath == "-";
    if (!cutListPath.empty() && !cutListToOutput) {
        // The cut list never replaces a file the run reads or writes, nor a copy an update keeps.
        std::vector<JobFile> own = tableFilesOf(stockPath, true);
        for (JobFile& file : tableFilesOf(orderPath, false)) {
            own.push_back(std::move(file));
        }
        if (!iniPath.empty()) {
            own.push_back({iniPath, "the settings file"});
        }
        if (!outDir.empty()) {
            for (JobFile& file : jobFilesIn(outDir)) {
                own.push_back(std::move(file));
            }
        }
        if (const auto file = jobFileAt(cutListPath, own)) {
            err << "--cut-list: \"" << escapedControls(cutListPath) << "\" is " << file->what
                << "; the cut list is not written over it. Choose another file.\n";
            return kExitBadInput;
        }
    }
    // An update cut short is settled before anything is read: its files may hold half of it.
    if (!settleCutShortUpdate(stockPath, orderPath, err)) {
        return kExitBadInput;
    }
    if (!outDir.empty() &&
        !jobFileAt(fs::path(outDir) / "St.dat", {{stockPath, "the stock file"}}) &&
        !settleCutShortUpdate(fs::path(outDir) / "St.dat", fs::path(outDir) / "Or.dat", err) &&
        apply) {
        return kExitBadInput;
    }
    std::optional<double> timeLimit;
    if (app.count("--time-limit") > 0) {
        auto parsed = parseTimeLimit(timeLimitText);
        if (!parsed) {
            err << parsed.message() << '\n';
            return kExitBadInput;
        }
        timeLimit = *parsed;
    }

    auto settings = readSettings(iniPath, flagTexts, flagOptions);
    if (!settings) {
        err << settings.message() << '\n';
        return kExitBadInput;
    }
    // An update needs the tables whole (every field, and what the files held); a plain run only
    // their numbers, lengths and references.
    std::optional<TableLoad> stockTable;
    std::optional<TableLoad> orderTable;
    const auto loadRows = [&](const std::string& path, const char* tableName,
                              std::optional<TableLoad>& whole) -> Expected<JobFileRows> {
        if (!apply) {
            return loadJobFileRows(path, tableName);
        }
        auto loaded = loadJobTableWhole(path, tableName);
        if (!loaded) {
            return loaded.status();
        }
        whole = std::move(loaded).value();
        return JobFileRows{inputRows(whole->table), referencedRows(whole->table)};
    };
    auto stock = loadRows(stockPath, "QStock", stockTable);
    if (!stock) {
        err << stock.message() << '\n';
        return kExitBadInput;
    }
    auto order = loadRows(orderPath, "QOrder", orderTable);
    if (!order) {
        err << order.message() << '\n';
        return kExitBadInput;
    }
    // Without --log the Logs folder is not touched, and a refused job touches nothing.
    const PreparedRun prepared =
        prepareRun({*settings, std::move(stock->rows), std::move(order->rows)},
                   OldLogClearing::forCli(outDir, logOn));
    if (!prepared.accepted()) {
        if (const auto& refused = prepared.refusedRow) {
            // Line 1 is the header, and every further line is one row.
            const bool inStock = refused->table == RowRefusal::Table::Stock;
            err << (inStock ? stockPath : orderPath) << ": line " << refused->row + 2 << ": "
                << refused->reason << '\n';
        } else {
            err << prepared.refusal.message() << '\n';
        }
        return kExitBadInput;
    }

    RunOptions options;
    Status logFolder = Status::success();
    if (!outDir.empty()) {
        std::error_code ec;
        fs::create_directories(outDir, ec);
        if (!fs::is_directory(outDir, ec)) {
            err << "--out: cannot use \"" << outDir << "\" as the program folder\n";
            return kExitBadInput;
        }
        options.appDir = fs::path(outDir);
        if (Status folder = prepareLogFolder(*options.appDir, logOn); !folder) {
            // The plan is made all the same, without the log; reported at the end (exit 1).
            logFolder =
                Status::failure(folder.message() + ". The calculation log was not written.");
            logOn = false;
        }
    }

    CliObserver observer(err, stderrIsTerminal && !json);
    std::unique_ptr<CuttingEngine> chosen;
    if (engineName == "reference") {
        chosen = std::make_unique<CuttingEngine>(&observer);
    } else {
        chosen = std::make_unique<FastCuttingEngine>(&observer);
    }
    CuttingEngine& engine = *chosen;
    engine.log().setEnabled(logOn);
    Expected<RunOutcome> outcome = Status::failure("not run");
    const PlanMethod method = methodNamed(methodText).value_or(PlanMethod::Sweep);
    const InterruptStop interrupt(engine);
    if (method == PlanMethod::Optimise) {
        // The sweep runs whole, as in the window; the time limit is the optimisation's.
        PlanControl control{method, {}, interrupt.flag(), nullptr};
        if (app.count("--time-limit") > 0) { // more than a year, or inf: no limit
            control.limits.timeLimitMs =
                timeLimit ? static_cast<std::uint64_t>(std::ceil(*timeLimit * 1000.0))
                          : std::numeric_limits<std::uint64_t>::max() / 2;
        }
        outcome = runPlan(engine, prepared.job, options, control);
    } else {
        TimeLimit limit(engine, timeLimit);
        observer.setTimeLimit(&limit);
        outcome = runCalculation(engine, prepared.job, options);
        observer.setTimeLimit(nullptr);
    }
    observer.finish();
    if (!outcome) {
        err << outcome.message() << '\n';
        return kExitBadInput;
    }

    // The references follow the plan only where the files hold some: a job without any prints
    // exactly what it always printed.
    std::optional<PlanSheet> sheet;
    Status sheetStatus = Status::success();
    if (holdsAReference(stock->referenced) || holdsAReference(order->referenced)) {
        auto made =
            planSheet(outcome->rows, stock->referenced, order->referenced, prepared.job.settings);
        if (made) {
            sheet = std::move(made).value();
        } else {
            sheetStatus = made.status(); // a plan of these files never uses more than they hold
        }
    }
    // From here on an update, once made, is reported whatever happens: a script that sees a
    // failure might apply the plan a second time.
    std::optional<SignalsHeld> held;
    ApplyReport applied;
    if (apply) {
        held.emplace();
        applied = applyPlan(*outcome, prepared.job.settings, *stockTable, stockPath, *orderTable,
                            orderPath, outDir);
    }
    try {
        CutListReport cutList;
        std::string cutListText; // the cut list for standard output, after the plan
        if (!cutListPath.empty()) {
            cutList.asked = true;
            cutList.file = cutListPath;
            auto full = sheet ? Expected<PlanSheet>(*sheet)
                              : planSheet(outcome->rows, stock->referenced, order->referenced,
                                          prepared.job.settings);
            if (!full) {
                cutList.status = full.status();
            } else if (cutListToOutput) {
                cutListText = cutListCsv(*full);
            } else {
                cutList.status = writeCutList(cutList.file, *full);
            }
            if (!cutList.status.ok()) {
                cutList.status =
                    Status::failure(cutList.status.message() +
                                    (cutList.status.message().ends_with('.') ? " " : ". ") +
                                    "The cut list was not written.");
            }
        }
        bool textReplaced = false;
        if (json) {
            textReplaced = printJson(out, *outcome, sheet ? &*sheet : nullptr, applied, cutList);
        } else {
            if (!outcome->ran) {
                out << "Nothing to cut: the stock or the order holds no piece.\n";
            } else {
                printPlan(out, *outcome, sheet ? &*sheet : nullptr);
            }
            if (applied.asked && applied.status.ok()) {
                printApplied(out, applied);
            }
            if (cutList.asked && cutList.status.ok() && !cutListToOutput) {
                out << "\nCut list written: " << escapedControls(cutList.file.string()) << '\n';
            }
        }
        out << cutListText;
        int code = kExitOk;
        // A full disk or a closed pipe shows only once the buffered plan is flushed.
        out.flush();
        if (!out) {
            err << "Cannot write the plan to standard output\n";
            code = kExitWriteError;
        }
        if (textReplaced) {
            err << "A file name or reference is not valid UTF-8: in the JSON its bad bytes are "
                   "shown "
                   "as U+FFFD\n";
        }
        for (const Status* status : std::initializer_list<const Status*>{
                 &logFolder, &outcome->resultSaved, &outcome->logSaved, &sheetStatus,
                 &applied.status, &cutList.status}) {
            if (!status->ok()) {
                err << status->message() << '\n';
                code = kExitWriteError;
            }
        }
        if (applied.written) {
            err.flush();
            return kExitOk; // the stock is updated: whatever else failed, running again cuts twice
        }
        return code;
    } catch (const std::exception& e) {
        err << "Cannot report the plan: " << e.what() << '\n';
        if (applied.written) {
            err << "The stock was updated: " << escapedControls(applied.stockFile.string())
                << " and " << escapedControls(applied.orderFile.string()) << " were written\n";
            return kExitOk;
        }
        return kExitWriteError;
    }
}

} // namespace reelcut
