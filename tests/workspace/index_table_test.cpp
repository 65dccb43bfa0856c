// The index table: the columns of a request, the cells of the sample molecules
// against values computed independently (by hand and with a separate numpy script
// from the bond lists: walks as powers of A, the characteristic polynomial with
// numpy.poly, the Szeged and Cluj counts by brute force over paths), and empty
// cells with their notes.
#include "BatchIndicesReference.h"
#include "CommandTesting.h"
#include "indices/IndexCatalogue.h"
#include "numeric/Error.h"
#include "numeric/Progress.h"
#include "workspace/IndexTable.h"
#include "workspace/commands/WalkOptions.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gmock/gmock.h>

namespace grafida {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Defaults to computing the 3D distance index, so only a test that passes false, like the one with
// the vanished molecule, leaves it out by choice.
IndexRequest Request(std::vector<std::string> names, bool with3D = true) {
    IndexRequest request;
    request.names = std::move(names);
    request.with3D = with3D;
    return request;
}

// Keeps the table's column order, so a name's position here is its position in every row, which
// Cell relies on.
std::vector<std::string> Names(const std::vector<IndexColumn>& columns) {
    std::vector<std::string> names;
    for (const IndexColumn& column : columns)
        names.push_back(column.name);
    return names;
}

class IndexTableTest : public testing::CommandTest {
protected:
    // Looks the column up by name, then takes the row whose first cell, the molecule column, holds
    // the molecule's name as a string. When no row matches, it records a failure and returns a
    // static empty cell so the caller can go on.
    const IndexCell& Cell(const IndexTable& table, const std::string& molecule, const std::string& column) {
        const std::vector<std::string> names = Names(table.columns);
        const auto at = std::find(names.begin(), names.end(), column);
        EXPECT_NE(at, names.end()) << column;
        for (const auto& row : table.rows)
            if (std::get<std::string>(row.front()) == molecule)
                return row.at(static_cast<size_t>(at - names.begin()));
        ADD_FAILURE() << molecule;
        static const IndexCell none;
        return none;
    }
    // Takes both int cells (counts such as vertices and edges) and double cells, so every expected
    // value can be given as a double. A string or empty cell fails the test here instead of
    // passing as a number.
    double Number(const IndexTable& table, const std::string& molecule, const std::string& column) {
        const IndexCell& cell = Cell(table, molecule, column);
        if (const int* count = std::get_if<int>(&cell))
            return *count;
        if (const double* value = std::get_if<double>(&cell))
            return *value;
        ADD_FAILURE() << molecule << " " << column << " is not a number";
        return -12345;
    }
};

// Family names here stand for several columns: "ad_poly" gives ad_poly_c1 and on, and
// "walk_counts" gives W1_AD to W4_AD, as the request test below checks.
const std::vector<std::string> kEveryComputedIndex = {
    "randic",  "wiener",  "comb_distance", "detour",      "comb_detour", "distance3d", "IP_CjDi",
    "IE_CjDi", "IP_CFDi", "IE_CFDi",       "IP_SZD",      "ad_eig_max",  "ad_eig_min", "ad_poly",
    "X_LM",    "C_LM",    "layer_poly",    "walk_counts", "WO_AD_DI_AD"};

// Worked example for propane: degrees 1, 2, 1 give Randić 2 × 1/√2 = √2; distances 1, 1, 2 give
// Wiener 4; walks give W1 = 2 × edges = 4 and W2 = 1² + 2² + 1² = 6; the path's polynomial x³ − 2x
// gives c2 = −2. For benzene, each vertex lies at 1, 1, 2, 2, 3, so Wiener is 6 × 9 / 2 = 27.
TEST_F(IndexTableTest, SamplesAgainstIndependentValues) {
    for (const char* sample : {"propane", "benzene", "cyclobutane"})
        LoadSample(sample);
    const IndexTable table = CalcIndexTable(workspace, Request(kEveryComputedIndex));
    // All three samples are connected and have coordinates, so no cell is left empty and no note
    // is written.
    EXPECT_TRUE(table.notes.empty());
    const struct {
        const char* molecule;
        const char* column;
        double value;
    } cases[] = {
        // Propane: the path 1-2-3.
        {"propane", "vertices", 3},
        {"propane", "edges", 2},
        {"propane", "randic", std::sqrt(2.0)},
        {"propane", "wiener", 4},
        {"propane", "comb_distance", 5},
        {"propane", "detour", 4},
        {"propane", "comb_detour", 5},
        {"propane", "distance3d", 5.58222},
        {"propane", "IP_CjDi", 5},
        {"propane", "IE_CjDi", 4},
        {"propane", "IP_CFDi", 5},
        {"propane", "IE_CFDi", 4},
        {"propane", "IP_SZD", 5},
        {"propane", "ad_eig_max", std::sqrt(2.0)},
        {"propane", "ad_eig_min", -std::sqrt(2.0)},
        {"propane", "ad_poly_c1", 0},
        {"propane", "ad_poly_c2", -2},
        {"propane", "ad_poly_c3", 0},
        {"propane", "ad_poly_c4", 0},
        {"propane", "X_LM", 0.114},
        {"propane", "C_LM", 1 + std::sqrt(0.5)},
        {"propane", "LM_poly_e0", 3},
        {"propane", "LM_poly_e1", 4},
        {"propane", "LM_poly_e2", 2},
        {"propane", "LM_poly_e3", 0},
        {"propane", "W1_AD", 4},
        {"propane", "W2_AD", 6},
        {"propane", "W3_AD", 8},
        {"propane", "W4_AD", 12},
        {"propane", "WO_AD_DI_AD", 3},
        // Benzene: the cycle of six.
        {"benzene", "randic", 3},
        {"benzene", "wiener", 27},
        {"benzene", "comb_distance", 42},
        {"benzene", "detour", 63},
        {"benzene", "comb_detour", 168},
        {"benzene", "distance3d", 31.1254},
        {"benzene", "IP_CjDi", 90},
        {"benzene", "IE_CjDi", 54},
        {"benzene", "IP_CFDi", 90},
        {"benzene", "IE_CFDi", 54},
        {"benzene", "IP_SZD", 105},
        {"benzene", "ad_eig_max", 2},
        {"benzene", "ad_eig_min", -2},
        {"benzene", "ad_poly_c2", -6},
        {"benzene", "ad_poly_c4", 9},
        {"benzene", "ad_poly_c6", -4},
        {"benzene", "ad_poly_c7", 0},
        {"benzene", "X_LM", 0.1221},
        {"benzene", "C_LM", 1.7010086},
        {"benzene", "LM_poly_e0", 6},
        {"benzene", "LM_poly_e1", 12},
        {"benzene", "LM_poly_e2", 12},
        {"benzene", "LM_poly_e3", 6},
        {"benzene", "W4_AD", 96},
        {"benzene", "WO_AD_DI_AD", 12},
        // Cyclobutane: the cycle of four.
        {"cyclobutane", "randic", 2},
        {"cyclobutane", "wiener", 8},
        {"cyclobutane", "comb_distance", 10},
        {"cyclobutane", "detour", 16},
        {"cyclobutane", "comb_detour", 30},
        {"cyclobutane", "distance3d", 10.5841},
        {"cyclobutane", "IP_CjDi", 18},
        {"cyclobutane", "IE_CjDi", 16},
        {"cyclobutane", "IP_SZD", 18},
        {"cyclobutane", "ad_poly_c2", -4},
        {"cyclobutane", "ad_poly_c4", 0},
        {"cyclobutane", "X_LM", 0.121},
        {"cyclobutane", "C_LM", 1.6568542},
        {"cyclobutane", "LM_poly_e1", 8},
        {"cyclobutane", "LM_poly_e2", 4},
        {"cyclobutane", "W3_AD", 32},
        {"cyclobutane", "WO_AD_DI_AD", 8},
    };
    for (const auto& c : cases) {
        // The work file keeps five significant digits of the coordinates; the C index
        // sums in single precision.
        const double tolerance = std::string(c.column) == "distance3d" ? 5e-3 : 1e-6;
        // Number fails on an empty or text cell, so a missing value cannot pass by tolerance.
        EXPECT_NEAR(Number(table, c.molecule, c.column), c.value, tolerance) << c.molecule << " " << c.column;
    }
}

// The Hückel characteristic polynomial of naphthalene, x^10 - 11x^8 + 41x^6 - 65x^4 +
// 43x^2 - 9, as chemical graph theory textbooks give it.
TEST_F(IndexTableTest, NaphthalenesCharacteristicPolynomial) {
    LoadSample("naphthalene");
    std::vector<std::string> names;
    // c_k is the coefficient of x^(n−k). For ten vertices, c10 is the constant −9, and c11 lies
    // past it and must read 0, not empty. Propane's c4 and benzene's c7 check the same.
    for (int k = 1; k <= 11; ++k)
        names.push_back("ad_poly_c" + std::to_string(k));
    const IndexTable table = CalcIndexTable(workspace, Request(names));
    const double expected[] = {0, -11, 0, 41, 0, -65, 0, 43, 0, -9, 0};
    // Exact equality: the coefficients must come out as whole numbers, not merely close.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(Number(table, "naphthalene", names[static_cast<size_t>(k - 1)]), expected[k - 1]) << k;
}

// Large coefficients stay exact integers: those of the buckyball were checked with an
// exact rational computation in Python; c2 = -edges, c5 = -2 × the twelve pentagons.
TEST_F(IndexTableTest, TheBuckyballsCharacteristicPolynomialIsExact) {
    LoadHin(std::string(GRAFIDA_TEST_DATA_DIR) + "/reference/molecules/buckminsterfullerene.hin");
    const IndexTable table = CalcIndexTable(
        workspace, Request({"ad_poly_c2", "ad_poly_c4", "ad_poly_c5", "ad_poly_c17", "ad_poly_c60"}));
    // Columns 0 to 2 are molecule, vertices and edges, so the requested columns start at 3.
    const std::vector<IndexCell>& row = table.rows.at(0);
    // 90 edges give c2 = −90.
    EXPECT_EQ(row.at(3), IndexCell(-90.0));
    EXPECT_EQ(row.at(4), IndexCell(3825.0));
    EXPECT_EQ(row.at(5), IndexCell(-24.0));
    // c17 is far beyond the range of a 32-bit int, yet it must be held exactly as a double.
    EXPECT_EQ(row.at(6), IndexCell(-3322759768.0));
    EXPECT_EQ(row.at(7), IndexCell(-5660928.0));
}

// On a tree IP of the Cluj distance matrix is the hyper-Wiener index, n-octane's 210
// (Randić, Chem. Phys. Lett. 211 (1993) 478). The Szeged distance matrix counts every
// vertex nearer to i, not only those off the path, so it never falls below it; n-octane's
// IP_SZD, 340, was counted by brute force in a separate script.
TEST_F(IndexTableTest, OctanesClujAndSzegedIP) {
    // Every file in the octanes directory becomes one molecule, hence the 18 rows below.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(GRAFIDA_DATA_DIR) + "/samples/octanes"))
        LoadHin(entry.path().string());
    const IndexTable table = CalcIndexTable(workspace, Request({"IP_SZD", "IP_CjDi"}));
    ASSERT_EQ(table.rows.size(), 18u);
    for (const auto& row : table.rows)
        EXPECT_GE(std::get<double>(row.at(3)), std::get<double>(row.at(4))) << FormatIndexCell(row.front());
    EXPECT_EQ(Number(table, "octane", "IP_CjDi"), 210);
    EXPECT_EQ(Number(table, "octane", "IP_SZD"), 340);
}

TEST_F(IndexTableTest, TwoFragmentsLeaveTheDistanceIndicesEmptyAndSayWhy) {
    // Ethene's two carbons and the lone oxygen give three vertices and one edge in two fragments.
    LoadSample("ethene-water");
    const IndexTable table = CalcIndexTable(workspace, Request(kEveryComputedIndex));
    // Every index that needs a distance between all vertex pairs becomes an empty cell, not a
    // number.
    for (const char* column : {"wiener", "comb_distance", "detour", "comb_detour", "IP_CjDi", "IP_CFDi",
                               "IP_SZD", "X_LM", "C_LM", "LM_poly_e0", "WO_AD_DI_AD"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(Cell(table, "ethene-water", column))) << column;
    // Indices of bonds, eigenvalues, walks and geometry stay defined.
    const struct {
        const char* column;
        double value;
    } defined[] = {{"randic", 1},      {"IE_CjDi", 1}, {"ad_eig_max", 1},      {"ad_eig_min", -1},
                   {"ad_poly_c2", -1}, {"W3_AD", 2},   {"distance3d", 7.86673}};
    for (const auto& c : defined)
        EXPECT_NEAR(Number(table, "ethene-water", c.column), c.value, 5e-3) << c.column;
    // The emptied columns of one molecule share a single note that names the molecule, the columns
    // and the reason.
    ASSERT_EQ(table.notes.size(), 1u);
    EXPECT_THAT(table.notes[0], HasSubstr("ethene-water: wiener, comb_distance"));
    EXPECT_THAT(table.notes[0], HasSubstr("the graph is not connected"));
}

TEST_F(IndexTableTest, MissingCoordinatesAndAnUnreadableWorkFileGiveEmptyCellsWithNotes) {
    LoadSample("propane");
    // Added to the list without a work file, so reading it fails.
    workspace.molecules.Append("vanished");
    const IndexTable table = CalcIndexTable(workspace, Request({"wiener", "distance3d"}, false));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Cell(table, "propane", "distance3d")));
    EXPECT_EQ(Number(table, "propane", "wiener"), 4);
    // Starting at 1 skips the name cell: every index of the unreadable molecule is empty.
    for (size_t k = 1; k < table.rows[1].size(); ++k)
        EXPECT_TRUE(std::holds_alternative<std::monostate>(table.rows[1][k]));
    // Leaving the 3D distances out was the user's choice: no note says so again.
    EXPECT_THAT(table.notes,
                ElementsAre("vanished: every index left empty: its work file could not be read"));
}

