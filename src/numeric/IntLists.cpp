/*
 * Implements the list operations that are not inline: appending, removing by value, bulk removal,
 * membership and the reversing copy. All of them work on the single std::vector member.
 */
#include "numeric/IntLists.h"

#include <algorithm>

namespace grafida {

void TIntList::AddFrom(const TIntList& other) {
    values_.insert(values_.end(), other.values_.begin(), other.values_.end());
}

void TIntList::Remove(std::int32_t value) {
    const auto found = std::find(values_.begin(), values_.end(), value);
    // Only the first match goes. Other copies of the value stay.
    if (found != values_.end())
        values_.erase(found);
}

void TIntList::RemoveAllOf(const TIntList& other) {
    const TIntList others = other; // other may be this list
    for (int position = Count() - 1; position >= 0; --position) {
        if (position >= Count())
            continue;
        const std::int32_t value = values_[static_cast<size_t>(position)];
        // Remove takes the first occurrence, which may lie before position. For [5,7,5] with other
        // {5}, position 2 removes index 0, giving [7,5]. Position 1 then sees 5 and gives [7], and
        // 7 is kept.
        if (others.Contains(value))
            Remove(value);
    }
}

bool TIntList::Contains(std::int32_t value) const {
    return std::find(values_.begin(), values_.end(), value) != values_.end();
}

void TIntList::Assign(const TIntList& other) {
    // The reversed copy is built before values_ is replaced, so Assign(*this) reverses the list in
    // place correctly.
    std::vector<std::int32_t> reversed(other.values_.rbegin(), other.values_.rend());
    values_ = std::move(reversed);
}

} // namespace grafida
