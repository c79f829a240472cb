/*
 * Supplies the program's messages and table titles in the current language, each looked up through
 * Qt's translation under one shared context.
 */
#include "ui/texts.h"

#include <QCoreApplication>

namespace reelcut::texts {

namespace {
// Each text here uses the PrjConst context, so translations must be filed under it; a text with no
// translation comes back unchanged.
QString tr(const char* text) {
    return QCoreApplication::translate("PrjConst", text);
}
} // namespace

QString deleteAll() {
    return tr("All records will be deleted! Continue?");
}

QString stopped() {
    return tr("Stopped!");
}

// Lines are joined with CR LF; the final part is read as Latin-1 and never translated.
QString finished() {
    return tr("Finished!") + QStringLiteral("\r\n") + tr("This is a FREE Qorvane Solutions tool.") +
           QStringLiteral("\r\n") +
           tr("Find more optimization software and FTTH/FTTX network solutions at:") +
           QStringLiteral("\r\n") + QString::fromLatin1(kMakerAddress);
}

QString stock() {
    return tr("Stock");
}

QString order() {
    return tr("Order");
}

QString result() {
    return tr("Result");
}

QString remainingStock() {
    return tr("Remaining stock");
}

QString remainingOrder() {
    return tr("Remaining order");
}

} // namespace reelcut::texts
