#pragma once
// The hydrogen-depleted graph of one molecule as the descriptor families read it:
// vertices 0..n-1 in file order (vertex k is the molecule's atom k + 1), the atom
// data each family needs, bonds with their orders, and the quantities several
// families share (distances, path and subgraph counts, ...), each computed at its
// first use and kept. One graph serves one thread: the lazy members are not guarded.

#include "numeric/Arrays.h"
#include "topology/Cluj.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace grafida {

class TMolecula;

struct GraphBond {
    int a = 0;
    int b = 0;
    // 1, 2, 3, or 1.5 for an aromatic bond; 0 when the file gave no known type.
    double order = 1;
};

// Distances as an n x n row-major table of edge counts; kUnreachable between fragments.
struct DistanceTable {
    static constexpr int kUnreachable = -1;
    int n = 0;
    std::vector<int> cells;
    int operator()(int i, int j) const { return cells[static_cast<size_t>(i) * static_cast<size_t>(n) + j]; }
};

// Simple paths of 0..kMaxLength edges, each counted once (not once per direction).
struct PathCensus {
    static constexpr int kMaxLength = 10;
    std::vector<std::int64_t> counts;  // counts[k], k = 0..kMaxLength
    std::vector<double> bondOrderSums; // sum over those paths of the product of their bond orders
};

// Connected edge subsets of 1..kMaxOrder edges sorted by the Kier-Hall type of their
// shape, with the chi sums of the simple (degree) and valence (delta-v) kinds.
enum class SubgraphType { Path = 0, Cluster = 1, PathCluster = 2, Chain = 3 };
struct SubgraphCensus {
    static constexpr int kMaxOrder = 12;
    static constexpr int kTypeCount = 4;
    struct Tally {
        std::int64_t count = 0;
        double simple = 0;
        double valence = 0;
        // A subgraph holding an atom whose delta-v is missing or not positive.
        bool valenceUndefined = false;
    };
    // tallies[type][order], order 0..kMaxOrder (order 0 unused).
    std::vector<std::vector<Tally>> tallies;
    // False when the enumeration stopped at its budget: then no tally is complete.
    bool complete = true;
    const Tally& At(SubgraphType type, int order) const { return tallies[static_cast<int>(type)][order]; }
};

class MoleculeGraph {
public:
    explicit MoleculeGraph(const TMolecula& molecule);
    ~MoleculeGraph();
    MoleculeGraph(MoleculeGraph&&) noexcept;
    MoleculeGraph& operator=(MoleculeGraph&&) noexcept;
    MoleculeGraph(const MoleculeGraph&) = delete;
    MoleculeGraph& operator=(const MoleculeGraph&) = delete;

    int AtomCount() const { return static_cast<int>(atomicNumbers_.size()); }
    int BondCount() const { return static_cast<int>(bonds_.size()); }
    int FragmentCount() const { return fragmentCount_; }
    bool IsConnected() const { return fragmentCount_ <= 1; }
    // m - n + c, the number of independent rings.
    int Cyclomatic() const { return BondCount() - AtomCount() + fragmentCount_; }

    int AtomicNumber(int v) const { return atomicNumbers_[static_cast<size_t>(v)]; }
    int HydrogenCount(int v) const { return hydrogens_[static_cast<size_t>(v)]; }
    // Formal charge: always 0, the molecule model carries none.
    int FormalCharge(int) const { return 0; }
    bool IsAromatic(int v) const { return aromatic_[static_cast<size_t>(v)] != 0; }
    int Degree(int v) const { return static_cast<int>(neighbourStart_[v + 1] - neighbourStart_[v]); }
    // Neighbours in ascending order, and the index into Bonds() of each neighbour's bond.
    std::span<const int> Neighbours(int v) const {
        return {neighbours_.data() + neighbourStart_[v], neighbours_.data() + neighbourStart_[v + 1]};
    }
    std::span<const int> IncidentBonds(int v) const {
        return {incidentBonds_.data() + neighbourStart_[v], incidentBonds_.data() + neighbourStart_[v + 1]};
    }
    const std::vector<GraphBond>& Bonds() const { return bonds_; }
    // 0-based fragment of each vertex, numbered in the order their first vertices come.
    int Fragment(int v) const { return fragment_[static_cast<size_t>(v)]; }
    // True when some bond's order is unknown (order 0).
    bool HasUnknownBondOrder() const { return unknownBondOrder_; }

    // Kier-Hall valence delta of each atom (missing for elements without a valence table row).
    const std::vector<std::optional<double>>& ValenceDeltas() const;
    // Kier-Hall intrinsic state ((2/N)^2 dv + 1) / degree (missing when either is).
    const std::vector<std::optional<double>>& IntrinsicStates() const;

    // Shared quantities, computed once.
    const DistanceTable& Distances() const;
    // Eccentricity and distance sum of each vertex within its own fragment.
    const std::vector<int>& Eccentricities() const;
    const std::vector<std::int64_t>& DistanceSums() const;
    // pairCounts[k] = unordered pairs at distance k, k = 0..diameter (index 0: n).
    const std::vector<std::int64_t>& DistancePairCounts() const;
    const PathCensus& Paths() const;
    const SubgraphCensus& Subgraphs() const;

    // The topology layer's matrices of the graph (1-based), built once. The distance
    // matrix holds n for unreachable pairs, as GRAFIDA's DI does; the Cluj pairs hold
    // the whole matrix and its fragmental companion (CjDi and CFDi, CjDe and CFDe).
    const TFLOATARRAY& AdjacencyMatrix() const;
    const TFLOATARRAY& DistanceMatrix() const;
    // Nothing when the detour matrix could not be built (the reporter was told why).
    const TFLOATARRAY* DetourMatrix() const;
    const ClujMatrices& ClujDistanceMatrices() const;
    const ClujMatrices& ClujDetourMatrices() const;

    // The note of an empty class-G cell ("disconnected (c fragments)").
    std::string DisconnectedNote() const;

private:
    ClujWalks& Cluj() const;

    std::vector<int> atomicNumbers_;
    std::vector<int> hydrogens_;
    std::vector<std::uint8_t> aromatic_;
    std::vector<GraphBond> bonds_;
    std::vector<std::int32_t> neighbourStart_;
    std::vector<int> neighbours_;
    std::vector<int> incidentBonds_;
    std::vector<int> fragment_;
    int fragmentCount_ = 0;
    bool unknownBondOrder_ = false;

    struct Cache;
    std::unique_ptr<Cache> cache_;
};

} // namespace grafida
