/*
 * Counts graph structures for the topological descriptors: all-pairs hop distances, simple paths
 * up to PathCensus::kMaxLength edges with their bond-order products, and connected edge subsets up
 * to SubgraphCensus::kMaxOrder edges sorted into four types. Both walkers are depth-first
 * enumerations that keep their state in member vectors, update it on the way down and undo it on
 * the way back. Both call CheckCancelled at intervals. The subgraph walk also stops once it has
 * reported more subsets than its budget and returns a census marked incomplete.
 */
#include "indices/GraphCensus.h"

#include "numeric/Progress.h"

#include <cmath>

namespace grafida {

DistanceTable BreadthFirstDistances(const MoleculeGraph& graph) {
    const int n = graph.AtomCount();
    DistanceTable table;
    table.n = n;
    // A row-major n × n table with one row per source atom; pairs in different components keep
    // kUnreachable.
    table.cells.assign(static_cast<size_t>(n) * static_cast<size_t>(n), DistanceTable::kUnreachable);
    // One queue of n slots is reused for every source, since each vertex enters it at most once
    // per search.
    std::vector<int> queue(static_cast<size_t>(n));
    for (int source = 0; source < n; ++source) {
        int* row = table.cells.data() + static_cast<size_t>(source) * static_cast<size_t>(n);
        row[source] = 0;
        size_t head = 0, tail = 0;
        queue[tail++] = source;
        while (head < tail) {
            const int v = queue[head++];
            for (int w : graph.Neighbours(v))
                if (row[w] == DistanceTable::kUnreachable) {
                    row[w] = row[v] + 1;
                    queue[tail++] = w;
                }
        }
    }
    return table;
}

namespace {

// The walks look for a cancel request once per this many steps (plus one).
constexpr std::uint64_t kCancelCheckMask = 0xffff;

// Searches depth-first from every atom over simple paths, carrying the product of bond orders
// along the current path.
class PathWalker {
public:
    explicit PathWalker(const MoleculeGraph& graph)
        : graph_(graph), onPath_(static_cast<size_t>(graph.AtomCount()), 0) {
        census_.counts.assign(PathCensus::kMaxLength + 1, 0);
        census_.bondOrderSums.assign(PathCensus::kMaxLength + 1, 0);
    }

    PathCensus Run() {
        for (int start = 0; start < graph_.AtomCount(); ++start) {
            // onPath_ marks the atoms on the current path so no atom repeats; clearing it on
            // return leaves the next start with an empty path.
            onPath_[static_cast<size_t>(start)] = 1;
            Extend(start, 0, 1.0);
            onPath_[static_cast<size_t>(start)] = 0;
        }
        // Every path of one edge or more was found from both ends.
        for (int k = 1; k <= PathCensus::kMaxLength; ++k) {
            // A path and its reverse have the same product, so halving keeps counts and sums
            // exact. One bond of order 1 first shows as counts[1] = 2 and ends as 1.
            census_.counts[static_cast<size_t>(k)] /= 2;
            census_.bondOrderSums[static_cast<size_t>(k)] /= 2;
        }
        // Each atom is one path of length zero, with an empty product of 1.
        census_.counts[0] = graph_.AtomCount();
        census_.bondOrderSums[0] = graph_.AtomCount();
        return std::move(census_);
    }

private:
    void Extend(int v, int length, double product) {
        const auto neighbours = graph_.Neighbours(v);
        const auto bonds = graph_.IncidentBonds(v);
        for (size_t k = 0; k < neighbours.size(); ++k) {
            const int w = neighbours[k];
            if (onPath_[static_cast<size_t>(w)])
                continue;
            // Relies on the k-th incident bond being the bond to the k-th neighbour.
            const double next = product * graph_.Bonds()[static_cast<size_t>(bonds[k])].order;
            if ((++steps_ & kCancelCheckMask) == 0)
                CheckCancelled();
            ++census_.counts[static_cast<size_t>(length) + 1];
            census_.bondOrderSums[static_cast<size_t>(length) + 1] += next;
            // Paths of exactly kMaxLength edges are counted above but not extended.
            if (length + 1 < PathCensus::kMaxLength) {
                onPath_[static_cast<size_t>(w)] = 1;
                Extend(w, length + 1, next);
                onPath_[static_cast<size_t>(w)] = 0;
            }
        }
    }

