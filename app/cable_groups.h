// Cable types: a job's rows grouped by type, and type names that look alike.
#pragma once

#include "app/plan_sheet.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reelcut {

/// A cable type as rows are matched by it: the text with its outer spaces (of every kind: a
/// no-break space too) trimmed.
std::string cableType(std::string_view text);

/// Whether some stock or order row names a cable type; a job without one is planned whole.
bool usesCableTypes(const std::vector<ReferencedRow>& stock,
                    const std::vector<ReferencedRow>& order);

/// The rows of one cable type: pieces are cut only from drums of their own type.
struct CableGroup {
    std::string cable;                  ///< the type; empty for rows that name none
    std::vector<std::size_t> stockRows; ///< 0-based stock rows of the type, in table order
    std::vector<std::size_t> orderRows; ///< 0-based order rows of the type, in table order
};

/// The groups of a job: the types in the order they first come in the order table, then the
/// types only the stock holds (in stock order). Rows without a type form a group of their own
/// like any other. A job without types is one group holding every row.
std::vector<CableGroup> cableGroups(const std::vector<ReferencedRow>& stock,
                                    const std::vector<ReferencedRow>& order);

/// Names of the stock and the order that differ only in letter case or spaces ("NYM-J 3x1.5",
/// "nym-j  3x1.5"): likely typos, which are not matched. Each list holds two or more names, in
/// the order they first come (order first, then stock); the lists in the order of their first.
std::vector<std::vector<std::string>> lookAlikeCableTypes(const std::vector<ReferencedRow>& stock,
                                                          const std::vector<ReferencedRow>& order);

} // namespace reelcut