TEST_F(IndexTableTest, TheDefaultRequestKeepsTheBatchColumnsAndValues) {
    LoadSample("benzene");
    // An empty request must give exactly the batch columns, in the batch's order.
    const IndexTable table = CalcIndexTable(workspace, {});
    const auto& batch = MoleculeIndexColumns();
    EXPECT_THAT(Names(table.columns), ElementsAreArray(batch.begin(), batch.end()));
    // The reference values come from reading the same work file directly and running the batch
    // computation, which is independent of CalcIndexTable.
    TMolecula benzene;
    ASSERT_TRUE(benzene.LoadFromFile(workspace.WorkFilePath("benzene")));
    const std::vector<Descriptor> expected = DescriptorTable(*CalcMoleculeIndices(benzene));
    // Cells are compared position by position, so the two column lists must line up one to one.
    ASSERT_EQ(table.rows.at(0).size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const std::string column = expected[k].column;
        const IndexCell cell = expected[k].value;
        // The table's eigenvalues come from another solver than the reference's Jacobi
        // sweeps: equal to rounding.
        if (column == "ad_eig_max" || column == "ad_eig_min")
            EXPECT_NEAR(std::get<double>(table.rows[0][k]), std::get<double>(cell), 1e-12) << column;
        else
            EXPECT_EQ(table.rows[0][k], cell) << column;
    }
}

