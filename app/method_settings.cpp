// The method settings' names and the one conversion of a time limit into milliseconds.
#include "app/method_settings.h"

#include <cmath>

namespace reelcut {

const char* methodName(PlanMethod method) {
    return method == PlanMethod::Optimise ? "optimise" : "sweep";
}

std::optional<PlanMethod> methodNamed(std::string_view name) {
    for (const PlanMethod method : {PlanMethod::Sweep, PlanMethod::Optimise}) {
        if (name == methodName(method)) {
            return method;
        }
    }
    return std::nullopt;
}

std::optional<std::uint64_t> timeLimitMilliseconds(std::optional<double> seconds) {
    if (!seconds || !(*seconds <= kLongestTimeLimitSeconds)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(
        std::ceil(std::max(*seconds, 0.0) * static_cast<double>(kMillisecondsPerSecond)));
}

} // namespace reelcut
