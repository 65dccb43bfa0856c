// Galvez's topological charge indices: the charge terms of A times the reciprocal
// squared distance matrix, summed over the pairs at each distance.

#include "indices/families/Families.h"

#include <cmath>

namespace grafida::families {

namespace {
// Highest distance order reported; the charge table is indexed by distance up to this value.
constexpr int kHighestOrder = 10;
}

DescriptorFamily TopologicalCharge() {
    const std::string f = "topological charge indices";
    const std::string reference =
        "Galvez, Garcia, Salabert & Soler, J. Chem. Inf. Comput. Sci. 34 (1994) 520";
    std::vector<DescriptorColumn> columns;
    for (int k = 1; k <= kHighestOrder; ++k)
        columns.push_back(MakeColumn(
            f, "GGI" + std::to_string(k), "topological charge index of order " + std::to_string(k),
            "sum over pairs at distance " + std::to_string(k) + " of |CT_ij|, CT = M - M', M = A D*",
            reference));
    for (int k = 1; k <= kHighestOrder; ++k)
        columns.push_back(MakeColumn(f, "JGI" + std::to_string(k),
                                     "mean topological charge index of order " + std::to_string(k),
                                     "GGI" + std::to_string(k) + " / pairs at distance " + std::to_string(k) +
                                         " (0 without such pairs)",
                                     reference));
    columns.push_back(
        MakeColumn(f, "JGT10", "global topological charge index", "JGI1 + ... + JGI10", reference));
    const size_t count = columns.size();
    return {f, std::move(columns), [count](const MoleculeGraph& graph) {
                // Every column is left empty for a disconnected graph, with the graph's own note
                // as the reason.
                if (!graph.IsConnected())
                    return EmptyRow(count, graph.DisconnectedNote());
                const size_t n = static_cast<size_t>(graph.AtomCount());
                const DistanceTable& d = graph.Distances();
                // M = A D*, D* holding 1/d^2 off the diagonal.
                std::vector<double> m(n * n, 0);
                // Row i of M is the sum of the D* rows of i's neighbours, since A is 0/1.
                for (size_t i = 0; i < n; ++i)
                    for (int k : graph.Neighbours(static_cast<int>(i)))
                        for (size_t j = 0; j < n; ++j) {
                            const int dkj = d(k, static_cast<int>(j));
                            // A distance of 0 occurs on the diagonal, which D* leaves at 0.
                            if (dkj > 0)
                                m[i * n + j] += 1.0 / (static_cast<double>(dkj) * dkj);
                        }
                std::vector<double> charge(kHighestOrder + 1, 0);
                // Each unordered pair is taken once, as CT is antisymmetric. Example, the path
                // 0-1-2: M(1,0) = 1/4 and M(0,1) = 0, likewise for pair 1-2, and pair 0-2 cancels,
                // so GGI1 = 0.5 and GGI2 = 0.
                for (size_t i = 0; i < n; ++i)
                    for (size_t j = i + 1; j < n; ++j) {
                        const int dij = d(static_cast<int>(i), static_cast<int>(j));
                        // Pairs farther apart than the highest order add to no column.
                        if (dij <= kHighestOrder)
                            charge[static_cast<size_t>(dij)] += std::fabs(m[i * n + j] - m[j * n + i]);
                    }
                // The pair table may be shorter than the highest order, so distances past its end
                // count as no pairs.
                const auto& pairs = graph.DistancePairCounts();
                std::vector<DescriptorCell> row;
                row.reserve(count);
                for (int k = 1; k <= kHighestOrder; ++k)
                    row.push_back(DescriptorCell::Of(charge[static_cast<size_t>(k)]));
                double global = 0;
                for (int k = 1; k <= kHighestOrder; ++k) {
                    const std::int64_t g =
                        static_cast<size_t>(k) < pairs.size() ? pairs[static_cast<size_t>(k)] : 0;
                    // A distance without pairs gives a mean of 0, not an empty cell; if the table
                    // holds 2 at distance 1 in the path above, JGI1 = 0.5 / 2 = 0.25.
                    const double mean = g == 0 ? 0 : charge[static_cast<size_t>(k)] / static_cast<double>(g);
                    row.push_back(DescriptorCell::Of(mean));
                    global += mean;
                }
                // JGT10 adds the means, not the charges.
                row.push_back(DescriptorCell::Of(global));
                return row;
            }};
}

} // namespace grafida::families