TEST(IndexRequest, TickedIndicesGiveTheirColumnsInTheDialogsOrder) {
    // Worked example: the first block's lists (DI, AD), (DE) and (AD, AD) would give four
    // combinations, but the repeated AD collapses them to WO_DI_DE_AD and WO_AD_DE_AD. The second
    // block adds WO_DI_DE_CjDi.
    const std::vector<std::string> walk = testing::Joined(
        {WalkOptionsBlock({"DI", "AD"}, {"DE"}, {"AD", "AD"}), WalkOptionsBlock({"DI"}, {"DE"}, {"CjDi"})});
    const struct {
        std::vector<std::string> ticked;
        std::vector<std::string> families;
        std::vector<std::string> columns;
    } cases[] = {
        // Ticked in any order, listed in the dialog's.
        {{"ad_eig_max", "wiener", "randic", "randic"}, {}, {"randic", "wiener", "ad_eig_max"}},
        {{"C_LM", "IP_SZD"}, {}, {"IP_SZD", "C_LM"}},
        {{"ad_poly"},
         {},
         {"ad_poly_c1", "ad_poly_c2", "ad_poly_c3", "ad_poly_c4", "ad_poly_c5", "ad_poly_c6", "ad_poly_c7",
          "ad_poly_c8"}},
        {{"walk_counts"}, {}, {"W1_AD", "W2_AD", "W3_AD", "W4_AD"}},
        // M1 outermost; a combination named twice is one column.
        {{"WO"}, {}, {"WO_DI_DE_AD", "WO_AD_DE_AD", "WO_DI_DE_CjDi"}},
        // Indices without a definition add nothing.
        {{"razinger", "DSI", "IP_ext", "IE_ext", "LOVI"}, {}, {}},
        // The ticked families follow the ticked indices.
        {{"randic"}, {"size"}, {"randic", "fragments", "cyclomatic"}},
    };
    // "randic" ticked twice still gives one column.
    for (const auto& c : cases) {
        const IndexRequest request = IndexRequestFromChoices(
            {.indices = c.ticked, .families = c.families, .elongation = 7, .walkLines = walk});
        EXPECT_EQ(request.elongation, 7);
        // Every request starts with the molecule, vertices and edges columns, whatever is ticked.
        std::vector<std::string> expected = {"molecule", "vertices", "edges"};
        expected.insert(expected.end(), c.columns.begin(), c.columns.end());
        // The failure message names each case by its first ticked key.
        EXPECT_EQ(Names(IndexColumns(request)), expected) << c.ticked.front();
    }
    // A key no item of the dialog has is a fault of the caller, named in the error.
    EXPECT_EQ(testing::ErrorOf([] {
                  IndexRequestFromChoices({.indices = {"wiener", "Wienner"}});
              }),
              "Unknown index Wienner");
}

