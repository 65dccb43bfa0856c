/*
 * Keeps a list of owned, named items of the TContained family, each name at most once. Copies are
 * deep, because each item is cloned. Items are found by name or by zero-based index, and a bad
 * index raises a list-index error. The base TContained refuses Assign from any other object by
 * raising an error that names both classes.
 */
#include "numeric/Contained.h"

#include "numeric/Error.h"
#include "numeric/Messages.h"

#include <algorithm>

namespace grafida {

void TContained::Assign(const TContained& source) {
    // The message reads "Cannot assign a <source class> to a <this class>", so the source's class
    // name comes first.
    RaiseError(numeric_messages::kCannotAssign, source.ClassName(), ClassName());
}

TContainer::TContainer(const TContainer& other) {
    // Each item is cloned, so the copy and the original share no object.
    items_.reserve(other.items_.size());
    for (const auto& item : other.items_)
        items_.push_back(item->Clone());
}

TContainer& TContainer::operator=(const TContainer& other) {
    if (this != &other) {
        // The full copy is built before this container changes. If a Clone throws, this container
        // keeps its old items.
        TContainer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void TContainer::CheckIndex(int index) const {
    // Valid indices run from 0 to Count()-1. An empty container rejects every index.
    if (index < 0 || index >= Count())
        RaiseError(numeric_messages::kListIndexOutOfBounds, index);
}

TContained& TContainer::Item(int index) {
    CheckIndex(index);
    return *items_[static_cast<size_t>(index)];
}

const TContained& TContainer::Item(int index) const {
    CheckIndex(index);
    return *items_[static_cast<size_t>(index)];
}

int TContainer::IndexOfName(std::string_view name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Name() == name)
            return static_cast<int>(i);
    return -1;
}

int TContainer::Add(std::unique_ptr<TContained> item) {
    // A null item, or one whose name is already present, gets -1. The unique_ptr passed by value
    // then destroys the refused item.
    if (!item || IndexOfName(item->Name()) >= 0)
        return -1;
    items_.push_back(std::move(item));
    // The new item is always last, so its index is Count()-1.
    return Count() - 1;
}

void TContainer::RemoveByName(std::string_view name) {
    const int index = IndexOfName(name);
    // An unknown name leaves the list unchanged and raises nothing.
    if (index >= 0)
        Delete(index);
}

void TContainer::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

void TContainer::Move(int from, int to) {
    CheckIndex(from);
    CheckIndex(to);
    auto first = items_.begin();
    // For [a,b,c,d], Move(1,3) rotates positions 1..3 to give [a,c,d,b], and Move(3,1) gives
    // [a,d,b,c]. In both cases the moved item lands at to, and the ones between shift by one.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

} // namespace grafida
