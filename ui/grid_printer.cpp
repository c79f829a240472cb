// Building a grid's printed document in its look, and printing it page by page.
#include "ui/grid_printer.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace reelcut {

std::unique_ptr<QTextDocument> buildGridDocument(const QTableView& view, const QString& title) {
    auto document = std::make_unique<QTextDocument>();
    QFont font = view.font();
    // Every table cell uses the grid's own font family at 8 points; only the title is set larger.
    font.setPointSizeF(8);
    document->setDefaultFont(font);
    QTextCursor cursor(document.get());

    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignLeft);
    titleBlock.setBottomMargin(8);
    QTextCharFormat titleChars;
    titleChars.setFontPointSize(14);
    titleChars.setFontWeight(QFont::Bold);
    cursor.setBlockFormat(titleBlock);
    cursor.insertText(title, titleChars); // plain text: a title never reads as markup

    const QAbstractItemModel* model = view.model();
    const QHeaderView* header = view.horizontalHeader();
    std::vector<int> columns;
    int totalWidth = 0;
    // Only the columns the grid shows are printed, and their header widths add up to the total
    // that the percentages below divide.
    for (int column = 0; model && column < model->columnCount(); ++column) {
        if (!header->isSectionHidden(column)) {
            columns.push_back(column);
            totalWidth += header->sectionSize(column);
        }
    }
    // With no model or no shown column the document is the title alone, and no table is made.
    if (columns.empty()) {
        return document;
    }
    // The rows the grid shows: a filter's hidden rows are not printed.
    std::vector<int> shownRows;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (!view.isRowHidden(row)) {
            shownRows.push_back(row);
        }
    }
    const int rows = static_cast<int>(shownRows.size());

    QTextTableFormat tableFormat;
    // One header row makes the layout repeat the column headers at the top of every printed page.
    tableFormat.setHeaderRowCount(1);
    tableFormat.setCellPadding(3);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorder(1);
    tableFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tableFormat.setBorderBrush(QColor(160, 160, 160));
    tableFormat.setBorderCollapse(true);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (int column : columns) {
        // Each column gets its share of the shown width: sections 100 and 300 wide become 25% and
        // 75%. The max with 1 avoids dividing by zero when every shown section is 0 wide.
        widths << QTextLength(QTextLength::PercentageLength,
                              100.0 * header->sectionSize(column) / std::max(totalWidth, 1));
    }
    tableFormat.setColumnWidthConstraints(widths);
    cursor.movePosition(QTextCursor::End);
    // One row more than the shown rows, for the header row.
    QTextTable* table = cursor.insertTable(rows + 1, static_cast<int>(columns.size()), tableFormat);

    // Header cells take the grid's button colour, as its header does on screen.
    const QColor headerBackground = view.palette().color(QPalette::Button);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        QTextTableCell cell = table->cellAt(0, static_cast<int>(i));
        QTextCharFormat format = cell.format();
        format.setBackground(headerBackground);
        format.setFontWeight(QFont::Bold);
        cell.setFormat(format);
        QTextCursor cellCursor = cell.firstCursorPosition();
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignCenter);
        cellCursor.setBlockFormat(block);
        cellCursor.insertText(model->headerData(columns[i], Qt::Horizontal).toString());
    }
    for (int row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QModelIndex index =
                model->index(shownRows[static_cast<std::size_t>(row)], columns[i]);
            QTextTableCell cell = table->cellAt(row + 1, static_cast<int>(i));
            // A cell gets a background only when the model gives one for it; others stay unfilled.
            const QVariant background = index.data(Qt::BackgroundRole);
            if (background.isValid()) {
                QTextCharFormat format = cell.format();
                format.setBackground(background.value<QColor>());
                cell.setFormat(format);
            }
            QTextCursor cellCursor = cell.firstCursorPosition();
            QTextBlockFormat block;
            const auto alignment = index.data(Qt::TextAlignmentRole);
            // Only the horizontal bits of the model's alignment apply to a block; with no
            // alignment, text goes left.
            block.setAlignment(alignment.isValid()
                                   ? Qt::Alignment(alignment.toInt()) & Qt::AlignHorizontal_Mask
                                   : Qt::AlignLeft);
            cellCursor.setBlockFormat(block);
            cellCursor.insertText(index.data(Qt::DisplayRole).toString());
        }
    }
    return document;
}

void printDocument(const QTextDocument& document, QPagedPaintDevice* printer) {
    QPainter painter(printer);
    // An inactive painter means the printer could not start, and then nothing is printed.
    if (!painter.isActive()) {
        return;
    }
    // QTextDocument::print would add a 2 cm margin and page numbers of its own, on top of the
    // printer's margins. A copy is laid out for the printer, so that the shown document keeps
    // its screen layout and never refers to a printer that is gone.
    const std::unique_ptr<QTextDocument> copy(document.clone());
    QAbstractTextDocumentLayout* layout = copy->documentLayout();
    // Laying out against the printer measures the text in printer units, so the page size below
    // and the pages match the printed output.
    layout->setPaintDevice(printer);
    copy->setDocumentMargin(0);
    // Page size in device pixels: the copy is paginated to exactly one printable area per page.
    const QSizeF page(printer->width(), printer->height());
    copy->setPageSize(page);
    QAbstractTextDocumentLayout::PaintContext context;
    // Text is drawn black whatever the palette, so a dark screen theme never prints pale text.
    context.palette.setColor(QPalette::Text, Qt::black);
    const int pages = copy->pageCount();
    for (int index = 0; index < pages; ++index) {
        if (index > 0) {
            printer->newPage();
        }
        // The document is one tall strip cut into pages: with pages 1000 units high, index 2
        // covers 2000 to 3000. The translation moves that band to the top of the sheet, and the
        // clip keeps the rows of neighbouring pages off it.
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        context.clip = view;
        layout->draw(&painter, context);
        painter.restore();
    }
}

} // namespace reelcut
