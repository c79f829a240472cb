// The rules after a run, the same for every front end: where Result.dat goes, which files an
// output may never replace, and whether a plan may update the stock.
#pragma once
#include "app/calculated_plan.h"
#include "app/job_files.h"
#include "app/stock_update.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelcut {

/// The result file of a program folder: written once per run, with the plan the run ended with.
std::filesystem::path resultFilePath(const std::filesystem::path& folder);

/// Saves result rows as the result table file; when the job names types (namesCableTypes), a
/// Cable field follows Total, holding the type of every row (cables, in row order), even where
/// no row has one.
Status saveResultFile(const std::vector<ResultRow>& rows, const std::filesystem::path& path,
                      const std::vector<std::string>& cables = {}, bool namesCableTypes = false);

/// Where the files of a job are.
struct JobPaths {
    std::filesystem::path stock;                   ///< St.dat or the file named instead
    std::filesystem::path order;                   ///< Or.dat or the file named instead
    std::optional<std::filesystem::path> settings; ///< the settings file, when one is read
    std::optional<std::filesystem::path> folder;   ///< the program folder (Result.dat, Logs/)
};

/// Every file of the job that an output the user names (the cut list, the labels) must never
/// replace: the stock and the order, the copies an update keeps of them and its journal, the
/// settings file, and in the program folder its stock, order, result and calculation log.
std::vector<JobFile> ownFilesOf(const JobPaths& job);

/// The own file of the job that target names, links followed (a link to a file not made yet
/// counts too); none when target is none of them.
std::optional<JobFile> ownFileAt(const std::filesystem::path& target, const JobPaths& job);

/// Why a plan may not update the stock.
enum class UpdateRefusal {
    None,           ///< it may
    FolderReadOnly, ///< the window only looks at a data folder that another window holds
    PlanStopped,    ///< the sweep was stopped: its plan is not complete
    PlanEdited,     ///< the result was changed by hand: it is no longer the calculated plan
    TablesChanged,  ///< the stock or the order changed since Start: the plan no longer fits
};

/// What the front end knows of the plan and its tables now.
struct UpdateCircumstances {
    bool folderReadOnly = false;
    bool planEdited = false;
    bool tablesChanged = false;
};

/// Whether the plan may update the stock now, and if not, why.
UpdateRefusal stockUpdateRefusal(const CalculatedPlan& plan, const UpdateCircumstances& now);

/// The stock and order the plan leaves of these tables, which are the ones it was made from.
Expected<StockUpdate> stockUpdateOf(const CalculatedPlan& plan, const RecordTable& stock,
                                    const RecordTable& order);

/// Finishes or undoes an update of this stock and order file that a kill cut short, from its
/// journal, before either file is read.
Expected<PairSettlement> settleStockUpdate(const std::filesystem::path& stock,
                                           const std::filesystem::path& order);

} // namespace reelcut
