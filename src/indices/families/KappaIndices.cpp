// Kier's shape indices from the numbers of paths of one, two and three bonds, plain
// and corrected by the Hall-Kier alpha, and Kier's flexibility index.

#include "indices/AtomicProperties.h"
#include "indices/families/Families.h"

namespace grafida::families {

namespace {

// Formal hybridisation from the atom's bonds (no conjugation): sp with a triple bond
// or two double bonds, sp2 with one double or an aromatic bond; S and P only sp2 or
// sp3, sp2 when not hypervalent.
Hybridisation HybridisationOf(const MoleculeGraph& graph, int v) {
    int doubles = 0, triples = 0, aromatic = 0;
    for (int b : graph.IncidentBonds(v)) {
        const double order = graph.Bonds()[static_cast<size_t>(b)].order;
        doubles += order == 2;
        triples += order == 3;
        aromatic += order == 1.5;
    }
    const int z = graph.AtomicNumber(v);
    if (z == 15 || z == 16) {
        const int limit = z == 16 ? 2 : 3;
        const bool unsaturated = doubles + triples + aromatic > 0;
        return unsaturated && graph.Degree(v) + graph.HydrogenCount(v) <= limit ? Hybridisation::Sp2
                                                                                : Hybridisation::Sp3;
    }
    if (triples > 0 || doubles >= 2)
        return Hybridisation::Sp;
    if (doubles == 1 || aromatic > 0)
        return Hybridisation::Sp2;
    return Hybridisation::Sp3;
}

// Kappa of order 1, 2 or 3 for an atom count a (with alpha added) and p paths; the
// parity rule of order 3 looks at the integer atom count n.
double Kappa(int order, double a, double p, int n) {
    switch (order) {
    case 1:
        return a * (a - 1) * (a - 1) / (p * p);
    case 2:
        return (a - 1) * (a - 2) * (a - 2) / (p * p);
    default:
        return n % 2 == 1 ? (a - 1) * (a - 3) * (a - 3) / (p * p) : (a - 3) * (a - 2) * (a - 2) / (p * p);
    }
}

} // namespace

DescriptorFamily KappaIndices() {
    const std::string f = "kappa shape indices";
    const std::string kier = "Kier, Quant. Struct.-Act. Relat. 4 (1985) 109; 5 (1986) 1";
    const std::string alpha = "Kier, Quant. Struct.-Act. Relat. 5 (1986) 7";
    std::vector<DescriptorColumn> columns = {
        MakeColumn(f, "Kier1", "kappa 1", "n (n - 1)^2 / P1^2", kier),
        MakeColumn(f, "Kier2", "kappa 2", "(n - 1)(n - 2)^2 / P2^2", kier),
        MakeColumn(f, "Kier3", "kappa 3",
                   "(n - 1)(n - 3)^2 / P3^2 for odd n, (n - 3)(n - 2)^2 / P3^2 for even n", kier),
        MakeColumn(f, "HallKierAlpha", "Hall-Kier alpha", "sum over atoms of r/r(Csp3) - 1 (tabulated)",
                   alpha),
        MakeColumn(f, "KierA1", "alpha-modified kappa 1", "kappa 1 with n + alpha and P1 + alpha", alpha),
        MakeColumn(f, "KierA2", "alpha-modified kappa 2", "kappa 2 with n + alpha and P2 + alpha", alpha),
        MakeColumn(f, "KierA3", "alpha-modified kappa 3", "kappa 3 with n + alpha and P3 + alpha", alpha),
        MakeColumn(f, "Phi", "Kier flexibility index", "alpha-modified kappa 1 * kappa 2 / n",
                   "Kier, Quant. Struct.-Act. Relat. 8 (1989) 221")};
    return {f, std::move(columns), [](const MoleculeGraph& graph) {
                const int n = graph.AtomCount();
                const PathCensus& paths = graph.Paths();
                const std::string noPaths = "no path of that length";
                std::vector<DescriptorCell> row;
                row.reserve(8);
                for (int k = 1; k <= 3; ++k) {
                    const double p = static_cast<double>(paths.counts[static_cast<size_t>(k)]);
                    row.push_back(p == 0 ? DescriptorCell::Empty(noPaths)
                                         : DescriptorCell::Of(Kappa(k, n, p, n)));
                }
                std::optional<double> alpha = 0.0;
                for (int v = 0; v < n && alpha; ++v) {
                    const auto atom = HallKierAlpha(graph.AtomicNumber(v), HybridisationOf(graph, v));
                    alpha = atom ? std::optional<double>(*alpha + *atom) : std::nullopt;
                }
                if (!alpha) {
                    for (int k = 0; k < 5; ++k)
                        row.push_back(DescriptorCell::Empty("an element without a covalent radius"));
                    return row;
                }
                row.push_back(DescriptorCell::Of(*alpha));
                std::optional<double> kappa[3];
                for (int k = 1; k <= 3; ++k) {
                    const double p = static_cast<double>(paths.counts[static_cast<size_t>(k)]);
                    if (p == 0) {
                        row.push_back(DescriptorCell::Empty(noPaths));
                        continue;
                    }
                    kappa[k - 1] = Kappa(k, n + *alpha, p + *alpha, n);
                    row.push_back(DescriptorCell::Of(*kappa[k - 1]));
                }
                if (kappa[0] && kappa[1])
                    row.push_back(DescriptorCell::Of(*kappa[0] * *kappa[1] / n));
                else
                    row.push_back(DescriptorCell::Empty(noPaths));
                return row;
            }};
}

} // namespace grafida::families
