// The stock and the order once a plan is cut: what the stock keeper keeps after "Update stock".
#pragma once
#include "app/job_files.h"
#include "app/plan_sheet.h"
#include "engine/job.h"
#include "engine/run.h"
#include "tables/file_pair.h"
#include "tables/record_table.h"
#include "tables/status.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reelcut {

/// The name of the text field that holds a row's reference, where a table has one.
inline constexpr const char* kReferenceField = "Reference";
/// The name of the text field that holds a row's cable type, where a table has one.
inline constexpr const char* kCableField = "Cable";

/// The rows of a stock or order table as the plan's references see them, in table order: Number
/// and Length (empty: 0), the reference (empty when the table has no Reference field) and the
/// cable type (trimmed; empty when none).
std::vector<ReferencedRow> referencedRows(const RecordTable& table);

/// The references of a plan made from these stock and order tables.
Expected<PlanSheet> planSheetOf(const std::vector<ResultRow>& rows, const RecordTable& stock,
                                const RecordTable& order, const CutSettings& settings);

/// The reference of a rest that goes back to stock: "<reference> rest", or "rest of <drum
/// length>" for a drum without one. A rest of a rest keeps its reference. The mark fits the
/// field: a reference of the most characters gives up its last five for it.
std::string restReference(const std::string& drumReference, std::int32_t drumLength);

/// What an update does, in figures, for the question before it and the report after it.
struct UpdateCounts {
    std::int64_t drumsUsed = 0;     ///< drums cut
    std::int64_t stockRowsGone = 0; ///< stock rows whose every drum is cut
    std::int64_t restsToStock = 0;  ///< rests that become stock rows of their own
    std::int64_t restsScrapped = 0; ///< rests thrown away (below the minimum rest length)
    std::int64_t piecesCut = 0;     ///< order pieces cut
    std::int64_t orderRowsGone = 0; ///< order rows whose every piece is cut

    bool operator==(const UpdateCounts&) const = default;
};

/// Whether an update changes anything: a plan that cuts nothing leaves the stock and the order,
/// and their files with the copies kept of them, as they are.
inline bool changesAnything(const UpdateCounts& counts) {
    return counts.drumsUsed > 0 || counts.piecesCut > 0;
}

/// The stock and the order as they are once the plan is cut.
struct StockUpdate {
    /// Every row keeps its place and all its fields (a reference, the columns of the file that the
    /// table does not know); a row with drums cut holds the drums left, and a row with none left
    /// is gone. Then, in the plan's order, each rest that goes back to stock as a row of its own:
    /// Number 1, the rest's length, the drum's other fields, and its reference marked as a rest
    /// (a stock that has no reference and whose file has no Reference column gets none).
    RecordTable stock;
    /// Every row keeps its place and its fields; a row holds the pieces still to be cut, and a row
    /// with none left is gone.
    RecordTable order;
    UpdateCounts counts;
};

/// The remaining stock and order of a plan whose references come from these tables. The tables
/// returned have the definitions, the file columns and the sort of the ones given and no change
/// listener. Fails when the plan does not fit the tables as they are (a row it names has other
/// lengths or fewer drums or pieces than the plan cuts).
Expected<StockUpdate> stockAfterPlan(const RecordTable& stock, const RecordTable& order,
                                     const PlanSheet& sheet);

/// A stock or order file read whole for a run whose plan is to update it: the table with every
/// field, and the stamp of the bytes read. A missing file or a bad line fails as loadJobRows
/// words it (the file, the line, the fault).
Expected<TableLoad> loadJobTableWhole(const std::filesystem::path& path, const char* tableName);

/// Saves the updated stock and order over their files both or neither, keeping the files as they
/// were as "<file>.prev" (see writeFilePair). A file whose state is given is refused when it did
/// not load whole or another update or program changed it since it was loaded or saved (the
/// check and the replacement are one step for every updater: StockChangedSinceRead); on success its
/// state notes the file as holding the table. A file without a state (one that was not loaded,
/// such as reelcut-cli's output) is written over whatever it holds. Returns the files' old
/// contents, for an undo.
Expected<PairPrevious> saveTablePair(const RecordTable& stock,
                                     const std::filesystem::path& stockPath,
                                     TableFileState* stockState, const RecordTable& order,
                                     const std::filesystem::path& orderPath,
                                     TableFileState* orderState);

/// Puts back the files an update replaced, both or neither: each holds again what it held before
/// the update (no file where there was none), unless another program changed it since the update
/// (the states say what the update left there).
Status restoreTablePair(const PairPrevious& previous, const std::filesystem::path& stockPath,
                        const TableFileState& stockState, const std::filesystem::path& orderPath,
                        const TableFileState& orderState);

} // namespace reelcut
