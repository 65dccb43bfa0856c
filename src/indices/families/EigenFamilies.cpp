// The eigenvalue family: thirteen aggregates of the eigenvalues and the leading
// eigenvector of each symmetric matrix of the molecule's graph. The unsymmetric
// Cluj and Szeged matrices enter in their Hadamard-symmetric form M ∘ Mᵀ, whose half
// sum is the IP index GRAFIDA prints beside them. Layer and shell matrices are not
// square and have no eigenvalues.

#include "indices/AtomicProperties.h"
#include "indices/families/EigenAggregates.h"
#include "indices/families/Families.h"
#include "topology/GraphIndices.h"

#include <Eigen/Dense>
#include <cmath>
#include <limits>

namespace grafida::families {

namespace {

using A = EigenAggregate;

// A matrix, or why the molecule has none.
struct BuiltMatrix {
    // Holds either the matrix or the reason it could not be built; the reason is empty when the
    // matrix is present.
    std::optional<SquareMatrix> matrix;
    std::string emptyReason;
};

// One row of the spectral table. Each row becomes one descriptor family and one entry of
// AggregatedMatrixKinds.
struct AggregatedMatrix {
    // Appended after "_" to every column name (for example "SpMax_A") and used as the lookup key
    // in BuildAggregatedMatrix.
    const char* suffix;
    const char* label;
    // Reads distances, paths or a whole-graph inverse: empty for a molecule in fragments.
    bool global;
    // Read by AggregatesOf; when false, the SM1 column is dropped from this matrix's family.
    bool withTrace;  // SM1 is a column
    // Read by AggregatesOf; when false, the three VR columns are dropped.
    bool withRandic; // VR1..VR3 are columns
    const char* reference;
    // Returns Missing with a reason when the matrix cannot be built, rather than failing.
    BuiltMatrix (*build)(const MoleculeGraph& graph);
};

BuiltMatrix Built(SquareMatrix matrix) {
    return {std::move(matrix), {}};
}

BuiltMatrix Missing(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

// TFLOATARRAY is read with 1-based indices, and its row count is taken as the order of a square
// matrix.
SquareMatrix FromArray(const TFLOATARRAY& array) {
    SquareMatrix m(static_cast<int>(array.Rows()));
    for (int i = 0; i < m.n; ++i)
        for (int j = 0; j < m.n; ++j)
            m(i, j) = array.Get(i + 1, j + 1);
    return m;
}

// S = M ∘ Mᵀ, entries M(i,j)·M(j,i).
BuiltMatrix Hadamard(const TFLOATARRAY* array, const char* what) {
    // A null source array yields an empty matrix with a reason naming the matrix, and the caller
    // turns that into empty cells.
    if (!array)
        return Missing(std::string("the ") + what + " matrix could not be built");
    SquareMatrix m = FromArray(*array);
    SquareMatrix s(m.n);
    for (int i = 0; i < m.n; ++i)
        for (int j = 0; j < m.n; ++j)
            s(i, j) = m(i, j) * m(j, i);
    return Built(std::move(s));
}

// M(i,j)·M(j,i) for the Szeged matrix M(i,j) = vertices closer to i than to j, both
// counts of a pair taken in one pass over the two distance rows (distances are symmetric).
BuiltMatrix SymmetricSzeged(const MoleculeGraph& graph) {
    const DistanceTable& d = graph.Distances();
    const int n = d.n;
    SquareMatrix s(n);
    for (int i = 0; i < n; ++i) {
        // Pointers straight into the row-major distance cells, so the inner loop avoids
        // recomputing indices.
        const int* rowI = d.cells.data() + static_cast<size_t>(i) * static_cast<size_t>(n);
        for (int j = i + 1; j < n; ++j) {
            const int* rowJ = d.cells.data() + static_cast<size_t>(j) * static_cast<size_t>(n);
            int closerToI = 0, closerToJ = 0;
            for (int k = 0; k < n; ++k) {
                // Vertices at equal distance from i and j count for neither. Example, path 0-1-2,
                // pair (0,1): rows {0,1,2} and {1,0,1} give closerToI = 1 and closerToJ = 2, so s
                // = 2; the diagonal keeps the constructor's 0.
                closerToI += rowI[k] < rowJ[k];
                closerToJ += rowJ[k] < rowI[k];
            }
            s(i, j) = s(j, i) = static_cast<double>(closerToI) * closerToJ;
        }
    }
    return Built(std::move(s));
}

SquareMatrix Adjacency(const MoleculeGraph& graph) {
    SquareMatrix m(graph.AtomCount());
    for (const GraphBond& bond : graph.Bonds())
        m(bond.a, bond.b) = m(bond.b, bond.a) = 1;
    return m;
}

// diag(δ) + sign·A.
SquareMatrix Laplacian(const MoleculeGraph& graph, double sign) {
    SquareMatrix m = Adjacency(graph);
    for (int i = 0; i < m.n; ++i) {
        for (int j = 0; j < m.n; ++j)
            m(i, j) = m(i, j) != 0 ? sign * m(i, j) : 0.0; // no -0 in printed matrices
        m(i, i) = graph.Degree(i);
    }
    return m;
}

BuiltMatrix NormalisedLaplacian(const MoleculeGraph& graph) {
    SquareMatrix m(graph.AtomCount());
    for (int i = 0; i < m.n; ++i)
        m(i, i) = graph.Degree(i) > 0 ? 1 : 0; // an isolated vertex keeps 0
    for (const GraphBond& bond : graph.Bonds())
        m(bond.a, bond.b) = m(bond.b, bond.a) =
            -1 / std::sqrt(double(graph.Degree(bond.a)) * graph.Degree(bond.b));
    return Built(std::move(m));
}

SquareMatrix Distance(const MoleculeGraph& graph) {
    const DistanceTable& d = graph.Distances();
    SquareMatrix m(d.n);
    for (int i = 0; i < d.n; ++i)
        for (int j = 0; j < d.n; ++j)
            m(i, j) = d(i, j);
    return m;
}

BuiltMatrix ReciprocalDistance(const MoleculeGraph& graph) {
    SquareMatrix m = Distance(graph);
    for (int i = 0; i < m.n; ++i)
        for (int j = 0; j < m.n; ++j)
            m(i, j) = i == j ? 0 : 1 / m(i, j);
    return Built(std::move(m));
}

// Ω(i,j) = X(i,i) + X(j,j) - 2 X(i,j), X the inverse of L + J/n (the Moore-Penrose
// inverse of L plus J/n, which cancels in Ω).
BuiltMatrix ResistanceDistance(const MoleculeGraph& graph) {
    const SquareMatrix l = Laplacian(graph, -1);
    const int n = l.n;
    Eigen::MatrixXd shifted(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            shifted(i, j) = l(i, j) + 1.0 / n;
    const Eigen::MatrixXd x = shifted.ldlt().solve(Eigen::MatrixXd::Identity(n, n));
    SquareMatrix omega(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            omega(i, j) = i == j ? 0 : x(i, i) + x(j, j) - 2 * x(i, j);
    return Built(std::move(omega));
}

// Barysz matrix of a property P: bond weight C²/(P_i P_j π_ij), C carbon's value;
// off the diagonal the lightest path, on it 1 - C/P_i.
BuiltMatrix Barysz(const MoleculeGraph& graph, AtomWeight weight) {
    const int n = graph.AtomCount();
    const double carbon = *ElementWeight(weight, 6);
    std::vector<double> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto value = ElementWeight(weight, graph.AtomicNumber(i));
        // Each P_i is a divisor below, so a missing or zero property empties the whole matrix.
        if (!value || *value == 0)
            return Missing("no " + std::string(AtomWeightLabel(weight)) +
                           " for the element of atomic number " + std::to_string(graph.AtomicNumber(i)));
        p[static_cast<size_t>(i)] = *value;
    }
    // Infinity marks a pair with no direct bond until the shortest-path closure fills it in.
    const double none = std::numeric_limits<double>::infinity();
    SquareMatrix m(n);
    for (double& cell : m.cells)
        cell = none;
    for (const GraphBond& bond : graph.Bonds()) {
        // The bond order is a divisor, so an order of zero or less empties the matrix.
        if (bond.order <= 0)
            return Missing("a bond of unknown order");
        // Example with atomic numbers: a C–O single bond gets 36/(6·8·1) = 0.75 and a C=C double
        // bond gets 36/(6·6·2) = 0.5.
        const double w =
            carbon * carbon / (p[static_cast<size_t>(bond.a)] * p[static_cast<size_t>(bond.b)] * bond.order);
        // If a pair is listed more than once, the lightest weight is kept and mirrored to keep the
        // matrix symmetric.
        m(bond.a, bond.b) = std::min(m(bond.a, bond.b), w);
        m(bond.b, bond.a) = m(bond.a, bond.b);
    }
    // The diagonal is zeroed so the closure starts from a zero self-distance; it is replaced
    // afterwards.
    for (int i = 0; i < n; ++i)
        m(i, i) = 0;
    CloseShortestPaths(m.cells.data(), static_cast<size_t>(n));
    // Example: oxygen weighted by atomic number gets 1 - 6/8 = 0.25, and carbon gets 0.
    for (int i = 0; i < n; ++i)
        m(i, i) = 1 - carbon / p[static_cast<size_t>(i)];
    return Built(std::move(m));
}

// Fixes the weight at compile time, so Barysz fits the plain function-pointer type of
// AggregatedMatrix::build.
template <AtomWeight weight> BuiltMatrix BaryszOf(const MoleculeGraph& graph) {
    return Barysz(graph, weight);
}

constexpr const char* kMordred = "Moriwaki, Tian, Kawashita & Takagi, J. Cheminform. 10 (2018) 4 (Mordred)";
constexpr const char* kBarysz = "Barysz, Jashari, Lall, Srivastava & Trinajstić, in Chemical Applications "
                                "of Topology and Graph Theory (Elsevier, 1983) 222";
constexpr const char* kDiudea = "Diudea, J. Chem. Inf. Comput. Sci. 37 (1997) 300";
constexpr const char* kChung = "Chung, Spectral Graph Theory (AMS, 1997)";

const std::vector<AggregatedMatrix>& AggregatedMatrices() {
    using W = AtomWeight;
    // Built once. Its order sets the order of the families in EigenFamilies and of the entries in
    // AggregatedMatrixKinds.
    static const std::vector<AggregatedMatrix> matrices = {
        {"A", "the adjacency matrix", false, false, true, kMordred,
         [](const MoleculeGraph& g) { return Built(Adjacency(g)); }},
        {"D", "the topological distance matrix", true, false, true, kMordred,
         [](const MoleculeGraph& g) { return Built(Distance(g)); }},
        {"Dt", "the detour matrix", true, true, true, kMordred,
         [](const MoleculeGraph& g) {
             // The graph may return no detour matrix, and the row then records that as the reason.
             const TFLOATARRAY* detour = g.DetourMatrix();
             return detour ? Built(FromArray(*detour)) : Missing("the detour matrix could not be built");
         }},
        {"DzZ", "the Barysz matrix weighted by atomic number", true, true, true, kBarysz,
         BaryszOf<W::AtomicNumber>},
        {"Dzm", "the Barysz matrix weighted by atomic mass", true, true, true, kBarysz, BaryszOf<W::Mass>},
        {"Dzv", "the Barysz matrix weighted by van der Waals volume", true, true, true, kBarysz,
         BaryszOf<W::VdwVolume>},
        {"Dzse", "the Barysz matrix weighted by Sanderson electronegativity", true, true, true, kBarysz,
         BaryszOf<W::Sanderson>},
        {"Dzpe", "the Barysz matrix weighted by Pauling electronegativity", true, true, true, kBarysz,
         BaryszOf<W::Pauling>},
        {"Dzare", "the Barysz matrix weighted by Allred-Rochow electronegativity", true, true, true, kBarysz,
         BaryszOf<W::AllredRochow>},
        {"Dzp", "the Barysz matrix weighted by polarizability", true, true, true, kBarysz,
         BaryszOf<W::Polarizability>},
        {"Dzi", "the Barysz matrix weighted by first ionisation energy", true, true, true, kBarysz,
         BaryszOf<W::Ionisation>},
        {"CjDi", "the Cluj distance matrix M in its symmetric form M(i,j)·M(j,i)", true, false, true, kDiudea,
         [](const MoleculeGraph& g) {
             return Hadamard(g.ClujDistanceMatrices().whole.get(), "Cluj distance");
         }},
        {"CjDe", "the Cluj detour matrix M in its symmetric form M(i,j)·M(j,i)", true, false, true, kDiudea,
         [](const MoleculeGraph& g) { return Hadamard(g.ClujDetourMatrices().whole.get(), "Cluj detour"); }},
        {"CFDi", "the Cluj fragmental distance matrix M in its symmetric form M(i,j)·M(j,i)", true, false,
         true, kDiudea,
         [](const MoleculeGraph& g) {
             return Hadamard(g.ClujDistanceMatrices().fragmental.get(), "Cluj fragmental distance");
         }},
        {"CFDe", "the Cluj fragmental detour matrix M in its symmetric form M(i,j)·M(j,i)", true, false, true,
         kDiudea,
         [](const MoleculeGraph& g) {
             return Hadamard(g.ClujDetourMatrices().fragmental.get(), "Cluj fragmental detour");
         }},
        {"SZD", "the Szeged matrix M (vertices closer to i than to j) in its symmetric form M(i,j)·M(j,i)",
         true, false, true, kDiudea, SymmetricSzeged},
        {"L", "the Laplacian matrix diag(degree) - A", false, false, false, kChung,
         [](const MoleculeGraph& g) { return Built(Laplacian(g, -1)); }},
        {"Q", "the signless Laplacian matrix diag(degree) + A", false, false, true,
         "Cvetković, Rowlinson & Simić, Linear Algebra Appl. 423 (2007) 155",
         [](const MoleculeGraph& g) { return Built(Laplacian(g, 1)); }},
        {"NL", "the normalised Laplacian matrix I - diag(degree)^(-1/2) A diag(degree)^(-1/2)", false, false,
         false, kChung, NormalisedLaplacian},
        {"RD", "the reciprocal distance (Harary) matrix, 1/d(i,j) off the diagonal", true, false, true,
         "Ivanciuc, Balaban & Balaban, J. Math. Chem. 12 (1993) 309", ReciprocalDistance},
        {"Om", "the resistance distance matrix", true, false, true,
         "Klein & Randić, J. Math. Chem. 12 (1993) 81", ResistanceDistance},
    };
    return matrices;
}

// The aggregates a matrix has as columns, in column order.
std::vector<A> AggregatesOf(const AggregatedMatrix& matrix) {
    // Walks the enum in order and drops excluded aggregates. For example, L (both flags false)
    // gets 9 columns, A (no trace) gets 12 and Dt gets all 13.
    std::vector<A> aggregates;
    for (int k = 0; k < kEigenAggregateCount; ++k) {
        const auto aggregate = static_cast<A>(k);
        if (aggregate == A::SM1 && !matrix.withTrace)
            continue;
        if ((aggregate == A::VR1 || aggregate == A::VR2 || aggregate == A::VR3) && !matrix.withRandic)
            continue;
        aggregates.push_back(aggregate);
    }
    return aggregates;
}

const char* AggregateLabel(A aggregate) {
    // Indexed by the enum value, so it must stay in enum order, like the definitions below.
    static const std::array<const char*, kEigenAggregateCount> labels = {
        "graph energy",
        "leading eigenvalue",
        "spectral diameter",
        "spectral absolute deviation",
        "spectral mean absolute deviation",
        "Estrada-like index",
        "spectral moment of order 1",
        "coefficient sum of the leading eigenvector",
        "average coefficient of the leading eigenvector",
        "logarithmic coefficient sum of the leading eigenvector",
        "Randić-like eigenvector index",
        "normalised Randić-like eigenvector index",
        "logarithmic Randić-like eigenvector index"};
    return labels[static_cast<size_t>(aggregate)];
}

const char* AggregateDefinition(A aggregate) {
    static const std::array<const char*, kEigenAggregateCount> definitions = {
        "sum of |eigenvalue|",
        "largest eigenvalue",
        "largest minus smallest eigenvalue",
        "sum of |eigenvalue - mean eigenvalue|",
        "SpAD / n",
        "ln(1 + sum of e^eigenvalue)",
        "trace, the sum of the eigenvalues",
        "sum of |v_i|, v the unit eigenvector of the largest eigenvalue (empty when that is degenerate)",
        "VE1 / n",
        "ln(0.1 n VE1)",
        "sum over the bonds of (v_i v_j)^(-1/2), v the unit leading eigenvector",
        "VR1 / n",
        "ln(0.1 n VR1)"};
    return definitions[static_cast<size_t>(aggregate)];
}

DescriptorFamily EigenFamilyOf(const AggregatedMatrix& matrix) {
    const std::string family = "spectral";
    const std::vector<A> aggregates = AggregatesOf(matrix);
    std::vector<DescriptorColumn> columns;
    for (A aggregate : aggregates)
        columns.push_back(MakeColumn(family, std::string(EigenAggregateName(aggregate)) + "_" + matrix.suffix,
                                     std::string(AggregateLabel(aggregate)) + " of " + matrix.label,
                                     std::string(AggregateDefinition(aggregate)) + ", of " + matrix.label,
                                     matrix.reference));
    // The matrix reference points into the static table from AggregatedMatrices, which outlives
    // every family. The aggregate list is copied, so each row uses the same columns as the header.
    return {family, std::move(columns), [&matrix, aggregates](const MoleculeGraph& graph) {
                // Checks run in order: no atoms, then disconnected for global matrices, then build
                // failure. Each returns an empty row as wide as the family.
                if (graph.AtomCount() == 0)
                    return EmptyRow(aggregates.size(), "the molecule has no atoms");
                if (matrix.global && !graph.IsConnected())
                    return EmptyRow(aggregates.size(), graph.DisconnectedNote());
                const BuiltMatrix built = matrix.build(graph);
                if (!built.matrix)
                    return EmptyRow(aggregates.size(), built.emptyReason);
                // Bonds are passed as plain index pairs for the VR aggregates.
                std::vector<std::pair<int, int>> bonds;
                for (const GraphBond& bond : graph.Bonds())
                    bonds.emplace_back(bond.a, bond.b);
                const EigenAggregateValues values = CalcEigenAggregates(*built.matrix, bonds);
                std::vector<DescriptorCell> cells;
                for (A aggregate : aggregates) {
                    const EigenAggregateValue& value = values[static_cast<size_t>(aggregate)];
                    // A computed value that is infinite or NaN becomes an empty cell marked "not a
                    // finite number"; the aggregate's own reason is used only when no value was
                    // computed.
                    if (value.value && std::isfinite(*value.value))
                        cells.push_back(DescriptorCell::Of(*value.value));
                    else
                        cells.push_back(
                            DescriptorCell::Empty(value.value ? "not a finite number" : value.emptyReason));
                }
                return cells;
            }};
}

} // namespace

// Exposes suffix, label and the global flag in table order.
std::vector<AggregatedMatrixKind> AggregatedMatrixKinds() {
    std::vector<AggregatedMatrixKind> kinds;
    for (const AggregatedMatrix& matrix : AggregatedMatrices())
        kinds.push_back({matrix.suffix, matrix.label, matrix.global});
    return kinds;
}

// Applies the same connectivity check as the family rows. emptyReason is assigned on every path
// and is empty after a successful build; an unknown suffix gives nullopt with a reason.
std::optional<SquareMatrix> BuildAggregatedMatrix(const MoleculeGraph& graph, const std::string& suffix,
                                                  std::string& emptyReason) {
    for (const AggregatedMatrix& matrix : AggregatedMatrices()) {
        if (suffix != matrix.suffix)
            continue;
        if (matrix.global && !graph.IsConnected()) {
            emptyReason = graph.DisconnectedNote();
            return std::nullopt;
        }
        BuiltMatrix built = matrix.build(graph);
        emptyReason = built.emptyReason;
        return std::move(built.matrix);
    }
    emptyReason = "no spectral matrix " + suffix;
    return std::nullopt;
}

// One family per table row, in table order.
std::vector<DescriptorFamily> EigenFamilies() {
    std::vector<DescriptorFamily> families;
    for (const AggregatedMatrix& matrix : AggregatedMatrices())
        families.push_back(EigenFamilyOf(matrix));
    return families;
}

} // namespace grafida::families
