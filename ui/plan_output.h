#pragma once
// What the cutting table takes away from a plan: the cut list as a spreadsheet file and the
// labels, printed or saved. The result pane calls these.
#include "app/cut_list.h"
#include "app/job_files.h"
#include "app/plan_sheet.h"
#include "labels/label_sheet.h"

#include <QLocale>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace reelcut {

/// The cut list's column headers and rest words in the active language.
CutListWords cutListWords();

/// The cut list's field separator for a language: ',' where its decimal mark is a point, ';'
/// where it is a comma.
char cutListSeparator(const QLocale& language);

/// Asks where to save the cut list (starting in folder) and writes it there in one piece, in the
/// active language's words with the separator of language. A failure is shown; false when
/// nothing was written (cancelled, a plan without pieces, a file of jobFiles chosen, or the
/// failure).
/// The file written is put in savedPath when one is given.
bool exportCutList(QWidget* parent, const PlanSheet& sheet, const QLocale& language,
                   const QString& folder = QString(),
                   const std::vector<JobFile>& jobFiles = {}, QString* savedPath = nullptr);

/// Asks for the label stock and shows the labels in the print preview, from where they are
/// printed. False when the preview was not shown: the plan has no pieces or the choice was
/// cancelled.
bool printLabels(QWidget* parent, const PlanSheet& sheet);

/// Asks for the label stock and where to save, and writes the labels as a PDF file in one piece.
/// A failure is shown; false when nothing was written (as for the cut list).
bool saveLabels(QWidget* parent, const PlanSheet& sheet, const QString& folder = QString(),
                const std::vector<JobFile>& jobFiles = {}, QString* savedPath = nullptr);

/// The labels' document title in the active language.
QString labelsTitle();

/// What Save labels as PDF... asked for: the plan's labels, their stock and the file.
struct LabelsToSave {
    std::vector<Label> labels;
    LabelLayout layout = LabelLayout::Sheet;
    QString path;
};

/// The asking half of saveLabels: the label stock and the file. None when the plan cuts no pieces
/// (said so), the choice was cancelled or the file is one of jobFiles (said so).
std::optional<LabelsToSave> askLabelsToSave(QWidget* parent, const PlanSheet& sheet,
                                            const QString& folder = QString(),
                                            const std::vector<JobFile>& jobFiles = {});

/// The writing half of saveLabels: the drawn labels (a PDF file's bytes; empty when they could
/// not be drawn) written to path in one piece. A failure is shown; false when nothing was written.
bool writeLabelsFile(QWidget* parent, const QString& path, const QByteArray& pdf);

/// The status line after a save: "Saved: <file>".
QString savedStatus(const QString& path);

} // namespace reelcut
