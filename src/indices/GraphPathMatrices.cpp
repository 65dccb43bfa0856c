#include "indices/GraphPathMatrices.h"

#include "topology/Cluj.h"
#include "topology/Detour.h"
#include "topology/Distance.h"

namespace grafida {

const GraphPathMatrices& MoleculeGraph::PathMatrices() const {
    if (pathMatrices_)
        return *pathMatrices_;
    auto matrices = std::make_shared<GraphPathMatrices>();
    const int n = AtomCount();
    matrices->adjacency = std::make_unique<TFLOATARRAY>(n, n);
    matrices->adjacency->SetName("AD");
    for (const GraphBond& bond : Bonds()) {
        matrices->adjacency->Put(bond.a + 1, bond.b + 1, 1);
        matrices->adjacency->Put(bond.b + 1, bond.a + 1, 1);
    }
    const TFLOATARRAY* adjacency = matrices->adjacency.get();
    matrices->distance = CalcDistance(adjacency);
    matrices->detour = CalcDetour(adjacency);
    if (matrices->distance) {
        ClujMatrices shortest = CalcClujDistanceMatrices(adjacency, matrices->distance.get(), true, true);
        matrices->clujDistance = std::move(shortest.whole);
        matrices->clujFragDistance = std::move(shortest.fragmental);
        ClujMatrices longest =
            CalcClujDetourMatrices(adjacency, matrices->distance.get(), matrices->detour.get(), true, true);
        matrices->clujDetour = std::move(longest.whole);
        matrices->clujFragDetour = std::move(longest.fragmental);
    }
    pathMatrices_ = std::move(matrices);
    return *pathMatrices_;
}

} // namespace grafida
