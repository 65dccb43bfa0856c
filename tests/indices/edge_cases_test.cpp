// Molecules at the edges of the definitions: one atom, two fragments, no carbon, an
// element outside the property tables. Empty cells must carry their reason, and no
// number may stand in for an undefined value.

#include "IndicesTesting.h"

#include <cmath>
#include <gmock/gmock.h>

namespace grafida {
namespace {

using testing::Alkane;
using testing::BuildMolecule;
using testing::ChainBonds;
using testing::FamilyValues;
using ::testing::HasSubstr;

TEST(EdgeCases, EveryCellIsANumberOrAReason) {
    const std::vector<TMolecula> molecules = {
        BuildMolecule({{"C", 4}}, {}),
        BuildMolecule({{"Cl", 0}}, {}),
        Alkane(6, {{1, 2}, {2, 3}, {4, 5}, {5, 6}}),
        BuildMolecule({{"Fe", 0}, {"C", 3}}, {{1, 2, TBondType::Single}}),
        BuildMolecule({{"C", 3}, {"C", 3}}, {{1, 2, TBondType::Unknown}}),
        TMolecula{},
    };
    for (const TMolecula& molecule : molecules) {
        const FamilyValues values(molecule);
        for (const auto& [column, cell] : values.Cells()) {
            if (cell.value)
                EXPECT_TRUE(std::isfinite(*cell.value)) << column;
            else
                EXPECT_FALSE(cell.emptyReason.empty()) << column;
        }
    }
}

TEST(EdgeCases, SingleAtom) {
    const FamilyValues methane(BuildMolecule({{"C", 4}}, {}));
    struct Value {
        const char* column;
        double expected;
    };
    for (const Value& v : std::vector<Value>{
             {"vertices", 1}, {"edges", 0},     {"wiener", 0},        {"Harary", 0},    {"BalabanJ", 0},
             {"Radius", 0},   {"Diameter", 0},  {"Zagreb1", 0},       {"randic", 0},    {"BertzCT", 0},
             {"Ipc", 0},      {"EE_A", 1},      {"SpanningTrees", 1}, {"Kirchhoff", 0}, {"MPC1", 0},
             {"TMPC10", 1},   {"ATS0Z_hd", 36}, {"ATS1Z_hd", 0},      {"BCUTZ_1h", 6},  {"BCUTZ_1l", 6}})
        EXPECT_EQ(methane[v.column], v.expected) << v.column;
    for (const char* column : {"TopoShapeIndex", "PetitjeanIndex", "mZagreb1", "Chi0p", "Chi0pv", "Kier1",
                               "Kier2", "Kier3", "KierA1", "Phi", "VAdjMat", "TI1", "TI2", "AlgConn", "IDE",
                               "AATS1Z_hd", "MATS1Z_hd", "BCUTs_1h", "ATS0s_hd"})
        EXPECT_TRUE(methane.IsEmpty(column)) << column;
    // Hydrogens join the filled graph: CH4 has four bonds there.
    EXPECT_EQ(methane["ATS1Z"], 4 * 6 * 1);
    EXPECT_EQ(methane["ATS2Z"], 6 * 1);

    // A lone chlorine has a positive valence delta (7/9), so its valence chi is defined.
    const FamilyValues chlorine(BuildMolecule({{"Cl", 0}}, {}));
    EXPECT_NEAR(chlorine["Chi0pv"], std::sqrt(9.0 / 7.0), 1e-12);
    EXPECT_TRUE(chlorine.IsEmpty("Chi0p"));
}

TEST(EdgeCases, TwoFragmentsKeepLocalIndicesAndEmptyGlobalOnes) {
    // Two butanes side by side, and one of them alone.
    const FamilyValues pair(Alkane(8, {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}}));
    const FamilyValues single(Alkane(4, ChainBonds(4)));
    EXPECT_EQ(pair["fragments"], 2);
    EXPECT_EQ(pair["cyclomatic"], 0);
    for (const char* column :
         {"wiener", "Harary", "BalabanJ", "ECIndex", "Szeged", "IDE", "BertzCT", "GGI1", "JGT10", "MDEC_11",
          "detour", "IP_CjDi", "IE_CFDe", "Kirchhoff", "TI1", "TI2"}) {
        ASSERT_TRUE(pair.IsEmpty(column)) << column;
        EXPECT_EQ(pair.Find(column)->emptyReason, "disconnected (2 fragments)") << column;
    }
    // Sums over atoms, bonds, subgraphs and pairs at a finite distance add up over the fragments.
    for (const char* column : {"Zagreb1", "Zagreb2", "randic", "ABC", "Chi0p", "Chi3p", "Chi3c", "Chi2pv",
                               "MPC3", "WPol", "ATS1m_hd", "ATS2dv", "ATS3Z"})
        EXPECT_NEAR(pair[column], 2 * single[column], 1e-9) << column;
    EXPECT_EQ(pair["SpanningTrees"], 0);
    EXPECT_EQ(pair["AlgConn"], 0);
    EXPECT_NEAR(pair["VAdjMat"], 1 + std::log2(6.0), 1e-12);
    EXPECT_TRUE(pair.Find("Kier1")->value.has_value());
    EXPECT_TRUE(pair.Find("BCUTm_1h")->value.has_value());
    EXPECT_TRUE(pair.Find("MATS1d_hd")->value.has_value());
}

TEST(EdgeCases, MoleculesWithoutCarbon) {
    // Hydrazine H2N-NH2.
    const FamilyValues hydrazine(BuildMolecule({{"N", 2}, {"N", 2}}, {{1, 2, TBondType::Single}}));
    EXPECT_EQ(hydrazine["MDEN_11"], 1);
    EXPECT_TRUE(hydrazine.IsEmpty("MDEC_11"));
    EXPECT_THAT(hydrazine.Find("MDEO_11")->emptyReason, HasSubstr("no pair"));
    EXPECT_NEAR(hydrazine["Chi0pv"], 2 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(hydrazine["HallKierAlpha"], -0.08, 1e-12);
    EXPECT_EQ(hydrazine["BertzCT"], 0);
    // Weights of identical atoms have no spread: Moran and Geary are undefined.
    EXPECT_THAT(hydrazine.Find("MATS1Z_hd")->emptyReason, HasSubstr("same on every atom"));

    // Sulfuric acid: hypervalent sulfur stays sp3, the oxo oxygens are sp2.
    const FamilyValues sulfuric(
        BuildMolecule({{"S", 0}, {"O", 0}, {"O", 0}, {"O", 1}, {"O", 1}}, {{1, 2, TBondType::Double},
                                                                           {1, 3, TBondType::Double},
                                                                           {1, 4, TBondType::Single},
                                                                           {1, 5, TBondType::Single}}));
    EXPECT_NEAR(sulfuric["HallKierAlpha"], 0.35 - 2 * 0.20 - 2 * 0.04, 1e-12);
    EXPECT_NEAR(sulfuric["Chi0pv"], 1 / std::sqrt(6.0 / 9) + 2 / std::sqrt(6.0) + 2 / std::sqrt(5.0), 1e-12);
    EXPECT_EQ(sulfuric["Chi3c"], 4 * std::pow(4.0, -0.5));
}

TEST(EdgeCases, MissingTableValuesEmptyOnlyWhatNeedsThem) {
    // Iron is in no property table; its bond and degree are ordinary.
    const FamilyValues iron(BuildMolecule({{"Fe", 0}, {"C", 3}}, {{1, 2, TBondType::Single}}));
    EXPECT_EQ(iron["wiener"], 1);
    EXPECT_EQ(iron["Kier1"], 2 * 1 * 1 / 1.0);
    EXPECT_EQ(iron["ATS1Z_hd"], 26 * 6);
    EXPECT_TRUE(iron.Find("BCUTd_1h")->value.has_value());
    for (const char* column :
         {"Chi0pv", "Chi1pv", "ATS1m_hd", "MATS1se", "BCUTm_1h", "BCUTs_1l", "HallKierAlpha"})
        EXPECT_THAT(iron.Find(column)->emptyReason, ::testing::Not(::testing::IsEmpty())) << column;

    // A bond of unknown type empties only what reads bond orders.
    const FamilyValues unknown(BuildMolecule({{"C", 3}, {"C", 3}}, {{1, 2, TBondType::Unknown}}));
    EXPECT_EQ(unknown["wiener"], 1);
    EXPECT_EQ(unknown["MPC1"], 1);
    for (const char* column : {"piPC1", "TpiPC10", "BertzCT", "BCUTZ_1h"})
        EXPECT_THAT(unknown.Find(column)->emptyReason, HasSubstr("unknown order")) << column;
}

} // namespace
} // namespace grafida
