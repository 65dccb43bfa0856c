// Kier-Hall connectivity indices of paths, clusters, path-clusters and chains, from
// one census of the connected subgraphs (MoleculeGraph::Subgraphs).

#include "indices/families/Families.h"

#include <cmath>

namespace grafida::families {

namespace {

// Describes one subgraph type's column block: the codes used in names, a label, and the orders
// lowest..highest for which columns are made. Orders above highestInMordred get no Mordred alias.
struct TypeBlock {
    SubgraphType type;
    const char* code;        // in GRAFIDA's names
    const char* mordredCode; // in Mordred's names
    const char* label;
    int lowest, highest;
    int highestInMordred;
};

// Paths run from order 0 to 10, with Mordred aliases only up to order 7. They are the only type
// that also gets averaged columns.
constexpr TypeBlock kPathBlock{SubgraphType::Path, "p", "p", "path", 0, 10, 7};
// Clusters cover orders 3..6, path-clusters 4..6, and chains 3..12 with aliases up to 7. Each of
// these blocks gets simple and valence columns but no averaged ones.
constexpr TypeBlock kOtherBlocks[] = {{SubgraphType::Cluster, "c", "c", "cluster", 3, 6, 6},
                                      {SubgraphType::PathCluster, "pc", "pc", "path-cluster", 4, 6, 6},
                                      {SubgraphType::Chain, "ch", "ch", "chain", 3, 12, 7}};

const char* kReference = "Kier & Hall, Molecular Connectivity in Structure-Activity Analysis (1986)";

// One column: the block, the order, valence or not, averaged or not.
struct ChiColumn {
    SubgraphType type;
    int order;
    bool valence;
    bool average;
};

// Builds the name as Chi or AChi, then the order, the block code and an optional v. For example, a
// valence path of order 3 becomes Chi3pv with alias Xp-3dv. Simple paths of order 0-1 and valence
// paths of order 0-2 also get the short aliases Chi0, Chi1, Chi0v, Chi1v and Chi2v.
DescriptorColumn ColumnOf(const std::string& family, const TypeBlock& block, int order, bool valence,
                          bool average) {
    const std::string m = std::to_string(order);
    std::string name = std::string(average ? "AChi" : "Chi") + m + block.code + (valence ? "v" : "");
    std::vector<std::string> aliases;
    if (order <= block.highestInMordred)
        aliases.push_back(std::string(average ? "AX" : "X") + block.mordredCode + "-" + m + "d" +
                          (valence ? "v" : ""));
    if (block.type == SubgraphType::Path && !average && order <= 1 && !valence)
        aliases.push_back("Chi" + m);
    if (block.type == SubgraphType::Path && !average && order <= 2 && valence)
        aliases.push_back("Chi" + m + "v");
    std::string label = std::string(average ? "average " : "") + (valence ? "valence " : "simple ") +
                        block.label + " chi index of order " + m;
    std::string definition = std::string("sum over ") + block.label + " subgraphs of " + m +
                             " bonds of the product of " + (valence ? "delta-v" : "degree") +
                             "^-1/2 over their atoms" + (average ? ", divided by their number" : "");
    return MakeColumn(family, std::move(name), std::move(label), std::move(definition), kReference,
                      std::move(aliases));
}

// Order 0: one path per atom.
std::optional<double> AtomSum(const MoleculeGraph& graph, bool valence) {
    // Returns nullopt at the first atom whose value is 0 or below, where 1/sqrt would be infinite
    // or undefined. An unknown valence delta is read as 0, so it also gives nullopt. For example,
    // propane's degrees 1, 2, 1 give 1 + 0.7071 + 1 = 2.7071.
    double sum = 0;
    for (int v = 0; v < graph.AtomCount(); ++v) {
        const double x =
            valence ? graph.ValenceDeltas()[static_cast<size_t>(v)].value_or(0) : graph.Degree(v);
        if (x <= 0)
            return std::nullopt;
        sum += 1 / std::sqrt(x);
    }
    return sum;
}

} // namespace

// columns and layout are pushed in lockstep, so layout[k] describes columns[k]. The row function
// walks layout in that order, which keeps every cell under its own column.
DescriptorFamily ChiIndices() {
    const std::string f = "connectivity (chi) indices";
    std::vector<DescriptorColumn> columns;
    std::vector<ChiColumn> layout;
    // Path columns come first: simple, valence, average simple and average valence, each over
    // orders 0..10, for 44 columns.
    for (bool average : {false, true})
        for (bool valence : {false, true})
            for (int m = kPathBlock.lowest; m <= kPathBlock.highest; ++m) {
                columns.push_back(ColumnOf(f, kPathBlock, m, valence, average));
                layout.push_back({kPathBlock.type, m, valence, average});
            }
    // Each other block then adds its simple orders followed by its valence orders, never averaged:
    // 8 for clusters, 6 for path-clusters and 20 for chains.
    for (const TypeBlock& block : kOtherBlocks)
        for (bool valence : {false, true})
            for (int m = block.lowest; m <= block.highest; ++m) {
                columns.push_back(ColumnOf(f, block, m, valence, false));
                layout.push_back({block.type, m, valence, false});
            }
    // layout is captured by value, so the row function keeps its own copy after this function
    // returns.
    return {f, std::move(columns), [layout](const MoleculeGraph& graph) {
                const std::string noDegree = "an atom without bonds (degree 0)";
                const std::string noDelta = "an atom whose valence delta is 0, negative or unknown";
                std::vector<DescriptorCell> row;
                row.reserve(layout.size());
                const SubgraphCensus& census = graph.Subgraphs();
                for (const ChiColumn& column : layout) {
                    // Order 0 is computed directly from the atoms and needs no census; its average
                    // divides by the atom count.
                    if (column.order == 0) {
                        const auto sum = AtomSum(graph, column.valence);
                        if (!sum)
                            row.push_back(DescriptorCell::Empty(column.valence ? noDelta : noDegree));
                        else
                            row.push_back(
                                DescriptorCell::Of(column.average ? *sum / graph.AtomCount() : *sum));
                        continue;
                    }
                    // Orders above 0 come from the census. If enumeration stopped early, each such
                    // cell is left empty rather than filled with a partial sum.
                    if (!census.complete) {
                        row.push_back(DescriptorCell::Empty("too many connected subgraphs to enumerate"));
                        continue;
                    }
                    const SubgraphCensus::Tally& tally = census.At(column.type, column.order);
                    // A valence column is emptied when the tally marks its valence sum as
                    // undefined; the simple column for the same type and order is still filled.
                    if (column.valence && tally.valenceUndefined) {
                        row.push_back(DescriptorCell::Empty(noDelta));
                        continue;
                    }
                    const double sum = column.valence ? tally.valence : tally.simple;
                    // Plain sums are reported whatever the count. Averages need at least one
                    // subgraph, so a zero count gives an empty cell instead of a division by zero.
                    if (!column.average)
                        row.push_back(DescriptorCell::Of(sum));
                    else if (tally.count == 0)
                        row.push_back(DescriptorCell::Empty("no such subgraph"));
                    else
                        row.push_back(DescriptorCell::Of(sum / static_cast<double>(tally.count)));
                }
                return row;
            }};
}

} // namespace grafida::families
