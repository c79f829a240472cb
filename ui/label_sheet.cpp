// The labels of a plan in the window's language.
#include "ui/label_sheet.h"

#include <QCoreApplication>

namespace reelcut {
namespace {

/// A word marked with QT_TRANSLATE_NOOP in the context "Labels", in the active language.
std::string word(const char* text) {
    return QCoreApplication::translate("Labels", text).toStdString();
}

} // namespace

LabelWords labelWords() {
    LabelWords words;
    words.pieceOf = word(QT_TRANSLATE_NOOP("Labels", "Piece %1 of %2"));
    words.length = word(QT_TRANSLATE_NOOP("Labels", "Length %1"));
    //: %1 the drum's number in the plan (its result row), %2 the drum's length
    words.drum = word(QT_TRANSLATE_NOOP("Labels", "Drum %1, length %2"));
    words.restToStock = word(QT_TRANSLATE_NOOP("Labels", "Rest, back to stock"));
    return words;
}

std::vector<Label> planLabels(const PlanSheet& sheet) {
    return drawnLabels(planLabels(sheet, labelWords()));
}

} // namespace reelcut
