/*
 * Builds a molecule graph's adjacency matrix and its distance matrix when constructed, then builds
 * the detour matrix and the two Cluj pairs (whole and fragmental, for shortest and longest paths)
 * on first request. The lazily built results sit in mutable optionals, so const accessors can fill
 * them. A Cluj pair is built only when the distance matrix exists; otherwise its two members stay
 * null. MoleculeGraph::PathMatrices keeps one shared instance per graph, made on its first call.
 */
#include "indices/GraphPathMatrices.h"

#include "topology/Cluj.h"
#include "topology/Detour.h"
#include "topology/Distance.h"

namespace grafida {

GraphPathMatrices::GraphPathMatrices(const MoleculeGraph& graph) {
    const int n = graph.AtomCount();
    adjacency_ = std::make_unique<TFLOATARRAY>(n, n);
    adjacency_->SetName("AD");
    for (const GraphBond& bond : graph.Bonds()) {
        // Positions are written one past the zero-based atom indices, in both directions, so the
        // adjacency matrix comes out symmetric.
        adjacency_->Put(bond.a + 1, bond.b + 1, 1);
        adjacency_->Put(bond.b + 1, bond.a + 1, 1);
    }
    distance_ = CalcDistance(adjacency_.get());
}

const TFLOATARRAY* GraphPathMatrices::Detour() const {
    // The optional is set even when CalcDetour yields nothing, so a failed build is not retried on
    // later calls.
    if (!detour_)
        detour_ = CalcDetour(adjacency_.get());
    return detour_->get();
}

const GraphPathMatrices::Pair& GraphPathMatrices::Shortest() const {
    if (!shortest_) {
        // Emplacing before building marks the pair as tried, so without a distance matrix both
        // members stay null and later calls return them at once.
        shortest_.emplace();
        if (distance_) {
            ClujMatrices cluj = CalcClujDistanceMatrices(adjacency_.get(), distance_.get(), true, true);
            shortest_->whole = std::move(cluj.whole);
            shortest_->fragmental = std::move(cluj.fragmental);
        }
    }
    return *shortest_;
}

const GraphPathMatrices::Pair& GraphPathMatrices::Longest() const {
    if (!longest_) {
        longest_.emplace();
        if (distance_) {
            ClujMatrices cluj =
                CalcClujDetourMatrices(adjacency_.get(), distance_.get(), Detour(), true, true);
            longest_->whole = std::move(cluj.whole);
            longest_->fragmental = std::move(cluj.fragmental);
        }
    }
    return *longest_;
}

const TFLOATARRAY* GraphPathMatrices::ClujDistance() const {
    return Shortest().whole.get();
}
const TFLOATARRAY* GraphPathMatrices::ClujFragDistance() const {
    return Shortest().fragmental.get();
}
const TFLOATARRAY* GraphPathMatrices::ClujDetour() const {
    return Longest().whole.get();
}
const TFLOATARRAY* GraphPathMatrices::ClujFragDetour() const {
    return Longest().fragmental.get();
}

const GraphPathMatrices& MoleculeGraph::PathMatrices() const {
    if (!pathMatrices_)
        pathMatrices_ = std::make_shared<const GraphPathMatrices>(*this);
    return *pathMatrices_;
}

} // namespace grafida
