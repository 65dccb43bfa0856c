/*
 * Describes the groups and items of the index selection dialog, and turns the dialog's flat flag
 * numbers back into items by walking the groups in order and subtracting each group's size. A flag
 * leads to an item, and the item leads to the index names it requests. The walk operator item
 * instead expands the walk option blocks of the dialog's lines into one name for each M1 × M2 × M3
 * combination. The same lines carry a framed block of ticked family keys, which the helpers here
 * build, extract and strip. The group table is built once, on first use, and every lookup iterates
 * it.
 */
#include "indices/IndexSelection.h"

#include "indices/Messages.h"

#include <algorithm>
#include <array>

namespace grafida {

namespace {

// The names of the walk option blocks' walk operators, M1 × M2 × M3 in list order
// (M1 outermost), block after block.
std::vector<std::string> WalkOperatorNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    // One list per matrix position; each comma line moves on to the next list.
    std::array<std::vector<std::string>, 3> lists;
    size_t list = 0;
    bool inBlock = false;
    for (const std::string& line : lines) {
        // Each block starts with empty lists, so the matrices of an earlier block never mix into
        // this one.
        if (line == "begin walk matrices") {
            inBlock = true;
            list = 0;
            lists = {};
        } else if (line == "end walk matrices") {
            // An end line with no begin adds nothing. Example: the lists {AD}, {DI, DE} and {DI}
            // give WO_AD_DI_DI and WO_AD_DE_DI. A block with an empty list gives no names.
            if (inBlock)
                for (const auto& m1 : lists[0])
                    for (const auto& m2 : lists[1])
                        for (const auto& m3 : lists[2])
                            names.push_back("WO_" + m1 + "_" + m2 + "_" + m3);
            inBlock = false;
        } else if (inBlock && line == ",") {
            // The position is clamped at the third list, so extra commas keep adding to M3 instead
            // of running past the array.
            list = std::min<size_t>(list + 1, 2);
        } else if (inBlock && !line.empty()) {
            // Blank lines inside a block are skipped rather than taken as matrix names.
            lists[list].push_back(line);
        }
    }
    return names;
}

// The lines inside the index families blocks (their keys, blank lines left out), or
// every line outside them.
std::vector<std::string> FamilyBlockLines(const std::vector<std::string>& lines, bool inside) {
    std::vector<std::string> kept;
    bool inBlock = false;
    for (const std::string& line : lines) {
        // The begin and end markers are dropped in both modes. Blank lines are dropped only when
        // keeping the inside, so the outside lines keep their layout.
        if (line == "begin index families")
            inBlock = true;
        else if (line == "end index families")
            inBlock = false;
        else if (inBlock == inside && !(inside && line.empty()))
            kept.push_back(line);
    }
    return kept;
}

} // namespace

const std::vector<IndexSelectionGroup>& IndexSelectionGroups() {
    // Labels as the user has always seen them spelled. The items without a definition
    // name the index they would compute, so that a request for it says why it cannot.
    static const std::vector<IndexSelectionGroup> groups = {
        {"Conectivity indices",
         {{"Randic", {"randic"}},
          {"Razinger -- Elongation = ", {"razinger"}, true, false, indices_messages::kNoRazingerDefinition},
          {"DSI", {"DSI"}, false, false, indices_messages::kNoDsiDefinition}}},
        {"Distance based indices",
         {{"1/2Sum Distance", {"wiener"}},
          {"1/2Sum Combinatorial distance", {"comb_distance"}},
          {"1/2Sum Detour", {"detour"}},
          {"1/2Sum Combinatorial detour", {"comb_detour"}},
          {"1/2Sum Distance 3D", {"distance3d"}}}},
        {"Cluj indices",
         {{"IP Cluj Distance", {"IP_CjDi"}},
          {"IE Cluj Distance", {"IE_CjDi"}},
          {"IP Cluj Fragmental Distance", {"IP_CFDi"}},
          {"IE Cluj Fragmental Distance", {"IE_CFDi"}},
          {"IP Szeged Distance", {"IP_SZD"}},
          {"IP for Extended matrices", {"IP_ext"}, false, false, indices_messages::kNoExtendedDefinition},
          {"IE for Extended matrices", {"IE_ext"}, false, false, indices_messages::kNoExtendedDefinition},
          {"LOVI", {"LOVI"}, false, false, indices_messages::kNoLoviDefinition}}},
        {"Polynomial based indices",
         {{"Polynomial coificients", {"ad_poly"}},
          {"Max eigen value", {"ad_eig_max"}},
          {"Min eigen value", {"ad_eig_min"}}}},
        {"Layer matrix indices",
         {{"X index", {"X_LM"}}, {"C index", {"C_LM"}}, {"Polinomial coificients", {"layer_poly"}}}},
        {"Walk type indices",
         {{"W matrix diagonal elements", {"walk_counts"}}, {"Walk operator", {}, false, true}}},
    };
    return groups;
}

