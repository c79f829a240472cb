// Cable types: a job's rows grouped by type, and type names that look alike.
#include "app/cable_groups.h"

#include "tables/text_util.h"

#include <algorithm>
#include <unordered_map>

namespace reelcut {

std::string cableType(std::string_view text) {
    return std::string(detail::trim(text));
}

bool usesCableTypes(const std::vector<ReferencedRow>& stock,
                    const std::vector<ReferencedRow>& order) {
    const auto named = [](const ReferencedRow& row) { return !row.cable.empty(); };
    return std::any_of(stock.begin(), stock.end(), named) ||
           std::any_of(order.begin(), order.end(), named);
}

std::vector<CableGroup> cableGroups(const std::vector<ReferencedRow>& stock,
                                    const std::vector<ReferencedRow>& order) {
    std::vector<CableGroup> groups;
    std::unordered_map<std::string, std::size_t> index;
    const auto groupOf = [&](const std::string& cable) -> CableGroup& {
        auto [where, added] = index.try_emplace(cable, groups.size());
        if (added) {
            groups.push_back(CableGroup{cable, {}, {}});
        }
        return groups[where->second];
    };
    for (std::size_t row = 0; row < order.size(); ++row) {
        groupOf(order[row].cable).orderRows.push_back(row);
    }
    for (std::size_t row = 0; row < stock.size(); ++row) {
        groupOf(stock[row].cable).stockRows.push_back(row);
    }
    return groups;
}

namespace {

/// A name as a typo might spell it: ASCII letters in lower case, spaces and TABs left out.
std::string looseName(const std::string& name) {
    std::string loose;
    for (const char c : name) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        loose += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return loose;
}

} // namespace

std::vector<std::vector<std::string>> lookAlikeCableTypes(const std::vector<ReferencedRow>& stock,
                                                          const std::vector<ReferencedRow>& order) {
    std::vector<std::vector<std::string>> lists;
    std::unordered_map<std::string, std::size_t> listOf;
    const auto note = [&](const std::string& cable) {
        if (cable.empty()) {
            return;
        }
        auto [where, added] = listOf.try_emplace(looseName(cable), lists.size());
        if (added) {
            lists.push_back({cable});
            return;
        }
        std::vector<std::string>& names = lists[where->second];
        if (std::find(names.begin(), names.end(), cable) == names.end()) {
            names.push_back(cable);
        }
    };
    for (const ReferencedRow& row : order) {
        note(row.cable);
    }
    for (const ReferencedRow& row : stock) {
        note(row.cable);
    }
    std::erase_if(lists, [](const std::vector<std::string>& names) { return names.size() < 2; });
    return lists;
}

} // namespace reelcut
