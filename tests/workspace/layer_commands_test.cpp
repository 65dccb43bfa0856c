/*
 * Tests for the layer-matrix and shell-matrix commands on tiny graphs, with expected output worked
 * out by hand. Each test stores adjacency (_AD) and distance (_DI) matrices through the fixture's
 * Store, runs RunLayerMatrix or RunShellMatrix into a window target, and then checks the printed
 * lines, the caption, the kept and printed names, and what the matrix store holds afterwards.
 * kUnitLayers is the block both successful unit-weight runs print before their option-dependent
 * tail, so those tests compare only a prefix. The failure tests check that result.failed and
 * result.discardWindow are set together, that the error text is reported, and that nothing new is
 * stored.
 */
#include "CommandTesting.h"
#include "workspace/commands/LayerCommands.h"
#include "workspace/commands/MoleculeCommands.h"

#include <algorithm>

namespace grafida {
namespace {

using testing::Lines;

// Fixture for these tests: the workspace, window, messages and scratch folder come from
// CommandTest.
class LayerCommands : public testing::CommandTest {
protected:
    // The path 1-2-3 (propane's skeleton).
    void StorePath() {
        // Adjacency matrix: only the middle vertex has two neighbours.
        Store("P3_AD", {{0, 1, 0}, {1, 0, 1}, {0, 1, 0}});
        // Distance matrix under the same prefix. The layer command run on P3_AD fails with "need
        // distance" when this is absent, as the Failures test shows.
        Store("P3_DI", {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}});
    }
};

// Every flag set, keep included, so the polynomial failures prove that keep stores nothing once
// the roots step fails.
const LayerOptions kEveryOption{.keep = true, .xIndex = true, .cIndex = true, .polynomial = true};

// Layers of the path 1-2-3 with unit weights: (1,1,1), (1,2,0), (1,1,1).
// X = (0.111/3, 0.12/3, 0.111/3) = (0.037, 0.04, 0.037); C = 1/(1 + 1), 1/4^(1/4), 1/2.
// Column sums 3, 4, 2; PDS = (4, 2·2) = (4, 4); PRDS = (4, 2/2); PD^2S = (4, 2·4); PRD^2S = (4, 2/4).
const Lines kUnitLayers = {
    "$TFLOATARRAY",
    "P3_LM",
    "3 3",
    "1.00 1.00 1.00   3.00  0.04  0.50",
    "1.00 2.00 0.00   3.00  0.04  0.71",
    "1.00 1.00 1.00   3.00  0.04  0.50",
    "",
    "3.00 4.00 2.00   9.00 X = 0.11 C = 1.71",
    "",
    "CS = 3.00 4.00 2.00   9.00",
    "PDS = 4.00 4.00   8.00",
    "PRDS = 4.00 1.00   5.00",
    "PD^2S = 4.00 8.00   12.00",
    "PRD^2S = 4.00 0.50   4.50",
};

// Rows list, for each vertex, the weight found at distance 0, 1 and 2; vertex 2 has two neighbours
// and nothing at distance 2, so its row is (1, 2, 0).
TEST_F(LayerCommands, UnitWeightsWithXAndCBesideEachRow) {
    StorePath();
    const CommandResult result =
        RunLayerMatrix(workspace, {"P3_AD", {}, {.keep = true, .xIndex = true, .cIndex = true}}, window);
    EXPECT_FALSE(result.failed);
    EXPECT_FALSE(result.discardWindow);
    // A single derived matrix names the window after itself with ".M" appended.
    EXPECT_EQ(result.caption, "P3_LM.M");
    Lines expected = kUnitLayers;
    // With keep set, the block ends with the grand total 9 and its half, 9 / 2 = 4.50.
    expected.insert(expected.end(), {"SUM = 9.00", "1/2SUM = 4.50"});
    EXPECT_EQ(window.lines, expected);
    EXPECT_EQ(result.kept, (std::vector<std::string>{"P3_LM"}));
    // The kept P3_LM joins the two stored inputs.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"P3_AD", "P3_DI", "P3_LM"}));
}

TEST_F(LayerCommands, PolynomialRootsFollowTheLayerSums) {
    StorePath();
    const CommandResult result = RunLayerMatrix(
        workspace, {"P3_AD", {}, {.xIndex = true, .cIndex = true, .polynomial = true}}, window);
    EXPECT_FALSE(result.failed);
    // 3x² + 4x + 2 = 0: x = -2/3 ± i·√2/3 (±0.4714).
    ASSERT_EQ(window.lines.size(), kUnitLayers.size() + 4);
    // Only a prefix is compared, since the lines that follow depend on the roots.
    EXPECT_TRUE(std::equal(kUnitLayers.begin(), kUnitLayers.end(), window.lines.begin()));
    EXPECT_EQ(window.lines[kUnitLayers.size()], "REAL ROOTS = -0.67 -0.67   -1.33");
    const std::string imaginary = window.lines[kUnitLayers.size() + 1];
    // The conjugate pair may come out in either order, so both orders are accepted; only the start
    // of the line is checked.
    EXPECT_TRUE(imaginary.starts_with("IMAG ROOTS = -0.47 0.47 ") ||
                imaginary.starts_with("IMAG ROOTS = 0.47 -0.47 "))
        << imaginary;
    // Two matrices means P3_LM was not stored, because keep was unset.
    EXPECT_TRUE(workspace.matrices.Count() == 2); // not kept
}

TEST_F(LayerCommands, DerivedItemsAndAStoredPropertyInOneUntitledWindow) {
    LoadSample("propane");
    StorePath();
    Store("propane_DI", {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}});
    // A property file as the Properties command writes it.
    scratch.write("propane.prp", "number of atoms\r\n3\r\naproperty MASS\r\n1\r\n2\r\n3\r\n");
    // The item list begins with the molecule name, then the built-in row, column and diagonal
    // items, then each property read from the file.
    EXPECT_EQ(LayerPropertyLines(workspace),
              (std::vector<std::string>{"propane,Row sum,Col sum,Diagonal entries,MASS,"}));

