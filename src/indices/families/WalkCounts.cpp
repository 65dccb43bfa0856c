// Molecular walk counts and self-returning walk counts of lengths up to 10, exact
// integers before the logarithms.

#include "indices/families/Families.h"

#include <cmath>

namespace grafida::families {

namespace {

// Longest walk counted; both total vectors hold indices 0 to this, and index 0 stays 0.
constexpr int kLongest = 10;

// walks[k] = all walks of k steps (ordered), returning[k] = closed walks of k steps.
struct WalkTotals {
    std::vector<std::int64_t> walks, returning;
};

WalkTotals CountWalks(const MoleculeGraph& graph) {
    const size_t n = static_cast<size_t>(graph.AtomCount());
    WalkTotals totals{std::vector<std::int64_t>(kLongest + 1, 0), std::vector<std::int64_t>(kLongest + 1, 0)};
    // Row i of A^k is the sum of rows j of A^(k-1) over the neighbours j of i.
    std::vector<std::int64_t> power(n * n, 0), next(n * n, 0);
    // A^0 = I, so the first round yields A itself.
    for (size_t i = 0; i < n; ++i)
        power[i * n + i] = 1;
    for (int k = 1; k <= kLongest; ++k) {
        // next is cleared in full each round because whole rows are accumulated into it.
        std::fill(next.begin(), next.end(), 0);
        for (size_t i = 0; i < n; ++i) {
            std::int64_t* target = next.data() + i * n;
            for (int j : graph.Neighbours(static_cast<int>(i))) {
                const std::int64_t* source = power.data() + static_cast<size_t>(j) * n;
                for (size_t c = 0; c < n; ++c)
                    target[c] += source[c];
            }
        }
        // After the swap, power is A^k; next keeps A^(k-1) until the clearing of the next round.
        power.swap(next);
        for (size_t i = 0; i < n; ++i) {
            // The diagonal of A^k counts closed walks, and the sum of all entries counts walks
            // from every start. For one bond, A^2 = I, giving 2 walks and 2 closed walks of length
            // 2.
            totals.returning[static_cast<size_t>(k)] += power[i * n + i];
            for (size_t c = 0; c < n; ++c)
                totals.walks[static_cast<size_t>(k)] += power[i * n + c];
        }
    }
    return totals;
}

// Zero-pads to two digits: 2 gives "02", 10 stays "10".
std::string TwoDigits(int k) {
    return (k < 10 ? "0" : "") + std::to_string(k);
}

} // namespace

DescriptorFamily WalkCounts() {
    const std::string f = "walk counts";
    const std::string reference = "Rucker & Rucker, J. Chem. Inf. Comput. Sci. 33 (1993) 683";
    std::vector<DescriptorColumn> columns;
    columns.push_back(MakeColumn(f, "MWC01", "walks of length 1", "m, the number of bonds", reference));
    for (int k = 2; k <= kLongest; ++k)
        columns.push_back(MakeColumn(f, "MWC" + TwoDigits(k), "walk count of length " + std::to_string(k),
                                     "ln(1 + number of walks of " + std::to_string(k) + " steps)",
                                     reference));
    columns.push_back(
        MakeColumn(f, "TMWC10", "total walk count", "n + MWC01 + MWC02 + ... + MWC10", reference));
    for (int k = 2; k <= kLongest; ++k)
        columns.push_back(MakeColumn(f, "SRW" + TwoDigits(k),
                                     "self-returning walk count of length " + std::to_string(k),
                                     "ln(1 + trace of A^" + std::to_string(k) + ")", reference));
    columns.push_back(
        MakeColumn(f, "TSRW10", "total self-returning walk count", "n + SRW02 + ... + SRW10", reference));
    const size_t count = columns.size();
    return {f, std::move(columns), [count](const MoleculeGraph& graph) {
                const WalkTotals totals = CountWalks(graph);
                std::vector<DescriptorCell> row;
                row.reserve(count);
                // MWC01 is the bond count itself, not a logarithm and not walks[1], which counts
                // each bond in both directions (2m).
                row.push_back(DescriptorCell::Of(graph.BondCount()));
                // The total starts at n + m and adds the logged counts of lengths 2 to 10, so it
                // combines raw and logged terms.
                double total = graph.AtomCount() + graph.BondCount();
                for (int k = 2; k <= kLongest; ++k) {
                    // ln(1 + walks) keeps a length without walks at 0; for one bond, MWC02 = ln 3.
                    const double value =
                        std::log(static_cast<double>(totals.walks[static_cast<size_t>(k)]) + 1);
                    row.push_back(DescriptorCell::Of(value));
                    total += value;
                }
                row.push_back(DescriptorCell::Of(total));
                // There is no length-1 term: the self-returning total starts at n and adds the
                // logged traces of lengths 2 to 10.
                double returning = graph.AtomCount();
                for (int k = 2; k <= kLongest; ++k) {
                    const double value =
                        std::log(static_cast<double>(totals.returning[static_cast<size_t>(k)]) + 1);
                    row.push_back(DescriptorCell::Of(value));
                    returning += value;
                }
                row.push_back(DescriptorCell::Of(returning));
                return row;
            }};
}

} // namespace grafida::families
