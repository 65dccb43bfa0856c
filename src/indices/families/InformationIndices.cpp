// Information content of the characteristic polynomial's coefficients, and the
// vertex adjacency information.

#include "indices/families/Families.h"
#include "topology/GraphIndices.h"

#include <cmath>

namespace grafida::families {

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
            const int n = graph.AtomCount();
            TFLOATARRAY adjacency(n, n);
            for (const GraphBond& bond : graph.Bonds()) {
                adjacency.Put(bond.a + 1, bond.b + 1, 1);
                adjacency.Put(bond.b + 1, bond.a + 1, 1);
            }
            std::vector<DescriptorCell> row;
            const auto coefficients = AdjacencyCharacteristicPolynomial(adjacency);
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
            row.push_back(graph.BondCount() == 0
                              ? DescriptorCell::Empty("no bonds")
                              : DescriptorCell::Of(1 + std::log2(static_cast<double>(graph.BondCount()))));
            return row;
        }};
}

} // namespace grafida::families
