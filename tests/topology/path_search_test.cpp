// Simple paths between two vertices and the detour matrix.

#include "TopologyTesting.h"
#include "engine/PathSearch.h"
#include "graphs/GraphFamilies.h"
#include "support/RecordingReporter.h"
#include "topology/Detour.h"
#include "topology/Distance.h"

namespace grafida {
namespace {

using testing::RecordedMessages;
using testing::Rows;

// Builds the expected list of lists in the order given, so comparing with it also checks the order
// in which a search reports its paths.
TListIntList Paths(std::initializer_list<TIntList> lists) {
    TListIntList paths;
    for (const TIntList& list : lists)
        paths.Add(list);
    return paths;
}

// A path graph joins each pair by exactly one simple path, so its longest and shortest paths
// coincide and the detour matrix must equal the distance matrix.
TEST(PathSearch, PathOfThreeVertices) {
    const TFLOATARRAY a = graphs::Path(3);
    EXPECT_EQ(LongestPathLength(a, 1, 3), 2);
    const auto detour = CalcDetour(&a);
    ASSERT_TRUE(detour);
    EXPECT_EQ(Rows(*detour), Rows(*CalcDistance(&a)));
    // The detour matrix takes the adjacency matrix's name with the suffix DE.
    EXPECT_EQ(detour->Name(), "path3_DE");
}

// On a six-ring each pair has two ways round, and the detour entry takes the longer one.
TEST(PathSearch, SixRingDetoursAndPathOrder) {
    const TFLOATARRAY ring = graphs::Cycle(6);
    const auto detour = CalcDetour(&ring);
    ASSERT_TRUE(detour);
    // Neighbours 1 and 2 are one edge apart one way and five edges apart the other way round, so
    // the detour is 5.
    EXPECT_EQ(detour->Get(1, 2), 5);
    EXPECT_EQ(detour->Get(1, 3), 4);
    // Opposite vertices are three edges apart both ways round, so the entry is 3 in either
    // direction.
    EXPECT_EQ(detour->Get(1, 4), 3);
    EXPECT_EQ(detour->Get(4, 1), 3);
    TListIntList paths;
    FindPathsOfLength(ring, 1, 4, 3, paths);
    // Both ways of length 3 are returned in lexicographic order: 1-2-3-4 comes before 1-6-5-4.
    EXPECT_EQ(paths, Paths({{1, 2, 3, 4}, {1, 6, 5, 4}}));
    // Reusing the same output list leaves only the new result, so FindPathsOfLength replaces what
    // it is given.
    FindPathsOfLength(ring, 1, 2, 5, paths);
    EXPECT_EQ(paths, Paths({{1, 6, 5, 4, 3, 2}}));
}

TEST(PathSearch, PathsInLexicographicOrder) {
    // Two fused squares 1-2-3-4 and 3-4-5-6 (4-3 shared): three ways from 1 to 6.
    const TFLOATARRAY a =
        graphs::FromEdges("ladder", 6, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {3, 6}, {6, 5}, {5, 4}});
    TListIntList paths;
    // With only the start vertex avoided, all simple paths of any length are listed in
    // lexicographic order. 1-2-3-4-5-6 comes before 1-2-3-6 because 4 < 6 at the fourth place.
    FindPathsAvoiding(a, 1, 6, {1}, paths);
    EXPECT_EQ(paths, Paths({{1, 2, 3, 4, 5, 6}, {1, 2, 3, 6}, {1, 4, 3, 6}, {1, 4, 5, 6}}));
    // Only the three paths with exactly 3 edges remain.
    FindPathsOfLength(a, 1, 6, 3, paths);
    EXPECT_EQ(paths, Paths({{1, 2, 3, 6}, {1, 4, 3, 6}, {1, 4, 5, 6}}));
}

TEST(PathSearch, AvoidingBlocksAllButTheFirstVertex) {
    const TFLOATARRAY ring = graphs::Cycle(6);
    TListIntList paths;
    // Both ways from 1 to 4 pass 3 or 5.
    FindPathsAvoiding(ring, 1, 4, {1, 3, 5}, paths);
    EXPECT_EQ(paths.Count(), 0);
    // With 3 avoided, only the way round through 6 and 5 remains.
    FindPathsAvoiding(ring, 1, 4, {1, 3}, paths);
    EXPECT_EQ(paths, Paths({{1, 6, 5, 4}}));
    // The end itself among the avoided vertices: no path.
    FindPathsAvoiding(ring, 1, 4, {1, 4}, paths);
    EXPECT_EQ(paths.Count(), 0);
}

TEST(PathSearch, LengthsNoSimplePathCanHaveGiveNothing) {
    const TFLOATARRAY ring = graphs::Cycle(6);
    TListIntList paths;
    // No simple path has zero or negative length, and on six vertices none has more than 5 edges.
    // The stale {9} added before each call must also be gone afterwards.
    for (const int length : {0, -1, 6, 7, 1000}) {
        paths.Add({9});
        FindPathsOfLength(ring, 1, 4, length, paths);
        EXPECT_EQ(paths.Count(), 0) << length;
    }
    // Length 1 gives the single edge between neighbours.
    FindPathsOfLength(ring, 1, 2, 1, paths);
    EXPECT_EQ(paths, Paths({{1, 2}}));
}

TEST(PathSearch, DisconnectedAndSingleVertexGraphs) {
    const TFLOATARRAY a = graphs::FromEdges("two", 4, {{1, 2}, {3, 4}});
    const auto detour = CalcDetour(&a);
    ASSERT_TRUE(detour);
    // Vertices in different components get 0 in the detour matrix, just like the diagonal.
    EXPECT_EQ(Rows(*detour),
              (std::vector<std::vector<double>>{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}}));
    // LongestPathLength also gives 0 when the two vertices are not connected.
    EXPECT_EQ(LongestPathLength(a, 1, 4), 0);
    const TFLOATARRAY one = graphs::Path(1);
    const auto single = CalcDetour(&one);
    ASSERT_TRUE(single);
    // A graph of one vertex gives a 1x1 zero matrix rather than failing.
    EXPECT_EQ(Rows(*single), (std::vector<std::vector<double>>{{0}}));
}

