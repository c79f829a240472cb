// Compares the planning methods on seeded jobs of the families in job_families.h (12 seeds each
// unless told otherwise): the allowance sweep (runCalculation with the fast engine, no log) and,
// when the optimiser is built (reelcut_optimise), optimisePlan started from the sweep's plan.
// For every job and method: the length placed and left unplaced, the drums cut, the material
// lost (a drum whose rest goes back to stock loses its cut, Fixed + k x Variable, a single
// piece's included; one whose rest is scrap loses all it holds beyond its pieces), its ratio to the bound, the time to the final plan and the peak memory; then the median and
// the largest ratio per family. Every plan is checked with the plan rule checker; a broken rule
// or a failed run makes the exit status 1.
//   method_compare [--seeds N] [--family site|feeder|tight|project] [--time-limit-ms MS]
// Each run happens in a child process of its own, so that its peak memory (ru_maxrss) is its own.
#include "engine/fast_engine.h"
#include "engine/run.h"
#include "job_families.h"
#include "support/plan_rules.h"

#ifdef REELCUT_HAVE_OPTIMISE
#include "optimise/optimiser.h"
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace reelcut;
using reelcut::bench::Family;
using Clock = std::chrono::steady_clock;

#ifdef REELCUT_HAVE_OPTIMISE
constexpr bool kHaveOptimiser = true;
#else
constexpr bool kHaveOptimiser = false;
#endif

/// What no plan can beat (see countingBound).
struct Bound {
    std::int64_t placeableLength = 0;
    std::int64_t lostMaterial = 0;
    bool proven = false;
};

/// One run of a method, as the child process that made it reports it.
struct Measured {
    std::string failure; ///< empty when the run ended normally
    std::vector<ResultRow> rows;
    double planMs = 0; ///< time to the final plan
    double endMs = 0;  ///< time to the end of the run
    std::int64_t peakKb = 0;
    bool timedOut = false;
    std::optional<Bound> bound; ///< the optimiser's
};

Measured failed(std::string why) {
    Measured run;
    run.failure = std::move(why);
    return run;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The child hands its run to the parent as a list of 64-bit numbers over a pipe.
std::vector<std::int64_t> encode(const Measured& run) {
    std::vector<std::int64_t> out{std::llround(run.planMs * 1000),
                                  std::llround(run.endMs * 1000),
                                  run.peakKb,
                                  run.timedOut,
                                  run.bound.has_value(),
                                  run.bound ? run.bound->placeableLength : 0,
                                  run.bound ? run.bound->lostMaterial : 0,
                                  run.bound && run.bound->proven,
                                  static_cast<std::int64_t>(run.failure.size())};
    out.insert(out.end(), run.failure.begin(), run.failure.end());
    out.push_back(static_cast<std::int64_t>(run.rows.size()));
    for (const ResultRow& row : run.rows) {
        out.insert(out.end(), {row.Drumrest, row.Drum, row.Total,
                               static_cast<std::int64_t>(row.pieces.size())});
        out.insert(out.end(), row.pieces.begin(), row.pieces.end());
    }
    return out;
}

Measured decode(const std::vector<std::int64_t>& in) {
    std::size_t at = 0;
    auto next = [&]() { return at < in.size() ? in[at++] : 0; };
    Measured run;
    run.planMs = static_cast<double>(next()) / 1000;
    run.endMs = static_cast<double>(next()) / 1000;
    run.peakKb = next();
    run.timedOut = next() != 0;
    const bool hasBound = next() != 0;
    Bound bound;
    bound.placeableLength = next();
    bound.lostMaterial = next();
    bound.proven = next() != 0;
    if (hasBound) {
        run.bound = bound;
    }
    for (std::int64_t i = next(); i > 0; --i) {
        run.failure += static_cast<char>(next());
    }
    for (std::int64_t rows = next(); rows > 0; --rows) {
        ResultRow row;
        row.Drumrest = static_cast<std::int32_t>(next());
        row.Drum = static_cast<std::int32_t>(next());
        row.Total = static_cast<std::int32_t>(next());
        for (std::int64_t k = next(); k > 0; --k) {
            row.pieces.push_back(static_cast<std::int32_t>(next()));
        }
        run.rows.push_back(std::move(row));
    }
    return run;
}

/// Runs `work` in a child process and returns what it measured, with the child's peak memory.
Measured inChild(const std::function<Measured()>& work) {
    int fds[2];
    if (pipe(fds) != 0) {
        return failed(std::string("pipe: ") + std::strerror(errno));
    }
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        return failed(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        close(fds[0]);
        Measured run = work();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        run.peakKb = usage.ru_maxrss;
        const std::vector<std::int64_t> data = encode(run);
        const char* bytes = reinterpret_cast<const char*>(data.data());
        std::size_t left = data.size() * sizeof(std::int64_t);
        while (left > 0) {
            const ssize_t written = write(fds[1], bytes, left);
            if (written <= 0) {
                _exit(2);
            }
            bytes += written;
            left -= static_cast<std::size_t>(written);
        }
        _exit(0);
    }
    close(fds[1]);
    std::vector<char> bytes;
    char buffer[65536];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return failed(WIFSIGNALED(status)
                          ? "the run died of signal " + std::to_string(WTERMSIG(status))
                          : "the run exited with " + std::to_string(WEXITSTATUS(status)));
    }
    std::vector<std::int64_t> data(bytes.size() / sizeof(std::int64_t));
    std::memcpy(data.data(), bytes.data(), data.size() * sizeof(std::int64_t));
    return decode(data);
}

