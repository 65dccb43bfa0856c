// Information content of the characteristic polynomial's coefficients, and the
// vertex adjacency information.

#include "indices/families/Families.h"
#include "topology/GraphIndices.h"

#include <cmath>
#include <cstdint>

namespace grafida::families {

namespace {

// Faddeev-LeVerrier (M(1) = I; c(k) = -trace(A M(k)) / k; M(k+1) = A M(k) + c(k) I) on
// the 0/1 adjacency in 64-bit integers: A M(k) is a sum of neighbours' rows, and M(k),
// a polynomial in A, is symmetric, so only its upper triangle is computed. Nothing when
// an entry outgrows 64 bits: then the 128-bit general routine decides.
std::optional<std::vector<double>> SmallCharacteristicPolynomial(const MoleculeGraph& graph) {
    // The coefficients are collected from the leading power down, so the list starts with the 1 of
    // lambda^n and ends with n + 1 entries after the n rounds.
    const size_t n = static_cast<size_t>(graph.AtomCount());
    std::vector<double> coefficients = {1.0};
    std::vector<std::int64_t> m(n * n, 0), am(n * n, 0);
    for (size_t i = 0; i < n; ++i)
        m[i * n + i] = 1;
    for (size_t k = 1; k <= n; ++k) {
        std::int64_t trace = 0;
        for (size_t i = 0; i < n; ++i) {
            std::int64_t* out = am.data() + i * n;
            // Only columns i onward are cleared, because the cells left of the diagonal in this
            // row were already written by the mirroring of earlier rows in this round and must
            // survive.
            std::fill(out + i, out + n, 0);
            // A is 0/1, so row i of A M(k) is the sum of the rows of M(k) for i's neighbours. M(k)
            // is full and symmetric, so row t can be read from column i on.
            for (int t : graph.Neighbours(static_cast<int>(i))) {
                const std::int64_t* in = m.data() + static_cast<size_t>(t) * n;
                for (size_t j = i; j < n; ++j)
                    if (__builtin_add_overflow(out[j], in[j], &out[j]))
                        return std::nullopt;
            }
            // Mirrors the new upper row into the lower triangle, so the next round can read whole
            // rows of M(k+1).
            for (size_t j = i + 1; j < n; ++j)
                am[j * n + i] = out[j];
            if (__builtin_add_overflow(trace, out[i], &trace))
                return std::nullopt;
        }
        // If a coefficient is not an integer, or negating the trace would overflow, the general
        // routine does the work.
        if (trace % static_cast<std::int64_t>(k) != 0 || trace == INT64_MIN)
            return std::nullopt;
        // Example, one bond (n = 2): k = 1 gives trace 0, c = 0 and M(2) = A; k = 2 gives A A = I,
        // trace 2, c = -1, so the coefficients are {1, 0, -1}.
        const std::int64_t c = -trace / static_cast<std::int64_t>(k);
        coefficients.push_back(static_cast<double>(c));
        for (size_t i = 0; i < n; ++i)
            if (__builtin_add_overflow(am[i * n + i], c, &am[i * n + i]))
                return std::nullopt;
        std::swap(m, am);
    }
    return coefficients;
}

std::optional<std::vector<double>> CharacteristicPolynomial(const MoleculeGraph& graph) {
    if (auto coefficients = SmallCharacteristicPolynomial(graph))
        return coefficients;
    // Only reached when the 64-bit pass gave up; the table is filled through Put with each atom
    // index plus one, both ways round for every bond.
    const int n = graph.AtomCount();
    TFLOATARRAY adjacency(n, n);
    for (const GraphBond& bond : graph.Bonds()) {
        adjacency.Put(bond.a + 1, bond.b + 1, 1);
        adjacency.Put(bond.b + 1, bond.a + 1, 1);
    }
    return AdjacencyCharacteristicPolynomial(adjacency);
}

} // namespace

DescriptorFamily InformationIndices() {
    const std::string f = "information indices";
    const std::string bt = "Bonchev & Trinajstic, J. Chem. Phys. 67 (1977) 4517";
    return {
        f,
        {MakeColumn(f, "Ipc", "information content of the characteristic polynomial",
                    "S * AvgIpc, S the sum of the coefficients' absolute values", bt),
         MakeColumn(f, "AvgIpc", "mean information content of the characteristic polynomial",
                    "-sum of p_k log2 p_k, p_k = |c_k| / S", bt),
         MakeColumn(f, "VAdjMat", "vertex adjacency information", "1 + log2 m", "")},
        [](const MoleculeGraph& graph) {
            std::vector<DescriptorCell> row;
            const auto coefficients = CharacteristicPolynomial(graph);
            if (!coefficients) {
                row = EmptyRow(2, "the characteristic polynomial's coefficients outgrow 128-bit integers");
            } else {
                double total = 0;
                for (double c : *coefficients)
                    total += std::fabs(c);
                double average = 0;
                for (double c : *coefficients)
                    if (c != 0) {
                        const double p = std::fabs(c) / total;
                        average -= p * std::log2(p);
                    }
                row = {DescriptorCell::Of(total * average), DescriptorCell::Of(average)};
            }
            // VAdjMat is computed even when the polynomial failed; it needs log2 of the bond
            // count, so no bonds leaves it empty, and four bonds give 1 + 2 = 3.
            row.push_back(graph.BondCount() == 0
                              ? DescriptorCell::Empty("no bonds")
                              : DescriptorCell::Of(1 + std::log2(static_cast<double>(graph.BondCount()))));
            return row;
        }};
}

} // namespace grafida::families
