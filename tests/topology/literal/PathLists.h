#pragma once
// Sets of paths, each an integer list of vertices, as the step-by-step path
// enumeration returns them and as the tests compare them.

#include "numeric/IntLists.h"

#include <vector>

namespace grafida {

// An owning list of integer lists (a set of paths).
class TListIntList {
public:
    void Add(TIntList list) { lists_.push_back(std::move(list)); }
    void Clear() { lists_.clear(); }
    // The largest member count; 0 without members.
    int MaxCount() const;
    // For each member of other, in order, appends its reversed copy (made by Assign).
    void AddCopies(const TListIntList& other);

    int Count() const { return static_cast<int>(lists_.size()); }
    const TIntList& operator[](int index) const { return lists_[static_cast<std::size_t>(index)]; }
    TIntList& operator[](int index) { return lists_[static_cast<std::size_t>(index)]; }
    const std::vector<TIntList>& Lists() const { return lists_; }
    bool operator==(const TListIntList&) const = default;

private:
    std::vector<TIntList> lists_;
};

} // namespace grafida