    const CommandResult result = RunLayerMatrix(workspace,
                                                {"propane_DI",
                                                 {"Row sum", "Col sum", "Diagonal entries", "MASS"},
                                                 {.keep = true, .xIndex = true, .cIndex = true}},
                                                window);
    EXPECT_FALSE(result.failed);
    // Four derived matrices share one window, so the command leaves the caption empty.
    EXPECT_EQ(result.caption, ""); // NONAME<n>
    EXPECT_EQ(WindowCaption(result, 2), "NONAME3");
    // Items taken from the distance matrix are named _LM_DI_ plus a short code; a property is
    // named _LM_ plus its own name.
    EXPECT_EQ(result.printed, (std::vector<std::string>{"propane_LM_DI_RS", "propane_LM_DI_CS",
                                                        "propane_LM_DI_DEl", "propane_LM_MASS"}));
    // Row sums of the distances (3, 2, 3): layers (3,2,3), (2,6,0), (3,2,3); X before C.
    // X = (0.323/8, 0.26/8, 0.323/8); C = 1/(2^(2/4) + 3^(4/4)), 1/6^(2/4).
    EXPECT_EQ(window.lines[3], "3.00 2.00 3.00   8.00  0.04  0.23");
    // Vertex 2 sees both ends at distance 1: 3 + 3 = 6, and nothing at distance 2.
    EXPECT_EQ(window.lines[4], "2.00 6.00 0.00   8.00  0.03  0.41");
    // MASS (1, 2, 3): layers (1,2,3), (2,4,0), (3,2,1); C before X.
    // C(1) = 1/(2^(2/4) + 3^(4/4)) = 0.23, X(1) = 0.123/6 = 0.02.
    // The distances are symmetric: their column sums give the same layers as the row sums.
    const auto columns = std::find(window.lines.begin(), window.lines.end(), "propane_LM_DI_CS");
    // Each block is found by its name line; the first row is two lines further on, past the size
    // line.
    ASSERT_NE(columns, window.lines.end());
    EXPECT_EQ(*(columns + 2), "3.00 2.00 3.00   8.00  0.04  0.23");
    // A zero diagonal gives zero layers, printed all the same without the polynomial.
    const auto diagonal = std::find(window.lines.begin(), window.lines.end(), "propane_LM_DI_DEl");
    ASSERT_NE(diagonal, window.lines.end());
    // Every weight is zero, so the sum, X and C all print as 0.00.
    EXPECT_EQ(*(diagonal + 2), "0.00 0.00 0.00   0.00  0.00  0.00");
    const auto mass = std::find(window.lines.begin(), window.lines.end(), "propane_LM_MASS");
    ASSERT_NE(mass, window.lines.end());
    // Vertex 1 has 1 at distance 0, 2 at distance 1 and 3 at distance 2, so its sum is 6.
    EXPECT_EQ(*(mass + 2), "1.00 2.00 3.00   6.00  0.23  0.02");
    // With keep set, each printed matrix is also stored.
    EXPECT_EQ(result.kept, result.printed);
}

TEST_F(LayerCommands, Failures) {
    Store("P3_AD", {{0, 1, 0}, {1, 0, 1}, {0, 1, 0}});
    // No items and no options, with only P3_AD stored.
    CommandResult result = RunLayerMatrix(workspace, {"P3_AD", {}, {}}, window);
    EXPECT_TRUE(result.failed && result.discardWindow);
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"Layer matrix need distance"}));

    // A distance matrix of another size than the property vector.
    messages.reporter.errors.clear();
    Store("P3_DI", {{0, 1}, {1, 0}});
    // "Row sum" is taken from the 2×2 P3_DI while the graph has three vertices.
    result = RunLayerMatrix(workspace, {"P3_AD", {"Row sum"}, {.keep = true}}, window);
    EXPECT_TRUE(result.failed && result.discardWindow);
    EXPECT_EQ(messages.errors(), (std::vector<std::string>{"ERROR DIURING CALCULATING layer matrix"}));
    // Keep was set, but the failed calculation stored nothing beyond the two inputs.
    EXPECT_EQ(workspace.matrices.Count(), 2);
}

