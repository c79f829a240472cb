// The program's message texts, translated at the moment they are shown (context PrjConst).
#include "i18n/texts.h"

#include <QCoreApplication>

namespace reelcut::texts {

QString deleteAll() {
    return QCoreApplication::translate("PrjConst", "All records will be deleted! Continue?");
}

QString stopped() {
    // Each text is looked up on every call, so a language switched while the program runs shows in
    // the next message.
    return QCoreApplication::translate("PrjConst", "Stopped!");
}

QString finished() {
    // The four lines are joined with CR LF. Each sentence is translated on its own, and the
    // address is added untranslated from Latin-1.
    return QCoreApplication::translate("PrjConst", "Finished!") + QStringLiteral("\r\n") +
           QCoreApplication::translate("PrjConst", "This is a FREE Qorvane Solutions tool.") +
           QStringLiteral("\r\n") +
           QCoreApplication::translate(
               "PrjConst", "Find more optimization software and FTTH/FTTX network solutions at:") +
           QStringLiteral("\r\n") + QString::fromLatin1(kMakerAddress);
}

QString stock() {
    return QCoreApplication::translate("PrjConst", "Stock");
}

QString order() {
    return QCoreApplication::translate("PrjConst", "Order");
}

QString result() {
    return QCoreApplication::translate("PrjConst", "Result");
}

QString remainingStock() {
    return QCoreApplication::translate("PrjConst", "Remaining stock");
}

QString remainingOrder() {
    return QCoreApplication::translate("PrjConst", "Remaining order");
}

} // namespace reelcut::texts
