#pragma once
// What "Select indices" offers: its groups, the items of each with the labels the
// user has always seen, and the index names each item stands for. An item's flag is
// its position counted through all groups, the order the dialog returns its flags in.

#include <string>
#include <vector>

namespace grafida {

struct IndexSelectionItem {
    const char* label;
    // The index names (or group names such as ad_poly) the item asks for.
    std::vector<std::string> names;
    // The item that takes the elongation value beside the list.
    bool takesElongation = false;
    // The item whose columns are the walk operators of the walk option blocks.
    bool walkOperators = false;
    // Why it cannot be computed; nullptr when it can.
    const char* unavailable = nullptr;
};

struct IndexSelectionGroup {
    const char* name;
    std::vector<IndexSelectionItem> items;
};

const std::vector<IndexSelectionGroup>& IndexSelectionGroups();

// The number of flags the dialog returns: the items of all groups.
int IndexSelectionFlagCount();

// The item of flag k; nullptr outside 0 .. IndexSelectionFlagCount() - 1.
const IndexSelectionItem* IndexSelectionItemOfFlag(int flag);

// The first flag of group g (the flag count after the last group).
int FirstFlagOfGroup(size_t group);

// The key a ticked item travels by once the dialog's flags are read: the name it asks
// for, or "WO" for the walk operators, whose names come from the walk option blocks.
std::string IndexSelectionKey(const IndexSelectionItem& item);

// The names selection flag k stands for; walk operator names come from the walk
// option blocks. Empty for an item without a definition.
std::vector<std::string> IndexNamesOfFlag(int flag, const std::vector<std::string>& walkLines);

// The block of the dialog's lines that carries the ticked descriptor families, by
// key, after the walk option blocks: "begin index families", keys, "end index families".
std::vector<std::string> IndexFamiliesBlock(const std::vector<std::string>& keys);
// The family keys of those blocks, in order.
std::vector<std::string> IndexFamiliesOfLines(const std::vector<std::string>& lines);
// The lines without those blocks: the walk option blocks.
std::vector<std::string> WithoutIndexFamilies(const std::vector<std::string>& lines);

// Why the index of selection flag k cannot be computed, for the hint of its disabled
// item in the selection dialog; empty when it can.
std::string IndexUnavailableReason(int flag);

// Why the index of this name cannot be computed; nullptr for a name the dialog offers
// with a definition, or does not offer.
const char* UnavailableReasonOfName(const std::string& name);

} // namespace grafida
