// Indices of the topological distance matrix. All but the polarity number read
// distances across the whole graph, so they are left empty for a disconnected one.

#include "indices/families/Families.h"
#include "numeric/Progress.h"

#include <algorithm>
#include <cmath>

namespace grafida::families {

namespace {

// Sizes of the two sides of every pair of vertices: the vertices strictly closer to
// i than to j and the reverse (the Szeged matrix's two entries).
struct SzegedSums {
    std::int64_t szeged = 0;   // over bonds, n_i * n_j
    std::int64_t vertexPi = 0; // over bonds, n_i + n_j
    std::int64_t allPairs = 0; // over all pairs, n_i * n_j
    double abcgg = 0;          // over bonds, sqrt((n_i + n_j - 2)/(n_i n_j))
};

// For each unordered pair i < j, counts the vertices strictly nearer to i and those strictly
// nearer to j. Every pair adds nearI*nearJ to allPairs; bonded pairs also add to the other three
// sums. For example, on propane's bond 0-1, vertex 0 is nearer to 0 while vertices 1 and 2 are
// nearer to 1, giving 1*2 = 2.
SzegedSums SzegedOf(const MoleculeGraph& graph) {
    const DistanceTable& d = graph.Distances();
    const int n = graph.AtomCount();
    // A flat n*n byte table gives a constant-time bond test inside the pair loop.
    std::vector<std::uint8_t> bonded(static_cast<size_t>(n) * static_cast<size_t>(n), 0);
    for (const GraphBond& bond : graph.Bonds())
        bonded[static_cast<size_t>(bond.a) * static_cast<size_t>(n) + static_cast<size_t>(bond.b)] = 1;
    SzegedSums sums;
    for (int i = 0; i < n; ++i) {
        // n^3 steps in all: a large molecule may take a while.
        CheckCancelled();
        for (int j = i + 1; j < n; ++j) {
            std::int64_t nearI = 0, nearJ = 0;
            for (int v = 0; v < n; ++v) {
                const int di = d(v, i), dj = d(v, j);
                // The comparisons add as 0 or 1. A vertex equally far from i and j counts on
                // neither side.
                nearI += di < dj;
                nearJ += dj < di;
            }
            sums.allPairs += nearI * nearJ;
            if (bonded[static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j)]) {
                sums.szeged += nearI * nearJ;
                sums.vertexPi += nearI + nearJ;
                // For a bond, each end is strictly nearer to itself, so nearI and nearJ are both
                // at least 1, the product is never 0, and the numerator is never negative. For
                // example, propane's bond 0-1 gives sqrt((1+2-2)/2) ≈ 0.7071.
                sums.abcgg +=
                    std::sqrt(static_cast<double>(nearI + nearJ - 2) / static_cast<double>(nearI * nearJ));
            }
        }
    }
    return sums;
}

// Edge version of the PI index: for every bond uv, the bonds nearer to u than to v and
// the reverse, the distance of a bond to an atom being that of its nearer end.
std::int64_t EdgePi(const MoleculeGraph& graph) {
    // Visits every ordered pair of bonds, including each bond with itself. A bond is 0 from both
    // of its own ends, so it never counts. For example, in propane, e = 0-1 and f = 1-2 give toU =
    // min(1,2) = 1 and toV = min(0,1) = 0, so f counts; the reverse pair counts too, so PI = 2.
    const DistanceTable& d = graph.Distances();
    std::int64_t total = 0;
    for (const GraphBond& e : graph.Bonds())
        for (const GraphBond& f : graph.Bonds()) {
            const int toU = std::min(d(f.a, e.a), d(f.b, e.a));
            const int toV = std::min(d(f.a, e.b), d(f.b, e.b));
            total += toU != toV;
        }
    return total;
}

// Shannon information of a partition: total * log2(total) - sum of part * log2(part).
double TotalInformation(double total, const std::vector<double>& parts) {
    // Parts of size 0 are skipped, taking 0*log2(0) as 0. It is called below only for n >= 2, so
    // total is at least 1. For example, total 4 split as 2 + 2 gives 8 - 2 - 2 = 4.
    double value = total * std::log2(total);
    for (double part : parts)
        if (part > 0)
            value -= part * std::log2(part);
    return value;
}

} // namespace

