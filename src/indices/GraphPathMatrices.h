#pragma once
// The matrices of a molecule's graph that GRAFIDA builds along its paths: adjacency,
// distance, detour and the four Cluj matrices, each made at its first use and kept
// for every family and index of the molecule that reads it.

#include "indices/MoleculeGraph.h"
#include "numeric/Arrays.h"

#include <memory>
#include <optional>

namespace grafida {

class GraphPathMatrices {
public:
    explicit GraphPathMatrices(const MoleculeGraph& graph);

    // Each is nullptr when it could not be built (the builder has said why).
    const TFLOATARRAY* Adjacency() const { return adjacency_.get(); }
    const TFLOATARRAY* Distance() const { return distance_.get(); }
    const TFLOATARRAY* Detour() const;
    const TFLOATARRAY* ClujDistance() const;
    const TFLOATARRAY* ClujFragDistance() const;
    const TFLOATARRAY* ClujDetour() const;
    const TFLOATARRAY* ClujFragDetour() const;

private:
    struct Pair {
        std::unique_ptr<TFLOATARRAY> whole;
        std::unique_ptr<TFLOATARRAY> fragmental;
    };
    const Pair& Shortest() const;
    const Pair& Longest() const;

    std::unique_ptr<TFLOATARRAY> adjacency_;
    std::unique_ptr<TFLOATARRAY> distance_;
    mutable std::optional<std::unique_ptr<TFLOATARRAY>> detour_;
    mutable std::optional<Pair> shortest_;
    mutable std::optional<Pair> longest_;
};

} // namespace grafida
