#pragma once
// The families one by one; ScalarFamilies() lists them in table order.

#include "indices/Descriptors.h"
#include "indices/families/EigenAggregates.h"
#include "numeric/Progress.h"

#include <algorithm>
#include <limits>

namespace grafida::families {

DescriptorFamily BasicCounts();
DescriptorFamily DistanceIndices();
DescriptorFamily DegreeIndices();
DescriptorFamily ChiIndices();
DescriptorFamily PathCounts();
DescriptorFamily KappaIndices();
DescriptorFamily WalkCounts();
DescriptorFamily BertzComplexity();
DescriptorFamily InformationIndices();
DescriptorFamily TopologicalCharge();
DescriptorFamily DistanceEdgeVectors();
DescriptorFamily DetourIndices();
DescriptorFamily ClujIndices();
DescriptorFamily EigenScalars();
DescriptorFamily Autocorrelation();
DescriptorFamily BurdenEigenvalues();
// One family per matrix of the eigenvalue family, in column order.
std::vector<DescriptorFamily> EigenFamilies();

// The matrices of the eigenvalue family: column suffix ("Om"), what it is, and whether
// it needs a connected graph.
struct AggregatedMatrixKind {
    const char* suffix;
    const char* label;
    bool global;
};
std::vector<AggregatedMatrixKind> AggregatedMatrixKinds();
// The matrix of a suffix as the family reads it (Cluj and Szeged in their Hadamard
// form); nothing with the reason when the molecule has none.
std::optional<SquareMatrix> BuildAggregatedMatrix(const MoleculeGraph& graph, const std::string& suffix,
                                                  std::string& emptyReason);

} // namespace grafida::families

namespace grafida::families {

// One column of family (unit: none, a pure number).
inline DescriptorColumn MakeColumn(const std::string& family, std::string name, std::string label,
                                   std::string definition, std::string reference,
                                   std::vector<std::string> aliases = {}) {
    return {std::move(name),     std::move(aliases), family, std::move(label), std::move(definition), {},
            std::move(reference)};
}

// Floyd-Warshall on a row-major n x n table of non-negative lengths (infinity for no
// edge, 0 on the diagonal), in place. Rows that cannot reach k are skipped and the
// update of a row reads row k through separate pointers, so the loop vectorises; the
// minima are those of the plain triple loop.
inline void CloseShortestPaths(double* cells, size_t n) {
    const double none = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < n; ++k) {
        CheckCancelled();
        const double* __restrict viaK = cells + k * n;
        for (size_t i = 0; i < n; ++i) {
            const double toK = cells[i * n + k];
            if (i == k || toK == none)
                continue;
            double* __restrict row = cells + i * n;
            for (size_t j = 0; j < n; ++j)
                row[j] = std::min(row[j], toK + viaK[j]);
        }
    }
}

// A row of cells, all empty for one reason.
inline std::vector<DescriptorCell> EmptyRow(size_t count, const std::string& reason) {
    return std::vector<DescriptorCell>(count, DescriptorCell::Empty(reason));
}

} // namespace grafida::families
