// The cutting diagram: identical drums grouped, drawn to scale on screen and on the cut sheet.
#pragma once

#include "app/plan_sheet.h"
#include "app/calculated_plan.h"
#include "engine/summary.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
class QPainter;
class QPrinter;
class QPushButton;

namespace reelcut {

/// Drums cut alike (same drum length, same pieces in the same order, the same references), drawn
/// once with "x N".
struct DiagramGroup {
    ResultRow row; ///< the first of the drums
    int count = 1;
    std::int64_t cutLoss = 0;
    std::string drumReference;               ///< the drum's, when the plan has references
    std::vector<std::string> pieceReferences; ///< one per piece, or none
    /// A heading row before the drums of a cable type, not a drum: the type and its figures.
    struct Heading {
        std::string cable;
        PlanFigures figures;
    };
    std::optional<Heading> heading;
};

/// The result rows grouped by identical drums, in order of first appearance. With the plan's
/// references (a sheet of these very rows), drums alike but for a reference stay apart.
/// With the sections of a plan of several cable types, drums of different types stay apart and
/// each type's drums come after a heading row.
std::vector<DiagramGroup> groupDrums(const std::vector<ResultRow>& rows,
                                     const PlanSheet* sheet = nullptr,
                                     const std::vector<PlanSection>* sections = nullptr);

/// The heading of a cable type's drums: its name and figures, in the active language.
QString cableHeading(const DiagramGroup::Heading& heading);

/// Whether any group names a reference (the rows then have room for a second line).
bool hasReferences(const std::vector<DiagramGroup>& groups);

/// The plan figures as lines of text in the active language.
/// With an optimised plan's proof, a last line with its lost material and the bound.
QStringList figuresLines(const PlanFigures& figures, const std::optional<PlanProof>& proof = {});

/// What an optimised plan's bound says, in the user's terms and the active language: "Optimal: no
/// plan loses less", or how much it loses (places) against the least (most) any plan can; the
/// same words in the totals bar, the diagram and the cut sheet.
QString boundText(const PlanProof& proof);

/// The one painter routine of the diagram, for screen and paper: draws the groups
/// [first, last) one under the other in area, each bar to scale against `longest`, every piece a
/// labelled segment (its reference under the length where it fits), the cut loss a thin dark band, the remainder patterned by what becomes of it
/// (scrap, or back to stock with its length); with check boxes for the cutting machine.
void paintDiagramRows(QPainter& painter, const std::vector<DiagramGroup>& groups, int first,
                      int last, const QRectF& area, double rowHeight, std::int64_t longest,
                      std::int64_t minRest, bool checkBoxes);

/// The drawing surface: paints only the rows it is asked to show.
class CuttingDiagram : public QWidget {
    Q_OBJECT
public:
    explicit CuttingDiagram(QWidget* parent = nullptr);
    void setGroups(std::vector<DiagramGroup> groups, std::int64_t minRest);
    const std::vector<DiagramGroup>& groups() const { return m_groups; }
    std::int64_t longest() const { return m_longest; }
    std::int64_t minRest() const { return m_minRest; }
    /// A row's height: room for a reference under each length when the plan has any.
    double rowHeight() const { return hasReferences(m_groups) ? 44 : 30; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DiagramGroup> m_groups;
    std::int64_t m_longest = 0;
    std::int64_t m_minRest = 0;
};

/// The "Cutting diagram" window: the plan figures, the diagram, and the cut sheet print.
class DiagramWindow : public QDialog {
    Q_OBJECT
public:
    explicit DiagramWindow(QWidget* parent = nullptr);
    /// Shows these rows and figures, with the plan's references when a sheet of them is given.
    void showPlan(const std::vector<ResultRow>& rows, std::int64_t minRest,
                  const PlanFigures& figures, const std::optional<PlanProof>& proof = {},
                  const PlanSheet* sheet = nullptr,
                  const std::vector<PlanSection>* sections = nullptr);
    /// Prints the cut sheet (landscape, several drums a page, the figures on the first page).
    void printCutSheet(QPrinter* printer) const;
    CuttingDiagram* diagram() const { return m_diagram; }
    QString headerText() const;

signals:
    void printRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    CuttingDiagram* m_diagram;
    QLabel* m_header;
    QPushButton* m_print;
    QPushButton* m_close;
    PlanFigures m_figures;
    std::optional<PlanProof> m_proof;
};

} // namespace reelcut
