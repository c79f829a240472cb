// The labels of a large plan: a generated job of references on every row, planned by the sweep,
// its labels written as a PDF file as reelcut-cli writes them (through the label module, whose
// drawing the window's Save labels uses too). Prints the seconds, the peak memory of the process,
// the file's bytes per label, and how soon a stop request ends the drawing.
//   labels_bench [--pieces N] [--layout sheet|roll] [--out FILE] [--stop-after SEC]
// --pieces: the ordered pieces (default 26,000, which gives about 30,000 labels: a label per
// piece and one per rest back to stock); --out keeps the PDF (default: a file in /tmp, removed);
// --stop-after: a second drawing, stopped after SEC seconds (default 1; 0 leaves it out).
#include "app/labels.h"
#include "app/plan_run.h"
#include "engine/fast_engine.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace reelcut;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point started) {
    return std::chrono::duration<double>(Clock::now() - started).count();
}

/// The processor seconds of the process (every thread) or of the calling thread alone.
double processorSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

struct Job {
    CuttingJob job;
    JobAtStart start;
};

void addRow(Job& job, bool stock, std::int32_t number, std::int32_t length, std::string reference) {
    (stock ? job.job.stock : job.job.order).push_back(InputRow{number, length});
    (stock ? job.start.stock : job.start.order)
        .push_back(ReferencedRow{number, length, std::move(reference)});
}

/// pieces in rows of 26 of one length (20 to 900 m), each row with a reference of its own, and
/// drums of ten lengths (500 to 6000 m) enough for all of them; the same job on every platform
/// (plain arithmetic on the generator's numbers, no standard distribution).
Job generatedJob(std::int32_t pieces) {
    std::mt19937 random(7);
    const auto below = [&random](std::uint32_t n) {
        return static_cast<std::int32_t>(random() % n);
    };
    Job job;
    constexpr std::int32_t kPerRow = 26;
    for (std::int32_t row = 0; row * kPerRow < pieces; ++row) {
        const std::int32_t number = std::min(kPerRow, pieces - row * kPerRow);
        addRow(job, false, number, 20 + below(881),
               "Building " + std::to_string(1 + below(9)) + ", floor " + std::to_string(below(13)) +
                   ", circuit " + std::to_string(row + 1));
    }
    const std::int32_t drums = pieces / 40 + 1;
    int shelf = 0;
    for (const std::int32_t length : {6000, 5000, 4000, 3000, 2500, 2000, 1500, 1000, 750, 500}) {
        addRow(job, true, drums, length, "Shelf " + std::to_string(++shelf));
    }
    return job;
}

std::uintmax_t fileSize(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    return ec ? 0 : size;
}

} // namespace

int main(int argc, char** argv) {
    std::int32_t pieces = 26000;
    LabelLayout layout = LabelLayout::Sheet;
    std::string out;
    double stopAfter = 1;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--pieces") == 0 && hasValue) {
            pieces = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--layout") == 0 && hasValue) {
            layout = std::strcmp(argv[++i], "roll") == 0 ? LabelLayout::Roll : LabelLayout::Sheet;
        } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--stop-after") == 0 && hasValue) {
            stopAfter = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: labels_bench [--pieces N] [--layout sheet|roll] "
                                 "[--out FILE] [--stop-after SEC]\n");
            return 2;
        }
    }
    const bool keep = !out.empty();
    if (!keep) {
        out = (std::filesystem::temp_directory_path() /
               ("labels_bench_" + std::to_string(getpid()) + ".pdf"))
                  .string();
    }

    const Job job = generatedJob(pieces);
    FastCuttingEngine engine;
    auto started = Clock::now();
    const auto plan = runPlan(engine, job.job, job.start, RunOptions{}, PlanControl{});
    if (!plan || (*plan)->sheet() == nullptr) {
        std::fprintf(stderr, "the job was not planned\n");
        return 1;
    }
    const double planSeconds = secondsSince(started);

    started = Clock::now();
    const std::vector<LabelText> labels = planLabels(*(*plan)->sheet(), LabelWords{});
    const double textSeconds = secondsSince(started);
    const long peakBefore = peakMegabytes();
    std::printf("%d pieces planned in %.1f s: %zu labels (their texts %.2f s), peak memory so far "
                "%ld MB\n",
                pieces, planSeconds, labels.size(), textSeconds, peakBefore);

    started = Clock::now();
    const double processBefore = processorSeconds(RUSAGE_SELF);
    const double threadBefore = processorSeconds(RUSAGE_THREAD);
    const Status written = writeLabelsPdfFile(out, labels, layout);
    const double drawSeconds = secondsSince(started);
    const double process = processorSeconds(RUSAGE_SELF) - processBefore;
    const double thread = processorSeconds(RUSAGE_THREAD) - threadBefore;
    if (!written.ok()) {
        std::fprintf(stderr, "%s\n", written.message().c_str());
        return 1;
    }
    const std::uintmax_t bytes = fileSize(out);
    // On a busy computer the processor seconds say more than the clock: the drawing thread's
    // and those of the threads beside it (the QR codes).
    std::printf("labels written (%s): %.1f s (processor: %.1f s drawing, %.1f s beside it), peak "
                "memory %ld MB, %.1f MB, %.0f bytes a label\n",
                layout == LabelLayout::Roll ? "roll" : "sheet", drawSeconds, thread,
                process - thread, peakMegabytes(), static_cast<double>(bytes) / 1e6,
                static_cast<double>(bytes) / static_cast<double>(labels.size()));
    if (!keep) {
        std::filesystem::remove(out);
    }

    if (stopAfter > 0) {
        // Stop asked for while the labels are drawn: how long the drawing goes on after it, and
        // that no file is written.
        const std::string stopped = out + ".stopped";
        std::atomic<bool> stop{false};
        Clock::time_point asked;
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(stopAfter));
            asked = Clock::now();
            stop = true;
        });
        const Status ended = writeLabelsPdfFile(stopped, labels, layout, &stop);
        const auto returned = Clock::now();
        stopper.join();
        if (ended.ok()) {
            std::printf("stop after %.1f s: the drawing had ended before it\n", stopAfter);
        } else {
            std::printf("stop after %.1f s: the drawing ended %.0f ms later (%s), file %s\n",
                        stopAfter,
                        std::chrono::duration<double, std::milli>(returned - asked).count(),
                        ended.message().c_str(),
                        std::filesystem::exists(stopped) ? "written" : "not written");
        }
        std::filesystem::remove(stopped);
    }
    return 0;
}
