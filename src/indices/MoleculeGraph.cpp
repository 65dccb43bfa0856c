/*
 * Builds the compact graph of a molecule once, then answers each shared quantity lazily from a
 * heap-held cache. The constructor copies the per-atom data and drops self-loops, out-of-range
 * bonds and repeated bonds. It packs each vertex's sorted neighbours and bond indices into flat
 * arrays indexed by neighbourStart_, then labels fragments with a depth-first search over those
 * arrays. Each cached getter computes its value on its first call and returns the kept one
 * afterwards. Several getters build on others: eccentricities, sums, pair counts and the distance
 * matrix on Distances, and the Cluj walks on the adjacency and distance matrices.
 */
#include "indices/MoleculeGraph.h"

#include "indices/AtomicProperties.h"
#include "indices/GraphCensus.h"
#include "molecule/Molecula.h"
#include "topology/Detour.h"

#include <algorithm>
#include <numeric>

namespace grafida {

// Every member starts empty and is filled once by its getter. The const getters can write here
// because cache_ is a pointer. Moving the graph leaves the Cache at the same heap address, so the
// matrices ClujWalks points to keep their addresses.
struct MoleculeGraph::Cache {
    std::optional<std::vector<std::optional<double>>> valenceDeltas;
    std::optional<std::vector<std::optional<double>>> intrinsicStates;
    std::optional<DistanceTable> distances;
    std::optional<std::vector<int>> eccentricities;
    std::optional<std::vector<std::int64_t>> distanceSums;
    std::optional<std::vector<std::int64_t>> pairCounts;
    std::optional<PathCensus> paths;
    std::optional<SubgraphCensus> subgraphs;
    std::optional<TFLOATARRAY> adjacency;
    std::optional<TFLOATARRAY> distance;
    std::unique_ptr<TFLOATARRAY> detour;
    // Kept apart from detour because a failed build leaves detour null; this flag stops
    // DetourMatrix from retrying the build on every call.
    bool detourTried = false;
    // The two Cluj walks share the compact graph, its symmetries and closer-vertex sets.
    std::optional<ClujWalks> clujWalks;
    std::optional<ClujMatrices> clujDistance;
    std::optional<ClujMatrices> clujDetour;
};

MoleculeGraph::MoleculeGraph(const TMolecula& molecule) : cache_(std::make_unique<Cache>()) {
    const int n = molecule.VertexCount();
    atomicNumbers_.reserve(static_cast<size_t>(n));
    hydrogens_.reserve(static_cast<size_t>(n));
    // Vertex v takes the data of the v-th atom, which bonds name as v + 1.
    for (const TAtom& atom : molecule.Atoms) {
        atomicNumbers_.push_back(atom.Element().AtomicNumber);
        hydrogens_.push_back(atom.HydrogenCount());
    }
    aromatic_.assign(static_cast<size_t>(n), 0);

    // Each bond once, between two distinct vertices that exist; a repeated bond keeps its first type.
    std::vector<std::vector<std::pair<int, int>>> adjacency(static_cast<size_t>(n));
    for (const TBond& bond : molecule.Bonds) {
        // Bonds name atoms from 1. Ordering the two ends puts every bond, whichever way it was
        // written, in the row of its smaller end, where the duplicate test below finds it.
        // Example: 1-2 and 2-1 both become (0,1), and the second is skipped.
        const int a = std::min(bond.A1, bond.A2) - 1;
        const int b = std::max(bond.A1, bond.A2) - 1;
        if (a < 0 || b >= n || a == b)
            continue;
        auto& row = adjacency[static_cast<size_t>(a)];
        if (std::any_of(row.begin(), row.end(), [&](const auto& entry) { return entry.first == b; }))
            continue;
        const int index = static_cast<int>(bonds_.size());
        // An order BondOrderOf does not know becomes 0, which also sets the flag behind
        // HasUnknownBondOrder.
        const double order = BondOrderOf(bond.BondType).value_or(0);
        bonds_.push_back({a, b, order});
        unknownBondOrder_ = unknownBondOrder_ || order == 0;
        // Both ends of an aromatic bond are marked; a vertex keeps the mark once any of its bonds
        // has set it.
        if (bond.BondType == TBondType::Aromatic)
            aromatic_[static_cast<size_t>(a)] = aromatic_[static_cast<size_t>(b)] = 1;
        row.emplace_back(b, index);
        adjacency[static_cast<size_t>(b)].emplace_back(a, index);
    }
    // Flattens the rows: vertex v's neighbours occupy neighbours_ from neighbourStart_[v] up to
    // neighbourStart_[v+1], and incidentBonds_ is aligned with them entry by entry. Example: rows
    // of sizes 2, 1 and 0 give neighbourStart_ = 0, 2, 3, 3.
    neighbourStart_.assign(static_cast<size_t>(n) + 1, 0);
    for (int v = 0; v < n; ++v) {
        auto& row = adjacency[static_cast<size_t>(v)];
        // Sorting the pairs by neighbour gives the ascending order that Neighbours promises and
        // keeps each bond index beside its neighbour.
        std::sort(row.begin(), row.end());
        neighbourStart_[static_cast<size_t>(v) + 1] =
            neighbourStart_[static_cast<size_t>(v)] + static_cast<std::int32_t>(row.size());
        for (const auto& [w, index] : row) {
            neighbours_.push_back(w);
            incidentBonds_.push_back(index);
        }
    }

    // Must run after the flattening, because Neighbours reads neighbourStart_. A value of -1 marks
    // an unreached vertex, and each unreached start opens the next fragment number, so fragments
    // are numbered by their lowest vertex.
    fragment_.assign(static_cast<size_t>(n), -1);
    std::vector<int> stack;
    for (int start = 0; start < n; ++start) {
        if (fragment_[static_cast<size_t>(start)] >= 0)
            continue;
        fragment_[static_cast<size_t>(start)] = fragmentCount_;
        stack.push_back(start);
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (int w : Neighbours(v))
                if (fragment_[static_cast<size_t>(w)] < 0) {
                    fragment_[static_cast<size_t>(w)] = fragmentCount_;
                    stack.push_back(w);
                }
        }
        ++fragmentCount_;
    }
}

