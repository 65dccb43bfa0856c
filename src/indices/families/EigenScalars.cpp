// Scalars of the adjacency and Laplacian eigenvalues: Estrada index, algebraic
// connectivity, spanning trees (exact), Kirchhoff index and the Mohar indices.

#include "indices/families/Families.h"

#include <Eigen/Dense>
#include <cmath>

namespace grafida::families {

namespace {

// A 128-bit integer (a compiler extension).
__extension__ typedef __int128 Wide;

// Eigenvalues (ascending) of the adjacency matrix (degreeFactor 0) or the Laplacian (1).
Eigen::VectorXd GraphEigenvalues(const MoleculeGraph& graph, double degreeFactor) {
    // A degreeFactor of 0 gives the adjacency matrix (+1 per bond), and 1 gives the Laplacian
    // (degree on the diagonal, -1 per bond). Example, two bonded atoms: adjacency {-1, 1},
    // Laplacian {0, 2}.
    const int n = graph.AtomCount();
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(n, n);
    for (int v = 0; v < n; ++v)
        m(v, v) = degreeFactor * graph.Degree(v);
    const double offDiagonal = degreeFactor == 0 ? 1 : -1;
    for (const GraphBond& bond : graph.Bonds())
        m(bond.a, bond.b) = m(bond.b, bond.a) = offDiagonal;
    return Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(m, Eigen::EigenvaluesOnly).eigenvalues();
}

// The number of spanning trees, the determinant of the Laplacian without its last row
// and column, by fraction-free (Bareiss) elimination in 128-bit integers; nothing on
// overflow. The reduced Laplacian of a connected graph is positive definite, so no
// pivot is 0.
std::optional<Wide> SpanningTreeCount(const MoleculeGraph& graph) {
    const int size = graph.AtomCount() - 1;
    // A single atom, or none, counts as one spanning tree.
    if (size <= 0)
        return 1;
    std::vector<Wide> m(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
    const auto at = [&](int i, int j) -> Wide& {
        return m[static_cast<size_t>(i) * static_cast<size_t>(size) + j];
    };
    // Dropping the last vertex leaves bonds to it out of the matrix, but the diagonal still holds
    // full degrees, which makes this the cofactor.
    for (int v = 0; v < size; ++v)
        at(v, v) = graph.Degree(v);
    for (const GraphBond& bond : graph.Bonds())
        if (bond.a < size && bond.b < size)
            at(bond.a, bond.b) = at(bond.b, bond.a) = -1;
    Wide previous = 1;
    // Each step sets a_ij = (pivot·a_ij - a_ik·a_kj) / previous, and the division is exact.
    // Triangle example: [[2,-1],[-1,2]] gives (4 - 1)/1 = 3 spanning trees.
    for (int k = 0; k < size - 1; ++k) {
        if (at(k, k) == 0)
            return std::nullopt;
        for (int i = k + 1; i < size; ++i)
            for (int j = k + 1; j < size; ++j) {
                Wide a, b;
                if (__builtin_mul_overflow(at(k, k), at(i, j), &a) ||
                    __builtin_mul_overflow(at(i, k), at(k, j), &b) || __builtin_sub_overflow(a, b, &a))
                    return std::nullopt;
                at(i, j) = a / previous;
            }
        previous = at(k, k);
    }
    return at(size - 1, size - 1);
}

} // namespace

DescriptorFamily EigenScalars() {
    const std::string f = "spectral scalars";
    std::vector<DescriptorColumn> columns = {
        MakeColumn(f, "EE_A", "Estrada index", "sum of exp(eigenvalue) of the adjacency matrix",
                   "Estrada, Chem. Phys. Lett. 319 (2000) 713"),
        MakeColumn(f, "AlgConn", "algebraic connectivity", "second smallest Laplacian eigenvalue",
                   "Fiedler, Czech. Math. J. 23 (1973) 298"),
        MakeColumn(f, "SpanningTrees", "number of spanning trees", "a cofactor of the Laplacian (exact)",
                   "Kirchhoff's matrix-tree theorem"),
        MakeColumn(f, "Kirchhoff", "Kirchhoff index",
                   "n * sum of 1/mu over the nonzero Laplacian eigenvalues",
                   "Klein & Randic, J. Math. Chem. 12 (1993) 81"),
        MakeColumn(f, "TI1", "first Mohar index", "2 log10(m/n) * Kirchhoff",
                   "Trinajstic et al., J. Chem. Inf. Comput. Sci. 34 (1994) 368"),
        MakeColumn(f, "TI2", "second Mohar index", "4 / (n * algebraic connectivity)",
                   "Trinajstic et al., J. Chem. Inf. Comput. Sci. 34 (1994) 368")};
    return {f, std::move(columns), [](const MoleculeGraph& graph) {
                const int n = graph.AtomCount();
                std::vector<DescriptorCell> row;
                row.reserve(6);
                double estrada = 0;
                for (double lambda : GraphEigenvalues(graph, 0))
                    estrada += std::exp(lambda);
                row.push_back(DescriptorCell::Of(estrada));
                const std::string single = "a single atom (one Laplacian eigenvalue)";
                const Eigen::VectorXd mu = GraphEigenvalues(graph, 1);
                // For a disconnected graph the second smallest Laplacian eigenvalue is written as
                // 0.
                if (n < 2)
                    row.push_back(DescriptorCell::Empty(single));
                else
                    row.push_back(DescriptorCell::Of(graph.IsConnected() ? mu(1) : 0.0));
                // A disconnected graph has 0 spanning trees; Kirchhoff, TI1 and TI2 are left empty
                // with the disconnection note, keeping the row at six cells.
                if (!graph.IsConnected()) {
                    row.push_back(DescriptorCell::Of(0));
                    for (int k = 0; k < 3; ++k)
                        row.push_back(DescriptorCell::Empty(graph.DisconnectedNote()));
                    return row;
                }
                const auto trees = SpanningTreeCount(graph);
                // Integers up to 2^53 are exactly representable in a double, so larger counts are
                // left empty.
                constexpr Wide kExactDoubles = static_cast<Wide>(1) << 53;
                if (!trees || *trees > kExactDoubles)
                    row.push_back(DescriptorCell::Empty("too many spanning trees to be written exactly"));
                else
                    row.push_back(DescriptorCell::Of(static_cast<double>(*trees)));
                // In a connected graph mu(0) is the zero eigenvalue, so the sum starts at k = 1.
                // Two bonded atoms: mu = {0, 2}, so Kirchhoff = 2·(1/2) = 1.
                double kirchhoff = 0;
                for (int k = 1; k < n; ++k)
                    kirchhoff += 1 / mu(k);
                kirchhoff *= n;
                row.push_back(DescriptorCell::Of(kirchhoff));
                if (n < 2) {
                    row.push_back(DescriptorCell::Empty(single));
                    row.push_back(DescriptorCell::Empty(single));
                    return row;
                }
                // With m the bond count: for two bonded atoms, TI1 = 2·log10(1/2)·1 ≈ -0.602 and
                // TI2 = 4/(2·2) = 1.
                row.push_back(DescriptorCell::Of(2 * std::log10(static_cast<double>(graph.BondCount()) / n) *
                                                 kirchhoff));
                row.push_back(DescriptorCell::Of(4 / (n * mu(1))));
                return row;
            }};
}

} // namespace grafida::families
