/*
 * Turns a finished plan into what goes to the cutting table: a CSV cut list, and labels either
 * shown in the print preview or saved as a PDF file. Each output first makes sure the plan cuts
 * pieces, then asks through dialogs for the label stock and the file, refusing a path that is one
 * of the job's own files. Failures are shown here, so callers only get a bool and, on success, the
 * saved path. Saving labels runs askLabelsToSave, then labelsPdf, then writeLabelsFile, in that
 * order.
 */
#include "ui/plan_output.h"

#include "app/job_files.h"
#include "tables/atomic_file.h"
#include "ui/dialogs.h"
#include "ui/error_text.h"
#include "ui/label_dialog.h"
#include "ui/label_sheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <optional>
#include <utility>

namespace reelcut {
namespace {

/// A word marked with QT_TRANSLATE_NOOP in the context "CutList", in the active language.
std::string word(const char* text) {
    // Translated at each call, so the language chosen most recently is the one used.
    return QCoreApplication::translate("CutList", text).toStdString();
}

// True as soon as one drum has a piece; a sheet with no drums, or only empty drums, counts as
// having none.
bool hasPieces(const PlanSheet& sheet) {
    for (const SheetDrum& drum : sheet.drums) {
        if (!drum.pieces.empty()) {
            return true;
        }
    }
    return false;
}

void tellNoPieces(QWidget* parent) {
    Dialogs::inform(parent, QCoreApplication::translate("Labels", "The plan cuts no pieces."));
}

std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

/// Refuses, saying so, a chosen file that is one of the job's own (or a link to one): the cut
/// list or the labels would replace the stock, the order or the result.
bool isJobFile(QWidget* parent, const QString& path, const std::vector<JobFile>& jobFiles) {
    if (jobFileAt(localPath(path), jobFiles)) {
        Dialogs::error(parent, QCoreApplication::translate(
                                   "CutList", "%1 is one of the program's own files (the "
                                              "stock, the order, the result or the settings) "
                                              "and is not written over. Choose another file.")
                                   .arg(path));
        return true;
    }
    return false;
}

/// Asks where to save (starting with suggested in folder); empty when cancelled or when the
/// choice is one of jobFiles (said so).
QString askSavePath(QWidget* parent, const QString& title, const QString& folder,
                    const QString& suggested, const QString& filter, const QString& suffix,
                    const std::vector<JobFile>& jobFiles) {
    const QString path =
        Dialogs::saveFileName(parent, title, QDir(folder).filePath(suggested), filter, suffix);
    // A cancelled dialog and a refused job file both come back empty, so callers cannot tell them
    // apart; the refusal has already been shown.
    if (path.isEmpty() || isJobFile(parent, path, jobFiles)) {
        return {};
    }
    return path;
}

/// The plan's labels and the label stock chosen for them; none when the plan cuts no pieces
/// (said so) or the choice was cancelled.
std::optional<std::pair<std::vector<Label>, LabelLayout>> labelsToMake(QWidget* parent,
                                                                       const PlanSheet& sheet) {
    // Here an empty label list is what means the plan cuts no pieces, where exportCutList uses
    // hasPieces instead.
    std::vector<Label> labels = planLabels(sheet);
    if (labels.empty()) {
        tellNoPieces(parent);
        return std::nullopt;
    }
    // The label stock is asked for only once there are labels, so a plan without pieces never
    // opens that dialog.
    const std::optional<LabelLayout> layout = chooseLabelLayout(parent);
    if (!layout) {
        return std::nullopt;
    }
    return std::pair{std::move(labels), *layout};
}

} // namespace

// The captions are marked for extraction and translated on each call, so the list follows the
// language active when the cut list is written.
CutListWords cutListWords() {
    CutListWords words;
    words.drum = word(QT_TRANSLATE_NOOP("CutList", "Drum"));
    words.cable = word(QT_TRANSLATE_NOOP("CutList", "Cable"));
    words.drumReference = word(QT_TRANSLATE_NOOP("CutList", "Drum reference"));
    words.drumLength = word(QT_TRANSLATE_NOOP("CutList", "Drum length"));
    words.piece = word(QT_TRANSLATE_NOOP("CutList", "Piece"));
    words.piecesOnDrum = word(QT_TRANSLATE_NOOP("CutList", "Pieces on drum"));
    words.pieceLength = word(QT_TRANSLATE_NOOP("CutList", "Piece length"));
    words.pieceReference = word(QT_TRANSLATE_NOOP("CutList", "Piece reference"));
    words.rest = word(QT_TRANSLATE_NOOP("CutList", "Rest"));
    words.restGoes = word(QT_TRANSLATE_NOOP("CutList", "Rest goes"));
    words.scrap = word(QT_TRANSLATE_NOOP("CutList", "scrap"));
    words.backToStock = word(QT_TRANSLATE_NOOP("CutList", "back to stock"));
    return words;
}

char cutListSeparator(const QLocale& language) {
    // Only a decimal mark of exactly "," counts as a comma; any other mark is passed on as a
    // point.
    const QString point = language.decimalPoint();
    return cutListSeparator(point == QStringLiteral(",") ? ',' : '.');
}

bool exportCutList(QWidget* parent, const PlanSheet& sheet, const QLocale& language,
                   const QString& folder, const std::vector<JobFile>& jobFiles,
                   QString* savedPath) {
    // Checked before the save dialog so the user is never asked for a file that would hold
    // nothing.
    if (!hasPieces(sheet)) {
        tellNoPieces(parent);
        return false;
    }
    const QString path = askSavePath(
        parent, QCoreApplication::translate("CutList", "Save cut list"), folder,
        QStringLiteral("CutList.csv"), QCoreApplication::translate("CutList", "CSV files (*.csv)"),
        QStringLiteral("csv"), jobFiles);
    if (path.isEmpty()) {
        return false;
    }
    // The words and the separator are both fixed at this moment; a language switch afterwards does
    // not touch a file already written.
    const Status written =
        writeCutList(localPath(path), sheet, cutListWords(), cutListSeparator(language));
    if (!written.ok()) {
        Dialogs::error(parent, errorText(written));
        return false;
    }
    // savedPath is left untouched on every path that returns false.
    if (savedPath != nullptr) {
        *savedPath = path;
    }
    return true;
}

QString savedStatus(const QString& path) {
    return QCoreApplication::translate("TMainForm1", "Saved: %1")
        .arg(QDir::toNativeSeparators(path));
}

bool printLabels(QWidget* parent, const PlanSheet& sheet) {
    const auto chosen = labelsToMake(parent, sheet);
    if (!chosen) {
        return false;
    }
    // A printer of their own: the labels' paper is not the one the grids are printed on.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(labelsTitle());
    Dialogs::printPreview(parent, &printer, labelsTitle(), [&chosen](QPrinter* paper) {
        // The labels are placed on the paper itself: a printer's page is its paper.
        paper->setFullPage(true);
        paintLabels(*paper, chosen->first, chosen->second);
    });
    // True means only that the preview was shown, not that anything was printed.
    return true;
}

QString labelsTitle() {
    return QCoreApplication::translate("Labels", "Labels");
}

std::optional<LabelsToSave> askLabelsToSave(QWidget* parent, const PlanSheet& sheet,
                                            const QString& folder,
                                            const std::vector<JobFile>& jobFiles) {
    auto chosen = labelsToMake(parent, sheet);
    if (!chosen) {
        return std::nullopt;
    }
    // Asked after the label stock, so cancelling here throws the stock choice away as well.
    QString path = askSavePath(parent, QCoreApplication::translate("Labels", "Save labels"), folder,
                               QStringLiteral("Labels.pdf"),
                               QCoreApplication::translate("Labels", "PDF files (*.pdf)"),
                               QStringLiteral("pdf"), jobFiles);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    // The labels are moved out of chosen rather than copied.
    return LabelsToSave{std::move(chosen->first), chosen->second, std::move(path)};
}

bool writeLabelsFile(QWidget* parent, const QString& path, const QByteArray& pdf) {
    // An empty byte array is how a failed drawing arrives; it is reported before anything is
    // written, so no empty PDF file is left behind.
    if (pdf.isEmpty()) {
        Dialogs::error(parent,
                       QCoreApplication::translate("Labels", "The labels could not be drawn."));
        return false;
    }
    const Status written = writeFileAtomically(
        localPath(path), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    if (!written.ok()) {
        Dialogs::error(parent, errorText(written));
        return false;
    }
    return true;
}

bool saveLabels(QWidget* parent, const PlanSheet& sheet, const QString& folder,
                const std::vector<JobFile>& jobFiles, QString* savedPath) {
    const std::optional<LabelsToSave> asked = askLabelsToSave(parent, sheet, folder, jobFiles);
    // Short-circuit order: when asking yields nothing, labelsPdf is never called, and the drawing
    // happens between the asking and the writing.
    if (!asked || !writeLabelsFile(parent, asked->path,
                                   labelsPdf(asked->labels, asked->layout, labelsTitle()))) {
        return false;
    }
    if (savedPath != nullptr) {
        *savedPath = asked->path;
    }
    return true;
}

} // namespace reelcut
