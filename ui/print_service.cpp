// The kept printer turned to each print's orientation, and a grid printed through the preview.
#include "ui/print_service.h"

#include "ui/dialogs.h"
#include "ui/grid_printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTableView>
#include <QTextDocument>

namespace reelcut {

PrintService::PrintService() = default;
PrintService::~PrintService() = default;

QPrinter* PrintService::printer(bool landscape) {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                             QMarginsF(12.7, 12.7, 12.7, 12.7),
                                             QPageLayout::Millimeter));
    }
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Each print is asked for afresh: the dialog does not offer the file the last one went to.
    m_printer->setOutputFileName(QString());
    return m_printer.get();
}

void PrintService::printGrid(QWidget* parent, const QTableView& grid, const QString& title,
                             bool landscape) {
    QPrinter* target = printer(landscape);
    m_document = buildGridDocument(grid, title);
    target->setDocName(title);
    const QTextDocument* document = m_document.get();
    Dialogs::printPreview(parent, target, title,
                          [document](QPrinter* paper) { printDocument(*document, paper); });
}

} // namespace reelcut
