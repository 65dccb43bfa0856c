// Plain searches over one pair: breadth-first for the distance, depth-first with the
// reach of the unused vertices as the bound for the longest and the fixed-length
// paths. A single pair is searched while the user waits, so no tables are kept.

#include "topology/PathWitness.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>

namespace grafida {

namespace {

constexpr int kFar = std::numeric_limits<int>::max() / 2;

class Graph {
public:
    explicit Graph(const TFLOATARRAY& adjacency)
        : n_(static_cast<int>(adjacency.Rows())), out_(n_ + 1), in_(n_ + 1) {
        for (int v = 1; v <= n_; ++v)
            for (int w = 1; w <= n_; ++w)
                if (w != v && static_cast<std::uint32_t>(w) <= adjacency.Cols() && adjacency.Get(v, w) != 0) {
                    out_[static_cast<size_t>(v)].push_back(w);
                    in_[static_cast<size_t>(w)].push_back(v);
                }
    }
    int Size() const { return n_; }
    bool Has(int v) const { return v >= 1 && v <= n_; }
    const std::vector<int>& Out(int v) const { return out_[static_cast<size_t>(v)]; }
    const std::vector<int>& In(int v) const { return in_[static_cast<size_t>(v)]; }

    // Arc steps from s to every vertex (forward) or from every vertex to s (backward),
    // never entering a blocked vertex; kFar where none leads.
    std::vector<int> Steps(int s, bool forward, const std::vector<char>* blocked = nullptr) const {
        std::vector<int> steps(static_cast<size_t>(n_) + 1, kFar);
        std::queue<int> queue;
        steps[static_cast<size_t>(s)] = 0;
        queue.push(s);
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop();
            for (const int w : forward ? Out(v) : In(v))
                if (steps[static_cast<size_t>(w)] == kFar &&
                    !(blocked && (*blocked)[static_cast<size_t>(w)])) {
                    steps[static_cast<size_t>(w)] = steps[static_cast<size_t>(v)] + 1;
                    queue.push(w);
                }
        }
        return steps;
    }

private:
    int n_;
    std::vector<std::vector<int>> out_, in_;
};

// Depth-first search over the simple paths from s that can still reach t. Before a
// step from v, reach() counts the unused vertices v reaches without crossing the path
// (t included) and tells whether t is among them.
class PathWalk {
public:
    PathWalk(const Graph& graph, int s, int t)
        : graph_(graph), t_(t), used_(static_cast<size_t>(graph.Size()) + 1, 0) {
        path_.push_back(s);
        used_[static_cast<size_t>(s)] = 1;
    }
    const std::vector<int>& Path() const { return path_; }
    int Length() const { return static_cast<int>(path_.size()) - 1; }

    struct Reach {
        int count = 0;
        bool target = false;
    };
    Reach ReachFrom(int v) {
        Reach reach;
        std::vector<char> seen(used_);
        std::vector<int> stack{v};
        while (!stack.empty()) {
            const int u = stack.back();
            stack.pop_back();
            for (const int w : graph_.Out(u))
                if (!seen[static_cast<size_t>(w)]) {
                    seen[static_cast<size_t>(w)] = 1;
                    ++reach.count;
                    reach.target = reach.target || w == t_;
                    if (w != t_)
                        stack.push_back(w);
                }
        }
        return reach;
    }

