// Counts of simple paths by length, plain and weighted by the bond orders along them.

#include "indices/families/Families.h"

#include <cmath>

namespace grafida::families {

DescriptorFamily PathCounts() {
    const std::string f = "path counts";
    const std::string reference = "Rucker & Rucker, J. Chem. Inf. Comput. Sci. 33 (1993) 683";
    // Both column series and both row loops run from 1 to this length, which keeps columns and
    // cells aligned.
    const int top = PathCensus::kMaxLength;
    std::vector<DescriptorColumn> columns;
    for (int k = 1; k <= top; ++k)
        columns.push_back(MakeColumn(f, "MPC" + std::to_string(k), "paths of length " + std::to_string(k),
                                     "number of simple paths of " + std::to_string(k) + " bonds", reference));
    columns.push_back(MakeColumn(f, "TMPC10", "total path count", "n + MPC1 + ... + MPC10", reference));
    for (int k = 1; k <= top; ++k)
        columns.push_back(MakeColumn(
            f, "piPC" + std::to_string(k), "bond-order path count of length " + std::to_string(k),
            "ln(1 + sum over paths of " + std::to_string(k) + " bonds of the product of their bond orders)",
            reference));
    columns.push_back(MakeColumn(f, "TpiPC10", "total bond-order path count",
                                 "ln(1 + n + the bond-order sums of the paths of 1 to 10 bonds)", reference));
    // The column count is captured so that each row is reserved at its final size.
    const size_t count = columns.size();
    return {f, std::move(columns), [count, top](const MoleculeGraph& graph) {
                const PathCensus& paths = graph.Paths();
                std::vector<DescriptorCell> row;
                row.reserve(count);
                // The total starts at n, counting each atom as a path of no bonds, and is summed
                // exactly in 64 bits before one conversion.
                std::int64_t total = graph.AtomCount();
                for (int k = 1; k <= top; ++k) {
                    row.push_back(
                        DescriptorCell::Of(static_cast<double>(paths.counts[static_cast<size_t>(k)])));
                    total += paths.counts[static_cast<size_t>(k)];
                }
                row.push_back(DescriptorCell::Of(static_cast<double>(total)));
                // One bond of unknown order voids the whole bond-order series: the loop from 0 to
                // top gives the top piPC cells plus TpiPC, while the plain counts above stay.
                if (graph.HasUnknownBondOrder()) {
                    for (int k = 0; k <= top; ++k)
                        row.push_back(DescriptorCell::Empty("a bond of unknown order"));
                    return row;
                }
                double weighted = graph.AtomCount();
                for (int k = 1; k <= top; ++k) {
                    const double sum = paths.bondOrderSums[static_cast<size_t>(k)];
                    // ln(1 + sum) keeps a length without paths at 0 instead of minus infinity.
                    row.push_back(DescriptorCell::Of(std::log(1 + sum)));
                    weighted += sum;
                }
                // The total is the logarithm of the summed values, not a sum of the logarithms
                // above; with n = 2 and a bond-order sum of 1 it is ln(1 + 2 + 1) = ln 4.
                row.push_back(DescriptorCell::Of(std::log(1 + weighted)));
                return row;
            }};
}

} // namespace grafida::families
