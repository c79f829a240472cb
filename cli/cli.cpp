// reelcut-cli: parse the command line, run the job, report the plan and what was made of it.
#include "cli/cli.h"

#include "app/cable_groups.h"
#include "cli/job_input.h"
#include "cli/json_plan.h"
#include "cli/options.h"
#include "cli/outputs.h"
#include "cli/run_stops.h"
#include "cli/text_plan.h"
#include "tables/integer.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>

namespace reelcut {

namespace {

/// Prints the plan (text or JSON) and makes what the options ask of it: the updated stock, the cut
/// list and the labels. Returns the exit code.
int report(const CliOptions& options, const CliJob& job, const CalculatedPlan& plan,
           std::ostream& out, std::ostream& err) {
    // The labels are drawn before the stock is updated: until the update Ctrl+C or SIGTERM ends
    // the program as during the run's last moments, nothing updated; after it they cut short only
    // the quick rest, which writes the outputs made and prints the plan.
    LabelsReport labels;
    if (!options.labelsPath.empty()) {
        try {
            labels = drawLabels(plan, options.labelsPath, options.labelLayout);
        } catch (const std::exception& e) {
            labels.asked = true;
            labels.file = options.labelsPath;
            labels.status = Status::failure(std::string("The labels were not drawn: ") + e.what() +
                                            ". The labels were not written.");
        }
    }
    // From here on an update, once made, is reported whatever happens: a script that sees a
    // failure might apply the plan a second time.
    std::optional<UpdateSignals> signals;
    ApplyReport applied;
    if (options.apply) {
        signals.emplace();
        applied = applyPlan(plan, {*job.stockTable, options.stockPath},
                            {*job.orderTable, options.orderPath}, options.outDir);
        if (applied.written) {
            signals->updated();
        } else {
            if (signals->stopRequested() && !applied.status.ok()) {
                err << applied.status.message() << '\n' << std::flush;
            }
            signals->notUpdated();
            signals.reset();
        }
    }
    // Whether Ctrl+C or SIGTERM came since the update was made: the outputs left are not made.
    const auto stopped = [&] { return signals && signals->stopRequested(); };
    try {
        CutListReport cutList;
        if (!options.cutListPath.empty()) {
            cutList.asked = true;
            cutList.file = options.cutListPath;
            if (stopped()) {
                notMadeAfterUpdate(cutList);
            } else {
                cutList = makeCutList(plan, options.cutListPath);
            }
        }
        if (labels.asked) {
            if (stopped()) {
                notMadeAfterUpdate(labels);
            } else {
                writeLabels(labels);
            }
        }
        bool textReplaced = false;
        if (options.json) {
            textReplaced = printJson(out, plan, applied, cutList, labels);
        } else {
            if (!plan.outcome().ran) {
                out << "Nothing to cut: the stock or the order holds no piece.\n";
            } else {
                printPlan(out, plan);
            }
            if (applied.asked && applied.status.ok()) {
                printApplied(out, applied);
            }
            if (cutList.asked && cutList.status.ok() && !options.cutListToOutput()) {
                out << "\nCut list written: " << escapedControls(cutList.file.string()) << '\n';
            }
            printLabelsWritten(out, labels);
        }
        out << cutList.text;
        int code = kExitOk;
        // A full disk or a closed pipe shows only once the buffered plan is flushed.
        out.flush();
        if (!out) {
            err << "Cannot write the plan to standard output\n";
            code = kExitWriteError;
        }
        if (textReplaced) {
            err << "A file name or reference is not valid UTF-8: in the JSON its bad bytes are "
                   "shown as U+FFFD\n";
        }
        // The references are printed only where the files hold some.
        const Status sheetStatus = plan.hasReferences() ? plan.sheetStatus() : Status::success();
        for (const Status* status : std::initializer_list<const Status*>{
                 &job.logFolder, &plan.resultSaved(), &plan.outcome().logSaved, &sheetStatus,
                 &applied.status, &cutList.status, &labels.status}) {
            if (!status->ok()) {
                err << status->message() << '\n';
                code = kExitWriteError;
            }
        }
        if (applied.written) {
            err.flush();
            return kExitOk; // the stock is updated: whatever else failed, running again cuts twice
        }
        // Before any other failure: the plan itself is out of date.
        return applied.stockChanged ? kExitStockChanged : code;
    } catch (const std::exception& e) {
        err << "Cannot report the plan: " << e.what() << '\n';
        if (applied.written) {
            err << "The stock was updated: " << escapedControls(applied.stockFile.string())
                << " and " << escapedControls(applied.orderFile.string()) << " were written\n";
            return kExitOk;
        }
        return applied.stockChanged ? kExitStockChanged : kExitWriteError;
    }
}

} // namespace

int runCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
           bool stderrIsTerminal) {
    const auto parsed = parseCommandLine(argc, argv, out, err);
    if (const int* code = std::get_if<int>(&parsed)) {
        return *code;
    }
    const CliOptions& options = std::get<CliOptions>(parsed);
    std::optional<CliJob> job = readCliJob(options, err);
    if (!job) {
        return kExitBadInput;
    }
    CliRun run{
        job->settings, options.referenceEngine, job->log, stderrIsTerminal && !options.json, {}};
    for (const std::string& cable : options.cables) {
        run.cables.push_back(cableType(cable));
    }
    // A type asked for that no row names plans nothing: say so, rather than print an empty plan.
    for (const std::string& cable : run.cables) {
        const auto named = [&](const ReferencedRow& row) { return row.cable == cable; };
        if (std::none_of(job->start.stock.begin(), job->start.stock.end(), named) &&
            std::none_of(job->start.order.begin(), job->start.order.end(), named)) {
            err << "Warning: --cable \"" << escapedControls(cable)
                << "\": no stock or order row is of this cable type\n";
        }
    }
    // Names that differ only in letter case or spaces are not matched: likely typos.
    for (const std::vector<std::string>& names :
         lookAlikeCableTypes(job->start.stock, job->start.order)) {
        err << "Warning: these cable types look alike but are planned apart:";
        for (std::size_t i = 0; i < names.size(); ++i) {
            err << (i > 0 ? ", " : " ") << '"' << escapedControls(names[i]) << '"';
        }
        err << '\n';
    }
    auto plan = runWithStops(run, job->job, std::move(job->start), job->runOptions, err);
    if (!plan) {
        err << plan.message() << '\n';
        return kExitBadInput;
    }
    return report(options, *job, **plan, out, err);
}

} // namespace reelcut
