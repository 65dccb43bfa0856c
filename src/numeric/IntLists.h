#pragma once
// Integer lists: the neighbours of an atom, and the vertex sets and paths of the
// tests' step-by-step path enumeration.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace grafida {

class TIntList {
public:
    TIntList() = default;
    TIntList(std::initializer_list<std::int32_t> values) : values_(values) {}

    void Add(std::int32_t value) { values_.push_back(value); }
    void Clear() { values_.clear(); }
    void AddFrom(const TIntList& other);
    // Removes the first occurrence of value, if any.
    void Remove(std::int32_t value);
    // From the last position to the first, removes the first occurrence of every value
    // that other also holds.
    void RemoveAllOf(const TIntList& other);
    bool IsEmpty() const { return values_.empty(); }
    bool Contains(std::int32_t value) const;
    // Clears, then appends other's values from last to first: the copy is reversed,
    // and the Cluj matrices depend on that order.
    void Assign(const TIntList& other);
    // The value at position 0, or 2147483647 for an empty list.
    std::int32_t First() const { return values_.empty() ? INT32_MAX : values_.front(); }

    int Count() const { return static_cast<int>(values_.size()); }
    std::int32_t operator[](int index) const { return values_[static_cast<std::size_t>(index)]; }
    const std::vector<std::int32_t>& Values() const { return values_; }
    bool operator==(const TIntList&) const = default;

private:
    std::vector<std::int32_t> values_;
};

} // namespace grafida