Measured runSweep(const CuttingJob& job) {
    FastCuttingEngine engine;
    engine.log().setEnabled(false);
    const Clock::time_point start = Clock::now();
    auto outcome = runCalculation(engine, job);
    Measured run;
    run.planMs = run.endMs = msSince(start);
    if (!outcome) {
        run.failure = outcome.message();
    } else {
        run.rows = std::move(outcome->rows);
    }
    return run;
}

#ifdef REELCUT_HAVE_OPTIMISE
/// Notes when the optimiser last found a better plan.
class ImprovementClock : public OptimiseObserver {
public:
    explicit ImprovementClock(Clock::time_point start) : m_start(start) {}
    void improved(const std::vector<ResultRow>&) override { m_lastMs = msSince(m_start); }
    double lastMs() const { return m_lastMs; }

private:
    Clock::time_point m_start;
    double m_lastMs = 0;
};

Measured runOptimiser(const CuttingJob& job, const Measured& sweep, std::uint64_t timeLimitMs) {
    OptimiseLimits limits;
    if (timeLimitMs > 0) {
        limits.timeLimitMs = timeLimitMs;
    }
    const std::atomic<bool> stop{false};
    const Clock::time_point start = Clock::now();
    ImprovementClock clock(start);
    OptimiseOutcome outcome = optimisePlan(job, sweep.rows, limits, stop, &clock);
    Measured run;
    run.endMs = sweep.endMs + msSince(start);
    run.planMs = sweep.planMs + clock.lastMs();
    run.timedOut = outcome.timedOut;
    run.rows = std::move(outcome.rows);
    run.bound =
        Bound{outcome.bound.placeableLength, outcome.bound.lostMaterial, outcome.bound.proven};
    return run;
}
#endif

/// Lengths of the pieces (or drums) of table rows, longest first.
std::vector<std::int64_t> expand(const std::vector<InputRow>& rows) {
    std::vector<std::int64_t> lengths;
    for (const InputRow& row : rows) {
        if (row.number.value_or(0) > 0) {
            lengths.insert(lengths.end(), static_cast<std::size_t>(*row.number),
                           row.length.value_or(0));
        }
    }
    std::sort(lengths.rbegin(), lengths.rend());
    return lengths;
}

/// How many of the lengths (longest first) it takes to reach `length`.
std::int64_t fewestToReach(const std::vector<std::int64_t>& lengths, std::int64_t length) {
    std::int64_t count = 0;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < lengths.size() && sum < length; ++i) {
        sum += lengths[i];
        ++count;
    }
    return count;
}

