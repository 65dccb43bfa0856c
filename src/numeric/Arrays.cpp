/*
 * Implements the named, 1-based, row-major TFLOATARRAY: sizing with zero-filled growth, copying
 * from another container, sums, a symmetry test, diagonal access and row or column swaps. Element
 * access goes through Get and Put, whose bounds test raises the index error. Every size change
 * goes through Resize, which checks the requested extents before allocating. Failures raise the
 * numeric errors rather than returning a status.
 */
#include "numeric/Arrays.h"

#include "numeric/Error.h"
#include "numeric/Messages.h"

#include <algorithm>
#include <cstdlib>

namespace grafida {

namespace {

// Checks a requested size; raises the allocation error for what cannot fit.
void CheckSize(const char* className, std::int64_t rows, std::int64_t cols) {
    // Each extent must lie in 0..UINT32_MAX and their product within kMaxCells; dividing instead
    // of multiplying keeps the test itself from overflowing, and a zero extent always passes it.
    if (rows < 0 || cols < 0 || rows > UINT32_MAX || cols > UINT32_MAX ||
        (rows > 0 && cols > 0 && rows > kMaxCells / cols))
        RaiseError(numeric_messages::kAllocationFailed, className);
}

} // namespace

TFLOATARRAY::TFLOATARRAY(std::int64_t rows, std::int64_t cols) {
    // Rows are set while the width is still 0, so no cells exist until SetCols gives every row its
    // columns.
    SetRows(rows);
    SetCols(cols);
}

TFLOATARRAY::TFLOATARRAY(std::string name, const std::vector<std::vector<double>>& rows) {
    SetName(std::move(name));
    const auto n = static_cast<std::int64_t>(rows.size());
    // The width comes from the first row; a shorter later row makes at() throw std::out_of_range,
    // and extra values in a longer row are ignored.
    const auto m = rows.empty() ? std::int64_t{0} : static_cast<std::int64_t>(rows.front().size());
    Resize(n, m);
    for (std::int64_t i = 1; i <= n; ++i)
        for (std::int64_t j = 1; j <= m; ++j)
            Put(i, j, rows[static_cast<size_t>(i - 1)].at(static_cast<size_t>(j - 1)));
}

void TFLOATARRAY::RaiseBounds(std::int64_t i, std::int64_t j) {
    RaiseError(numeric_messages::kArrayIndexOutOfBounds, static_cast<long long>(i),
               static_cast<long long>(j));
}

void TFLOATARRAY::Resize(std::int64_t rows, std::int64_t cols) {
    CheckSize(ClassName(), rows, cols);
    try {
        // With an unchanged width the row-major layout stays the same, so resizing the vector
        // keeps existing rows in place and fills new rows with zeros.
        if (cols == cols_) {
            data_.resize(static_cast<size_t>(rows) * cols_, 0.0);
        } else {
            // A new width moves every row's offset, so the overlapping rectangle is copied row by
            // row into a fresh zero-filled buffer: going from 2×3 to 3×2 keeps the first two cells
            // of both old rows.
            std::vector<double> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0.0);
            const size_t keptRows = std::min<size_t>(rows_, static_cast<size_t>(rows));
            const size_t keptCols = std::min<size_t>(cols_, static_cast<size_t>(cols));
            for (size_t i = 0; i < keptRows; ++i)
                std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(i * cols_), keptCols,
                            cells.begin() + static_cast<std::ptrdiff_t>(i * static_cast<size_t>(cols)));
            data_ = std::move(cells);
        }
    } catch (const std::bad_alloc&) {
        RaiseError(numeric_messages::kAllocationFailed, ClassName());
    }
    // Sizes change only after the cells were allocated, so a failed allocation leaves the matrix
    // as it was.
    rows_ = static_cast<std::uint32_t>(rows);
    cols_ = static_cast<std::uint32_t>(cols);
}

void TFLOATARRAY::SetRows(std::int64_t n) {
    Resize(n, cols_);
}

void TFLOATARRAY::SetCols(std::int64_t n) {
    if (n != cols_)
        Resize(rows_, n);
}

