#pragma once
// The thirteen numbers the eigenvalue family takes from a real symmetric matrix of a
// molecule: sums and extremes of its eigenvalues and of the coefficients of its
// leading eigenvector.

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grafida {

// A square matrix indexed by the vertices 0..n-1, row-major.
struct SquareMatrix {
    int n = 0;
    std::vector<double> cells;

    explicit SquareMatrix(int order = 0)
        : n(order), cells(static_cast<size_t>(order) * static_cast<size_t>(order), 0.0) {}
    double& operator()(int i, int j) { return cells[static_cast<size_t>(i) * static_cast<size_t>(n) + j]; }
    double operator()(int i, int j) const {
        return cells[static_cast<size_t>(i) * static_cast<size_t>(n) + j];
    }
};

// In column order: SpAbs, SpMax, SpDiam, SpAD, SpMAD, LogEE, SM1, VE1, VE2, VE3, VR1, VR2, VR3.
enum class EigenAggregate { SpAbs, SpMax, SpDiam, SpAD, SpMAD, LogEE, SM1, VE1, VE2, VE3, VR1, VR2, VR3 };
inline constexpr int kEigenAggregateCount = 13;

// The column prefix of an aggregate ("SpAbs").
const char* EigenAggregateName(EigenAggregate aggregate);

// A value, or why there is none.
struct EigenAggregateValue {
    std::optional<double> value;
    std::string emptyReason;
};
using EigenAggregateValues = std::array<EigenAggregateValue, kEigenAggregateCount>;

// The aggregates of the symmetric matrix m (n >= 1), the Randić-like ones over bonds.
// The eigenvector ones are empty when the leading eigenvalue is degenerate, and VR*
// when a bond's coefficient product is not positive.
EigenAggregateValues CalcEigenAggregates(const SquareMatrix& m,
                                         const std::vector<std::pair<int, int>>& bonds);

} // namespace grafida