/// A bound by counting: no plan places more than the order pieces that fit the longest drum, nor
/// more than the stock's length; a plan that places a length cuts at least the fewest pieces
/// reaching it, and a drum gives one piece without a cut, so all but one piece per drum cost
/// Variable each and, when some drum gives two or more, Fixed at least once. With the optimiser's
/// bound it is the stronger of the two.
Bound countingBound(const CuttingJob& job, std::optional<Bound> optimiser) {
    const std::vector<std::int64_t> drums = expand(job.stock);
    std::vector<std::int64_t> pieces = expand(job.order);
    const std::int64_t longestDrum = drums.empty() ? 0 : drums.front();
    std::erase_if(pieces, [&](std::int64_t piece) { return piece > longestDrum; });
    std::int64_t orderLength = 0;
    for (std::int64_t piece : pieces) {
        orderLength += piece;
    }
    std::int64_t stockLength = 0;
    for (std::int64_t drum : drums) {
        stockLength += drum;
    }
    Bound bound;
    bound.placeableLength = std::min(orderLength, stockLength);
    if (optimiser && optimiser->placeableLength <= bound.placeableLength) {
        bound = *optimiser;
    }
    const std::int64_t fewestPieces = fewestToReach(pieces, bound.placeableLength);
    const auto drumCount = static_cast<std::int64_t>(drums.size());
    const std::int64_t shared = std::max<std::int64_t>(fewestPieces - drumCount, 0);
    bound.lostMaterial = std::max(bound.lostMaterial,
                                  shared * job.settings.variableCutLoss +
                                      (shared > 0 ? job.settings.fixedCutLoss : 0));
    return bound;
}

struct Figures {
    std::int64_t placed = 0;
    std::int64_t unplaced = 0;
    std::int64_t drums = 0;
    std::int64_t lost = 0;
};

/// Lost material as the optimiser scores it (see PlanScore::lostMaterial), counted here on its
/// own: a drum whose rest is scrap loses all it holds beyond its pieces (the cut loss within it);
/// one whose rest goes back to stock loses its cut, Fixed + k x Variable, a single piece's too.
std::int64_t lostMaterial(const std::vector<ResultRow>& rows, const CutSettings& cut) {
    std::int64_t lost = 0;
    for (const ResultRow& row : rows) {
        const auto k = static_cast<std::int64_t>(row.pieces.size());
        lost += row.Drumrest >= cut.minRest ? cut.fixedCutLoss + k * cut.variableCutLoss
                                            : std::int64_t{row.Drum} - row.Total;
    }
    return lost;
}

std::int64_t orderLength(const CuttingJob& job) {
    std::int64_t total = 0;
    for (std::int64_t piece : expand(job.order)) {
        total += piece;
    }
    return total;
}

Figures figuresOf(const CuttingJob& job, const std::vector<ResultRow>& rows) {
    Figures figures;
    for (const ResultRow& row : rows) {
        figures.placed += row.Total;
    }
    figures.unplaced = orderLength(job) - figures.placed;
    figures.drums = static_cast<std::int64_t>(rows.size());
    figures.lost = lostMaterial(rows, job.settings);
    return figures;
}

/// What a plan shows of the bound: a plan that beats it, or a proven bound that the optimiser's
/// plan does not meet.
std::optional<std::string> boundFault(const Figures& figures, const Bound& bound, bool optimiser) {
    if (figures.placed > bound.placeableLength ||
        (figures.placed == bound.placeableLength && figures.lost < bound.lostMaterial)) {
        return "the plan (placed " + std::to_string(figures.placed) + ", lost " +
               std::to_string(figures.lost) + ") beats the bound (placeable " +
               std::to_string(bound.placeableLength) + ", lost " +
               std::to_string(bound.lostMaterial) + ")";
    }
    if (optimiser && bound.proven &&
        (figures.placed != bound.placeableLength || figures.lost != bound.lostMaterial)) {
        return "the bound is proven, but the plan (placed " + std::to_string(figures.placed) +
               ", lost " + std::to_string(figures.lost) + ") does not meet it";
    }
    return std::nullopt;
}

/// Where the optimiser's own score of a plan differs from the count here.
std::optional<std::string> scoreFault(const CuttingJob& job, const std::vector<ResultRow>& rows,
                                      const Figures& figures) {
#ifdef REELCUT_HAVE_OPTIMISE
    const std::int64_t scored = scorePlan(rows, job.settings).lostMaterial;
    if (scored != figures.lost) {
        return "the optimiser scores the plan's loss " + std::to_string(scored) +
               ", the count here is " + std::to_string(figures.lost);
    }
#else
    (void)job;
    (void)rows;
    (void)figures;
#endif
    return std::nullopt;
}

