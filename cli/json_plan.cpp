// reelcut-cli's plan as one JSON object, with what --apply and --cut-list did.
#include "cli/json_plan.h"

#include <nlohmann/json.hpp>
#include <ostream>

namespace reelcut {

namespace {

// Each counted length becomes an object with its number and its length, in the order given. The
// list starts as an array, so an empty input prints [] and never null.
nlohmann::ordered_json countedJson(const std::vector<CountedLength>& rows) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CountedLength& row : rows) {
        list.push_back({{"number", row.Number}, {"length", row.Length}});
    }
    return list;
}

// The keys come out in this order because ordered_json keeps insertion order. Utilisation is held
// per mille and shown as a percent with one decimal: 873 per mille becomes 87.3.
nlohmann::ordered_json figuresJson(const PlanFigures& f) {
    return {{"drums_used", f.drumsUsed},
            {"drum_length_used", f.drumLengthUsed},
            {"pieces_placed", f.piecesPlaced},
            {"placed_length", f.placedLength},
            {"pieces_unplaced", f.piecesUnplaced},
            {"unplaced_length", f.unplacedLength},
            {"cut_loss", f.cutLoss},
            {"total_scrap", f.totalScrap},
            {"back_to_stock", f.backToStock},
            {"utilisation", static_cast<double>(f.utilisationPermille) / 10.0}};
}

// Pairs each figure with its bound: the lost material against the loss bound, and the placed
// length against the placeable length. It adds whether the bound was proven and whether the proof
// ran out of time.
nlohmann::ordered_json boundJson(const PlanProof& proof) {
    return {{"lost_material", proof.lostMaterial},
            {"lost_material_bound", proof.lossBound},
            {"placed_length", proof.placedLength},
            {"placeable_length_bound", proof.placeableLength},
            {"proven", proof.proven},
            {"timed_out", proof.timedOut}};
}

/// Each cable type's part of the plan: where its rows are, its figures and bound, what it leaves.
nlohmann::ordered_json cablesJson(const CalculatedPlan& plan) {
    // Starting as an array makes a plan with no sections print [] rather than null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PlanSection& section : plan.sections()) {
        nlohmann::ordered_json shown = {{"cable", section.cable},
                                        {"first_row", section.firstRow},
                                        {"row_count", section.rowCount},
                                        {"no_drum_in_stock", section.noDrumInStock},
                                        {"stopped", section.stopped},
                                        {"total_calcs", section.totalCalcs},
                                        {"total_scrap", section.summary.totalScrap},
                                        {"back_to_stock", section.summary.backToStock},
                                        {"remaining_stock",
                                         countedJson(section.summary.remainingStock)},
                                        {"remaining_order",
                                         countedJson(section.summary.remainingOrder)},
                                        {"figures", figuresJson(section.summary.figures)}};
        // The "bound" key is present only for a section that carries a proof; otherwise it is left
        // out rather than written as null.
        if (section.bound) {
            shown["bound"] = boundJson(*section.bound);
        }
        list.push_back(std::move(shown));
    }
    return list;
}

} // namespace

// The whole object is built before anything is written, so the output is one line or nothing. The
// return value tells the caller whether any bytes were replaced.
bool printJson(std::ostream& out, const CalculatedPlan& plan, const ApplyReport& apply,
               const CutListReport& cutList, const LabelsReport& labels) {
    const RunOutcome& outcome = plan.outcome();
    // References are shown only when the plan has them. Row i takes its references from the
    // sheet's drum i, so the sheet's drums are read by the position of the result rows.
    const PlanSheet* sheet = plan.hasReferences() ? plan.sheet() : nullptr;
    nlohmann::ordered_json json;
    json["ran"] = outcome.ran;
    // "rows" is set to an array first, so a run that placed nothing still prints [].
    json["rows"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < outcome.rows.size(); ++i) {
        const ResultRow& row = outcome.rows[i];
        nlohmann::ordered_json shown = {{"drumrest", row.Drumrest},
                                        {"drum", row.Drum},
                                        {"lengths", formatLengths(row.pieces)},
                                        {"total", row.Total}};
        // The "cable" key appears on each row only when the plan has cable types.
        if (plan.hasCableTypes()) {
            shown["cable"] = plan.cableOfRow(i);
        }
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
    json["figures"] = figuresJson(outcome.summary.figures);
    // The top-level bound is written only when the plan carries one.
    if (const auto& proof = plan.bound()) {
        json["bound"] = boundJson(*proof);
    }
    if (plan.hasCableTypes()) {
        json["cables"] = cablesJson(plan);
    }
    // "applied" appears only when --apply was asked for. The update counts appear only when both
    // files were written, so a refused apply, or one that changed nothing, shows applied false and
    // no "update" object.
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
    // For the cut list, "written" is taken from its status; for the labels it comes from their
    // written flag, which is set only after the PDF reached its file.
    if (cutList.asked) {
        json["cut_list"] = {{"file", cutList.file.string()}, {"written", cutList.status.ok()}};
    }
    if (labels.asked) {
        json["labels"] = {{"file", labels.file.string()}, {"written", labels.written}};
    }
    std::string text;
    bool replaced = false;
    // The default dump throws type_error on a string that is not valid UTF-8. The retry uses the
    // replace handler, which substitutes the bad bytes, keeps the output compact (indent -1) and
    // does not escape non-ASCII.
    try {
        text = json.dump();
    } catch (const nlohmann::json::type_error&) { // a text that is not UTF-8
        text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        replaced = true;
    }
    out << text << '\n';
    return replaced;
}

} // namespace reelcut
