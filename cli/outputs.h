// What reelcut-cli makes of a plan besides printing it: the updated stock (--apply) and the cut
// list (--cut-list), each with its report.
#pragma once
#include "app/after_run.h"
#include "app/labels.h"

#include <filesystem>
#include <optional>
#include <string>

namespace reelcut {

/// What --cut-list did: the file written, or why it was not.
struct CutListReport {
    bool asked = false;
    std::filesystem::path file;
    Status status = Status::success();
    std::string text; ///< the cut list for standard output, printed after the plan
};

/// What --apply did: the figures of the update, or why it was not made.
struct ApplyReport {
    bool asked = false;
    bool written = false; ///< the files were replaced: the stock is updated
    /// Refused: the stock or the order changed since the run read them (nothing was written).
    bool stockChanged = false;
    Status status = Status::success();
    UpdateCounts counts;
    std::filesystem::path stockFile;
    std::filesystem::path orderFile;
};

/// What --labels did: the file written, or why it was not.
struct LabelsReport {
    bool asked = false;
    bool written = false; ///< false too when the plan cuts no pieces (nothing to label)
    std::filesystem::path file;
    Status status = Status::success();
    std::optional<std::string> pdf; ///< the labels drawn, until they are written
};

/// A stock or order file as the run read it, for an update that may write over it.
struct ReadTable {
    const TableLoad& load;
    std::filesystem::path path;
};

/// Updates the stock and the order in the output folder from the plan, both or neither; a file
/// the run read is not written over when another program changed it since.
ApplyReport applyPlan(const CalculatedPlan& plan, const ReadTable& stock, const ReadTable& order,
                      const std::filesystem::path& outDir);

/// Makes the cut list: into a file, or as text for standard output when the path is "-".
CutListReport makeCutList(const CalculatedPlan& plan, const std::string& path);

/// Draws the plan's labels as the window saves them, in English, to be written by writeLabels:
/// the long part of --labels. A plan that cuts no pieces has none.
LabelsReport drawLabels(const CalculatedPlan& plan, const std::string& path, LabelLayout layout);

/// Writes the labels that drawLabels drew, if it drew any.
void writeLabels(LabelsReport& labels);

/// What a Ctrl+C or SIGTERM once the stock was updated leaves of an output not made yet: the
/// failure says so.
void notMadeAfterUpdate(CutListReport& cutList);
void notMadeAfterUpdate(LabelsReport& labels);

} // namespace reelcut
