// The labels written as a PDF file by the label module, which is loaded only when labels are asked
// for, so that a run without them never loads Qt.
#include "app/label_module_entry.h"
#include "app/labels.h"
#include "app/module_loader.h"
#include "tables/atomic_file.h"

namespace reelcut {

Expected<std::string> drawLabelsPdf(const std::vector<LabelText>& labels, LabelLayout layout,
                                    const std::atomic<bool>* stop) {
    const Expected<void*> symbol = loadModuleSymbol(kLabelModule, kWriteLabelsPdfSymbol);
    if (!symbol) {
        return symbol.status();
    }
    const auto writePdf = reinterpret_cast<ReelcutWriteLabelsPdf>(*symbol);

    // Every label's lines go into one flat array first, and each ReelcutLabel points into it. The
    // array must stay unchanged once handed is built, or those pointers would dangle. The texts
    // are borrowed from labels, which outlive the call.
    std::vector<ReelcutLabelLine> lines;
    for (const LabelText& label : labels) {
        for (const LabelTextLine& line : label.lines) {
            lines.push_back({static_cast<int>(line.style), line.text.data(), line.text.size()});
        }
    }
    std::vector<ReelcutLabel> handed;
    // first counts the lines of the earlier labels: with labels of 5 and 4 lines, the second label
    // points at lines[5] and holds 4.
    std::size_t first = 0;
    for (const LabelText& label : labels) {
        handed.push_back({label.rest ? 1 : 0, lines.data() + first, label.lines.size()});
        first += label.lines.size();
    }
    std::string pdf;
    // Neither lambda captures anything, so each converts to the module's C function-pointer type.
    // The context pointer carries the string or the atomic.
    const auto sink = [](void* context, const char* data, std::size_t size) {
        static_cast<std::string*>(context)->append(data, size);
    };
    const auto stopAsked = [](const void* context) {
        return static_cast<const std::atomic<bool>*>(context)->load() ? 1 : 0;
    };
    // The unary + turns stopAsked into a plain function pointer so both arms of ?: share one type.
    // Null tells the module never to stop.
    switch (writePdf(handed.data(), handed.size(), static_cast<int>(layout), sink, &pdf,
                     stop != nullptr ? +stopAsked : nullptr, stop)) {
    case kLabelsWritten:
        break;
    case kLabelsStopped:
        return Status::failure("The labels were stopped before they were all drawn.");
    case kLabelsNoDisplay:
        return Status::failure("The labels could not be drawn: this program runs another kind of "
                               "Qt application.");
    // This covers kLabelsNotDrawn and any other number the module returns.
    default:
        return Status::failure("The labels could not be drawn.");
    }
    return pdf;
}

Status writeLabelsPdfFile(const std::filesystem::path& path, const std::vector<LabelText>& labels,
                          LabelLayout layout, const std::atomic<bool>* stop) {
    const Expected<std::string> pdf = drawLabelsPdf(labels, layout, stop);
    if (!pdf) {
        return pdf.status();
    }
    // Nothing is written when drawing fails or was stopped.
    return writeFileAtomically(path, *pdf);
}

} // namespace reelcut
