// The updated stock and the cut list that reelcut-cli makes from a plan.
#include "cli/outputs.h"

#include "app/cut_list.h"
#include "tables/atomic_file.h"
#include "tables/integer.h"

#include <utility>
#include <vector>

namespace reelcut {

namespace {

namespace fs = std::filesystem;

/// A table's file state for an update that writes target: the file as it was read when target is
/// that input file, so that another program's change since is not written over; none for another
/// file.
std::optional<TableFileState> inputState(const fs::path& target,
                                         std::initializer_list<const ReadTable*> inputs) {
    // fs::equivalent matches the same file under different names. When the target does not exist
    // yet, ec is set and the result is false, so a new file gets no state.
    for (const ReadTable* input : inputs) {
        std::error_code ec;
        if (fs::equivalent(target, input->path, ec)) {
            return TableFileState{false, input->load.stamp, 0};
        }
    }
    return std::nullopt;
}

/// A failure with what it left undone: "<why>. <consequence>".
Status withConsequence(const Status& why, const std::string& consequence) {
    // A message that already ends with a period gets only a space: "Disk full." and "Disk full"
    // both become "Disk full. <consequence>".
    const std::string& text = why.message();
    return Status::failure(text + (text.ends_with('.') ? " " : ". ") + consequence);
}

} // namespace

// The steps run in order: a stopped plan is refused, the update is built from the tables read, an
// update that changes nothing is skipped, and both files are saved as a pair. Each failure returns
// with written false and its status.
ApplyReport applyPlan(const CalculatedPlan& plan, const ReadTable& stock, const ReadTable& order,
                      const fs::path& outDir) {
    ApplyReport report;
    report.asked = true;
    report.stockFile = outDir / "St.dat";
    report.orderFile = outDir / "Or.dat";
    // The tables are the ones the plan was made from, and no one edits the plan here.
    if (stockUpdateRefusal(plan, {}) == UpdateRefusal::PlanStopped) {
        report.status = Status::failure(
            "The run was stopped before its end (time limit or Ctrl+C), so its plan is not "
            "applied: " +
            report.stockFile.string() + " and " + report.orderFile.string() + " were not written");
        return report;
    }
    auto update = stockUpdateOf(plan, stock.load.table, order.load.table);
    if (!update) {
        report.status = update.status();
        return report;
    }
    // When nothing would change, the report keeps written false and its default status, and
    // neither file is touched.
    if (!changesAnything(update->counts)) {
        return report; // nothing is written, and the copies of the files as they were stay
    }
    // A state is passed only when the target is one of the files read, so the save can detect a
    // change made since that read.
    std::optional<TableFileState> stockState = inputState(report.stockFile, {&stock, &order});
    std::optional<TableFileState> orderState = inputState(report.orderFile, {&stock, &order});
    auto saved =
        saveTablePair(update->stock, report.stockFile, stockState ? &*stockState : nullptr,
                      update->order, report.orderFile, orderState ? &*orderState : nullptr);
    // stockChanged is set only when the save failed because the file changed since it was read.
    if (!saved) {
        report.stockChanged = saved.status().kind() == ErrorKind::StockChangedSinceRead;
        report.status = withConsequence(saved.status(), "The stock was not updated.");
        return report;
    }
    // The counts are filled in only after both files were saved.
    report.counts = update->counts;
    report.written = true;
    return report;
}

// The cut list has three outcomes: refused because the plan has no sheet, kept as text for "-" to
// print later, or written to its file. Any failure gets the consequence added.
CutListReport makeCutList(const CalculatedPlan& plan, const std::string& path) {
    CutListReport report;
    report.asked = true;
    report.file = path;
    const PlanSheet* sheet = plan.sheet();
    if (sheet == nullptr) {
        report.status = plan.sheetStatus();
    } else if (path == "-") {
        // For standard output, the CSV is only kept here, and the status keeps its default.
        report.text = cutListCsv(*sheet);
    } else {
        report.status = writeCutList(report.file, *sheet);
    }
    if (!report.status.ok()) {
        report.status = withConsequence(report.status, "The cut list was not written.");
    }
    return report;
}

// This only draws the PDF; writeLabels puts it in its file. When the sheet yields no labels, there
// is no PDF, nothing is written, and written stays false.
LabelsReport drawLabels(const CalculatedPlan& plan, const std::string& path, LabelLayout layout) {
    LabelsReport report;
    report.asked = true;
    report.file = path;
    const PlanSheet* sheet = plan.sheet();
    if (sheet == nullptr) {
        report.status = withConsequence(plan.sheetStatus(), "The labels were not written.");
        return report;
    }
    const std::vector<LabelText> labels = planLabels(*sheet, LabelWords{});
    if (labels.empty()) {
        return report;
    }
    Expected<std::string> pdf = drawLabelsPdf(labels, layout);
    if (!pdf) {
        report.status = withConsequence(pdf.status(), "The labels were not written.");
        return report;
    }
    report.pdf = std::move(*pdf);
    return report;
}

// The PDF is dropped after the attempt, whatever its result, so a second call writes nothing.
void writeLabels(LabelsReport& labels) {
    if (!labels.pdf) {
        return;
    }
    labels.status = writeFileAtomically(labels.file, *labels.pdf);
    labels.pdf.reset();
    if (!labels.status.ok()) {
        labels.status = withConsequence(labels.status, "The labels were not written.");
        return;
    }
    labels.written = true;
}

namespace {

const char* const kStoppedAfterUpdate =
    "Ctrl+C or SIGTERM came once the stock was updated, so the outputs left were not made";

} // namespace

// The kept text is cleared so nothing is printed, and the message says "printed" or names the file
// depending on where the list was going.
void notMadeAfterUpdate(CutListReport& cutList) {
    cutList.text.clear();
    cutList.status = Status::failure(
        std::string(kStoppedAfterUpdate) +
        (cutList.file == "-"
             ? std::string(": the cut list was not printed.")
             : ": the cut list " + escapedControls(cutList.file.string()) + " was not written."));
}

// The drawn PDF is dropped so that writeLabels has nothing left to write.
void notMadeAfterUpdate(LabelsReport& labels) {
    labels.pdf.reset();
    labels.status = Status::failure(std::string(kStoppedAfterUpdate) + ": the labels " +
                                    escapedControls(labels.file.string()) + " were not written.");
}

} // namespace reelcut
