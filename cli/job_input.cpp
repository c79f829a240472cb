// reelcut-cli's input: updates cut short settled, settings, tables, the prepared job.
#include "cli/job_input.h"

#include "tables/integer.h"

#include <ostream>

namespace reelcut {

namespace {

namespace fs = std::filesystem;

/// Settles an update of this pair of files that was cut short, saying on err what it did; false
/// when it could not be settled (said why).
bool settleCutShortUpdate(const fs::path& stock, const fs::path& order, std::ostream& err) {
    const auto settled = settleStockUpdate(stock, order);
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

/// Reads a stock or order file: its rows with their references, and for an update the table
/// whole; none when it is refused (said why on err).
std::optional<JobFileRows> readTable(const std::string& path, const char* tableName, bool whole,
                                     std::optional<TableLoad>& table, std::ostream& err) {
    if (!whole) {
        auto rows = loadJobFileRows(path, tableName);
        if (!rows) {
            err << rows.message() << '\n';
            return std::nullopt;
        }
        return std::move(rows).value();
    }
    auto loaded = loadJobTableWhole(path, tableName);
    if (!loaded) {
        err << loaded.message() << '\n';
        return std::nullopt;
    }
    table = std::move(loaded).value();
    return JobFileRows{inputRows(table->table), referencedRows(table->table)};
}

} // namespace

std::optional<CliJob> readCliJob(const CliOptions& options, std::ostream& err) {
    // An update cut short is settled before anything is read: its files may hold half of it.
    if (!settleCutShortUpdate(options.stockPath, options.orderPath, err)) {
        return std::nullopt;
    }
    if (!options.outDir.empty()) {
        const fs::path stock = fs::path(options.outDir) / "St.dat";
        if (!jobFileAt(stock, {{options.stockPath, "the stock file"}}) &&
            !settleCutShortUpdate(stock, fs::path(options.outDir) / "Or.dat", err) &&
            options.apply) {
            return std::nullopt;
        }
    }
    CliJob job;
    auto settings = readCliSettings(options);
    if (!settings) {
        err << settings.message() << '\n';
        return std::nullopt;
    }
    job.settings = *settings;
    // An update needs the tables whole (every field, and what the files held); a plain run only
    // their numbers, lengths and references.
    auto stock = readTable(options.stockPath, "QStock", options.apply, job.stockTable, err);
    if (!stock) {
        return std::nullopt;
    }
    auto order = readTable(options.orderPath, "QOrder", options.apply, job.orderTable, err);
    if (!order) {
        return std::nullopt;
    }
    // Without --log the Logs folder is not touched, and a refused job touches nothing.
    job.log = options.log;
    PreparedRun prepared =
        prepareRun({job.settings.cut, std::move(stock->rows), std::move(order->rows)},
                   OldLogClearing::forCli(options.outDir, options.log));
    if (!prepared.accepted()) {
        if (const auto& refused = prepared.refusedRow) {
            // Line 1 is the header, and every further line is one row.
            const bool inStock = refused->table == RowRefusal::Table::Stock;
            err << (inStock ? options.stockPath : options.orderPath) << ": line "
                << refused->row + 2 << ": " << refused->reason << '\n';
        } else {
            err << prepared.refusal.message() << '\n';
        }
        return std::nullopt;
    }
    job.job = std::move(prepared.job);
    job.start = {job.job.settings, std::move(stock->referenced), std::move(order->referenced)};
    if (!options.outDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.outDir, ec);
        if (!fs::is_directory(options.outDir, ec)) {
            err << "--out: cannot use \"" << options.outDir << "\" as the program folder\n";
            return std::nullopt;
        }
        job.runOptions.appDir = fs::path(options.outDir);
        if (Status folder = prepareLogFolder(*job.runOptions.appDir, job.log); !folder) {
            // The plan is made all the same, without the log; reported at the end (exit 1).
            job.logFolder =
                Status::failure(folder.message() + ". The calculation log was not written.");
            job.log = false;
        }
    }
    return job;
}

} // namespace reelcut
