/*
 * Finds more pairs of vertices joined by a path through every vertex, starting from one such path
 * and rotating it at either end. Each rotation that yields an uncertified pair of ends is
 * certified at once and queued. Because of that, each path taken from the queue brings a new pair.
 */
#include "topology/paths/Rotations.h"

#include <algorithm>
#include <vector>

namespace grafida::paths {

void RotateSpanningPath(const PathGraph& graph, std::span<const int> path,
                        const std::function<bool(int, int)>& known,
                        const std::function<void(int, int)>& certify) {
    const int size = static_cast<int>(path.size());
    // Only a path covering every vertex of the graph is rotated; a single vertex or a shorter path
    // does nothing.
    if (size < 2 || size != graph.Size())
        return;
    // Each path in the queue has a pair of ends certified here; every pair is
    // certified once, so the work is bounded by the pairs times the path length.
    std::vector<std::vector<int>> pending;
    if (!known(path.front(), path.back()))
        certify(path.front(), path.back());
    pending.emplace_back(path.begin(), path.end());
    std::vector<int> position(static_cast<size_t>(size));
    while (!pending.empty()) {
        std::vector<int> walk = std::move(pending.back());
        pending.pop_back();
        for (int side = 0; side < 2; ++side) {
            if (side == 1)
                std::reverse(walk.begin(), walk.end());
            for (int k = 0; k < size; ++k)
                position[static_cast<size_t>(walk[static_cast<size_t>(k)])] = k;
            const int end = walk.back();
            for (int y : graph.Out(end)) {
                const int x = position[static_cast<size_t>(y)];
                // x = size - 1 is the end itself and x = size - 2 its neighbour on the path;
                // neither gives a different path.
                if (x >= size - 2)
                    continue;
                const int newEnd = walk[static_cast<size_t>(x) + 1];
                if (known(walk.front(), newEnd))
                    continue;
                certify(walk.front(), newEnd);
                std::vector<int> rotated(walk.begin(), walk.begin() + x + 1);
                // Appends walk[size-1] down to walk[x+1]. Example: walk 0 1 2 3 4 with edge 4-1
                // gives x = 1 and 0 1 4 3 2, ending at 2.
                rotated.insert(rotated.end(), walk.rbegin(), walk.rend() - (x + 1));
                pending.push_back(std::move(rotated));
            }
        }
    }
}

} // namespace grafida::paths
