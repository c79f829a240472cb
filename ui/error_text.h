// A library's failure as the window shows it: its template translated and filled with its values.
#pragma once

#include "tables/status.h"

#include <QString>

namespace reelcut {

/// A failure of the libraries in the user's language (context "Errors"), made from its kind and
/// values; a failure of a kind not known here, or a front end's own, reads as its English text.
QString errorText(const Status& status);

/// The failure of an Expected in the user's language.
template <class T> QString errorText(const Expected<T>& expected) {
    return errorText(expected.status());
}

} // namespace reelcut