    // Calls visit at every partial path; visit says whether to go on from its end
    // (Go), to skip that branch (Skip) or to end the whole search (Stop).
    enum class Step { Go, Skip, Stop };
    bool Walk(const std::function<Step()>& visit) {
        const Step step = visit();
        if (step == Step::Stop)
            return false;
        if (step == Step::Skip || path_.back() == t_)
            return true;
        for (const int w : graph_.Out(path_.back())) {
            if (used_[static_cast<size_t>(w)])
                continue;
            path_.push_back(w);
            used_[static_cast<size_t>(w)] = 1;
            const bool goOn = Walk(visit);
            used_[static_cast<size_t>(w)] = 0;
            path_.pop_back();
            if (!goOn)
                return false;
        }
        return true;
    }

private:
    const Graph& graph_;
    int t_;
    std::vector<char> used_;
    std::vector<int> path_;
};

// Visits every simple path from s to t of exactly length edges in lexicographic
// order, until visit returns false.
void ForEachPathOfLength(const Graph& graph, int s, int t, int length,
                         const std::function<bool(const std::vector<int>&)>& visit) {
    if (!graph.Has(s) || !graph.Has(t) || s == t || length < 1 || length >= graph.Size())
        return;
    const std::vector<int> toTarget = graph.Steps(t, false);
    PathWalk walk(graph, s, t);
    walk.Walk([&]() {
        const int v = walk.Path().back();
        const int left = length - walk.Length();
        if (v == t)
            return left == 0 ? (visit(walk.Path()) ? PathWalk::Step::Go : PathWalk::Step::Stop)
                             : PathWalk::Step::Skip;
        if (toTarget[static_cast<size_t>(v)] > left)
            return PathWalk::Step::Skip;
        const PathWalk::Reach reach = walk.ReachFrom(v);
        return reach.target && reach.count >= left ? PathWalk::Step::Go : PathWalk::Step::Skip;
    });
}

std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// The vertices entry [home, other] counts along path, a path between the two that
// runs from the smaller vertex number to the larger, as the matrices enumerate them.
// For the whole count, home goes round every vertex of the path but its first.
std::vector<int> CountedAlong(const Graph& graph, TClujCounting counting, const std::vector<int>& path,
                              int home, int other) {
    const size_t size = static_cast<size_t>(graph.Size()) + 1;
    std::vector<int> counted;
    if (counting == TClujCounting::Whole) {
        const std::vector<int> fromHome = graph.Steps(home, true);
        const std::vector<int> fromOther = graph.Steps(other, true);
        std::vector<char> blocked(size, 0);
        for (size_t k = 1; k < path.size(); ++k)
            blocked[static_cast<size_t>(path[k])] = 1;
        const std::vector<int> past = graph.Steps(home, true, &blocked);
        counted.push_back(home);
        for (int k = 1; k <= graph.Size(); ++k)
            if (k != home && k != other &&
                fromHome[static_cast<size_t>(k)] < fromOther[static_cast<size_t>(k)] &&
                past[static_cast<size_t>(k)] != kFar)
                counted.push_back(k);
    } else {
        std::vector<char> cut(size, 0);
        for (size_t k = 1; k + 1 < path.size(); ++k)
            cut[static_cast<size_t>(path[k])] = 1;
        const std::vector<int> fromHome = graph.Steps(home, true, &cut);
        const std::vector<int> fromOther = graph.Steps(other, true, &cut);
        for (int k = 1; k <= graph.Size(); ++k)
            if (!cut[static_cast<size_t>(k)] &&
                fromHome[static_cast<size_t>(k)] < fromOther[static_cast<size_t>(k)])
                counted.push_back(k);
    }
    return Sorted(std::move(counted));
}

} // namespace

std::vector<int> ShortestPathWitness(const TFLOATARRAY& adjacency, int s, int t) {
    const Graph graph(adjacency);
    if (!graph.Has(s) || !graph.Has(t) || s == t)
        return {};
    const std::vector<int> toTarget = graph.Steps(t, false);
    if (toTarget[static_cast<size_t>(s)] == kFar)
        return {};
    // Always the smallest neighbour one step nearer to t.
    std::vector<int> path{s};
    while (path.back() != t) {
        const int v = path.back();
        for (const int w : graph.Out(v))
            if (toTarget[static_cast<size_t>(w)] == toTarget[static_cast<size_t>(v)] - 1) {
                path.push_back(w);
                break;
            }
    }
    return path;
}

std::vector<int> LongestPathWitness(const TFLOATARRAY& adjacency, int s, int t) {
    const Graph graph(adjacency);
    if (!graph.Has(s) || !graph.Has(t) || s == t)
        return {};
    std::vector<int> best;
    PathWalk walk(graph, s, t);
    int ceiling = -1; // no path can be longer: every vertex s reaches, on it
    walk.Walk([&]() {
        const int v = walk.Path().back();
        if (v == t) {
            if (walk.Length() > static_cast<int>(best.size()) - 1)
                best = walk.Path();
            return static_cast<int>(best.size()) - 1 == ceiling ? PathWalk::Step::Stop : PathWalk::Step::Skip;
        }
        const PathWalk::Reach reach = walk.ReachFrom(v);
        if (ceiling < 0)
            ceiling = reach.count;
        if (!reach.target || walk.Length() + reach.count <= static_cast<int>(best.size()) - 1)
            return PathWalk::Step::Skip;
        return PathWalk::Step::Go;
    });
    return best;
}

std::vector<int> PathOfLength(const TFLOATARRAY& adjacency, int s, int t, int length) {
    std::vector<int> found;
    ForEachPathOfLength(Graph(adjacency), s, t, length, [&](const std::vector<int>& path) {
        found = path;
        return false;
    });
    return found;
}

TClujWitness ClujWitness(const TFLOATARRAY& adjacency, TClujCounting counting, int home, int other,
                         int length) {
    const Graph graph(adjacency);
    TClujWitness witness;
    witness.value = counting == TClujCounting::Whole ? 1 : 0;
    if (counting == TClujCounting::Whole && graph.Has(home))
        witness.fragment = {home};
    // No path leaves more than the vertices off it (and one end) to count.
    const int most = graph.Size() - length;
    bool found = false;
    ForEachPathOfLength(graph, std::min(home, other), std::max(home, other), length,
                        [&](const std::vector<int>& path) {
                            std::vector<int> counted = CountedAlong(graph, counting, path, home, other);
                            if (!found || static_cast<int>(counted.size()) > witness.value) {
                                found = true;
                                witness.value = static_cast<int>(counted.size());
                                witness.fragment = std::move(counted);
                                witness.path = path;
                            }
                            return witness.value < most;
                        });
    if (found)
        witness.otherFragment = CountedAlong(graph, counting, witness.path, other, home);
    return witness;
}

} // namespace grafida
