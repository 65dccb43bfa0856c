// The path or fragment shown behind one matrix entry must be one that the matrix
// definitions themselves count: compared, for every pair, with the literal
// enumeration of all paths.

#include "TopologyTesting.h"
#include "graphs/GraphFamilies.h"
#include "literal/LiteralTopology.h"
#include "topology/BasicMatrices.h"
#include "topology/PathWitness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace grafida {
namespace {

// Pairs a graph with the label used in the scoped traces.
struct NamedGraph {
    std::string name;
    TFLOATARRAY adjacency;
};

// The element data scope lasts only while the sample is loaded and its adjacency matrix is built.
TFLOATARRAY SampleAdjacency(const std::string& file) {
    testing::ElementDataScope scope;
    TMolecula molecule;
    EXPECT_TRUE(molecule.LoadFromHIN(testing::SamplePath(file)));
    return *CalcBasicMatrix(BasicMatrix::Adjacency, molecule, nullptr, nullptr);
}

// The samples, small families, and random graphs of each shape (all with two-way arcs).
std::vector<NamedGraph> Graphs() {
    // Six fixed graphs plus fifteen random ones, 21 in all, are checked by each test.
    std::vector<NamedGraph> graphs{{"propane", SampleAdjacency("propane.hin")},
                                   {"benzene", SampleAdjacency("benzene.hin")},
                                   {"naphthalene", SampleAdjacency("naphthalene.hin")},
                                   {"ethene-water", SampleAdjacency("ethene-water.hin")},
                                   {"steroid", graphs::SteroidNucleus()},
                                   {"tree", graphs::RandomTree(12, 3)}};
    for (int index = 0; index < 15; ++index) {
        graphs::RandomGraph random = graphs::RandomSample(index);
        // The label carries the index and the shape, so a failing trace shows which random sample
        // broke.
        graphs.push_back(
            {"random " + std::to_string(index) + " (" + random.shape + ")", std::move(random.adjacency)});
    }
    return graphs;
}

// Rounds to the nearest integer so that lengths and counts stored as doubles compare exactly.
int Entry(const TFLOATARRAY& m, int i, int j) {
    return static_cast<int>(std::lround(m.Get(i, j)));
}

// path is a simple path from s to t of length edges along arcs of adjacency.
::testing::AssertionResult IsSimplePath(const TFLOATARRAY& adjacency, const std::vector<int>& path, int s,
                                        int t, int length) {
    // A path of length edges must hold length + 1 vertices and run from s to t.
    if (static_cast<int>(path.size()) != length + 1 || path.front() != s || path.back() != t)
        return ::testing::AssertionFailure() << "wrong ends or length " << path.size() - 1;
    // Sorting a copy brings any repeated vertex next to itself, where adjacent_find sees it.
    std::vector<int> sorted = path;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return ::testing::AssertionFailure() << "a vertex repeats";
    // Each consecutive pair of vertices must be joined by a nonzero adjacency entry.
    for (size_t k = 0; k + 1 < path.size(); ++k)
        if (adjacency.Get(path[k], path[k + 1]) == 0)
            return ::testing::AssertionFailure() << "no arc " << path[k] << "-" << path[k + 1];
    return ::testing::AssertionSuccess();
}

// Matches a path by its exact sequence of vertices, so the same vertices in reverse order do not
// count.
bool AmongPaths(const TListIntList& paths, const std::vector<int>& path) {
    return std::any_of(paths.Lists().begin(), paths.Lists().end(),
                       [&](const TIntList& p) { return p.Values() == path; });
}

// Wraps one path as a list of lists, so the literal counting functions can be run over that path
// alone.
TListIntList Single(const std::vector<int>& path) {
    TListIntList paths;
    TIntList list;
    for (const int v : path)
        list.Add(v);
    paths.Add(list);
    return paths;
}

TEST(PathWitness, DistanceAndDetourPathsAreAmongTheLiteralPathsOfTheEntrysLength) {
    // Each ordered pair of each graph is compared with the literal distance and detour matrices.
    for (const auto& [name, adjacency] : Graphs()) {
        SCOPED_TRACE(name);
        const TFLOATARRAY distance = literal::CalcDistance(adjacency);
        const TFLOATARRAY detour = literal::CalcDetour(adjacency);
        const int n = static_cast<int>(adjacency.Rows());
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                SCOPED_TRACE("pair " + std::to_string(i) + "," + std::to_string(j));
                const std::vector<int> shortest = ShortestPathWitness(adjacency, i, j);
                const std::vector<int> longest = LongestPathWitness(adjacency, i, j);
                // A simple path has at most n - 1 edges, so a distance of n or more means no path
                // at all. In that case, and on the diagonal, both witnesses must be empty.
                if (i == j || Entry(distance, i, j) >= n) {
                    EXPECT_TRUE(shortest.empty());
                    EXPECT_TRUE(longest.empty());
                    continue;
                }
                // The shortest witness must have as many edges as the distance entry, and the
                // longest as many as the detour entry.
                ASSERT_TRUE(IsSimplePath(adjacency, shortest, i, j, Entry(distance, i, j)));
                ASSERT_TRUE(IsSimplePath(adjacency, longest, i, j, Entry(detour, i, j)));
                TListIntList paths;
                // Lists every simple path whose length equals the detour, so the longest witness
                // can be looked up among them.
                literal::FindPathsOfLength(adjacency, i, j, Entry(detour, i, j), paths);
                EXPECT_TRUE(AmongPaths(paths, longest));
                // PathOfLength must give the first of those paths in the literal enumeration's
                // order.
                EXPECT_EQ(PathOfLength(adjacency, i, j, Entry(detour, i, j)), paths.Lists().front().Values());
            }
    }
}

