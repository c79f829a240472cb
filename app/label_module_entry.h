#pragma once
// The one entry point of the label drawing module: a plain C call, found by name when the CLI is
// asked for labels, so that the calculator loads Qt only then.
#include <cstddef>

extern "C" {

/// One line of a label: its LabelStyle as a number and its UTF-8 text (not terminated).
struct ReelcutLabelLine {
    int style;
    const char* text;
    std::size_t size;
};

/// One label: rest is nonzero for a rest that goes back to stock.
struct ReelcutLabel {
    int rest;
    const ReelcutLabelLine* lines;
    std::size_t lineCount;
};

/// Receives the PDF's bytes, in one or more parts, as they are made.
typedef void (*ReelcutBytesSink)(void* context, const char* data, std::size_t size);

/// Asked before each page is begun: nonzero ends the drawing there.
typedef int (*ReelcutStopAsked)(const void* context);

/// Draws the labels on layout's stock (a LabelLayout as a number) and hands the PDF file's bytes
/// to sink as they are made; makes an offscreen QGuiApplication for the call when the process has
/// none. stopAsked may be null (never stop). Returns one of ReelcutLabelsResult; the bytes handed
/// over are a whole file only when it returns kLabelsWritten.
typedef int (*ReelcutWriteLabelsPdf)(const ReelcutLabel* labels, std::size_t count, int layout,
                                     ReelcutBytesSink sink, void* sinkContext,
                                     ReelcutStopAsked stopAsked, const void* stopContext);
}

namespace reelcut {

/// What the entry point returns.
enum ReelcutLabelsResult : int {
    kLabelsWritten = 0, ///< the bytes were handed over
    kLabelsNoDisplay =
        1,               ///< no QGuiApplication could be made (another kind of Qt application runs)
    kLabelsNotDrawn = 2, ///< the labels could not be drawn
    kLabelsStopped = 3,  ///< stopAsked ended the drawing
};

/// The module's file and its entry point's name. The name changes with the entry point's
/// parameters, so that a module of another build is refused as lacking it, never called wrongly.
inline constexpr const char* kLabelModule = "reelcut_labels.so";
inline constexpr const char* kWriteLabelsPdfSymbol = "reelcut_write_labels_pdf_stoppable";

} // namespace reelcut
