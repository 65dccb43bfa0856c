// Topological distances and the progress every builder reports.

#include "TopologyTesting.h"
#include "graphs/GraphFamilies.h"
#include "numeric/Progress.h"
#include "support/RecordingReporter.h"
#include "topology/Cluj.h"
#include "topology/Detour.h"
#include "topology/Distance.h"
#include "topology/ElementaryMatrices.h"

namespace grafida {
namespace {

using testing::RecordedMessages;
using testing::Rows;

// Each entry is the number of edges on the shortest route along the chain 1-2-3-4.
TEST(Distance, PathOfFourVertices) {
    const TFLOATARRAY a = graphs::Path(4);
    const auto d = CalcDistance(&a);
    ASSERT_TRUE(d);
    EXPECT_EQ(Rows(*d),
              (std::vector<std::vector<double>>{{0, 1, 2, 3}, {1, 0, 1, 2}, {2, 1, 0, 1}, {3, 2, 1, 0}}));
}

// Pairs that no path joins get the vertex count, here 5, in place of a distance.
TEST(Distance, SeparateFragmentsAreNApart) {
    const TFLOATARRAY a = graphs::FromEdges("salt", 5, {{1, 2}, {2, 3}, {4, 5}});
    const auto d = CalcDistance(&a);
    ASSERT_TRUE(d);
    EXPECT_EQ(Rows(*d),
              (std::vector<std::vector<double>>{
                  {0, 1, 2, 5, 5}, {1, 0, 1, 5, 5}, {2, 1, 0, 5, 5}, {5, 5, 5, 0, 1}, {5, 5, 5, 1, 0}}));
}

// The text through the first underscore is kept and DI appended. So 'my_mol_AD' gives 'my_DI',
// '_AD' keeps its lone underscore, and a name without one gives the bare 'DI'.
TEST(Distance, NameTakesThePrefixOfTheInput) {
    struct Case {
        const char* input;
        const char* result;
    };
    for (const Case& c : {Case{"benzene_AD", "benzene_DI"}, Case{"X", "DI"}, Case{"my_mol_AD", "my_DI"},
                          Case{"_AD", "_DI"}}) {
        TFLOATARRAY a = graphs::Path(3);
        a.SetName(c.input);
        EXPECT_EQ(CalcDistance(&a)->Name(), c.result);
    }
}

// A null input and a non-square input each fail with the same message, once per call.
TEST(Distance, MissingOrNonSquareInputIsAnError) {
    RecordedMessages messages;
    EXPECT_FALSE(CalcDistance(nullptr));
    const TFLOATARRAY wide(2, 3);
    EXPECT_FALSE(CalcDistance(&wide));
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"ERROR DIURING CALCULATING distance",
                                                           "ERROR DIURING CALCULATING distance"}));
}

TEST(Distance, AnyNonzeroEntryOffTheDiagonalIsAnEdge) {
    // A weighted or looped matrix counts bonds, as the path searches on the same matrix do.
    TFLOATARRAY a(3, 3);
    // The entries 2.0 and 1.5 each count as a single edge, and the 1.0 on the diagonal adds
    // nothing.
    a.Put(1, 2, 2.0);
    a.Put(2, 1, 2.0);
    a.Put(2, 3, 1.5);
    a.Put(3, 2, 1.5);
    a.Put(2, 2, 1.0);
    const auto d = CalcDistance(&a);
    ASSERT_TRUE(d);
    EXPECT_EQ(Rows(*d), (std::vector<std::vector<double>>{{0, 1, 2}, {1, 0, 1}, {2, 1, 0}}));
}

