/*
 * Builds reference graph matrices from a 1-based square adjacency matrix: shortest distances by
 * level-by-level relaxation, detour lengths by exhaustive search, and the four Cluj matrices. All
 * path work goes through DepthFirst, an explicit-stack search over simple paths. A Search record
 * chooses what it does: collect paths with a given edge count, collect paths that avoid a vertex
 * set, or keep the longest length found. Cluj collects each pair's paths at the length read from a
 * distance or detour matrix. It then scores them with ClujCount, which uses the given distances,
 * or ClujFragCount, which recomputes distances after cutting out each path. Every result is named
 * from the input's MoleculePrefix plus a short code.
 */
#include "LiteralTopology.h"

#include "StackA.h"
#include "topology/ResultMatrices.h"

#include <cmath>

namespace grafida::literal {

// Off-diagonal non-adjacent cells start at n, which is larger than any shortest path among n
// vertices, so unreachable pairs keep n; edge values and the diagonal are copied from adjacency.
TFLOATARRAY CalcDistance(const TFLOATARRAY& adjacency) {
    const int n = static_cast<int>(adjacency.Rows());
    TFLOATARRAY d(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            d.Put(i, j, adjacency.Get(i, j) != 0 || i == j ? adjacency.Get(i, j) : n);
    // Pass k uses every entry equal to k as the last leg of a route l→i→j. It runs for k = 1..n-2,
    // and at least once. For the path 1-2-3, pass 1 finds d(2,3)=1 and lowers d(1,3) from 3 to
    // d(1,2)+1 = 2.
    int k = 1;
    do {
        for (int j = 1; j <= n; ++j)
            for (int i = 1; i <= n; ++i)
                if (d.Get(i, j) == k)
                    for (int l = 1; l <= n; ++l)
                        if (d.Get(l, i) + k < d.Get(l, j))
                            d.Put(l, j, d.Get(l, i) + k);
        ++k;
    } while (k < n - 1);
    d.SetName(MoleculePrefix(adjacency.Name()) + "DI");
    return d;
}

// Appends to list without clearing it, in ascending column order.
void GetNeighbours(const TFLOATARRAY& graph, int v, TIntList& list) {
    for (int j = 1; j <= static_cast<int>(graph.Cols()); ++j)
        if (graph.Get(v, j) != 0)
            list.Add(j);
}

namespace {

enum class Variant { OfLength, Avoiding, Longest };

// Each field is read only by the variant named in its comment; found points at the caller's list
// and is not owned.
struct Search {
    Variant variant = Variant::Longest;
    int length = 0;     // OfLength
    TIntList forbidden; // Avoiding
    TListIntList* found = nullptr;
    int best = 0; // Longest
};

// Scans vertex numbers upward, so candidates are tried in ascending order whatever their list
// order; returns 0 when none lies in 1..Cols.
int Smallest(const TFLOATARRAY& graph, const TIntList& candidates) {
    for (int v = 1; v <= static_cast<int>(graph.Cols()); ++v)
        if (candidates.Contains(v))
            return v;
    return 0;
}

// path holds s and the vertices descended through, never t. Each frame pairs a vertex with its
// untried candidates, and stack slot depth keeps the parent while current is live, so each simple
// s–t path is met exactly once.
void DepthFirst(const TFLOATARRAY& graph, int s, int t, Search& search) {
    TStackA stack(static_cast<int>(graph.Rows()));
    TIntList path;
    path.Add(s);
    int depth = 1;
    TStackFrame current{s, {}};
    GetNeighbours(graph, s, current.Candidates);
    if (search.variant == Variant::Avoiding)
        current.Candidates.RemoveAllOf(search.forbidden);
    while (true) {
        // Backtrack: the parent frame was stored with v still among its candidates, so v is struck
        // out after the frame is restored.
        if (current.Candidates.IsEmpty()) {
            const int v = current.Vertex;
            path.Remove(v);
            --depth;
            if (depth == 0)
                break;
            current = stack.Get(depth);
            current.Candidates.Remove(v);
            continue;
        }
        const int c = Smallest(graph, current.Candidates);
        // t is recorded but never entered, so path.Count() equals the edge count: for s-a-t, path
        // is {s,a} and the count is 2.
        if (c == t) {
            switch (search.variant) {
            case Variant::OfLength:
                // length 2 records only paths with two vertices before t, which is three vertices
                // in all; length 0 never matches because path always holds s.
                if (path.Count() == search.length) {
                    TIntList completed = path;
                    completed.Add(t);
                    search.found->Add(completed);
                }
                break;
            case Variant::Avoiding: {
                TIntList completed = path;
                completed.Add(t);
                search.found->Add(completed);
                break;
            }
            case Variant::Longest:
                search.best = std::max(search.best, path.Count());
                break;
            }
            current.Candidates.Remove(c);
            continue;
        }
        // Once the path holds length vertices, only t may follow, so deeper descent is cut off.
        if (search.variant == Variant::OfLength && path.Count() == search.length) {
            current.Candidates.Remove(c);
            continue;
        }
        TIntList next;
        GetNeighbours(graph, c, next);
        // Removing used vertices keeps paths simple. A c with nothing left cannot reach t (t is
        // handled above), so it is dropped without a frame.
        next.RemoveAllOf(path);
        if (search.variant == Variant::Avoiding)
            next.RemoveAllOf(search.forbidden);
        if (next.IsEmpty()) {
            current.Candidates.Remove(c);
            continue;
        }
        path.Add(c);
        // depth never exceeds the count of distinct vertices on path, so it stays within the
        // stack's Rows capacity.
        stack.Put(depth, current);
        ++depth;
        current = TStackFrame{c, next};
    }
}

} // namespace

void FindPathsOfLength(const TFLOATARRAY& graph, int s, int t, int length, TListIntList& paths) {
    paths.Clear();
    Search search;
    search.variant = Variant::OfLength;
    search.length = length;
    search.found = &paths;
    DepthFirst(graph, s, t, search);
}

void FindPathsAvoiding(const TFLOATARRAY& graph, int s, int t, const TIntList& avoid, TListIntList& paths) {
    paths.Clear();
    Search search;
    search.variant = Variant::Avoiding;
    // Every occurrence of the first entry stays passable. The start vertex is never checked
    // against forbidden in any case.
    for (int k = 0; k < avoid.Count(); ++k)
        if (avoid[k] != avoid.First())
            search.forbidden.Add(avoid[k]);
    search.found = &paths;
    DepthFirst(graph, s, t, search);
}

// 0 when t cannot be reached.
int LongestPathLength(const TFLOATARRAY& graph, int s, int t) {
    Search search;
    search.variant = Variant::Longest;
    DepthFirst(graph, s, t, search);
    return search.best;
}

// Each unordered pair is searched once and written to both cells; the diagonal is not written.
TFLOATARRAY CalcDetour(const TFLOATARRAY& graph) {
    TFLOATARRAY detour(graph.Rows(), graph.Cols());
    for (int i = 1; i <= static_cast<int>(graph.Rows()); ++i)
        for (int j = 1; j < i; ++j) {
            const int d = LongestPathLength(graph, i, j);
            detour.Put(i, j, d);
            detour.Put(j, i, d);
        }
    detour.SetName(MoleculePrefix(graph.Name()) + "DE");
    return detour;
}

// closer holds the vertices nearer home than other. For each path, the score counts closer
// vertices that home reaches without crossing the path. Example, chain 1-2-3-4 with home 2 and
// other 3: closer is {1}, path [2,3] leaves 2→1 open, giving 1+1 = 2.
int ClujCount(const TFLOATARRAY& adjacency, const TFLOATARRAY& distance, const TListIntList& paths, int home,
              int other) {
    const int n = static_cast<int>(adjacency.Rows());
    TIntList closer;
    for (int k = 1; k <= n; ++k)
        if (k != home && k != other && distance.Get(home, k) < distance.Get(other, k))
            closer.Add(k);
    int most = 0;
    for (const TIntList& path : paths.Lists()) {
        int reached = 0;
        for (int k : closer.Values()) {
            TListIntList found;
            FindPathsAvoiding(adjacency, home, k, path, found);
            reached += found.Count() > 0 ? 1 : 0;
        }
        most = std::max(most, reached);
    }
    // The 1 counts home itself, so an empty path set gives 1.
    return 1 + most;
}

// Indices are kept, so the cut vertices stay as isolated rows and the numbering does not shift.
void CutVertices(TFLOATARRAY& matrix, const TIntList& vertices) {
    for (int v : vertices.Values())
        for (int k = 1; k <= static_cast<int>(matrix.Rows()); ++k) {
            matrix.Put(v, k, 0);
            matrix.Put(k, v, 0);
        }
}

// For each path, only the endpoints are kept and the other path vertices are cut before distances
// are recomputed. With a zero diagonal home counts itself. Cut-off vertices sit at n from both
// ends and never count, and an empty path set gives 0. Example: chain 1-2-3-4, home 2, other 3,
// gives {1,2}, which is 2.
int ClujFragCount(const TFLOATARRAY& adjacency, const TListIntList& paths, int home, int other) {
    const int n = static_cast<int>(adjacency.Rows());
    int most = 0;
    for (const TIntList& path : paths.Lists()) {
        TIntList inner = path;
        inner.Remove(home);
        inner.Remove(other);
        TFLOATARRAY cut = adjacency;
        CutVertices(cut, inner);
        const TFLOATARRAY d = CalcDistance(cut);
        int count = 0;
        for (int k = 1; k <= n; ++k)
            count += d.Get(home, k) < d.Get(other, k) ? 1 : 0;
        most = std::max(most, count);
    }
    return most;
}

namespace {

enum class Counting { Whole, Fragmental };

TFLOATARRAY Cluj(const TFLOATARRAY& adjacency, const TFLOATARRAY& distance, const TFLOATARRAY& lengths,
                 Counting counting, const char* code) {
    const int n = static_cast<int>(adjacency.Rows());
    TFLOATARRAY c(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            // The length is rounded. A length with no path, such as n for an unreachable pair or
            // 0, leaves ahead empty, so Whole writes 1 and Fragmental writes 0.
            const int length = static_cast<int>(std::nearbyint(lengths.Get(i, j)));
            TListIntList ahead;
            FindPathsOfLength(adjacency, i, j, length, ahead);
            TListIntList back;
            // back holds copies of ahead for the j-to-i direction.
            back.AddCopies(ahead);
            if (counting == Counting::Whole) {
                c.Put(i, j, ClujCount(adjacency, distance, ahead, i, j));
                c.Put(j, i, ClujCount(adjacency, distance, back, j, i));
            } else {
                c.Put(i, j, ClujFragCount(adjacency, ahead, i, j));
                c.Put(j, i, ClujFragCount(adjacency, back, j, i));
            }
        }
    c.SetName(MoleculePrefix(adjacency.Name()) + code);
    return c;
}

} // namespace

TFLOATARRAY CalcClujDistance(const TFLOATARRAY& adjacency, const TFLOATARRAY& distance) {
    return Cluj(adjacency, distance, distance, Counting::Whole, "CjDi");
}

TFLOATARRAY CalcClujDetour(const TFLOATARRAY& adjacency, const TFLOATARRAY& distance) {
    return Cluj(adjacency, distance, CalcDetour(adjacency), Counting::Whole, "CjDe");
}

// Fragmental counting ignores distance and uses distances recomputed from each cut graph.
TFLOATARRAY CalcClujFragDistance(const TFLOATARRAY& adjacency, const TFLOATARRAY& distance) {
    return Cluj(adjacency, distance, distance, Counting::Fragmental, "CFDi");
}

TFLOATARRAY CalcClujFragDetour(const TFLOATARRAY& adjacency, const TFLOATARRAY& distance) {
    return Cluj(adjacency, distance, CalcDetour(adjacency), Counting::Fragmental, "CFDe");
}

} // namespace grafida::literal
