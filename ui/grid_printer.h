// A grid printed: its title and rows as a paged document in the grid's look.
#pragma once

#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTableView;
class QTextDocument;

namespace reelcut {

/// The printed form of a grid: the title at the top of the first page, then a table with the
/// grid's column headers (repeated on every page) and its rows in the grid's look (alignment,
/// silver columns, grid lines). Footer sums are not printed.
std::unique_ptr<QTextDocument> buildGridDocument(const QTableView& view, const QString& title);

/// Prints a document page by page inside the printer's margins, with no margin of its own and no
/// page numbers.
void printDocument(const QTextDocument& document, QPagedPaintDevice* printer);

} // namespace reelcut
