#pragma once
// The matrices of a molecule's graph that GRAFIDA builds along its paths: adjacency,
// distance, detour and the four Cluj matrices, made once per graph for every family
// that reads them.

#include "indices/MoleculeGraph.h"
#include "numeric/Arrays.h"

#include <memory>

namespace grafida {

struct GraphPathMatrices {
    std::unique_ptr<TFLOATARRAY> adjacency;
    std::unique_ptr<TFLOATARRAY> distance;
    std::unique_ptr<TFLOATARRAY> detour;
    std::unique_ptr<TFLOATARRAY> clujDistance;
    std::unique_ptr<TFLOATARRAY> clujDetour;
    std::unique_ptr<TFLOATARRAY> clujFragDistance;
    std::unique_ptr<TFLOATARRAY> clujFragDetour;
};

} // namespace grafida