    const MoleculeGraph& graph_;
    std::uint64_t steps_ = 0;
    std::vector<std::uint8_t> onPath_;
    PathCensus census_;
};

// Enumerates connected edge subsets by extension in the line graph: a subset grows
// only by edges numbered above its first edge that touch no edge already in or
// beside it at the time they are offered, which reaches every subset exactly once.
class SubgraphWalker {
public:
    // Builds the line graph: the neighbours of edge e are the other edges at either of its ends.
    SubgraphWalker(const MoleculeGraph& graph, std::int64_t budget) : graph_(graph), budget_(budget) {
        const int m = graph.BondCount();
        const int n = graph.AtomCount();
        lineNeighbours_.resize(static_cast<size_t>(m));
        for (int e = 0; e < m; ++e) {
            const GraphBond& bond = graph.Bonds()[static_cast<size_t>(e)];
            for (int end : {bond.a, bond.b})
                for (int f : graph.IncidentBonds(end))
                    if (f != e)
                        lineNeighbours_[static_cast<size_t>(e)].push_back(f);
        }
        marks_.assign(static_cast<size_t>(m), 0);
        subDegree_.assign(static_cast<size_t>(n), 0);
        simpleFactor_.resize(static_cast<size_t>(n));
        valenceFactor_.resize(static_cast<size_t>(n));
        validValence_.resize(static_cast<size_t>(n));
        const auto& deltas = graph.ValenceDeltas();
        for (int v = 0; v < n; ++v) {
            // Uses the degree in the whole graph, not in the subset. An atom without bonds would
            // give infinity, but it never enters a subset.
            simpleFactor_[static_cast<size_t>(v)] = 1.0 / std::sqrt(static_cast<double>(graph.Degree(v)));
            const auto& dv = deltas[static_cast<size_t>(v)];
            // A missing or non-positive delta makes the valence sum undefined for any subset that
            // holds the atom.
            validValence_[static_cast<size_t>(v)] = dv && *dv > 0;
            valenceFactor_[static_cast<size_t>(v)] =
                validValence_[static_cast<size_t>(v)] ? 1.0 / std::sqrt(*dv) : 0;
        }
        const size_t levels = SubgraphCensus::kMaxOrder + 2;
        extension_.resize(levels);
        simpleProduct_.assign(levels, 1.0);
        valenceProduct_.assign(levels, 1.0);
        census_.tallies.assign(SubgraphCensus::kTypeCount,
                               std::vector<SubgraphCensus::Tally>(SubgraphCensus::kMaxOrder + 1));
    }

    SubgraphCensus Run() {
        // Each subset is found only from its lowest-numbered edge, e0, so its first candidates are
        // the higher-numbered neighbours of e0.
        for (int e0 = 0; e0 < graph_.BondCount() && census_.complete; ++e0) {
            first_ = e0;
            extension_[1].clear();
            for (int f : lineNeighbours_[static_cast<size_t>(e0)])
                if (f > e0)
                    extension_[1].push_back(f);
            Add(e0, 0);
            Extend(1);
            Remove(e0);
        }
        return std::move(census_);
    }

private:
    void Extend(int depth) {
        Report(depth);
        if (depth == SubgraphCensus::kMaxOrder || !census_.complete)
            return;
        // Popping f before copying the rest keeps f out of every later sibling's branch, so no
        // subset is built twice.
        auto& offered = extension_[static_cast<size_t>(depth)];
        auto& next = extension_[static_cast<size_t>(depth) + 1];
        while (!offered.empty() && census_.complete) {
            const int f = offered.back();
            offered.pop_back();
            next.assign(offered.begin(), offered.end());
            // New candidates must be above first_ and have a zero mark, so they are neither in the
            // subset nor touching it yet.
            for (int g : lineNeighbours_[static_cast<size_t>(f)])
                if (g > first_ && marks_[static_cast<size_t>(g)] == 0)
                    next.push_back(g);
            Add(f, depth);
            Extend(depth + 1);
            Remove(f);
        }
    }