// Sums the item counts of the groups before `group`, stopping at the last group, so any group past
// the end gives the total. Example: group 2 gives 3 + 5 = 8, the first flag of the Cluj indices.
int FirstFlagOfGroup(size_t group) {
    int flag = 0;
    for (size_t g = 0; g < group && g < IndexSelectionGroups().size(); ++g)
        flag += static_cast<int>(IndexSelectionGroups()[g].items.size());
    return flag;
}

// The walk operator item has an empty names list, so it must not reach front(). Every other item
// in the table has exactly one name.
std::string IndexSelectionKey(const IndexSelectionItem& item) {
    return item.walkOperators ? "WO" : item.names.front();
}

// Asking for the first flag past the last group gives the total item count.
int IndexSelectionFlagCount() {
    return FirstFlagOfGroup(IndexSelectionGroups().size());
}

// Subtracts each group's size until the flag falls inside a group. Example: flag 9 passes the
// connectivity group (3) and the distance group (5), leaving 1, which is IE Cluj Distance.
const IndexSelectionItem* IndexSelectionItemOfFlag(int flag) {
    if (flag < 0)
        return nullptr;
    for (const IndexSelectionGroup& group : IndexSelectionGroups()) {
        if (flag < static_cast<int>(group.items.size()))
            return &group.items[static_cast<size_t>(flag)];
        flag -= static_cast<int>(group.items.size());
    }
    return nullptr;
}

std::vector<std::string> IndexNamesOfFlag(int flag, const std::vector<std::string>& walkLines) {
    const IndexSelectionItem* item = IndexSelectionItemOfFlag(flag);
    // Both an out-of-range flag and an item with an unavailable reason yield no names, so nothing
    // is requested for them.
    if (!item || item->unavailable)
        return {};
    return item->walkOperators ? WalkOperatorNames(walkLines) : item->names;
}

// Inverse of IndexFamiliesOfLines for keys that are neither blank nor equal to a marker line.
std::vector<std::string> IndexFamiliesBlock(const std::vector<std::string>& keys) {
    std::vector<std::string> block = {"begin index families"};
    block.insert(block.end(), keys.begin(), keys.end());
    block.emplace_back("end index families");
    return block;
}

std::vector<std::string> IndexFamiliesOfLines(const std::vector<std::string>& lines) {
    return FamilyBlockLines(lines, true);
}

std::vector<std::string> WithoutIndexFamilies(const std::vector<std::string>& lines) {
    return FamilyBlockLines(lines, false);
}

std::string IndexUnavailableReason(int flag) {
    const IndexSelectionItem* item = IndexSelectionItemOfFlag(flag);
    // Out-of-range flags and available items both give the empty string.
    return item && item->unavailable ? item->unavailable : "";
}

// Only items with an unavailable reason are searched. The walk operator item, whose names list is
// empty, never matches.
const char* UnavailableReasonOfName(const std::string& name) {
    for (const IndexSelectionGroup& group : IndexSelectionGroups())
        for (const IndexSelectionItem& item : group.items)
            if (item.unavailable && std::find(item.names.begin(), item.names.end(), name) != item.names.end())
                return item.unavailable;
    return nullptr;
}

} // namespace grafida