TEST(IndexRequest, OnlyTheIndicesWithoutDefinitionHaveAReason) {
    const std::vector<std::string> unavailable = {"razinger", "DSI", "IP_ext", "IE_ext", "LOVI"};
    // Walks every selection flag the dialog has, so a new item without a definition must either
    // give a reason or fail here.
    for (int flag = 0; flag < IndexSelectionFlagCount(); ++flag) {
        const std::string key = IndexSelectionKey(*IndexSelectionItemOfFlag(flag));
        const bool without = std::find(unavailable.begin(), unavailable.end(), key) != unavailable.end();
        // The five keys listed above are the same ones that add no columns in the previous test.
        EXPECT_EQ(IndexUnavailableReason(flag).empty(), !without) << key;
    }
}

TEST(IndexRequest, NamesItCannotTakeAreNamedInTheError) {
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"bogus", "Unknown index bogus"},
        {"Wienner", "Unknown index Wienner"},
        // A wildcard that matches no name.
        {"SpMax_Q?Q*", "Unknown index SpMax_Q?Q*"},
        {"ad_poly_c0", "Unknown index ad_poly_c0"},
        {"ad_poly_c01", "Unknown index ad_poly_c01"},
        {"W0_AD", "Unknown index W0_AD"},
        {"LM_poly_e1001", "Unknown index LM_poly_e1001"},
        {"WO_AD_DI", "Unknown index WO_AD_DI"},
        {"WO_W3_DI_DE_AD", "Unknown index WO_W3_DI_DE_AD: the walk operator takes three of AD, CON"},
        {"LOVI", "Index LOVI can not be computed: Not available: LOVI names"},
        {"razinger", "Index razinger can not be computed: Not available"},
    };
    // Each bad name comes after a valid "wiener", so the error must come from the bad name and not
    // from the request as a whole. HasSubstr lets the message go on past the quoted part.
    for (const auto& c : cases)
        EXPECT_THAT(testing::ErrorOf([&] {
                        IndexColumns(Request({"wiener", c.name}));
                    }),
                    HasSubstr(c.message))
            << c.name;
}

