/*
 * Computes graph indices and one derived matrix. They work from a molecule or from its adjacency,
 * distance or symmetric matrices: the Randić sum over bonds, half a matrix's total, a connectivity
 * test, the Szeged matrix, the characteristic polynomial and the extreme eigenvalues. The
 * functions are independent of one another, and those taking matrices index rows and columns from
 * 1. The polynomial is built in 128-bit integers, with an overflow check on every multiply and
 * add, so it returns either exact integer coefficients (then converted to double) or nothing.
 */
#include "topology/GraphIndices.h"

#include "numeric/EigenvaluesOfSymmetric.h"
#include "numeric/MatrixNames.h"
#include "numeric/Progress.h"

#include <algorithm>
#include <cmath>

namespace grafida {

double RandicIndex(const TMolecula& molecule) {
    double sum = 0;
    for (const TBond& bond : molecule.Bonds) {
        const TAtom* a = molecule.Atoms.FindByNumber(bond.A1);
        const TAtom* b = molecule.Atoms.FindByNumber(bond.A2);
        // A bond whose atom numbers are not found adds nothing. For the chain 1-2-3 the degrees
        // are 1, 2, 1, giving 2/sqrt(2) ≈ 1.414.
        if (a && b)
            sum += 1.0 / std::sqrt(static_cast<double>(a->Neighbours().Count()) * b->Neighbours().Count());
    }
    return sum;
}

double HalfSum(const TFLOATARRAY& matrix) {
    // A symmetric matrix counts each unordered pair twice, hence the halving. For a three-vertex
    // path the distances sum to 2·(1+1+2) = 8, giving 4.
    return matrix.TotalSum() / 2;
}

bool IsConnectedGraph(const TFLOATARRAY& distance) {
    const auto n = static_cast<std::int64_t>(distance.Rows());
    for (std::int64_t i = 1; i <= n; ++i)
        for (std::int64_t j = 1; j <= n; ++j)
            if (i != j && distance.Get(i, j) >= static_cast<double>(n))
                return false;
    return true;
}

TFLOATARRAY SzegedMatrix(const TFLOATARRAY& distance) {
    const auto n = static_cast<std::int64_t>(distance.Rows());
    TFLOATARRAY szeged(n, n);
    szeged.SetName(MoleculePrefix(distance.Name()) + "SZD");
    for (std::int64_t i = 1; i <= n; ++i)
        for (std::int64_t j = 1; j <= n; ++j) {
            if (i == j)
                continue;
            int closer = 0;
            for (std::int64_t k = 1; k <= n; ++k)
                if (distance.Get(k, i) < distance.Get(k, j))
                    ++closer;
            szeged.Put(i, j, closer);
        }
    return szeged;
}

namespace {

__extension__ typedef __int128 Exact;

// Returns false when either the product or the sum overflows 128 bits; the caller then abandons
// the whole polynomial.
bool MultiplyAdd(Exact& sum, Exact a, Exact b) {
    Exact product;
    return !__builtin_mul_overflow(a, b, &product) && !__builtin_add_overflow(sum, product, &sum);
}

} // namespace

std::optional<std::vector<double>> AdjacencyCharacteristicPolynomial(const TFLOATARRAY& adjacency) {
    const auto n = static_cast<size_t>(adjacency.Rows());
    // The nonzero entries of each row, which must be integers.
    std::vector<std::vector<std::pair<size_t, Exact>>> rows(n);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) {
            const double entry =
                adjacency.Get(static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(j) + 1);
            if (entry == 0)
                continue;
            // Only integers of magnitude at most 1e9 are accepted, so the conversion to Exact is
            // exact; an aromatic 1.5 entry makes the result nothing.
            if (entry != std::nearbyint(entry) || std::fabs(entry) > 1e9)
                return std::nullopt;
            rows[i].emplace_back(j, static_cast<Exact>(entry));
        }
    // Faddeev-LeVerrier: M(1) = I; c(k) = -trace(A·M(k)) / k; M(k+1) = A·M(k) + c(k)·I.
    std::vector<double> coefficients = {1.0};
    std::vector<Exact> m(n * n, 0), am(n * n, 0);
    for (size_t i = 0; i < n; ++i)
        m[i * n + i] = 1;
    // Each pass multiplies using only the stored nonzeros of A. For one edge, A = [[0,1],[1,0]]:
    // at k=1 AM = A, trace 0, c = 0, M = A; at k=2 AM = I, trace 2, c = -1. That gives {1, 0, -1},
    // i.e. x² − 1.
    for (size_t k = 1; k <= n; ++k) {
        CheckCancelled();
        std::fill(am.begin(), am.end(), 0);
        Exact trace = 0;
        for (size_t i = 0; i < n; ++i) {
            for (const auto& [t, weight] : rows[i])
                for (size_t j = 0; j < n; ++j)
                    if (!MultiplyAdd(am[i * n + j], weight, m[t * n + j]))
                        return std::nullopt;
            if (__builtin_add_overflow(trace, am[i * n + i], &trace))
                return std::nullopt;
        }
        // A nonzero remainder returns nothing instead of a rounded coefficient.
        if (trace % static_cast<Exact>(k) != 0)
            return std::nullopt;
        const Exact c = -trace / static_cast<Exact>(k);
        // The coefficient is exact as an integer, but the conversion to double rounds values
        // beyond 2^53.
        coefficients.push_back(static_cast<double>(c));
        for (size_t i = 0; i < n; ++i)
            if (__builtin_add_overflow(am[i * n + i], c, &am[i * n + i]))
                return std::nullopt;
        // After the swap, m holds M(k+1); the old buffer becomes am and is zeroed at the start of
        // the next pass.
        std::swap(m, am);
    }
    return coefficients;
}

std::optional<EigenvalueRange> SymmetricEigenvalueRange(const TFLOATARRAY& matrix) {
    const auto values = EigenvaluesOfSymmetric(matrix);
    if (!values)
        return std::nullopt;
    // Takes the last value as the largest and the first as the smallest, so this expects the
    // solver's values in ascending order.
    return EigenvalueRange{values->back(), values->front()};
}

} // namespace grafida