// Defined here rather than in the header, because destroying or replacing the unique_ptr needs
// Cache to be a complete type.
MoleculeGraph::~MoleculeGraph() = default;
MoleculeGraph::MoleculeGraph(MoleculeGraph&&) noexcept = default;
MoleculeGraph& MoleculeGraph::operator=(MoleculeGraph&&) noexcept = default;

const std::vector<std::optional<double>>& MoleculeGraph::ValenceDeltas() const {
    if (!cache_->valenceDeltas) {
        std::vector<std::optional<double>> deltas(static_cast<size_t>(AtomCount()));
        for (int v = 0; v < AtomCount(); ++v)
            deltas[static_cast<size_t>(v)] = ValenceDelta(AtomicNumber(v), HydrogenCount(v), FormalCharge(v));
        cache_->valenceDeltas = std::move(deltas);
    }
    return *cache_->valenceDeltas;
}

const std::vector<std::optional<double>>& MoleculeGraph::IntrinsicStates() const {
    if (!cache_->intrinsicStates) {
        const auto& deltas = ValenceDeltas();
        std::vector<std::optional<double>> states(static_cast<size_t>(AtomCount()));
        for (int v = 0; v < AtomCount(); ++v) {
            const ElementProperties* row = FindElementProperties(AtomicNumber(v));
            const auto& dv = deltas[static_cast<size_t>(v)];
            if (row && dv && Degree(v) > 0) {
                // Worked: a period-2 atom with delta 3 and degree 2 gets scale 1 and state (1*3 +
                // 1) / 2 = 2. An isolated atom (degree 0) keeps no value, which avoids a division
                // by zero.
                const double scale = 2.0 / row->period;
                states[static_cast<size_t>(v)] = (scale * scale * *dv + 1) / Degree(v);
            }
        }
        cache_->intrinsicStates = std::move(states);
    }
    return *cache_->intrinsicStates;
}

const DistanceTable& MoleculeGraph::Distances() const {
    if (!cache_->distances)
        cache_->distances = BreadthFirstDistances(*this);
    return *cache_->distances;
}

const std::vector<int>& MoleculeGraph::Eccentricities() const {
    if (!cache_->eccentricities) {
        const DistanceTable& d = Distances();
        std::vector<int> eccentricity(static_cast<size_t>(AtomCount()), 0);
        for (int i = 0; i < AtomCount(); ++i)
            for (int j = 0; j < AtomCount(); ++j)
                eccentricity[static_cast<size_t>(i)] =
                    std::max(eccentricity[static_cast<size_t>(i)], d(i, j));
        cache_->eccentricities = std::move(eccentricity);
    }
    return *cache_->eccentricities;
}

