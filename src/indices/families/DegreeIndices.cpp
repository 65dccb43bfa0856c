// Indices summed from heavy-atom degrees over the atoms or the bonds.

#include "indices/families/Families.h"

#include <cmath>

namespace grafida::families {

// Nine columns filled from one pass over the atoms and one over the bonds. The cells returned
// below must keep the same order as these columns.
DescriptorFamily DegreeIndices() {
    const std::string f = "degree-based indices";
    return {
        f,
        {MakeColumn(f, "Zagreb1", "first Zagreb index", "sum over atoms of degree^2",
                    "Gutman & Trinajstic, Chem. Phys. Lett. 17 (1972) 535"),
         MakeColumn(f, "Zagreb2", "second Zagreb index", "sum over bonds of degree_i * degree_j",
                    "Gutman, Ruscic, Trinajstic & Wilcox, J. Chem. Phys. 62 (1975) 3399"),
         MakeColumn(f, "mZagreb1", "modified first Zagreb index", "sum over atoms of degree^-2",
                    "Nikolic, Kovacevic, Milicevic & Trinajstic, Croat. Chem. Acta 76 (2003) 113"),
         MakeColumn(f, "mZagreb2", "modified second Zagreb index",
                    "sum over bonds of 1/(degree_i * degree_j)",
                    "Nikolic, Kovacevic, Milicevic & Trinajstic, Croat. Chem. Acta 76 (2003) 113"),
         MakeColumn(f, "randic", "Randic connectivity index", "sum over bonds of (degree_i * degree_j)^-1/2",
                    "Randic, J. Am. Chem. Soc. 97 (1975) 6609"),
         MakeColumn(f, "SumConn", "sum-connectivity index", "sum over bonds of (degree_i + degree_j)^-1/2",
                    "Zhou & Trinajstic, J. Math. Chem. 46 (2009) 1252"),
         MakeColumn(f, "Harmonic", "harmonic index", "sum over bonds of 2/(degree_i + degree_j)",
                    "Fajtlowicz, Congr. Numer. 60 (1987) 187"),
         MakeColumn(f, "GA", "geometric-arithmetic index",
                    "sum over bonds of 2 sqrt(degree_i * degree_j)/(degree_i + degree_j)",
                    "Vukicevic & Furtula, J. Math. Chem. 46 (2009) 1369"),
         MakeColumn(f, "ABC", "atom-bond connectivity index",
                    "sum over bonds of sqrt((degree_i + degree_j - 2)/(degree_i * degree_j))",
                    "Estrada, Torres, Rodriguez & Gutman, Indian J. Chem. 37A (1998) 849")},
        [](const MoleculeGraph& graph) {
            // An atom of degree 0 adds nothing to m1 and is left out of the inverse-squares sum,
            // where it would divide by zero. It empties only the mZagreb1 cell; the other cells
            // are still filled.
            double m1 = 0, inverseSquares = 0;
            bool isolated = false;
            for (int v = 0; v < graph.AtomCount(); ++v) {
                const double d = graph.Degree(v);
                m1 += d * d;
                if (d == 0)
                    isolated = true;
                else
                    inverseSquares += 1 / (d * d);
            }
            // Worked for ethane (di = dj = 1): m2 = 1, mZagreb2 = 1, Randic = 1, sum-connectivity
            // = 1/sqrt2 ≈ 0.7071, harmonic = 1, GA = 1, and ABC = sqrt(0/1) = 0. For propane, the
            // two bonds with degrees (1,2) give Randic 2/sqrt2 ≈ 1.4142.
            double m2 = 0, inverseProducts = 0, randic = 0, sum = 0, harmonic = 0, ga = 0, abc = 0;
            for (const GraphBond& bond : graph.Bonds()) {
                const double di = graph.Degree(bond.a), dj = graph.Degree(bond.b);
                m2 += di * dj;
                inverseProducts += 1 / (di * dj);
                randic += 1 / std::sqrt(di * dj);
                sum += 1 / std::sqrt(di + dj);
                harmonic += 2 / (di + dj);
                ga += 2 * std::sqrt(di * dj) / (di + dj);
                abc += std::sqrt((di + dj - 2) / (di * dj));
            }
            // Only mZagreb1 can be empty. A graph without bonds leaves all the bond sums, and m1
            // too if every atom has degree 0, at their starting value of 0.
            return std::vector<DescriptorCell>{DescriptorCell::Of(m1),
                                               DescriptorCell::Of(m2),
                                               isolated
                                                   ? DescriptorCell::Empty("an atom without bonds (degree 0)")
                                                   : DescriptorCell::Of(inverseSquares),
                                               DescriptorCell::Of(inverseProducts),
                                               DescriptorCell::Of(randic),
                                               DescriptorCell::Of(sum),
                                               DescriptorCell::Of(harmonic),
                                               DescriptorCell::Of(ga),
                                               DescriptorCell::Of(abc)};
        }};
}

} // namespace grafida::families
