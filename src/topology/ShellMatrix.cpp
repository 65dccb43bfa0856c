/*
 * Checks that d and m share a shape, that p covers every row and that d yields a largest distance
 * E, reporting and returning nothing otherwise. Each output row then holds p's value followed by E
 * single-precision sums of the matching row of m, one sum per distance layer taken from d.
 */
#include "topology/ShellMatrix.h"

#include "molecule/Messages.h"
#include "numeric/MatrixNames.h"
#include "numeric/Reporter.h"
#include "topology/DistanceLayers.h"

#include <algorithm>
#include <vector>

namespace grafida {

std::optional<TFLOATARRAY> ShellMatrix(const TFLOATARRAY& d, const TFLOATARRAY& m, const TFLOATVEC& p) {
    const bool sameSize = d.Rows() == m.Rows() && d.Cols() == m.Cols() && p.Count() >= m.Rows();
    const std::optional<std::int64_t> largest = sameSize ? LargestDistance(d) : std::nullopt;
    if (!largest) {
        ShowError(molecule_messages::kErrorCalculating, "shell matrix");
        return std::nullopt;
    }
    const std::int64_t rows = m.Rows();
    const std::int64_t cols = d.Cols();
    TFLOATARRAY s(rows, *largest + 1);
    s.SetName(InsertAfterFirstUnderscore(m.Name(), "Sh_"));

    // Each shell sums its entries in column order in single precision, as the
    // published shell matrices do.
    std::vector<float> shellSums(static_cast<size_t>(*largest) + 1);
    for (std::int64_t i = 1; i <= rows; ++i) {
        s.Put(i, 1, p.Get(i));
        if (cols == 0)
            continue;
        std::fill(shellSums.begin(), shellSums.end(), 0.0f);
        const double* distances = d.RowData(i);
        const double* entries = m.RowData(i);
        for (std::int64_t j = 1; j <= cols; ++j) {
            // A row of d reading 0, 1, 2, 1 with E = 2 puts m's second and fourth entries in layer
            // 1 and its third in layer 2. Layer 0, the distance-0 entries, is dropped because
            // column 1 holds p.
            const std::int64_t shell = LayerOf(distances[j - 1], *largest);
            if (shell != 0)
                shellSums[static_cast<size_t>(shell)] =
                    static_cast<float>(shellSums[static_cast<size_t>(shell)] + entries[j - 1]);
        }
        for (std::int64_t shell = 1; shell <= *largest; ++shell)
            s.Put(i, shell + 1, shellSums[static_cast<size_t>(shell)]);
    }
    return s;
}

} // namespace grafida
