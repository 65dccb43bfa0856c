/*
 * Assembles the scalar descriptor families once, in a fixed order, on the first call. Each
 * family's compute is wrapped so that a molecule with no atoms yields a row of empty cells of that
 * family's width, instead of reaching code that assumes at least one atom.
 */
#include "indices/Descriptors.h"
#include "indices/families/Families.h"

namespace grafida {

const std::vector<DescriptorFamily>& ScalarFamilies() {
    static const std::vector<DescriptorFamily> families = [] {
        using namespace families;
        std::vector<DescriptorFamily> list;
        for (auto* make :
             {BasicCounts, DistanceIndices, DegreeIndices, ChiIndices, PathCounts, KappaIndices, WalkCounts,
              BertzComplexity, InformationIndices, TopologicalCharge, DistanceEdgeVectors, DetourIndices,
              ClujIndices, EigenScalars, Autocorrelation, BurdenEigenvalues}) {
            DescriptorFamily family = make();
            // The families assume at least one atom; a molecule without any gets empty cells.
            family.compute = [compute = std::move(family.compute),
                              count = family.columns.size()](const MoleculeGraph& graph) {
                return graph.AtomCount() == 0 ? EmptyRow(count, "a molecule without atoms") : compute(graph);
            };
            list.push_back(std::move(family));
        }
        return list;
    }();
    return families;
}

} // namespace grafida