double ratioTo(const Figures& figures, const Bound& bound) {
    if (bound.lostMaterial <= 0) {
        return figures.lost == 0 ? 1.0 : std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(figures.lost) / static_cast<double>(bound.lostMaterial);
}

/// A method's columns: placed, unplaced, drums, lost, ratio (marked * when the plan places less
/// than the bound's placeable length), ms to the plan, peak MB.
std::string columns(const Figures& figures, double ratio, bool short_, const Measured& run) {
    char text[160];
    std::snprintf(text, sizeof text, "%8lld %8lld %5lld %6lld %6.3f%c %9.1f %6.1f",
                  static_cast<long long>(figures.placed), static_cast<long long>(figures.unplaced),
                  static_cast<long long>(figures.drums), static_cast<long long>(figures.lost),
                  ratio, short_ ? '*' : ' ', run.planMs, static_cast<double>(run.peakKb) / 1024);
    return text;
}

/// The column names above columns(), as wide as they are.
std::string methodHeader() {
    char text[160];
    std::snprintf(text, sizeof text, "%8s %8s %5s %6s %7s %9s %6s", "placed", "unplaced", "drums",
                  "lost", "ratio", "plan ms", "peakMB");
    return text;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

/// One method's results over a family's jobs. A plan that places less than the bound's placeable
/// length may lose less than the bound says, so its ratio is not among the ratios: it is counted
/// as short, with the length it leaves unplaced.
struct MethodStats {
    std::vector<double> ratios;
    std::int64_t shortPlans = 0;
    std::int64_t unplaced = 0;

    void add(const Figures& figures, const Bound& bound) {
        unplaced += figures.unplaced;
        if (figures.placed < bound.placeableLength) {
            ++shortPlans;
        } else {
            ratios.push_back(ratioTo(figures, bound));
        }
    }
    std::string columns() const {
        char text[160];
        std::snprintf(text, sizeof text, "%8.3f %8.3f %6lld %10lld", median(ratios),
                      largest(ratios), static_cast<long long>(shortPlans),
                      static_cast<long long>(unplaced));
        return text;
    }
};

struct FamilyStats {
    std::size_t jobs = 0;
    MethodStats sweep;
    MethodStats optimiser;
};

} // namespace

int main(int argc, char** argv) {
    std::uint32_t seeds = 12;
    std::vector<Family> families(reelcut::bench::kFamilies.begin(),
                                 reelcut::bench::kFamilies.end());
    std::uint64_t timeLimitMs = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seeds") == 0 && hasValue) {
            seeds = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--family") == 0 && hasValue) {
            const auto family = reelcut::bench::familyNamed(argv[++i]);
            if (!family) {
                std::fprintf(stderr, "no family named %s\n", argv[i]);
                return 2;
            }
            families = {*family};
        } else if (std::strcmp(argv[i], "--time-limit-ms") == 0 && hasValue) {
            timeLimitMs = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr,
                         "usage: method_compare [--seeds N] [--family site|feeder|tight|project] "
                         "[--time-limit-ms MS]\n");
            return 2;
        }
    }
    (void)timeLimitMs;

    const Measured idle = inChild([] { return Measured{}; });
    std::printf("%u seeds per family; sweep: runCalculation with the fast engine, no log; "
                "optimiser: %s\n",
                seeds, kHaveOptimiser ? "optimisePlan from the sweep's plan" : "not in this build");
    std::printf("bound: %s\n", kHaveOptimiser
                                   ? "the optimiser's (linear-programming relaxation), raised "
                                     "by counting where that is stronger"
                                   : "by counting (pieces beyond one a drum Variable each)");
    std::printf("lost: a drum with its rest back to stock loses its cut (a single piece's too), "
                "one with a scrap rest all beyond its pieces; ratio: lost / bound's lost, * when "
                "the plan places less than the bound's placeable length\n");
    std::printf("peakMB: ru_maxrss of the run's own child process (an idle child: %.1f MB)\n\n",
                static_cast<double>(idle.peakKb) / 1024);

    const std::string header = methodHeader();
    std::printf("%-11s %6s %8s | %-16s | %-*s |%s\n", "", "", "", "bound",
                static_cast<int>(header.size()), "sweep", kHaveOptimiser ? " optimiser" : "");
    std::printf("%-11s %6s %8s | %9s %6s | %s |", "job", "pieces", "order m", "placeable", "lost",
                header.c_str());
    if (kHaveOptimiser) {
        std::printf("%s %9s", header.c_str(), "end ms");
    }
    std::printf("\n");

    std::map<Family, FamilyStats> stats;
    std::vector<std::string> problems;
    for (Family family : families) {
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            const CuttingJob job = reelcut::bench::jobFamily(family, seed);
            const std::string name = reelcut::bench::jobName(family, seed);
            const Measured sweep = inChild([&] { return runSweep(job); });
            if (!sweep.failure.empty()) {
                problems.push_back(name + " sweep: " + sweep.failure);
                continue;
            }
            std::optional<Measured> optimised;
#ifdef REELCUT_HAVE_OPTIMISE
            optimised = inChild([&] { return runOptimiser(job, sweep, timeLimitMs); });
            if (!optimised->failure.empty()) {
                problems.push_back(name + " optimiser: " + optimised->failure);
                optimised.reset();
            }
#endif
            const Bound bound = countingBound(job, optimised ? optimised->bound : std::nullopt);
            const Figures sweepFigures = figuresOf(job, sweep.rows);
            const double sweepRatio = ratioTo(sweepFigures, bound);
            ++stats[family].jobs;
            stats[family].sweep.add(sweepFigures, bound);
            std::printf("%-11s %6zu %8lld | %9lld %6lld | %s |", name.c_str(),
                        expand(job.order).size(), static_cast<long long>(orderLength(job)),
                        static_cast<long long>(bound.placeableLength),
                        static_cast<long long>(bound.lostMaterial),
                        columns(sweepFigures, sweepRatio,
                                sweepFigures.placed < bound.placeableLength, sweep)
                            .c_str());
            for (const std::string& broken : reelcut::test::planViolations(job, sweep.rows)) {
                problems.push_back(name + " sweep: " + broken);
            }
            if (const auto fault = boundFault(sweepFigures, bound, false)) {
                problems.push_back(name + " sweep: " + *fault);
            }
            if (const auto fault = scoreFault(job, sweep.rows, sweepFigures)) {
                problems.push_back(name + " sweep: " + *fault);
            }
            if (optimised) {
                const Figures figures = figuresOf(job, optimised->rows);
                const double ratio = ratioTo(figures, bound);
                stats[family].optimiser.add(figures, bound);
                std::printf(
                    "%s %9.1f%s%s",
                    columns(figures, ratio, figures.placed < bound.placeableLength, *optimised)
                        .c_str(),
                    optimised->endMs, optimised->timedOut ? " timed out" : "",
                    bound.proven ? " proven" : "");
                for (const std::string& broken :
                     reelcut::test::planViolations(job, optimised->rows)) {
                    problems.push_back(name + " optimiser: " + broken);
                }
                if (const auto fault = boundFault(figures, bound, true)) {
                    problems.push_back(name + " optimiser: " + *fault);
                }
                if (const auto fault = scoreFault(job, optimised->rows, figures)) {
                    problems.push_back(name + " optimiser: " + *fault);
                }
            }
            std::printf("\n");
        }
    }

    std::printf("\nratios over the plans that place the bound's placeable length; short: the "
                "other plans, unplaced: metres left in all\n");
    std::printf("%-8s %5s | %-35s |%s\n", "", "", "sweep", kHaveOptimiser ? " optimiser" : "");
    const char* statsHeader = "  median      max  short unplaced m";
    std::printf("%-8s %5s | %s |%s\n", "family", "jobs", statsHeader,
                kHaveOptimiser ? statsHeader : "");
    for (const auto& [family, values] : stats) {
        std::printf("%-8s %5zu | %s |%s\n", reelcut::bench::familyName(family), values.jobs,
                    values.sweep.columns().c_str(),
                    kHaveOptimiser ? values.optimiser.columns().c_str() : "");
    }
    if (!problems.empty()) {
        std::printf("\n%zu problems:\n", problems.size());
        for (const std::string& problem : problems) {
            std::printf("  %s\n", problem.c_str());
        }
        return 1;
    }
    std::printf("\nevery plan keeps the cutting rules\n");
    return 0;
}
