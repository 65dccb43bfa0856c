// The fast builders against the step-by-step reference: every matrix equal cell for
// cell, every path list equal in content and order, on the sample molecules and on
// seeded random graphs of every shape molecules take.

#include "TopologyTesting.h"
#include "engine/ClujCounts.h"
#include "engine/PathSearch.h"
#include "graphs/GraphFamilies.h"
#include "literal/LiteralTopology.h"
#include "support/RecordingReporter.h"
#include "topology/Cluj.h"
#include "topology/Detour.h"
#include "topology/Distance.h"
#include "topology/ElementaryMatrices.h"
#include "topology/paths/OffPathBounds.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

namespace grafida {
namespace {

using testing::RecordedMessages;
using testing::SameMatrix;

std::string Describe(const TListIntList& paths) {
    std::string text;
    for (const TIntList& path : paths.Lists()) {
        text += "[";
        for (int v : path.Values())
            text += std::to_string(v) + " ";
        text += "] ";
    }
    return text;
}

// Every builder and path search on one graph, fast against literal.
void CompareOnGraph(const TFLOATARRAY& adjacency) {
    RecordedMessages messages;
    const int n = static_cast<int>(adjacency.Rows());
    const auto distance = CalcDistance(&adjacency);
    ASSERT_TRUE(distance);
    const TFLOATARRAY literalDistance = literal::CalcDistance(adjacency);
    ASSERT_TRUE(SameMatrix(literalDistance, *distance));
    const auto detour = CalcDetour(&adjacency);
    ASSERT_TRUE(detour);
    const TFLOATARRAY literalDetour = literal::CalcDetour(adjacency);
    ASSERT_TRUE(SameMatrix(literalDetour, *detour));

    EXPECT_TRUE(SameMatrix(literal::CalcClujDistance(adjacency, *distance),
                           *CalcClujDistance(&adjacency, distance.get())));
    EXPECT_TRUE(SameMatrix(literal::CalcClujDetour(adjacency, *distance),
                           *CalcClujDetour(&adjacency, distance.get())));
    EXPECT_TRUE(SameMatrix(literal::CalcClujFragDistance(adjacency, *distance),
                           *CalcClujFragDistance(&adjacency, distance.get())));
    EXPECT_TRUE(SameMatrix(literal::CalcClujFragDetour(adjacency, *distance),
                           *CalcClujFragDetour(&adjacency, distance.get())));
    // The four at once, the walks sharing the graph's symmetries and closer-vertex sets.
    const ClujMatrixSets sets =
        CalcClujMatrixSets(&adjacency, distance.get(), detour.get(), {true, true, true, true});
    ASSERT_TRUE(sets.overDistance.whole && sets.overDistance.fragmental && sets.overDetour.whole &&
                sets.overDetour.fragmental);
    EXPECT_TRUE(SameMatrix(literal::CalcClujDistance(adjacency, *distance), *sets.overDistance.whole));
    EXPECT_TRUE(
        SameMatrix(literal::CalcClujFragDistance(adjacency, *distance), *sets.overDistance.fragmental));
    EXPECT_TRUE(SameMatrix(literal::CalcClujDetour(adjacency, *distance), *sets.overDetour.whole));
    EXPECT_TRUE(SameMatrix(literal::CalcClujFragDetour(adjacency, *distance), *sets.overDetour.fragmental));
    EXPECT_TRUE(messages.errors().empty());

    // Path lists for every pair at its distance and detour lengths and one length more,
    // then the avoiding search and the Cluj counts around the first shortest path.
    for (int s = 1; s <= n; ++s)
        for (int t = 1; t <= n; ++t) {
            if (s == t)
                continue;
            SCOPED_TRACE(std::to_string(s) + " -> " + std::to_string(t));
            // The detour matrix holds the longest paths from the larger vertex number.
            if (s < t) {
                EXPECT_EQ(literal::LongestPathLength(adjacency, s, t), LongestPathLength(adjacency, s, t));
            }
            const int shortest = static_cast<int>(distance->Get(s, t));
            const int longest = static_cast<int>(detour->Get(s, t));
            const std::vector<int> lengths =
                s < t ? std::vector<int>{shortest, longest, shortest + 1} : std::vector<int>{shortest};
            for (int length : lengths) {
                TListIntList expected, actual;
                literal::FindPathsOfLength(adjacency, s, t, length, expected);
                FindPathsOfLength(adjacency, s, t, length, actual);
                ASSERT_EQ(expected, actual)
                    << "length " << length << ": " << Describe(expected) << "/ " << Describe(actual);
            }
            TListIntList around;
            literal::FindPathsOfLength(adjacency, s, t, shortest, around);
            for (int other = 1; other <= n && !around.Lists().empty(); other += 4) {
                if (other == s)
                    continue;
                TListIntList expected, actual;
                literal::FindPathsAvoiding(adjacency, s, other, around[0], expected);
                FindPathsAvoiding(adjacency, s, other, around[0], actual);
                ASSERT_EQ(expected, actual) << Describe(expected) << "/ " << Describe(actual);
            }
            EXPECT_EQ(literal::ClujCount(adjacency, *distance, around, s, t),
                      ClujCount(adjacency, *distance, around, s, t));
            EXPECT_EQ(literal::ClujFragCount(adjacency, around, s, t),
                      ClujFragCount(adjacency, around, s, t));
        }
}

// The vertices closer to one end of a pair come from the distance matrix handed in,
// which the user may have edited: halves, negative or large entries, a gap, a NaN must give
// the entries of the literal builder, as the graph's own distances do.
TEST(FastVersusLiteral, ClujOverEditedDistanceMatrices) {
    RecordedMessages messages;
    const std::vector<std::pair<const char*, std::function<double(double, int, int)>>> edits = {
        {"own", [](double d, int, int) { return d; }},
        {"halves", [](double d, int i, int) { return d + (i % 3 == 0 ? 0.5 : 0); }},
        {"negative", [](double d, int i, int j) { return (i + j) % 5 == 0 ? -d : d; }},
        {"beyond 127", [](double d, int i, int) { return i % 2 ? d + 120 : d; }},
        {"at 127", [](double d, int i, int j) { return i == j ? d : 127 - d; }},
        {"infinite", [](double d, int i,
                        int j) { return i == 2 && j > 3 ? std::numeric_limits<double>::infinity() : d; }},
        {"not a number",
         [](double d, int i, int j) {
             return i == 2 && j == 4 ? std::numeric_limits<double>::quiet_NaN() : d;
         }},
    };
    // Symmetric graphs too: their automorphisms must survive cells that equal nothing.
    std::vector<TFLOATARRAY> graphList{graphs::Cycle(6), graphs::HexagonalFlake(1)};
    for (int index : {3, 8, 21, 34, 55})
        graphList.push_back(graphs::RandomSample(index).adjacency);
    for (const TFLOATARRAY& adjacency : graphList) {
        const auto own = CalcDistance(&adjacency);
        for (const auto& [what, edit] : edits) {
            SCOPED_TRACE(adjacency.Name() + ", " + what);
            TFLOATARRAY distance = *own;
            for (std::uint32_t i = 1; i <= distance.Rows(); ++i)
                for (std::uint32_t j = 1; j <= distance.Cols(); ++j)
                    distance.Put(i, j, edit(distance.Get(i, j), static_cast<int>(i), static_cast<int>(j)));
            EXPECT_TRUE(SameMatrix(literal::CalcClujDistance(adjacency, distance),
                                   *CalcClujDistance(&adjacency, &distance)));
            EXPECT_TRUE(SameMatrix(literal::CalcClujDetour(adjacency, distance),
                                   *CalcClujDetour(&adjacency, &distance)));
        }
    }
}

// 320 seeded graphs in batches of 20, each batch a test of its own.
class FastVersusLiteralRandom : public ::testing::TestWithParam<int> {};

TEST_P(FastVersusLiteralRandom, Graphs) {
    for (int index = 20 * GetParam(); index < 20 * (GetParam() + 1); ++index) {
        const graphs::RandomGraph graph = graphs::RandomSample(index);
        SCOPED_TRACE("graph " + std::to_string(index) + " (" + graph.shape + ", " +
                     std::to_string(graph.adjacency.Rows()) + " vertices)");
        CompareOnGraph(graph.adjacency);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, FastVersusLiteralRandom, ::testing::Range(0, 16));

// Graphs of more than 64 vertices keep their vertex sets in several words. Spreading
// a small graph over 130 vertices (vertex k becomes 9k, the others stay isolated) must
// change nothing but the distance that marks separated pairs.
TFLOATARRAY Spread(const TFLOATARRAY& small, int order = 130) {
    TFLOATARRAY big(order, order);
    for (std::uint32_t i = 1; i <= small.Rows(); ++i)
        for (std::uint32_t j = 1; j <= small.Cols(); ++j)
            big.Put(9 * i, 9 * j, small.Get(i, j));
    big.SetName(small.Name());
    return big;
}

::testing::AssertionResult SameOnSpreadVertices(const TFLOATARRAY& small, const TFLOATARRAY& big,
                                                double separated) {
    const int n = static_cast<int>(small.Rows());
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const double expected = i != j && small.Get(i, j) == n ? separated : small.Get(i, j);
            if (big.Get(9 * i, 9 * j) != expected)
                return ::testing::AssertionFailure()
                       << big.Name() << "[" << 9 * i << "," << 9 * j << "] = " << big.Get(9 * i, 9 * j)
                       << ", expected " << expected;
        }
    return ::testing::AssertionSuccess();
}

TEST(FastVersusLiteral, GraphsSpreadOverSeveralWords) {
    RecordedMessages messages;
    for (int index = 0; index < 64; index += 3) {
        const TFLOATARRAY small = graphs::RandomSample(index).adjacency;
        const TFLOATARRAY big = Spread(small);
        SCOPED_TRACE(small.Name());
        const int n = static_cast<int>(small.Rows());
        const auto d = CalcDistance(&small);
        const auto bigD = CalcDistance(&big);
        EXPECT_TRUE(SameOnSpreadVertices(*d, *bigD, 130));
        EXPECT_TRUE(SameOnSpreadVertices(*CalcDetour(&small), *CalcDetour(&big), 0));
        // Cluj entries never hold n: separated pairs get 1 or 0 in both.
        EXPECT_TRUE(SameOnSpreadVertices(*CalcClujDistance(&small, d.get()),
                                         *CalcClujDistance(&big, bigD.get()), -1));
        EXPECT_TRUE(
            SameOnSpreadVertices(*CalcClujDetour(&small, d.get()), *CalcClujDetour(&big, bigD.get()), -1));
        EXPECT_TRUE(SameOnSpreadVertices(*CalcClujFragDistance(&small, d.get()),
                                         *CalcClujFragDistance(&big, bigD.get()), -1));
        EXPECT_TRUE(SameOnSpreadVertices(*CalcClujFragDetour(&small, d.get()),
                                         *CalcClujFragDetour(&big, bigD.get()), -1));
        for (int s = 1; s <= n; ++s)
            for (int t = 1; t <= n; ++t) {
                if (s == t)
                    continue;
                EXPECT_EQ(LongestPathLength(small, s, t), LongestPathLength(big, 9 * s, 9 * t));
                TListIntList expected, actual;
                FindPathsOfLength(small, s, t, static_cast<int>(d->Get(s, t)), expected);
                FindPathsOfLength(big, 9 * s, 9 * t, static_cast<int>(d->Get(s, t)), actual);
                ASSERT_EQ(expected.Count(), actual.Count());
                for (int p = 0; p < expected.Count(); ++p)
                    for (int k = 0; k < expected[p].Count(); ++k)
                        ASSERT_EQ(9 * expected[p][k], actual[p][k]);
            }
    }
    EXPECT_TRUE(messages.errors().empty());
}

// Past a few hundred vertices the closer-vertex sets are made a row at a time
// instead of all at once: the same entries.
TEST(FastVersusLiteral, ClujOfGraphsSpreadOverSixHundredVertices) {
    RecordedMessages messages;
    for (int index : {5, 17, 40}) {
        const TFLOATARRAY small = graphs::RandomSample(index).adjacency;
        ASSERT_LE(9 * small.Rows(), 600u);
        const TFLOATARRAY big = Spread(small, 600);
        SCOPED_TRACE(small.Name());
        const auto d = CalcDistance(&small);
        const auto bigD = CalcDistance(&big);
        const ClujMatrixSets sets =
            CalcClujMatrixSets(&small, d.get(), CalcDetour(&small).get(), {true, false, true, false});
        const ClujMatrixSets bigSets =
            CalcClujMatrixSets(&big, bigD.get(), CalcDetour(&big).get(), {true, false, true, false});
        EXPECT_TRUE(SameOnSpreadVertices(*sets.overDistance.whole, *bigSets.overDistance.whole, -1));
        EXPECT_TRUE(SameOnSpreadVertices(*sets.overDetour.whole, *bigSets.overDetour.whole, -1));
    }
    EXPECT_TRUE(messages.errors().empty());
}

TEST(FastVersusLiteral, FixedGraphs) {
    for (const TFLOATARRAY& graph :
         {graphs::Path(1), graphs::Path(4), graphs::Cycle(6), graphs::Cycle(9), graphs::Acene(2),
          graphs::Acene(3), graphs::SteroidNucleus(), graphs::RandomTree(14, 5), TFLOATARRAY(0, 0)}) {
        SCOPED_TRACE(graph.Name());
        CompareOnGraph(graph);
    }
}

// Graphs whose longest paths leave few vertices off, most pairs' paths being cut short
// by the bounds on what the left-out vertices can add to a Cluj entry: cubic graphs,
// tubes and flakes of the honeycomb (2-colourable, many pairs without a path through
// every vertex), grids with one colour in excess (no such path at all), and the
// Petersen graph (none between some pairs, not 2-colourable).
TEST(FastVersusLiteral, GraphsWithNearlySpanningPaths) {
    std::vector<TFLOATARRAY> graphs{graphs::HexagonalFlake(2), graphs::ZigzagTube(4, 3),
                                    graphs::ZigzagTube(6, 3), graphs::ArmchairTube(4, 4),
                                    graphs::ArmchairTube(6, 3)};
    for (std::uint32_t seed = 1; seed <= 6; ++seed)
        graphs.push_back(graphs::RandomCubic(10 + 2 * static_cast<int>(seed % 3), seed));
    auto grid = [](int rows, int columns) {
        std::vector<graphs::Edge> edges;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const int v = r * columns + c + 1;
                if (c + 1 < columns)
                    edges.push_back({v, v + 1});
                if (r + 1 < rows)
                    edges.push_back({v, v + columns});
            }
        return graphs::FromEdges("grid" + std::to_string(rows) + "x" + std::to_string(columns),
                                 rows * columns, edges);
    };
    graphs.push_back(grid(3, 3));
    graphs.push_back(grid(3, 5));
    graphs.push_back(graphs::FromEdges("Petersen", 10,
                                       {{1, 2},
                                        {2, 3},
                                        {3, 4},
                                        {4, 5},
                                        {5, 1},
                                        {1, 6},
                                        {2, 7},
                                        {3, 8},
                                        {4, 9},
                                        {5, 10},
                                        {6, 8},
                                        {8, 10},
                                        {10, 7},
                                        {7, 9},
                                        {9, 6}}));
    // The left-out vertex bound skips graphs this small unless told otherwise.
    struct FilterEveryGraph {
        int kept = paths::OffPathBounds::SmallestFilteredGraph();
        FilterEveryGraph() { paths::OffPathBounds::SetSmallestFilteredGraph(0); }
        ~FilterEveryGraph() { paths::OffPathBounds::SetSmallestFilteredGraph(kept); }
    } filterEveryGraph;
    for (const TFLOATARRAY& graph : graphs) {
        SCOPED_TRACE(graph.Name());
        CompareOnGraph(graph);
    }
}

TEST(FastVersusLiteral, SampleMolecules) {
    testing::ElementDataScope data;
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testing::SamplePath(""))) {
        if (entry.path().extension() != ".hin")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        TMolecula molecule;
        ASSERT_TRUE(molecule.LoadFromHIN(entry.path().string()));
        const auto adjacency = CalcAdjacency(molecule);
        ASSERT_TRUE(adjacency);
        CompareOnGraph(*adjacency);
        ++compared;
    }
    EXPECT_GE(compared, 5);
}

} // namespace
} // namespace grafida