TEST(PathSearch, DiagonalEntriesAreNoEdges) {
    // A loop on vertex 2 must not let a path visit 2 twice.
    TFLOATARRAY a = graphs::Path(3);
    // Puts a nonzero value on the diagonal, which would be a loop on vertex 2 if diagonal entries
    // counted.
    a.Put(2, 2, 1);
    TIntList neighbours;
    GetNeighbours(a, 2, neighbours);
    // The diagonal entry is skipped, so vertex 2 is not its own neighbour.
    EXPECT_EQ(neighbours, (TIntList{1, 3}));
    TListIntList paths;
    // A walk 1-2-2-3 would have 3 edges; no simple path does.
    FindPathsOfLength(a, 1, 3, 3, paths);
    EXPECT_EQ(paths.Count(), 0);
    FindPathsAvoiding(a, 1, 3, {1}, paths);
    EXPECT_EQ(paths, Paths({{1, 2, 3}}));
    EXPECT_EQ(LongestPathLength(a, 1, 3), 2);
}

TEST(PathSearch, NeighboursInIncreasingOrder) {
    const TFLOATARRAY a = graphs::FromEdges("star", 5, {{3, 5}, {3, 1}, {3, 4}});
    // GetNeighbours appends to the list it is given: the 9 stays in front. The neighbours come in
    // increasing order whatever order the edges were given in.
    TIntList list{9};
    GetNeighbours(a, 3, list);
    EXPECT_EQ(list, (TIntList{9, 1, 4, 5}));
}

TEST(PathSearch, DetourNameAndInputChecks) {
    TFLOATARRAY a = graphs::Cycle(5);
    // A name ending in _AD keeps its stem and takes the DE suffix; a name without an underscore
    // gives just DE.
    a.SetName("benzene_AD");
    EXPECT_EQ(CalcDetour(&a)->Name(), "benzene_DE");
    a.SetName("X");
    EXPECT_EQ(CalcDetour(&a)->Name(), "DE");
    // Records the error messages reported during the failing calls below.
    RecordedMessages messages;
    // A null matrix and a non-square 2x3 matrix both fail and each reports one error.
    EXPECT_FALSE(CalcDetour(nullptr));
    const TFLOATARRAY wide(2, 3);
    EXPECT_FALSE(CalcDetour(&wide));
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"ERROR DIURING CALCULATING detour",
                                                           "ERROR DIURING CALCULATING detour"}));
}

TEST(PathSearch, LongestPathsOfCages) {
    // The dodecahedron has Hamiltonian paths between some pairs only; the detour
    // matrix must find every one of length 19 and prove the others shorter.
    const TFLOATARRAY cage = graphs::Dodecahedron();
    const auto detour = CalcDetour(&cage);
    ASSERT_TRUE(detour);
    // Counts the ordered pairs whose detour is 19 edges, that is, a path through all 20 vertices.
    int hamiltonian = 0;
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 20; ++j)
            hamiltonian += detour->Get(i, j) == 19 ? 1 : 0;
    // There are 20 * 19 = 380 ordered pairs of distinct vertices, and 120 of them are expected to
    // lack a Hamiltonian path.
    EXPECT_EQ(hamiltonian, 380 - 120);
    // The single-pair search and the matrix must agree.
    EXPECT_EQ(LongestPathLength(cage, 1, 2), detour->Get(1, 2));
}

} // namespace
} // namespace grafida
