// The subgraph enumeration against the literal definition: every subset of bonds,
// kept when connected, typed from its own vertex and bond counts and degrees.

#include "IndicesTesting.h"
#include "indices/GraphCensus.h"
#include "molecule/ElementData.h"
#include "numeric/Progress.h"

#include <bit>
#include <cmath>

namespace grafida {
namespace {

using testing::Alkane;

// Every bond subset of a small graph, tallied the plain way.
SubgraphCensus LiteralCensus(const MoleculeGraph& graph) {
    // Tallies are indexed by bond count, so index 0 stays unused.
    SubgraphCensus census;
    census.tallies.assign(SubgraphCensus::kTypeCount,
                          std::vector<SubgraphCensus::Tally>(SubgraphCensus::kMaxOrder + 1));
    const int m = graph.BondCount();
    const int n = graph.AtomCount();
    // The bond mask is a 32-bit word, so the graph must have fewer than 32 bonds. The cases below
    // have at most 12 bonds, which is 4,095 subsets.
    for (std::uint32_t subset = 1; subset < (1u << m); ++subset) {
        const int edges = std::popcount(subset);
        if (edges > SubgraphCensus::kMaxOrder)
            continue;
        std::vector<int> degree(static_cast<size_t>(n), 0);
        std::vector<int> component(static_cast<size_t>(n));
        for (int v = 0; v < n; ++v)
            component[static_cast<size_t>(v)] = v;
        // A plain union-find without path compression: each chosen bond joins the roots of its two
        // ends.
        const auto root = [&](int v) {
            while (component[static_cast<size_t>(v)] != v)
                v = component[static_cast<size_t>(v)];
            return v;
        };
        for (int e = 0; e < m; ++e)
            if (subset & (1u << e)) {
                const GraphBond& bond = graph.Bonds()[static_cast<size_t>(e)];
                ++degree[static_cast<size_t>(bond.a)];
                ++degree[static_cast<size_t>(bond.b)];
                component[static_cast<size_t>(root(bond.a))] = root(bond.b);
            }
        int vertices = 0, pieces = 0, twos = 0, branches = 0;
        double simple = 1, valence = 1;
        for (int v = 0; v < n; ++v) {
            const int d = degree[static_cast<size_t>(v)];
            if (d == 0)
                continue;
            ++vertices;
            pieces += root(v) == v;
            twos += d == 2;
            branches += d >= 3;
            // The products use each atom's degree in the whole graph, not in the subset, and its
            // valence delta.
            simple /= std::sqrt(static_cast<double>(graph.Degree(v)));
            valence /= std::sqrt(*graph.ValenceDeltas()[static_cast<size_t>(v)]);
        }
        // A touched vertex that is still its own root starts a piece, so exactly one piece means
        // the subset is connected.
        if (pieces != 1)
            continue;
        // A connected subset with at least as many bonds as vertices holds a ring, so it is a
        // Chain. Otherwise it is a tree: with no vertex of degree 3 or more it is a Path, and with
        // a branch it is a PathCluster if some vertex has degree 2, else a Cluster. Three bonds on
        // one centre (degrees 3,1,1,1) make a Cluster; one more bond on an end makes a
        // PathCluster.
        const SubgraphType type = edges >= vertices ? SubgraphType::Chain
                                  : branches == 0   ? SubgraphType::Path
                                  : twos > 0        ? SubgraphType::PathCluster
                                                    : SubgraphType::Cluster;
        auto& tally = census.tallies[static_cast<size_t>(type)][static_cast<size_t>(edges)];
        ++tally.count;
        tally.simple += simple;
        tally.valence += valence;
    }
    return census;
}

// The fast census must be complete and agree with the literal one in count and in both sums for
// each type and order. Its Path counts must also equal the simple-path counts of PathCensus up to
// kMaxLength.
TEST(SubgraphCensus, EnumerationFindsEachConnectedBondSubsetOnce) {
    struct Case {
        const char* name;
        TMolecula molecule;
    };
    const std::vector<Case> cases = {
        {"cubane", testing::Cubane()},
        {"naphthalene skeleton", testing::NaphthaleneSkeleton()},
        {"norbornane", Alkane(7, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {1, 7}, {7, 4}})},
        {"2,2,3,3-tetramethylbutane", Alkane(8, {{1, 2}, {2, 3}, {2, 4}, {2, 5}, {5, 6}, {5, 7}, {5, 8}})},
        {"ethylcyclopropane", testing::Ethylcyclopropane()},
        {"spiro[2.2]pentane with a tail",
         Alkane(7, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}, {5, 1}, {5, 6}, {6, 7}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MoleculeGraph graph(c.molecule);
        const SubgraphCensus& fast = graph.Subgraphs();
        const SubgraphCensus literal = LiteralCensus(graph);
        ASSERT_TRUE(fast.complete);
        for (int type = 0; type < SubgraphCensus::kTypeCount; ++type)
            for (int order = 1; order <= SubgraphCensus::kMaxOrder; ++order) {
                const auto& a = fast.tallies[static_cast<size_t>(type)][static_cast<size_t>(order)];
                const auto& b = literal.tallies[static_cast<size_t>(type)][static_cast<size_t>(order)];
                EXPECT_EQ(a.count, b.count) << "type " << type << " order " << order;
                EXPECT_NEAR(a.simple, b.simple, 1e-12) << "type " << type << " order " << order;
                EXPECT_NEAR(a.valence, b.valence, 1e-12) << "type " << type << " order " << order;
            }
        // Path subgraphs are the simple paths counted by the path census.
        for (int order = 1; order <= PathCensus::kMaxLength; ++order)
            EXPECT_EQ(fast.At(SubgraphType::Path, order).count,
                      graph.Paths().counts[static_cast<size_t>(order)])
                << "order " << order;
    }
}

// The cube's 12 bonds: a budget of 100 is too small to finish, and one of 1,000,000 is enough.
TEST(SubgraphCensus, StopsIncompleteAtItsBudget) {
    const MoleculeGraph graph(Alkane(
        8, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}}));
    EXPECT_FALSE(CountSubgraphs(graph, 100).complete);
    EXPECT_TRUE(CountSubgraphs(graph, 1'000'000).complete);
}

// A sink whose user has asked to stop.
class CancellingSink final : public ProgressSink {
public:
    void Start(std::int64_t) override {}
    void Step() override {}
    void Done() override {}
    bool CancelRequested() override { return true; }
};

// Element data is set only while the file is read. With 90 bonds the cage is far beyond the
// literal enumeration, and with the cancelling sink in scope the census throws
// ComputationCancelled.
TEST(SubgraphCensus, ACancelStopsTheEnumerationOfACage) {
    SetElementDataDir(GRAFIDA_DATA_DIR);
    TMolecula fullerene;
    ASSERT_TRUE(fullerene.LoadFromHIN(std::string(GRAFIDA_TEST_DATA_DIR) +
                                      "/reference/molecules/buckminsterfullerene.hin"));
    SetElementDataDir({});
    const MoleculeGraph graph(fullerene);
    ASSERT_EQ(graph.BondCount(), 90);
    CancellingSink sink;
    const ProgressSinkScope scope(sink);
    EXPECT_THROW(graph.Subgraphs(), ComputationCancelled);
    // Nothing half-counted was kept: asking again starts over (and is cancelled again).
    EXPECT_THROW(graph.Subgraphs(), ComputationCancelled);
}

} // namespace
} // namespace grafida
