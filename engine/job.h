// A cutting job's parts: the six settings, the stock and order rows, pieces and result rows.
#pragma once

#include "tables/status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reelcut {

/// The defaults of the six cut settings: what a missing file or key, and a new window, give.
struct CutSettingDefaults {
    static constexpr std::int32_t fixedCutLoss = 1;
    static constexpr std::int32_t variableCutLoss = 1;
    static constexpr std::int32_t maxCutLoss = 10;
    static constexpr std::int32_t minRest = 250;
    static constexpr std::int32_t step = 1;
    static constexpr std::int32_t maxCalc = 1;
};

/// The six cut settings as the user sets them.
struct CutSettings {
    /// loss once per drum cut into two or more pieces
    std::int32_t fixedCutLoss = CutSettingDefaults::fixedCutLoss;
    /// loss per piece on such a drum
    std::int32_t variableCutLoss = CutSettingDefaults::variableCutLoss;
    /// largest remainder that may be scrapped
    std::int32_t maxCutLoss = CutSettingDefaults::maxCutLoss;
    /// smallest remainder that goes back to stock
    std::int32_t minRest = CutSettingDefaults::minRest;
    /// calculation precision (allowance increment)
    std::int32_t step = CutSettingDefaults::step;
    /// cap per combination size, in millions of steps
    std::int32_t maxCalc = CutSettingDefaults::maxCalc;

    bool operator==(const CutSettings&) const = default;
};

/// Describes one cut setting: its field, label, settings-file key, command-line flag, default and
/// minimum.
struct SettingInfo {
    const char* field; ///< the window's field name, e.g. "EFixed"
    const char* label; ///< the caption the window shows beside the field, as messages name it
    const char* key;   ///< key in section MainForm1 of Reelcut.ini
    const char* flag;  ///< command-line flag without dashes
    std::int32_t defaultValue;
    std::int32_t minimum;
    std::int32_t CutSettings::*member;
};

/// The settings in the order the settings file lists them.
inline constexpr std::array<SettingInfo, 6> kSettingInfos{{
    {"EFixed", "Fixed", "EFixed_Value", "fixed", CutSettingDefaults::fixedCutLoss, 0,
     &CutSettings::fixedCutLoss},
    {"EVariable", "Variable", "EVariable_Value", "variable", CutSettingDefaults::variableCutLoss, 0,
     &CutSettings::variableCutLoss},
    {"EMax", "Maximum cut loss length", "EMax_Value", "max", CutSettingDefaults::maxCutLoss, 1,
     &CutSettings::maxCutLoss},
    {"EMin", "Minimum rest length", "EMin_Value", "min", CutSettingDefaults::minRest, 1,
     &CutSettings::minRest},
    {"EStep", "Calculation precision", "EStep_Value", "step", CutSettingDefaults::step, 1,
     &CutSettings::step},
    {"EMaxCalc", "Max. calc. per combi", "EMaxCalc_Value", "max-calc", CutSettingDefaults::maxCalc,
     1, &CutSettings::maxCalc},
}};

/// Refuses a setting below its minimum, naming the setting by its label and the value.
Status validateSettings(const CutSettings& settings);

/// One row of the stock or order table; either field may be empty.
struct InputRow {
    std::optional<std::int32_t> number;
    std::optional<std::int32_t> length;

    bool operator==(const InputRow&) const = default;
};

/// A row of the stock or order that refuses the job, for a front end that names rows its own way
/// (reelcut-cli names the file and its line).
struct RowRefusal {
    enum class Table { Stock, Order };
    Table table = Table::Stock;
    std::size_t row = 0; ///< index in that table's rows, from 0
    std::string
        reason; ///< the message without the table and row: "the length -40 is negative; ..."
};

/// Refuses a job before anything runs: a setting below its minimum, a row with a positive number
/// and a negative length (naming the table, row and value: "Stock row 1: ..."), or more pieces than
/// can be held. When a row is refused and refusedRow is given, it is set to that row.
Status validateJob(const CutSettings& settings, const std::vector<InputRow>& stock,
                   const std::vector<InputRow>& order,
                   std::optional<RowRefusal>* refusedRow = nullptr);

/// One stock drum or one ordered piece after expansion.
struct Piece {
    std::int32_t length = 0; ///< length
    std::int32_t used = 0;   ///< 0 while free, 1 once placed
};

/// One member of a combination handed to the fit test.
struct CombinationMember {
    std::int32_t length = 0;     ///< the member's length
    std::int32_t orderIndex = 0; ///< the member's index in the order pieces
};

/// One cut drum of the result.
struct ResultRow {
    std::int32_t Drumrest = 0;        ///< remainder left on the drum
    std::int32_t Drum = 0;            ///< the drum's length
    std::vector<std::int32_t> pieces; ///< the lengths cut from it, in the order they were chosen
    std::int32_t Total = 0;           ///< sum of the pieces, cut loss not included

    bool operator==(const ResultRow&) const = default;
};

/// The pieces as the field `Lengths` shows and stores them: each followed by ';' ("600;396;").
std::string formatLengths(const std::vector<std::int32_t>& pieces);

/// The cable a row's drum lost to cutting: what is neither a piece nor the remainder.
inline std::int64_t cutLossOf(const ResultRow& row) {
    return std::int64_t{row.Drum} - row.Total - row.Drumrest;
}

/// A length with how many drums or pieces of it there are.
struct CountedLength {
    std::int32_t Number = 0;
    std::int32_t Length = 0;

    bool operator==(const CountedLength&) const = default;
};

/// Most pieces one side of a job may expand to; beyond it the job is refused.
inline constexpr std::int64_t kMaxPieces = 100'000'000;

} // namespace reelcut