TEST_F(LayerCommands, PolynomialsWithoutRootsEndTheCommandAndCloseTheWindow) {
    StorePath();
    Store("P1_AD", {{0}});
    Store("P1_DI", {{0}});
    // The diagonal is 1, -2, 1, and Z_DI reuses the path's distances.
    Store("Z_AD", {{1, 1, 0}, {1, -2, 1}, {0, 1, 1}});
    Store("Z_DI", {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}});
    const struct {
        std::string matrix;
        std::vector<std::string> items;
        std::string message;
    } cases[] = {
        // The adjacency matrix's diagonal is all 0: so is every layer sum.
        {"P3_AD", {"Diagonal entries"}, "System P3_LM_AD_DEl has all coeficients = 0"},
        // One vertex: the polynomial is the constant 1.
        {"P1_AD", {}, "System P1_LM has a constant polynomial, no roots"},
        // Diagonal (1, -2, 1) sums to 0: CS = (0, -2, 2), no coefficient for the highest power.
        {"Z_AD",
         {"Diagonal entries"},
         "System Z_LM_AD_DEl has a zero coefficient of the highest power, no roots"},
    };
    // Each case must fail, close its target and keep nothing, even with kEveryOption.
    for (const auto& c : cases) {
        // Cleared per case so that messages.errors() holds only this case's message.
        messages.reporter.errors.clear();
        // A fresh target per case, so earlier output cannot leak in.
        StringListTarget target;
        const CommandResult result = RunLayerMatrix(workspace, {c.matrix, c.items, kEveryOption}, target);
        EXPECT_TRUE(result.failed && result.discardWindow) << c.matrix;
        EXPECT_EQ(messages.errors(), std::vector<std::string>{c.message});
        EXPECT_TRUE(result.kept.empty());
    }
    // Only the six matrices stored above remain.
    EXPECT_EQ(workspace.matrices.Count(), 6);
}

TEST_F(LayerCommands, ShellMatrixOfTheAdjacencyHoldsTheDegrees) {
    StorePath();
    const CommandResult result =
        RunShellMatrix(workspace, {"P3_AD", {.keep = true, .xIndex = true, .cIndex = true}}, window);
    EXPECT_FALSE(result.failed);
    // Unlike the layer command, this run leaves the caption empty.
    EXPECT_EQ(result.caption, "");
    // S = (1,1,0), (1,2,0), (1,1,0); with N = 2, C = 1/(1^(2/4) + 0) = 1 at the ends and
    // 1/2^(2/4) = 0.71 in the middle; X = (0.11/3, 0.12/3, 0.11/3). C before X.
    const Lines expected = {
        "$TFLOATARRAY",
        "P3_Sh_AD",
        "3 3",
        "1.00 1.00 0.00   2.00  1.00  0.04",
        "1.00 2.00 0.00   3.00  0.71  0.04",
        "1.00 1.00 0.00   2.00  1.00  0.04",
        "",
        "3.00 4.00 0.00   7.00 C = 2.71 X = 0.11",
        "",
        "CS = 3.00 4.00 0.00   7.00",
        "PDS = 4.00 0.00   4.00",
        "PRDS = 4.00 0.00   4.00",
        "PD^2S = 4.00 0.00   4.00",
        "PRD^2S = 4.00 0.00   4.00",
        "SUM = 7.00",
        "1/2SUM = 3.50",
    };
    // C precedes X here; in the layer matrix, X precedes C.
    EXPECT_EQ(window.lines, expected);
    // The kept name carries "_Sh" between the prefix and the "_AD" suffix.
    EXPECT_EQ(result.kept, (std::vector<std::string>{"P3_Sh_AD"}));
}

TEST_F(LayerCommands, ShellFailuresLeaveNoWindow) {
    Store("P3_AD", {{0, 1, 0}, {1, 0, 1}, {0, 1, 0}});
    Store("P1_AD", {{0}});
    Store("P1_DI", {{0}});
    // P3_DI was never stored, so the distance matrix is needed and absent.
    CommandResult result = RunShellMatrix(workspace, {"P3_AD", {}}, window);
    EXPECT_TRUE(result.failed && result.discardWindow);
    // With one vertex, the polynomial is constant, so the roots step fails.
    result = RunShellMatrix(workspace, {"P1_AD", {.keep = true, .polynomial = true}}, window);
    EXPECT_TRUE(result.failed && result.discardWindow);
    EXPECT_EQ(messages.errors(),
              (std::vector<std::string>{"Shell matrix need distance",
                                        "System P1_Sh_AD has a constant polynomial, no roots"}));
    // Neither failure printed anything.
    EXPECT_TRUE(window.lines.empty());
    // Only the three stored inputs remain: the keep in the second run stored nothing.
    EXPECT_EQ(workspace.matrices.Count(), 3);
}

} // namespace
} // namespace grafida
