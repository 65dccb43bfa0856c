// Largest and smallest eigenvalues of Burden's matrix for eleven atomic weights: the
// weight on the diagonal, order/10 (+0.01 at a terminal atom) for a bond, 0.001 for
// every other pair.

#include "indices/AtomicProperties.h"
#include "indices/families/Families.h"

#include <Eigen/Dense>

namespace grafida::families {

// Builds two columns per atomic weight, largest eigenvalue then smallest, each with a hyphenated
// alias, and a row function that pushes its cells in that same interleaved order.
DescriptorFamily BurdenEigenvalues() {
    const std::string f = "Burden eigenvalues";
    const std::string reference = "Burden, J. Chem. Inf. Comput. Sci. 29 (1989) 225; Pearlman & Smith, "
                                  "Perspect. Drug Discov. Des. 9-11 (1998) 339";
    std::vector<DescriptorColumn> columns;
    // Weights are walked by integer index from 0 to kAtomWeightCount-1 and cast to AtomWeight, so
    // the column order follows the enum's order, and the row loop below uses the same order.
    for (int weight = 0; weight < kAtomWeightCount; ++weight) {
        const std::string symbol(AtomWeightSymbol(static_cast<AtomWeight>(weight)));
        const std::string label(AtomWeightLabel(static_cast<AtomWeight>(weight)));
        columns.push_back(MakeColumn(f, "BCUT" + symbol + "_1h", "largest Burden eigenvalue, " + label,
                                     "largest eigenvalue of the Burden matrix", reference,
                                     {"BCUT" + symbol + "-1h"}));
        columns.push_back(MakeColumn(f, "BCUT" + symbol + "_1l", "smallest Burden eigenvalue, " + label,
                                     "smallest eigenvalue of the Burden matrix", reference,
                                     {"BCUT" + symbol + "-1l"}));
    }
    return {f, std::move(columns), [](const MoleculeGraph& graph) {
                const int n = graph.AtomCount();
                // With any bond of unknown order the bond entries can't be filled, so all
                // 2*kAtomWeightCount cells are left empty.
                if (graph.HasUnknownBondOrder())
                    return EmptyRow(2 * kAtomWeightCount, "a bond of unknown order");
                // Every off-diagonal pair starts at 0.001 and bonds overwrite theirs below. Only
                // the diagonal changes from weight to weight, so this off-diagonal part is built
                // once and reused for all eleven weights.
                Eigen::MatrixXd burden = Eigen::MatrixXd::Constant(n, n, 0.001);
                for (const GraphBond& bond : graph.Bonds()) {
                    // A bond touching a degree-1 atom gets 0.01 more. For example, a double bond
                    // to a terminal atom gives 2/10 + 0.01 = 0.21, and a single bond between two
                    // inner atoms gives 0.1.
                    const bool terminal = graph.Degree(bond.a) == 1 || graph.Degree(bond.b) == 1;
                    burden(bond.a, bond.b) = burden(bond.b, bond.a) = bond.order / 10 + (terminal ? 0.01 : 0);
                }
                std::vector<DescriptorCell> row;
                row.reserve(2 * kAtomWeightCount);
                // One solver is reused for every weight. It is asked for eigenvalues only, since
                // no column needs eigenvectors.
                Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver;
                for (int weightIndex = 0; weightIndex < kAtomWeightCount; ++weightIndex) {
                    const auto weight = static_cast<AtomWeight>(weightIndex);
                    bool defined = true;
                    // The loop stops at the first atom with no value for this weight. The matrix
                    // is then not solved for that weight, so diagonal entries left over from the
                    // previous weight do no harm, and the next weight rewrites them all.
                    for (int v = 0; v < n && defined; ++v) {
                        std::optional<double> value;
                        // Valence delta, degree and intrinsic state come from the graph; the other
                        // weights come from a per-element lookup by atomic number. Any of them may
                        // be absent.
                        if (weight == AtomWeight::ValenceDelta)
                            value = graph.ValenceDeltas()[static_cast<size_t>(v)];
                        else if (weight == AtomWeight::Degree)
                            value = graph.Degree(v);
                        else if (weight == AtomWeight::IntrinsicState)
                            value = graph.IntrinsicStates()[static_cast<size_t>(v)];
                        else
                            value = ElementWeight(weight, graph.AtomicNumber(v));
                        defined = value.has_value();
                        burden(v, v) = value.value_or(0);
                    }
                    // An undefined weight empties both of its cells, which keeps the row at
                    // exactly two cells per weight.
                    if (!defined) {
                        const std::string reason =
                            "an atom without a " + std::string(AtomWeightLabel(weight));
                        row.push_back(DescriptorCell::Empty(reason));
                        row.push_back(DescriptorCell::Empty(reason));
                        continue;
                    }
                    solver.compute(burden, Eigen::EigenvaluesOnly);
                    // SelfAdjointEigenSolver returns eigenvalues in increasing order, so index n-1
                    // holds the largest and index 0 the smallest.
                    row.push_back(DescriptorCell::Of(solver.eigenvalues()(n - 1)));
                    row.push_back(DescriptorCell::Of(solver.eigenvalues()(0)));
                }
                return row;
            }};
}

} // namespace grafida::families