// Asks for cancellation at its first poll and ignores progress, so the computation stops at its
// first check.
class CancelAtOnce final : public ProgressSink {
public:
    void Start(std::int64_t) override {}
    void Step() override {}
    void Done() override {}
    bool CancelRequested() override { return true; }
};

TEST_F(IndexTableTest, ACancelRequestStopsTheTable) {
    LoadSample("propane");
    LoadSample("benzene");
    CancelAtOnce sink;
    ProgressSinkScope scope(sink);
    // A cancelled computation throws instead of returning a partial table.
    EXPECT_THROW(CalcIndexTable(workspace, Request({"detour"})), ComputationCancelled);
}

} // namespace
} // namespace grafida

namespace grafida {
namespace {

// Worked example: 3.481380475434849 shown with ten significant digits is 3.481380475, and
// 1.9999999999999996 rounds to 2 once trailing zeros are dropped. 19178318590 has eleven digits,
// so it is shown in exponent form. Files keep the shortest text that reads back as the same
// double.
TEST(IndexTableText, TheWindowShowsTenDigitsWhereFilesKeepEvery) {
    const struct {
        IndexCell cell;
        const char* shown;
        const char* written;
    } cases[] = {{1.9999999999999996, "2", "1.9999999999999996"},
                 {3.481380475434849, "3.481380475", "3.481380475434849"},
                 {19178318590.0, "1.917831859e+10", "19178318590"},
                 {7, "7", "7"},
                 {std::string("benzene"), "benzene", "benzene"},
                 {std::monostate{}, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShownIndexCell(c.cell), c.shown);
        EXPECT_EQ(FormatIndexCell(c.cell), c.written);
    }
}

// Worked example: the CSV field a, "b"<tab>c holds a comma, quotes and a tab, so it is wrapped in
// quotes with each inner quote doubled. The tab-separated text instead turns the tab into a space
// and leaves the quotes alone. Both end lines with CR LF, and an empty cell gives an empty field.
TEST(IndexTableText, CsvQuotesAndTabTextKeepsOneCellPerField) {
    IndexTable table;
    table.columns = {{"molecule", "", ""}, {"vertices", "", ""}, {"wiener", "", ""}};
    table.rows = {{std::string("a, \"b\"\tc"), 3, std::monostate{}}, {std::string("d"), 4, 1.0 / 3}};
    EXPECT_EQ(IndexTableCsv(table),
              "molecule,vertices,wiener\r\n\"a, \"\"b\"\"\tc\",3,\r\nd,4,0.3333333333333333\r\n");
    EXPECT_EQ(IndexTableTabSeparated(table),
              "molecule\tvertices\twiener\r\na, \"b\" c\t3\t\r\nd\t4\t0.3333333333333333\r\n");
}

} // namespace
} // namespace grafida
