/*
 * Builds the layer matrix from a square distance matrix and a property vector, and turns column
 * sums into layer-polynomial coefficients. LayerMatrix checks the shapes, then sizes the matrix by
 * LargestDistance. It copies the property into column 1, then sums the other vertices into columns
 * 2..E+1 by the layer LayerOf assigns them. LayerMatrixName chooses the name.
 */
#include "topology/LayerMatrix.h"

#include "molecule/Messages.h"
#include "numeric/MatrixNames.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "topology/DistanceLayers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace grafida {

namespace {

std::string LayerMatrixName(const TFLOATARRAY& d, const TFLOATVEC& p, std::string_view name) {
    if (!name.empty())
        return InsertAfterFirstUnderscore(name, "LM_");
    const std::string prefix = MoleculePrefix(d.Name());
    // A nonzero IndexOfOther(1.0) means some entry differs from 1.0, so p's name is appended; for
    // p named "Z" the name is prefix + "LM_Z".
    return p.IndexOfOther(1.0) != 0 ? prefix + "LM_" + p.Name() : prefix + "LM";
}

} // namespace

std::optional<TFLOATARRAY> LayerMatrix(const TFLOATARRAY& d, const TFLOATVEC& p, std::string_view name) {
    const std::optional<std::int64_t> largest =
        d.IsSquare() && d.Rows() == p.Count() ? LargestDistance(d) : std::nullopt;
    if (!largest) {
        ShowError(molecule_messages::kErrorCalculating, "layer matrix");
        return std::nullopt;
    }
    const std::int64_t n = d.Rows();
    TFLOATARRAY l(n, *largest + 1);
    l.SetName(LayerMatrixName(d, p, name));
    for (std::int64_t i = 1; i <= n; ++i)
        l.Put(i, 1, p.Get(i));

    // Each layer sums its vertices in vertex order in single precision, as the
    // published layer matrices do.
    ProgressGuard progress(n);
    // One bucket per layer, reused and zeroed for each row; index 0 is never filled.
    std::vector<float> layerSums(static_cast<size_t>(*largest) + 1);
    for (std::int64_t i = 1; i <= n; ++i) {
        std::fill(layerSums.begin(), layerSums.end(), 0.0f);
        const double* distances = d.RowData(i);
        for (std::int64_t j = 1; j <= n; ++j) {
            const std::int64_t layer = LayerOf(distances[j - 1], *largest);
            // Vertices LayerOf maps to 0 are not summed.
            if (layer != 0)
                layerSums[static_cast<size_t>(layer)] =
                    static_cast<float>(layerSums[static_cast<size_t>(layer)] + l.Get(j, 1));
        }
        for (std::int64_t layer = 1; layer <= *largest; ++layer)
            l.Put(i, layer + 1, layerSums[static_cast<size_t>(layer)]);
        progress.Step();
    }
    return l;
}

TFLOATVEC LayerPolynomial(const TFLOATVEC& cs) {
    TFLOATVEC coefficients;
    // Reversing puts CS(E+1) first, so index k holds the coefficient of x^(k−1). For cs = (3, 2,
    // 0) the reversed (0, 2, 3) loses its leading zero.
    coefficients.Assign(cs);
    coefficients.Reverse();
    coefficients.Compact(1, 0.0);
    return coefficients;
}

} // namespace grafida
