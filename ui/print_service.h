// The window's printer, its page settings kept, and grids printed through the preview.
#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QTableView;
class QTextDocument;
class QWidget;

namespace reelcut {

/// The window's printer, whose page settings are kept from print to print, and the prints of its
/// grids through the preview.
class PrintService {
public:
    PrintService();
    ~PrintService();
    PrintService(const PrintService&) = delete;
    PrintService& operator=(const PrintService&) = delete;

    /// The printer, turned to the orientation of the next print (Letter, 12.7 mm margins at first).
    QPrinter* printer(bool landscape);
    /// The printer as it stands.
    const QPrinter* printer() const { return m_printer.get(); }
    /// Prints a grid with a title through the preview.
    void printGrid(QWidget* parent, const QTableView& grid, const QString& title, bool landscape);
    /// The document of the last grid print, as the preview showed it.
    const QTextDocument* lastDocument() const { return m_document.get(); }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QTextDocument> m_document;
};

} // namespace reelcut
