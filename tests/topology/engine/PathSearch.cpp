/*
 * Answers the path queries of the tests with the program's path engine, taking and returning
 * vertices numbered from 1. FindPathsOfLength hands FixedLengthPathSearch a per-vertex length
 * table in which only t is wanted. FindPathsAvoiding walks depth-first itself, keeping one blocked
 * set for forbidden vertices and the current path, and prunes any branch from whose tip t is no
 * longer reachable. LongestPathLength reads t's entry from the table filled by LongestPathSearch.
 */
#include "PathSearch.h"

#include "topology/paths/FixedLengthPathSearch.h"
#include "topology/paths/LongestPathSearch.h"
#include "topology/paths/PathGraph.h"

namespace grafida {

namespace {

using paths::PathGraph;
using paths::Word;

// s and t are distinct vertices of a square graph.
bool ArePathEnds(const TFLOATARRAY& graph, int s, int t) {
    const int n = static_cast<int>(graph.Rows());
    return graph.IsSquare() && s >= 1 && s <= n && t >= 1 && t <= n && s != t;
}

// Shifts each 0-based engine vertex to the 1-based numbering the tests use.
TIntList ToPath(std::span<const int> vertices) {
    TIntList path;
    for (int v : vertices)
        path.Add(v + 1);
    return path;
}

} // namespace

// Appends without clearing the list. An out-of-range v adds nothing, and a nonzero diagonal entry
// is not a neighbour.
void GetNeighbours(const TFLOATARRAY& graph, int v, TIntList& list) {
    if (v < 1 || v > static_cast<int>(graph.Rows()))
        return;
    const double* row = graph.RowData(v);
    for (int w = 1; w <= static_cast<int>(graph.Cols()); ++w)
        if (w != v && row[w - 1] != 0.0)
            list.Add(w);
}

void FindPathsOfLength(const TFLOATARRAY& graph, int s, int t, int length, TListIntList& paths) {
    paths.Clear();
    // A simple path on n vertices has at most n - 1 edges, so longer lengths, and lengths below 1,
    // give an empty list.
    if (!ArePathEnds(graph, s, t) || length < 1 || length >= static_cast<int>(graph.Rows()))
        return;
    const PathGraph compact(graph);
    const paths::DistanceTable distances(compact);
    paths::FixedLengthPathSearch search(compact, distances);
    // -1 leaves every vertex but t without a wanted length.
    std::vector<int> lengths(static_cast<size_t>(compact.Size()), -1);
    lengths[static_cast<size_t>(t - 1)] = length;
    std::vector<Word> wanted(static_cast<size_t>(compact.Words()), 0);
    paths::SetBit(wanted.data(), t - 1);
    search.Run(s - 1, lengths, wanted.data(), [&](std::span<const int> path, int) {
        paths.Add(ToPath(path));
        return false;
    });
}

void FindPathsAvoiding(const TFLOATARRAY& graph, int s, int t, const TIntList& avoid, TListIntList& paths) {
    paths.Clear();
    if (!ArePathEnds(graph, s, t))
        return;
    const PathGraph compact(graph);
    const int n = compact.Size();
    const int words = compact.Words();
    // Forbidden vertices and the current path are both out of bounds for the search.
    std::vector<Word> blocked(static_cast<size_t>(words), 0);
    // The first value of avoid is skipped, so passing a path from s still lets the search start at
    // s.
    for (int v : avoid.Values())
        if (v != avoid.First() && v >= 1 && v <= n)
            paths::SetBit(blocked.data(), v - 1);
    const int start = s - 1;
    const int end = t - 1;
    // A forbidden end leaves no path at all.
    if (paths::TestBit(blocked.data(), end))
        return;
    // Blocking the start keeps every path from returning to it. It stays blocked while the search
    // runs.
    paths::SetBit(blocked.data(), start);

    // A branch is worth following only while the end stays reachable from its tip.
    std::vector<Word> seen(static_cast<size_t>(words));
    std::vector<int> queue;
    // Breadth-first search from 'from' that treats blocked vertices as already seen, so it never
    // enters them or the current path. It succeeds as soon as end appears as a neighbour; end
    // itself is never blocked.
    auto endReachable = [&](int from) {
        paths::CopyBits(seen.data(), blocked.data(), words);
        paths::SetBit(seen.data(), from);
        queue.assign(1, from);
        for (size_t head = 0; head < queue.size(); ++head) {
            for (int w : compact.Out(queue[head])) {
                if (w == end)
                    return true;
                if (!paths::TestBit(seen.data(), w)) {
                    paths::SetBit(seen.data(), w);
                    queue.push_back(w);
                }
            }
        }
        return false;
    };

    // The frame stack runs parallel to path, one frame per vertex, with next indexing the
    // neighbour to try after this one.
    struct Frame {
        int vertex;
        size_t next;
    };
    std::vector<Frame> frames{{start, 0}};
    std::vector<int> path{start};
    if (!endReachable(start))
        return;
    while (!frames.empty()) {
        Frame& frame = frames.back();
        const auto out = compact.Out(frame.vertex);
        // All neighbours tried: the vertex is unblocked for other branches, except the start at
        // the bottom frame.
        if (frame.next == out.size()) {
            if (frames.size() > 1)
                paths::ClearBit(blocked.data(), frame.vertex);
            path.pop_back();
            frames.pop_back();
            continue;
        }
        const int w = out[frame.next++];
        if (paths::TestBit(blocked.data(), w))
            continue;
        // A path ends at t, so reaching it records the path without descending further.
        if (w == end) {
            path.push_back(w);
            paths.Add(ToPath(path));
            path.pop_back();
            continue;
        }
        // w is blocked before the check so the reachability search cannot route back through it.
        // If end is then unreachable, the branch is dropped and w unblocked.
        paths::SetBit(blocked.data(), w);
        if (endReachable(w)) {
            path.push_back(w);
            frames.push_back({w, 0});
        } else {
            paths::ClearBit(blocked.data(), w);
        }
    }
}

int LongestPathLength(const TFLOATARRAY& graph, int s, int t) {
    if (!ArePathEnds(graph, s, t))
        return 0;
    const PathGraph compact(graph);
    paths::LongestPathSearch search(compact);
    std::vector<Word> target(static_cast<size_t>(compact.Words()), 0);
    paths::SetBit(target.data(), t - 1);
    // The search fills longest with lengths from s. t's entry stays 0 when no path reaches it.
    std::vector<int> longest(static_cast<size_t>(compact.Size()), 0);
    search.Run(s - 1, target.data(), longest);
    return longest[static_cast<size_t>(t - 1)];
}

} // namespace grafida
