/*
 * Computes the Cluj entries of one vertex pair over a caller-supplied list of paths, using the
 * program's PathGraph and ClujCounter. ClujCount marks, from the distance matrix, the vertices
 * nearer to home than to other. For each path it then asks the counter how many of them home
 * reaches with that path's other vertices blocked, and keeps the maximum plus one. ClujFragCount
 * instead cuts each path's inner vertices and keeps the largest fragment the counter reports.
 * Vertices are numbered from 1 at the interface and become 0-based bit indexes inside.
 */
#include "ClujCounts.h"

#include "topology/paths/ClujCounter.h"
#include "topology/paths/PathGraph.h"

#include <algorithm>
#include <vector>

namespace grafida {

using paths::ClujCounter;
using paths::PathGraph;
using paths::Word;

namespace {

bool IsVertexOf(const TFLOATARRAY& matrix, int v) {
    return v >= 1 && v <= static_cast<int>(matrix.Rows());
}

} // namespace

int ClujCount(const TFLOATARRAY& adjacency, const TFLOATARRAY& distance, const TListIntList& paths, int home,
              int other) {
    // Malformed input gives 1, the same as an empty path list, and a distance matrix larger than
    // the adjacency matrix is accepted.
    if (paths.Count() == 0 || !adjacency.IsSquare() || distance.Rows() < adjacency.Rows() ||
        distance.Cols() < adjacency.Rows() || !IsVertexOf(adjacency, home) || !IsVertexOf(adjacency, other))
        return 1;
    const PathGraph graph(adjacency);
    std::vector<Word> closer(static_cast<size_t>(graph.Words()), 0);
    // Ties are left out: in a four-ring, for pair (1, 3), vertices 2 and 4 are each 1 from both
    // ends and never counted.
    for (int k = 1; k <= static_cast<int>(adjacency.Rows()); ++k)
        if (k != home && k != other && distance.Get(home, k) < distance.Get(other, k))
            paths::SetBit(closer.data(), k - 1);
    // Reaching every marked vertex is the best any path can give, so the loop stops there.
    // Six-ring, 1 to 4: {2, 6} gives a bound of 3.
    const int bound = 1 + paths::CountBits(closer.data(), graph.Words());
    ClujCounter counter(graph);
    std::vector<int> avoided;
    int best = 1;
    for (const TIntList& path : paths.Lists()) {
        // Every vertex of the path but its first is out of bounds for home.
        avoided.clear();
        for (int v : path.Values())
            if (v != path.First() && IsVertexOf(adjacency, v))
                avoided.push_back(v - 1);
        // The leading 1 counts home itself.
        best = std::max(best, 1 + counter.Reachable(avoided, home - 1, closer.data()));
        if (best >= bound)
            break;
    }
    return best;
}

int ClujFragCount(const TFLOATARRAY& adjacency, const TListIntList& paths, int home, int other) {
    if (paths.Count() == 0 || !adjacency.IsSquare() || !IsVertexOf(adjacency, home) ||
        !IsVertexOf(adjacency, other))
        return 0;
    const PathGraph graph(adjacency);
    const int n = graph.Size();
    ClujCounter counter(graph);
    const int words = graph.Words();
    std::vector<Word> cuts(static_cast<size_t>(paths.Count()) * words, 0);
    // A path isolates its inner vertices, and other never counts.
    int bound = 0;
    for (int p = 0; p < paths.Count(); ++p) {
        Word* cut = cuts.data() + static_cast<size_t>(p) * words;
        for (int v : paths[p].Values())
            if (v != home && v != other && IsVertexOf(adjacency, v))
                paths::SetBit(cut, v - 1);
        bound = std::max(bound, n - 1 - paths::CountBits(cut, words));
    }
    int best = 0;
    for (int p = 0; p < paths.Count() && best < bound; ++p)
        best = std::max(
            best, counter.Fragments(home - 1, other - 1, cuts.data() + static_cast<size_t>(p) * words).first);
    return best;
}

// Rows and columns are checked separately, so a non-square matrix loses only the parts that exist.
// Numbers outside the matrix are ignored.
void CutVertices(TFLOATARRAY& matrix, const TIntList& vertices) {
    for (int v : vertices.Values()) {
        if (v >= 1 && v <= static_cast<int>(matrix.Rows()))
            for (std::int64_t j = 1; j <= matrix.Cols(); ++j)
                matrix.Put(v, j, 0.0);
        if (v >= 1 && v <= static_cast<int>(matrix.Cols()))
            for (std::int64_t i = 1; i <= matrix.Rows(); ++i)
                matrix.Put(i, v, 0.0);
    }
}

} // namespace grafida
