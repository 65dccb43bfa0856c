#pragma once
// The counting walks over a graph that several families share; MoleculeGraph keeps
// their results.

#include "indices/MoleculeGraph.h"

namespace grafida {

// Breadth-first distances from every vertex.
DistanceTable BreadthFirstDistances(const MoleculeGraph& graph);

// Every simple path of up to PathCensus::kMaxLength edges, by depth-first search.
PathCensus CountSimplePaths(const MoleculeGraph& graph);

// Every connected edge subset of up to SubgraphCensus::kMaxOrder edges, each once
// (extension in the line graph, Wernicke's scheme), typed and summed; stops with
// complete = false after budget subsets.
SubgraphCensus CountSubgraphs(const MoleculeGraph& graph, std::int64_t budget);

// The subset budget of the chi family: far above any drug-like molecule's count,
// low enough that a fullerene gives up in seconds rather than hours.
inline constexpr std::int64_t kSubgraphBudget = 20'000'000;

} // namespace grafida
