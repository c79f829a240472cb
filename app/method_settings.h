// How a run plans: the method and its time limit, settings beside the six cut settings that the
// window and reelcut-cli read from the same settings file.
#pragma once
#include "optimise/optimiser.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace reelcut {

/// The planning method of a run.
enum class PlanMethod {
    Sweep,   ///< the allowance sweep: quick, greedy
    Optimise ///< the sweep's plan improved by optimisation, with its distance to the best
};

/// Describes one method setting as kSettingInfos describes a cut setting: its field, label,
/// settings-file key, command-line flag, default and limits. The method is a choice, counted as
/// its PlanMethod (0 sweep, 1 optimise); the time limit is whole seconds.
struct MethodSettingInfo {
    const char* field; ///< the window's field name
    const char* label; ///< the caption the window shows beside the field
    const char* key;   ///< key in section MainForm1 of Reelcut.ini
    const char* flag;  ///< command-line flag without dashes
    std::int32_t defaultValue;
    std::int32_t minimum;
    std::int32_t maximum;
};

/// The method and the time limit of an optimisation (a second to a day; ten seconds unless set).
inline constexpr std::array<MethodSettingInfo, 2> kMethodSettingInfos{{
    {"CBMethod", "Method", "CBMethod_Value", "method", 0, 0, 1},
    {"ETimeLimit", "Time (s)", "ETimeLimit_Value", "time-limit", kDefaultTimeLimitSeconds, 1,
     86400},
}};
inline constexpr const MethodSettingInfo& kMethodSetting = kMethodSettingInfos[0];
inline constexpr const MethodSettingInfo& kTimeLimitSetting = kMethodSettingInfos[1];

/// How a run plans, beside the six cut settings.
struct MethodSettings {
    /// The time limit's range in seconds, in the settings file and in the window's Time field.
    static constexpr std::int32_t kMinTimeLimitSeconds = kTimeLimitSetting.minimum;
    static constexpr std::int32_t kMaxTimeLimitSeconds = kTimeLimitSetting.maximum;

    PlanMethod method = static_cast<PlanMethod>(kMethodSetting.defaultValue);
    std::int32_t timeLimitSeconds = kTimeLimitSetting.defaultValue; ///< longest optimisation

    bool operator==(const MethodSettings&) const = default;
};

/// "sweep" or "optimise", as the settings file and reelcut-cli's --method name a method.
const char* methodName(PlanMethod method);
/// The method of that name; none for another text.
std::optional<PlanMethod> methodNamed(std::string_view name);
/// The names of the methods as a settings message lists them: "sweep, optimise".
inline constexpr const char* kMethodNames = "sweep, optimise";

/// Longest time limit kept, in seconds; a longer one (or inf) means no limit, which also keeps a
/// deadline well within what the clocks can represent.
inline constexpr double kLongestTimeLimitSeconds = 365.0 * 24 * 60 * 60;

/// A time limit in seconds (a fraction too) as the optimiser and the sweep's watch count it:
/// whole milliseconds, rounded up; none for no limit (none given, or longer than the longest).
std::optional<std::uint64_t> timeLimitMilliseconds(std::optional<double> seconds);

} // namespace reelcut