    // Adds edge f to a subset of depth edges.
    void Add(int f, int depth) {
        // marks_ counts how many subset edges equal or touch an edge; a positive count keeps that
        // edge from being offered again.
        ++marks_[static_cast<size_t>(f)];
        for (int g : lineNeighbours_[static_cast<size_t>(f)])
            ++marks_[static_cast<size_t>(g)];
        double simple = simpleProduct_[static_cast<size_t>(depth)];
        double valence = valenceProduct_[static_cast<size_t>(depth)];
        const GraphBond& bond = graph_.Bonds()[static_cast<size_t>(f)];
        for (int v : {bond.a, bond.b}) {
            int& degree = subDegree_[static_cast<size_t>(v)];
            if (degree == 0) {
                ++vertices_;
                simple *= simpleFactor_[static_cast<size_t>(v)];
                valence *= valenceFactor_[static_cast<size_t>(v)];
                if (!validValence_[static_cast<size_t>(v)])
                    ++invalidValence_;
            }
            Recount(degree, degree + 1);
            ++degree;
        }
        // The product for depth + 1 edges goes in its own level, so Remove needs no division: the
        // level for depth edges still holds the old value.
        simpleProduct_[static_cast<size_t>(depth) + 1] = simple;
        valenceProduct_[static_cast<size_t>(depth) + 1] = valence;
    }

    void Remove(int f) {
        --marks_[static_cast<size_t>(f)];
        for (int g : lineNeighbours_[static_cast<size_t>(f)])
            --marks_[static_cast<size_t>(g)];
        const GraphBond& bond = graph_.Bonds()[static_cast<size_t>(f)];
        for (int v : {bond.a, bond.b}) {
            int& degree = subDegree_[static_cast<size_t>(v)];
            Recount(degree, degree - 1);
            --degree;
            if (degree == 0) {
                --vertices_;
                if (!validValence_[static_cast<size_t>(v)])
                    --invalidValence_;
            }
        }
    }

    void Recount(int from, int to) {
        twos_ += (to == 2) - (from == 2);
        branches_ += (to >= 3) - (from >= 3);
    }

    void Report(int edges) {
        SubgraphType type;
        // A connected subset with at least as many edges as vertices has a cycle. Otherwise it is
        // a tree: a path without branch points, a path-cluster if it has branches and any vertex
        // of degree 2, else a cluster. Three edges on one centre give a cluster.
        if (edges >= vertices_)
            type = SubgraphType::Chain;
        else if (branches_ == 0)
            type = SubgraphType::Path;
        else if (twos_ > 0)
            type = SubgraphType::PathCluster;
        else
            type = SubgraphType::Cluster;
        SubgraphCensus::Tally& tally = census_.tallies[static_cast<size_t>(type)][static_cast<size_t>(edges)];
        ++tally.count;
        tally.simple += simpleProduct_[static_cast<size_t>(edges)];
        // One atom with an undefined delta makes the valence sum of the whole tally undefined.
        if (invalidValence_ > 0)
            tally.valenceUndefined = true;
        else
            tally.valence += valenceProduct_[static_cast<size_t>(edges)];
        // Exceeding the budget clears complete, which stops the loops in Extend and Run. The
        // census found so far is then returned.
        if (++reported_ > budget_)
            census_.complete = false;
        if ((reported_ & kCancelCheckMask) == 0)
            CheckCancelled();
    }

    const MoleculeGraph& graph_;
    std::int64_t budget_;
    std::int64_t reported_ = 0;
    int first_ = 0;
    int vertices_ = 0;
    int twos_ = 0;
    int branches_ = 0;
    int invalidValence_ = 0;
    std::vector<std::vector<int>> lineNeighbours_;
    std::vector<int> marks_;
    std::vector<int> subDegree_;
    std::vector<double> simpleFactor_;
    std::vector<double> valenceFactor_;
    std::vector<std::uint8_t> validValence_;
    std::vector<std::vector<int>> extension_;
    std::vector<double> simpleProduct_;
    std::vector<double> valenceProduct_;
    SubgraphCensus census_;
};

} // namespace

PathCensus CountSimplePaths(const MoleculeGraph& graph) {
    return PathWalker(graph).Run();
}

SubgraphCensus CountSubgraphs(const MoleculeGraph& graph, std::int64_t budget) {
    return SubgraphWalker(graph, budget).Run();
}

} // namespace grafida
