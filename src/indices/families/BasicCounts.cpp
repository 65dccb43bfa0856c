// Vertices, edges, fragments and rings of the hydrogen-depleted graph.

#include "indices/families/Families.h"

namespace grafida::families {

// Returns the family name, its four columns and a row function; the row's cells line up with the
// columns by position, so a new column needs a cell at the same place in the lambda.
DescriptorFamily BasicCounts() {
    const std::string family = "graph size";
    return {family,
            {MakeColumn(family, "vertices", "vertices", "n, the number of non-hydrogen atoms", ""),
             MakeColumn(family, "edges", "edges", "m, the number of bonds between non-hydrogen atoms", ""),
             MakeColumn(family, "fragments", "fragments", "c, the number of connected components", ""),
             MakeColumn(family, "cyclomatic", "cyclomatic number",
                        "m - n + c, the number of independent rings", "")},
            [](const MoleculeGraph& graph) {
                // Cells follow the column order above (vertices, edges, fragments, cyclomatic
                // number), each count taken straight from the graph and wrapped by
                // DescriptorCell::Of.
                return std::vector<DescriptorCell>{
                    DescriptorCell::Of(graph.AtomCount()), DescriptorCell::Of(graph.BondCount()),
                    DescriptorCell::Of(graph.FragmentCount()), DescriptorCell::Of(graph.Cyclomatic())};
            }};
}

} // namespace grafida::families