const std::vector<std::int64_t>& MoleculeGraph::DistanceSums() const {
    if (!cache_->distanceSums) {
        const DistanceTable& d = Distances();
        std::vector<std::int64_t> sums(static_cast<size_t>(AtomCount()), 0);
        for (int i = 0; i < AtomCount(); ++i)
            for (int j = 0; j < AtomCount(); ++j)
                sums[static_cast<size_t>(i)] += std::max(d(i, j), 0);
        cache_->distanceSums = std::move(sums);
    }
    return *cache_->distanceSums;
}

const std::vector<std::int64_t>& MoleculeGraph::DistancePairCounts() const {
    if (!cache_->pairCounts) {
        const DistanceTable& d = Distances();
        // Starts with one cell holding n: index 0 counts each vertex's zero distance to itself.
        // The vector then grows to the largest distance met. Example: a three-atom chain gives 3,
        // 2, 1.
        std::vector<std::int64_t> counts(1, AtomCount());
        for (int i = 0; i < AtomCount(); ++i)
            for (int j = i + 1; j < AtomCount(); ++j) {
                const int k = d(i, j);
                // Skips the unreachable pairs (-1) that lie between fragments.
                if (k <= 0)
                    continue;
                if (static_cast<size_t>(k) >= counts.size())
                    counts.resize(static_cast<size_t>(k) + 1, 0);
                ++counts[static_cast<size_t>(k)];
            }
        cache_->pairCounts = std::move(counts);
    }
    return *cache_->pairCounts;
}

const PathCensus& MoleculeGraph::Paths() const {
    if (!cache_->paths)
        cache_->paths = CountSimplePaths(*this);
    return *cache_->paths;
}

const SubgraphCensus& MoleculeGraph::Subgraphs() const {
    if (!cache_->subgraphs)
        cache_->subgraphs = CountSubgraphs(*this, kSubgraphBudget);
    return *cache_->subgraphs;
}

const TFLOATARRAY& MoleculeGraph::AdjacencyMatrix() const {
    if (!cache_->adjacency) {
        TFLOATARRAY adjacency(AtomCount(), AtomCount());
        adjacency.SetName("graph_AD");
        for (const GraphBond& bond : bonds_) {
            // The matrix is 1-based, so vertex v is row and column v + 1. Each bond sets both
            // symmetric cells to 1, whatever its order.
            adjacency.Put(bond.a + 1, bond.b + 1, 1);
            adjacency.Put(bond.b + 1, bond.a + 1, 1);
        }
        cache_->adjacency = std::move(adjacency);
    }
    return *cache_->adjacency;
}

const TFLOATARRAY& MoleculeGraph::DistanceMatrix() const {
    if (!cache_->distance) {
        const int n = AtomCount();
        const DistanceTable& d = Distances();
        TFLOATARRAY distance(n, n);
        distance.SetName("graph_DI");
        for (int i = 0; i < n; ++i) {
            double* row = distance.RowData(i + 1);
            for (int j = 0; j < n; ++j)
                row[j] = d(i, j) == DistanceTable::kUnreachable ? n : d(i, j);
        }
        cache_->distance = std::move(distance);
    }
    return *cache_->distance;
}

const TFLOATARRAY* MoleculeGraph::DetourMatrix() const {
    if (!cache_->detourTried) {
        cache_->detourTried = true;
        // The detour is built from the cached adjacency matrix, which the cache owns for the
        // graph's lifetime.
        cache_->detour = CalcDetour(&AdjacencyMatrix());
    }
    return cache_->detour.get();
}

ClujWalks& MoleculeGraph::Cluj() const {
    if (!cache_->clujWalks)
        cache_->clujWalks.emplace(&AdjacencyMatrix(), &DistanceMatrix());
    return *cache_->clujWalks;
}

const ClujMatrices& MoleculeGraph::ClujDistanceMatrices() const {
    if (!cache_->clujDistance)
        cache_->clujDistance = Cluj().OverDistance(true, true);
    return *cache_->clujDistance;
}

const ClujMatrices& MoleculeGraph::ClujDetourMatrices() const {
    if (!cache_->clujDetour)
        cache_->clujDetour = Cluj().OverDetour(DetourMatrix(), true, true);
    return *cache_->clujDetour;
}

std::string MoleculeGraph::DisconnectedNote() const {
    // Example: three fragments give "disconnected (3 fragments)".
    return "disconnected (" + std::to_string(fragmentCount_) + " fragments)";
}

} // namespace grafida
