#pragma once
// More paths through every vertex from one such path, by rotation: given the path
// p(0) ... p(m) and an edge from its end p(m) to some p(x), x < m - 1, the walk
// p(0) ... p(x) p(m) p(m - 1) ... p(x + 1) is another path through every vertex, ending
// at p(x + 1). Rotating at both ends, again and again, shows many pairs of vertices to
// be joined by a path through every vertex: their longest path is as long as can be.

#include "topology/paths/PathGraph.h"

#include <functional>
#include <span>

namespace grafida::paths {

// Starting from path (through every vertex of graph, whose arcs all go both ways):
// for every pair of ends reached, known(a, b) tells whether the pair is already
// certified, and certify(a, b) records it; rotation goes on from new pairs only.
void RotateSpanningPath(const PathGraph& graph, std::span<const int> path,
                        const std::function<bool(int, int)>& known,
                        const std::function<void(int, int)>& certify);

} // namespace grafida::paths
