/*
 * Implements the bounds test and resizing shared by the int32 and double vector classes,
 * instantiates the template for both, and provides the double vector's operations. Every public
 * access is 1-based and passes through Get and Put, so each element operation in this file raises
 * the index error on a bad position rather than reading outside data_.
 */
#include "numeric/Vectors.h"

#include "numeric/Error.h"
#include "numeric/Messages.h"
#include "numeric/NumberText.h"

namespace grafida {

// Valid positions run from 1 to Count, so an empty vector rejects every index.
template <class T> void TVectorOf<T>::CheckIndex(std::int64_t i) const {
    if (i < 1 || i > static_cast<std::int64_t>(data_.size()))
        RaiseError(numeric_messages::kVectorIndexOutOfBounds, static_cast<long long>(i));
}

// An unchanged count returns before any check. A negative count, one above kMaxCells, and a
// std::bad_alloc thrown by resize all raise the same allocation failure naming ClassName().
template <class T> void TVectorOf<T>::SetCount(std::int64_t n) {
    if (n == static_cast<std::int64_t>(data_.size()))
        return;
    if (n < 0 || n > kMaxCells)
        RaiseError(numeric_messages::kAllocationFailed, ClassName());
    try {
        data_.resize(static_cast<size_t>(n), T{});
    } catch (const std::bad_alloc&) {
        RaiseError(numeric_messages::kAllocationFailed, ClassName());
    }
}

template class TVectorOf<std::int32_t>;
template class TVectorOf<double>;

TFLOATVEC::TFLOATVEC(std::string name, std::vector<double> values) {
    SetName(std::move(name));
    // SetCount runs first so that an oversized values vector raises before data_ is replaced; the
    // move then installs values as they are.
    SetCount(static_cast<std::int64_t>(values.size()));
    data_ = std::move(values);
}

void TFLOATVEC::Assign(const TContained& source) {
    // A source of any other type falls back to the base Assign; a TFLOATVEC copies its name, its
    // count, then each element through Put.
    const auto* vector = dynamic_cast<const TFLOATVEC*>(&source);
    if (!vector) {
        TBaseMatrix::Assign(source);
        return;
    }
    SetName(vector->Name());
    SetCount(vector->Count());
    for (std::uint32_t i = 1; i <= vector->Count(); ++i)
        Put(i, vector->Get(i));
}

double TFLOATVEC::Sum() const {
    double sum = 0;
    for (double value : data_)
        sum += value;
    return sum;
}

double TFLOATVEC::Max() const {
    // Starting from Get(1) makes an empty vector raise the index error instead of returning a
    // value.
    double best = Get(1);
    for (std::uint32_t i = 2; i <= Count(); ++i)
        if (Get(i) > best)
            best = Get(i);
    return best;
}

void TFLOATVEC::Swap(std::int64_t i, std::int64_t j) {
    const double first = Get(i);
    Put(i, Get(j));
    Put(j, first);
}

void TFLOATVEC::Fill(std::int64_t from, double value) {
    // A from below 1 raises at the first Put; a from above Count writes nothing.
    for (std::int64_t i = from; i <= static_cast<std::int64_t>(Count()); ++i)
        Put(i, value);
}

void TFLOATVEC::Reverse() {
    const std::uint32_t n = Count();
    // Example n = 5: swaps positions (1,5) and (2,4), leaving 3 in place; n of 0 or 1 runs no
    // swap.
    for (std::uint32_t i = 1; i <= n / 2; ++i)
        Swap(i, n - i + 1);
}

std::uint32_t TFLOATVEC::IndexOfOther(double value) const {
    for (std::uint32_t i = 1; i <= Count(); ++i)
        if (Get(i) != value)
            return i;
    return 0;
}

std::uint32_t TFLOATVEC::Compact(std::int64_t start, double value) {
    if (start < 1 || start > static_cast<std::int64_t>(Count()))
        return 0;
    std::uint32_t run = 0;
    // Example [5,0,0,3] with start 2 and value 0: run becomes 2 and the erase removes positions
    // 2..3, leaving [5,3]. A start whose element differs gives run 0 and erases nothing.
    for (std::int64_t i = start; i <= static_cast<std::int64_t>(Count()) && Get(i) == value; ++i)
        ++run;
    data_.erase(data_.begin() + (start - 1), data_.begin() + (start - 1 + run));
    if (Count() == 1 && Get(1) == value)
        data_.clear();
    return run;
}

std::string TFLOATVEC::ToText(int width, int decimals) const {
    std::string text;
    for (double value : data_) {
        // Every value, the last included, is followed by one space.
        AppendFixed(text, value, width, decimals);
        text += ' ';
    }
    return text;
}

} // namespace grafida
