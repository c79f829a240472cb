// The program's message texts outside the window layout, loaded in the active language when shown.
#pragma once

#include <QString>

namespace reelcut {

/// The program's own texts shown outside the window layout, loaded in the active language at the
/// moment they are shown.
namespace texts {

inline constexpr const char* kVersion = "1.01";                         ///< the program's version
inline constexpr const char* kMakerAddress = "https://qorvane.example"; ///< the maker's web address

QString deleteAll();      ///< "All records will be deleted! Continue?"
QString stopped();        ///< "Stopped!"
QString finished();       ///< the four-line closing message of a completed run
QString stock();          ///< "Stock"
QString order();          ///< "Order"
QString result();         ///< "Result"
QString remainingStock(); ///< "Remaining stock"
QString remainingOrder(); ///< "Remaining order"

} // namespace texts
} // namespace reelcut