// Only the arcs 1→2, 2→3 and 3→1 exist. Row i holds distances from i, so getting from 2 back to 1
// takes two arcs, 2→3→1, and the matrix is not symmetric.
TEST(Distance, OneWayArcsGiveDirectedDistances) {
    TFLOATARRAY a(3, 3);
    a.Put(1, 2, 1);
    a.Put(2, 3, 1);
    a.Put(3, 1, 1);
    const auto d = CalcDistance(&a);
    ASSERT_TRUE(d);
    EXPECT_EQ(Rows(*d), (std::vector<std::vector<double>>{{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}));
}

// Counts what a builder reports: one start, its maximum, the steps and one end.
class CountingProgress final : public ProgressSink {
public:
    // Records every maximum announced, so a builder that starts twice leaves two entries.
    void Start(std::int64_t maximum) override { starts.push_back(maximum); }
    void Step() override { ++steps; }
    void Done() override { ++done; }
    std::vector<std::int64_t> starts;
    int steps = 0;
    int done = 0;
};

// Each case runs with a fresh counting sink, handed in through ProgressSinkScope for that loop
// iteration only.
TEST(Distance, EveryBuilderShowsItsProgressAndRemovesIt) {
    const TMolecula molecule = testing::MakeSkeleton("butane", 4, {{1, 2}, {2, 3}, {3, 4}});
    const TFLOATARRAY a = graphs::Path(4);
    const auto d = CalcDistance(&a);
    const TFLOATARRAY ring = graphs::Cycle(6);
    const TFLOATARRAY naphthalene = graphs::Acene(2);
    const auto naphthaleneD = CalcDistance(&naphthalene);
    const TFLOATARRAY steroid = graphs::SteroidNucleus();
    // Two triangles and a square joined by a chain: 12 vertices.
    const TFLOATARRAY ringsOnAChain = graphs::FromEdges("chain", 12,
                                                        {{1, 2},
                                                         {2, 3},
                                                         {3, 1},
                                                         {3, 4},
                                                         {4, 5},
                                                         {5, 6},
                                                         {6, 7},
                                                         {7, 8},
                                                         {8, 5},
                                                         {7, 9},
                                                         {9, 10},
                                                         {10, 11},
                                                         {11, 9},
                                                         {11, 12}});
    // The same one-way triangle as in OneWayArcsGiveDirectedDistances, built from its rows.
    const TFLOATARRAY oneWay("oneway", {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}});
    struct Case {
        const char* builder;
        std::function<void()> run;
        std::vector<std::int64_t> starts;
        int steps;
    };
    // Path searches announce one step per unordered pair, n(n-1)/2, and take exactly that many: 6
    // for 4 vertices and 66 for the 12-vertex chain. Cluj detour runs two such passes, so it
    // announces two maxima and takes 12 steps. Connectivity announces 3 but takes no steps.
    const std::vector<Case> cases = {
        {"adjacency", [&] { CalcAdjacency(molecule); }, {3}, 3},
        {"connectivity", [&] { CalcConnectivity(molecule); }, {3}, 0},
        {"distance", [&] { CalcDistance(&a); }, {100}, 100},
        {"distance 3D", [&] { CalcDistance3D(molecule); }, {4}, 4},
        // The path searches count pairs of vertices, 6 of 4 vertices, whatever way
        // the graph takes: tree, rings, a block searched with or without symmetry,
        // several blocks, one-way arcs.
        {"detour", [&] { CalcDetour(&a); }, {6}, 6},
        {"Cluj distance", [&] { CalcClujDistance(&a, d.get()); }, {6}, 6},
        {"Cluj detour", [&] { CalcClujDetour(&a, d.get()); }, {6, 6}, 12},
        {"detour of a ring", [&] { CalcDetour(&ring); }, {15}, 15},
        {"detour of naphthalene (symmetric block)", [&] { CalcDetour(&naphthalene); }, {45}, 45},
        {"detour of the steroid nucleus", [&] { CalcDetour(&steroid); }, {136}, 136},
        {"detour of rings on a chain", [&] { CalcDetour(&ringsOnAChain); }, {66}, 66},
        {"detour of one-way arcs", [&] { CalcDetour(&oneWay); }, {3}, 3},
        {"Cluj detour of naphthalene",
         [&] { CalcClujDetour(&naphthalene, naphthaleneD.get()); },
         {45, 45},
         90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        CountingProgress progress;
        ProgressSinkScope scope(progress);
        c.run();
        EXPECT_EQ(progress.starts, c.starts);
        EXPECT_EQ(progress.steps, c.steps);
        // Every start must be closed by exactly one Done, including the two starts of a Cluj
        // detour.
        EXPECT_EQ(progress.done, static_cast<int>(c.starts.size()));
    }
}

} // namespace
} // namespace grafida