void TFLOATARRAY::Assign(const TContained& source) {
    const auto* matrix = dynamic_cast<const TFLOATARRAY*>(&source);
    // Sources that are not TFLOATARRAY are left to the base class.
    if (!matrix) {
        TBaseMatrix::Assign(source);
        return;
    }
    if (matrix == this)
        return;
    SetName(matrix->Name());
    // Resizing sets rows_ and cols_; the cells are then replaced wholesale by the source's.
    SetRows(matrix->Rows());
    SetCols(matrix->Cols());
    data_ = matrix->data_;
}

double TFLOATARRAY::RowSum(std::int64_t i) const {
    double sum = 0;
    // With no columns the loop is empty and the sum is 0, without any bounds test on i.
    for (std::int64_t j = 1; j <= cols_; ++j)
        sum += Get(i, j);
    return sum;
}

double TFLOATARRAY::ColSum(std::int64_t j) const {
    double sum = 0;
    for (std::int64_t i = 1; i <= rows_; ++i)
        sum += Get(i, j);
    return sum;
}

double TFLOATARRAY::TotalSum() const {
    double sum = 0;
    for (std::int64_t i = 1; i <= rows_; ++i)
        sum += RowSum(i);
    return sum;
}

bool TFLOATARRAY::IsSymmetric() const {
    // Each pair above and below the diagonal is compared exactly; a NaN off the diagonal makes the
    // matrix non-symmetric, while one on the diagonal is never compared.
    if (!IsSquare())
        return false;
    for (std::int64_t i = 1; i <= rows_; ++i)
        for (std::int64_t j = i + 1; j <= cols_; ++j)
            if (Get(i, j) != Get(j, i))
                return false;
    return true;
}

void TFLOATARRAY::Diag(TFLOATVEC* vector, std::int64_t k, DiagDirection direction) {
    if (!vector)
        RaiseError(numeric_messages::kNullParameter, "TFLOATARRAY.Diag");
    // A positive k selects a diagonal above the main one and a negative k one below it, with the
    // length measured from the row count. In a 3×3 matrix k = 1 covers (1,2),(2,3) and k = -1
    // covers (2,1),(3,2).
    const std::int64_t length = static_cast<std::int64_t>(rows_) - std::llabs(k);
    // The vector must already have exactly that many elements; a mismatch or a too large |k|
    // raises the index error with k as both indices.
    if (length < 0 || vector->Count() != length)
        RaiseBounds(k, k);
    const std::int64_t first = k >= 0 ? 1 : 1 - k;
    for (std::int64_t n = 1; n <= length; ++n) {
        const std::int64_t i = first + n - 1;
        if (direction == DiagDirection::Get)
            vector->Put(n, Get(i, i + k));
        else
            Put(i, i + k, vector->Get(n));
    }
}

double TFLOATARRAY::DiagSum(std::int64_t k) const {
    const std::int64_t length = static_cast<std::int64_t>(rows_) - std::llabs(k);
    // Raises as Diag does when |k| exceeds the row count.
    if (length < 0)
        RaiseBounds(k, k);
    // The cells Diag would copy out, summed in the same order.
    const std::int64_t first = k >= 0 ? 1 : 1 - k;
    double sum = 0;
    for (std::int64_t n = 1; n <= length; ++n)
        sum += Get(first + n - 1, first + n - 1 + k);
    return sum;
}

void TFLOATARRAY::SwapRows(std::int64_t r1, std::int64_t r2) {
    // Cells are exchanged through Get and Put, so an invalid row index raises unless the matrix
    // has no columns.
    for (std::int64_t j = 1; j <= cols_; ++j) {
        const double first = Get(r1, j);
        Put(r1, j, Get(r2, j));
        Put(r2, j, first);
    }
}

void TFLOATARRAY::SwapCols(std::int64_t c1, std::int64_t c2) {
    for (std::int64_t i = 1; i <= rows_; ++i) {
        const double first = Get(i, c1);
        Put(i, c1, Get(i, c2));
        Put(i, c2, first);
    }
}

} // namespace grafida