// Names one Cluj matrix by its code, its kind of counting, and whether its path lengths come from
// the detour matrix instead of the distance matrix.
struct ClujCase {
    const char* code;
    TClujCounting counting;
    bool detour;
};

TEST(PathWitness, ClujFragmentIsTheSetTheDefinitionCountsAndAttainsTheEntry) {
    // The four Cluj matrices: whole or fragmental counting, each over shortest or longest paths.
    const ClujCase cases[] = {{"CjDi", TClujCounting::Whole, false},
                              {"CjDe", TClujCounting::Whole, true},
                              {"CFDi", TClujCounting::Fragmental, false},
                              {"CFDe", TClujCounting::Fragmental, true}};
    for (const auto& [name, adjacency] : Graphs()) {
        const TFLOATARRAY distance = literal::CalcDistance(adjacency);
        const TFLOATARRAY detour = literal::CalcDetour(adjacency);
        const int n = static_cast<int>(adjacency.Rows());
        for (const ClujCase& c : cases) {
            SCOPED_TRACE(name + " " + c.code);
            // Every literal Cluj matrix is built from the adjacency and distance matrices. Only
            // the path length it works with differs.
            const TFLOATARRAY matrix = c.counting == TClujCounting::Whole
                                           ? (c.detour ? literal::CalcClujDetour(adjacency, distance)
                                                       : literal::CalcClujDistance(adjacency, distance))
                                           : (c.detour ? literal::CalcClujFragDetour(adjacency, distance)
                                                       : literal::CalcClujFragDistance(adjacency, distance));
            const TFLOATARRAY& lengths = c.detour ? detour : distance;
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) {
                    if (i == j)
                        continue;
                    SCOPED_TRACE("entry " + std::to_string(i) + "," + std::to_string(j));
                    // The witness path always runs from the lower index to the higher, so its
                    // length is read in that orientation.
                    const int length = Entry(lengths, std::min(i, j), std::max(i, j));
                    const TClujWitness witness = ClujWitness(adjacency, c.counting, i, j, length);
                    // The witness must reach the matrix entry, and its fragment must hold exactly
                    // that many vertices.
                    ASSERT_EQ(witness.value, Entry(matrix, i, j));
                    ASSERT_EQ(static_cast<int>(witness.fragment.size()), witness.value);
                    // Without a witness path there is nothing further to check against the
                    // definition.
                    if (witness.path.empty())
                        continue;
                    ASSERT_TRUE(
                        IsSimplePath(adjacency, witness.path, std::min(i, j), std::max(i, j), length));
                    // The definition, counted literally over this one path, gives the entry.
                    const TListIntList one = Single(witness.path);
                    const int literalCount = c.counting == TClujCounting::Whole
                                                 ? literal::ClujCount(adjacency, distance, one, i, j)
                                                 : literal::ClujFragCount(adjacency, one, i, j);
                    EXPECT_EQ(literalCount, witness.value);
                    EXPECT_EQ(static_cast<int>(witness.otherFragment.size()),
                              c.counting == TClujCounting::Whole
                                  ? literal::ClujCount(adjacency, distance, one, j, i)
                                  : literal::ClujFragCount(adjacency, one, j, i));
                    // And the set itself: the vertices the definition names, one by one.
                    std::vector<int> expected;
                    // Rebuilds the fragment vertex by vertex in increasing order, so it can be
                    // compared with the witness's fragment as a sequence.
                    for (int k = 1; k <= n; ++k) {
                        bool counted = false;
                        if (c.counting == TClujCounting::Whole) {
                            TListIntList found;
                            // Whole counting takes i itself, plus each k other than j that lies
                            // strictly closer to i than to j and that the avoiding search still
                            // reaches from i past the witness path.
                            literal::FindPathsAvoiding(adjacency, i, k, one.Lists().front(), found);
                            counted = k == i || (k != j && distance.Get(i, k) < distance.Get(j, k) &&
                                                 found.Count() > 0);
                        } else {
                            // Fragmental counting removes the inner vertices of the path, keeping
                            // its two ends. For a path 1-2-3 only vertex 2 is cut.
                            TIntList inner;
                            for (size_t p = 1; p + 1 < witness.path.size(); ++p)
                                inner.Add(witness.path[p]);
                            TFLOATARRAY cut = adjacency;
                            literal::CutVertices(cut, inner);
                            const TFLOATARRAY d = literal::CalcDistance(cut);
                            // In the cut graph, k belongs to i's side when it is strictly closer
                            // to i than to j.
                            counted = d.Get(i, k) < d.Get(j, k);
                        }
                        if (counted)
                            expected.push_back(k);
                    }
                    EXPECT_EQ(witness.fragment, expected);
                }
        }
    }
}

// C60 is built from a face spiral. A 59-edge path between vertices 1 and 60 visits all 60
// vertices.
TEST(PathWitness, ALargeCageGivesItsHamiltonianDetourPathAtOnce) {
    const TFLOATARRAY c60 =
        graphs::FullereneFromSpiral("C60", 60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32});
    const std::vector<int> path = LongestPathWitness(c60, 1, 60);
    EXPECT_TRUE(IsSimplePath(c60, path, 1, 60, 59));
    // Cutting the 58 inner vertices of that path leaves only 1 and 60, so the fragment on the side
    // of 1 is just {1}.
    const TClujWitness cluj = ClujWitness(c60, TClujCounting::Fragmental, 1, 60, 59);
    EXPECT_EQ(cluj.value, 1);
    EXPECT_EQ(cluj.fragment, std::vector<int>{1});
}

} // namespace
} // namespace grafida