DescriptorFamily DistanceIndices() {
    const std::string f = "distance-based indices";
    const std::string bt = "Bonchev & Trinajstic, J. Chem. Phys. 67 (1977) 4517";
    // The row function pushes its cells in exactly this order, so a column added here needs its
    // cell at the same position below.
    std::vector<DescriptorColumn> columns = {
        MakeColumn(f, "wiener", "Wiener index", "W, half the sum of the distance matrix",
                   "Wiener, J. Am. Chem. Soc. 69 (1947) 17", {"WPath"}),
        MakeColumn(f, "WPol", "Wiener polarity number", "number of pairs at distance 3",
                   "Wiener, J. Am. Chem. Soc. 69 (1947) 17"),
        MakeColumn(f, "comb_distance", "hyper-Wiener index", "sum over pairs of d(d+1)/2",
                   "Randic, Chem. Phys. Lett. 211 (1993) 478"),
        MakeColumn(f, "Harary", "Harary index", "sum over pairs of 1/d",
                   "Plavsic, Nikolic, Trinajstic & Mihalic, J. Math. Chem. 12 (1993) 235"),
        MakeColumn(f, "BalabanJ", "Balaban J", "m/(mu+1) * sum over bonds of (sigma_i sigma_j)^-1/2",
                   "Balaban, Chem. Phys. Lett. 89 (1982) 399"),
        MakeColumn(f, "ECIndex", "eccentric connectivity index", "sum over atoms of eccentricity * degree",
                   "Sharma, Goswami & Madan, J. Chem. Inf. Comput. Sci. 37 (1997) 273"),
        MakeColumn(f, "Radius", "radius", "smallest eccentricity", ""),
        MakeColumn(f, "Diameter", "diameter", "largest eccentricity", ""),
        MakeColumn(f, "TopoShapeIndex", "topological shape index", "(diameter - radius)/radius",
                   "Petitjean, J. Chem. Inf. Comput. Sci. 32 (1992) 331"),
        MakeColumn(f, "PetitjeanIndex", "Petitjean index (Mordred's)", "(diameter - radius)/diameter",
                   "Petitjean, J. Chem. Inf. Comput. Sci. 32 (1992) 331"),
        MakeColumn(f, "DegDist", "degree distance", "sum over atoms of degree * distance sum",
                   "Dobrynin & Kochetova, J. Chem. Inf. Comput. Sci. 34 (1994) 1082"),
        MakeColumn(f, "Gutman", "Gutman index", "sum over pairs of degree_i degree_j d_ij",
                   "Gutman, J. Chem. Inf. Comput. Sci. 34 (1994) 1087"),
        MakeColumn(f, "MTI", "Schultz molecular topological index", "sum of (A + D) times the degree vector",
                   "Schultz, J. Chem. Inf. Comput. Sci. 29 (1989) 227"),
        MakeColumn(f, "Szeged", "Szeged index", "sum over bonds of n_i n_j",
                   "Gutman, Graph Theory Notes N. Y. 27 (1994) 9"),
        MakeColumn(f, "PIv", "vertex PI index", "sum over bonds of n_i + n_j",
                   "Khalifeh, Yousefi-Azari & Ashrafi, Discrete Appl. Math. 156 (2008) 1780"),
        MakeColumn(f, "PI", "PI index", "sum over bonds of the bonds nearer to either end",
                   "Khadikar, Natl. Acad. Sci. Lett. 23 (2000) 113"),
        MakeColumn(f, "IP_SZD", "IP of the Szeged matrix", "sum over pairs of SZD_ij SZD_ji",
                   "Diudea, Minailiuc, Katona & Gutman, MATCH Commun. Math. Comput. Chem. 35 (1997) 129"),
        MakeColumn(f, "ABCGG", "Graovac-Ghorbani atom-bond connectivity",
                   "sum over bonds of sqrt((n_i + n_j - 2)/(n_i n_j))",
                   "Graovac & Ghorbani, Acta Chim. Slov. 57 (2010) 609"),
        MakeColumn(f, "IDE", "mean information on distance equality",
                   "-sum over distances k of (g_k/P) log2(g_k/P)", bt),
        MakeColumn(f, "IDET", "total information on distance equality", "P log2 P - sum of g_k log2 g_k", bt),
        MakeColumn(f, "IDM", "mean information on distance magnitude",
                   "-sum over distances k of g_k (k/W) log2(k/W)", bt),
        MakeColumn(f, "IDMT", "total information on distance magnitude", "W log2 W - sum of g_k k log2 k",
                   bt)};
    // count is taken before columns is moved into the family.
    const size_t count = columns.size();
    return {f, std::move(columns), [count](const MoleculeGraph& graph) {
                const int n = graph.AtomCount();
                // pairs[k] is used as the number of atom pairs at distance k. The polarity number
                // is read from it before the connectivity check, so it is still reported for a
                // disconnected graph; a table with no index 3 gives 0.
                const auto& pairs = graph.DistancePairCounts();
                const DescriptorCell polarity =
                    DescriptorCell::Of(pairs.size() > 3 ? static_cast<double>(pairs[3]) : 0);
                if (!graph.IsConnected()) {
                    auto row = EmptyRow(count, graph.DisconnectedNote());
                    // Index 1 is the WPol column, the only one filled for a disconnected graph.
                    row[1] = polarity;
                    return row;
                }
                const DistanceTable& d = graph.Distances();
                const auto& sigma = graph.DistanceSums();
                const auto& eccentricity = graph.Eccentricities();
                // Integer sums are kept in 64 bits. For propane, the distances 1, 2 and 1 give
                // Wiener 4, hyper-Wiener 1 + 3 + 1 = 5 and Harary 2.5.
                std::int64_t wiener = 0, hyper = 0, gutman = 0, degreeDistance = 0, ec = 0, zagreb = 0;
                double harary = 0;
                for (int i = 0; i < n; ++i) {
                    // di is 64-bit, so products with it, including the Gutman term below, are
                    // computed in 64 bits.
                    const std::int64_t di = graph.Degree(i);
                    degreeDistance += di * sigma[static_cast<size_t>(i)];
                    ec += di * eccentricity[static_cast<size_t>(i)];
                    zagreb += di * di;
                    for (int j = i + 1; j < n; ++j) {
                        const std::int64_t dij = d(i, j);
                        wiener += dij;
                        hyper += dij * (dij + 1) / 2;
                        harary += 1.0 / static_cast<double>(dij);
                        gutman += di * graph.Degree(j) * dij;
                    }
                }
                // Balaban J uses each atom's distance sum. For propane, the sums 3, 2, 3 give
                // 1/sqrt6 ≈ 0.4082 per bond, 0.8165 in total, then times m/(rings+1) = 2/1, giving
                // ≈ 1.633.
                double balaban = 0;
                for (const GraphBond& bond : graph.Bonds())
                    balaban += 1 / std::sqrt(static_cast<double>(sigma[static_cast<size_t>(bond.a)]) *
                                             static_cast<double>(sigma[static_cast<size_t>(bond.b)]));
                const int m = graph.BondCount();
                // The graph is connected here, so m - n + 1 is the cyclomatic number with one
                // component.
                const int rings = m - n + 1;
                balaban *= static_cast<double>(m) / (rings + 1);
                const int radius = *std::min_element(eccentricity.begin(), eccentricity.end());
                const int diameter = *std::max_element(eccentricity.begin(), eccentricity.end());
                const SzegedSums szeged = SzegedOf(graph);

                std::vector<DescriptorCell> row;
                row.reserve(count);
                row.push_back(DescriptorCell::Of(static_cast<double>(wiener)));
                row.push_back(polarity);
                row.push_back(DescriptorCell::Of(static_cast<double>(hyper)));
                row.push_back(DescriptorCell::Of(harary));
                row.push_back(DescriptorCell::Of(balaban));
                row.push_back(DescriptorCell::Of(static_cast<double>(ec)));
                row.push_back(DescriptorCell::Of(radius));
                row.push_back(DescriptorCell::Of(diameter));
                const std::string noShape = "a single atom (radius and diameter 0)";
                // In a connected graph the radius is 0 only for a single atom, where the diameter
                // is also 0. For propane, eccentricities 2, 1, 2 give radius 1 and diameter 2, so
                // the shape index is 1 and the Petitjean index 0.5.
                row.push_back(radius == 0
                                  ? DescriptorCell::Empty(noShape)
                                  : DescriptorCell::Of(static_cast<double>(diameter - radius) / radius));
                row.push_back(diameter == 0
                                  ? DescriptorCell::Empty(noShape)
                                  : DescriptorCell::Of(static_cast<double>(diameter - radius) / diameter));
                row.push_back(DescriptorCell::Of(static_cast<double>(degreeDistance)));
                row.push_back(DescriptorCell::Of(static_cast<double>(gutman)));
                // MTI sums (A + D) times the degree vector. Each column of A sums to deg_j, and
                // each column of D to sigma_j, so MTI = sum of deg_j^2 + sum of deg_j*sigma_j. For
                // propane that is 6 + 10 = 16.
                row.push_back(DescriptorCell::Of(static_cast<double>(zagreb + degreeDistance)));
                row.push_back(DescriptorCell::Of(static_cast<double>(szeged.szeged)));
                row.push_back(DescriptorCell::Of(static_cast<double>(szeged.vertexPi)));
                row.push_back(DescriptorCell::Of(static_cast<double>(EdgePi(graph))));
                // allPairs sums nearI*nearJ over every pair, which is the IP of the Szeged matrix.
                row.push_back(DescriptorCell::Of(static_cast<double>(szeged.allPairs)));
                row.push_back(DescriptorCell::Of(szeged.abcgg));
                // With fewer than two atoms there are no pairs to share out, so the four
                // information columns are left empty.
                if (n < 2) {
                    for (int k = 0; k < 4; ++k)
                        row.push_back(DescriptorCell::Empty("a single atom (no pairs of atoms)"));
                    return row;
                }
                // P = n(n-1)/2. equality collects g_k for k >= 1 in order, zeros included; the
                // zeros are skipped later. Distance 1 adds nothing to magnitudeSum because log2(1)
                // = 0.
                const double pairCount = static_cast<double>(n) * (n - 1) / 2;
                std::vector<double> equality;
                double magnitudeSum = 0;
                for (size_t k = 1; k < pairs.size(); ++k) {
                    const double g = static_cast<double>(pairs[k]);
                    equality.push_back(g);
                    if (g > 0)
                        magnitudeSum += g * static_cast<double>(k) * std::log2(static_cast<double>(k));
                }
                // For propane (P = 3, g1 = 2, g2 = 1), IDE = -(2/3)log2(2/3) - (1/3)log2(1/3) ≈
                // 0.9183, and IDET = 3log2(3) - 2 ≈ 2.7549.
                double ide = 0;
                for (double g : equality)
                    if (g > 0)
                        ide -= g / pairCount * std::log2(g / pairCount);
                const double w = static_cast<double>(wiener);
                double idm = 0;
                // A distance with no pairs adds 0 here, since share stays positive. For propane (W
                // = 4), 2*0.25*2 + 1*0.5*1 gives IDM = 1.5, and IDMT = 4*2 - 2 = 6.
                for (size_t k = 1; k < pairs.size(); ++k) {
                    const double share = static_cast<double>(k) / w;
                    idm -= static_cast<double>(pairs[k]) * share * std::log2(share);
                }
                row.push_back(DescriptorCell::Of(ide));
                row.push_back(DescriptorCell::Of(TotalInformation(pairCount, equality)));
                row.push_back(DescriptorCell::Of(idm));
                row.push_back(DescriptorCell::Of(w * std::log2(w) - magnitudeSum));
                return row;
            }};
}

} // namespace grafida::families
