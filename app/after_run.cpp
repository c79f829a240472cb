// The rules after a run: the result file, the job's own files, the stock update's conditions.
#include "app/after_run.h"

#include "tables/table_file.h"

namespace reelcut {

// The name is fixed, so every run that saves into the same folder replaces the same Result.dat.
std::filesystem::path resultFilePath(const std::filesystem::path& folder) {
    return folder / "Result.dat";
}

Status saveResultFile(const std::vector<ResultRow>& rows, const std::filesystem::path& path,
                      const std::vector<std::string>& cables, bool namesCableTypes) {
    RecordTable table = makeResultTable();
    table.open();
    if (namesCableTypes) {
        // The Cable column is written even when no row of the plan is of a named type.
        std::vector<FileColumn> columns;
        // Lists every field of the result table by name and index, in table order, as the file's
        // columns; without namesCableTypes the columns stay as makeResultTable set them.
        for (int field = 0; field < table.fieldCount(); ++field) {
            columns.push_back({table.fields()[static_cast<std::size_t>(field)].name, field});
        }
        table.setFileColumns(std::move(columns));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultRow& row = rows[i];
        std::vector<FieldValue> values{std::int64_t(row.Drumrest), std::int64_t(row.Drum),
                                       formatLengths(row.pieces), std::int64_t(row.Total)};
        // A row past the end of cables gets no Cable value, so with an empty cables list each
        // record holds only the four values above.
        if (i < cables.size()) {
            values.emplace_back(cables[i]);
        }
        // The first record the table refuses ends the save, so nothing is written to path.
        if (Status s = table.appendRecord(values); !s) {
            return s;
        }
    }
    return saveTableFile(table, path);
}

std::vector<JobFile> ownFilesOf(const JobPaths& job) {
    // Stock files come first, then the order's, the settings file and the folder's files;
    // duplicates are kept, so a path two entries name appears twice.
    std::vector<JobFile> files = tableFilesOf(job.stock, true);
    for (JobFile& file : tableFilesOf(job.order, false)) {
        files.push_back(std::move(file));
    }
    if (job.settings) {
        files.push_back({*job.settings, "the settings file"});
    }
    if (job.folder) {
        for (JobFile& file : jobFilesIn(*job.folder)) {
            files.push_back(std::move(file));
        }
    }
    return files;
}

std::optional<JobFile> ownFileAt(const std::filesystem::path& target, const JobPaths& job) {
    // The whole list is built anew on each call; jobFileAt picks the entry that matches target.
    return jobFileAt(target, ownFilesOf(job));
}

// The checks run in a fixed order and the first that applies is the answer: a read-only folder
// with a stopped plan reports FolderReadOnly, not PlanStopped.
UpdateRefusal stockUpdateRefusal(const CalculatedPlan& plan, const UpdateCircumstances& now) {
    if (now.folderReadOnly) {
        return UpdateRefusal::FolderReadOnly;
    }
    if (!plan.complete()) {
        return UpdateRefusal::PlanStopped;
    }
    if (now.planEdited) {
        return UpdateRefusal::PlanEdited;
    }
    if (now.tablesChanged) {
        return UpdateRefusal::TablesChanged;
    }
    return UpdateRefusal::None;
}

Expected<StockUpdate> stockUpdateOf(const CalculatedPlan& plan, const RecordTable& stock,
                                    const RecordTable& order) {
    // A plan that could not be mapped onto its rows has no sheet; its sheetStatus carries the
    // reason out as the failure.
    if (plan.sheet() == nullptr) {
        return plan.sheetStatus();
    }
    return stockAfterPlan(stock, order, *plan.sheet());
}

Expected<PairSettlement> settleStockUpdate(const std::filesystem::path& stock,
                                           const std::filesystem::path& order) {
    return settleFilePair(stock, order, kMaxTableFileBytes);
}

} // namespace reelcut
