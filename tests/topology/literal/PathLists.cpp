/*
 * Implements the path-set helpers: the largest member count, and appending Assign-made copies
 * taken from a snapshot so a list can copy itself.
 */
#include "PathLists.h"

#include <algorithm>

namespace grafida {

int TListIntList::MaxCount() const {
    int most = 0;
    for (const auto& list : lists_)
        most = std::max(most, list.Count());
    return most;
}

void TListIntList::AddCopies(const TListIntList& other) {
    const std::vector<TIntList> sources = other.lists_; // other may be this list
    for (const auto& source : sources) {
        TIntList copy;
        copy.Assign(source);
        lists_.push_back(std::move(copy));
    }
}

} // namespace grafida
