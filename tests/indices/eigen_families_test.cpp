// The eigenvalue family on graphs whose eigenvalues are known in closed form or published,
// and on the edge cases: a single atom, a molecule in two fragments, no carbon.

#include "IndicesTesting.h"

#include <cmath>

namespace grafida {
namespace {

using testing::Alkane;
using testing::Benzene;
using testing::BuildMolecule;
using testing::ChainBonds;
using testing::FamilyValues;

TEST(EigenFamilies, PublishedAndClosedFormValues) {
    const FamilyValues hexane(Alkane(6, ChainBonds(6)));
    const FamilyValues benzene(Benzene());
    const struct {
        const FamilyValues& values;
        const char* column;
        double expected;
        double tolerance;
    } cases[] = {
        // Published (PaDEL / e-Dragon values of Mordred's test tables).
        {hexane, "SpMax_D", 12.1093115, 1e-7},
        {hexane, "SpDiam_D", 19.57341312, 1e-8},
        {hexane, "SpAD_D", 24.21862301, 1e-8},
        {hexane, "LogEE_D", 12.10932554, 1e-8},
        {hexane, "VE1_D", 2.412, 1e-3},
        // Published to fewer digits by another program; the reference set agrees with ours to 1e-7.
        {hexane, "VR1_D", 13.31649, 1e-4},
        {benzene, "SpMax_D", 9, 1e-12},
        {benzene, "SpDiam_D", 13, 1e-12},
        {benzene, "LogEE_D", 9.000420062, 1e-9},
        {benzene, "SpMax_Dt", 21, 1e-12},
        {benzene, "SpDiam_Dt", 27, 1e-12},
        {benzene, "SpAD_Dt", 42, 1e-12},
        {benzene, "SpMAD_Dt", 7, 1e-12},
        {benzene, "SM1_Dt", 0, 1e-12},
        // Cycle C6: adjacency eigenvalues 2, 1, 1, -1, -1, -2; Laplacian 2 - those.
        {benzene, "SpAbs_A", 8, 1e-12},
        {benzene, "SpMax_L", 4, 1e-12},
        {benzene, "SpMax_Q", 4, 1e-12},
        {benzene, "SpMax_NL", 2, 1e-12},
        // The leading eigenvector of a regular graph is uniform: v_i = 1/sqrt(6), each bond
        // adds (1/6)^(-1/2).
        {benzene, "VE1_A", std::sqrt(6.0), 1e-12},
        {benzene, "VR1_A", 6 * std::sqrt(6.0), 1e-10},
        // All-carbon with aromatic bonds: Barysz bond weight 1/1.5, diagonal 0.
        {benzene, "SM1_DzZ", 0, 1e-12},
        {benzene, "SpMax_DzZ", 9 / 1.5, 1e-12},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.values[c.column], c.expected, c.tolerance) << c.column;
}

TEST(EigenFamilies, IdentitiesBetweenMatrices) {
    // Trees: the resistance distance and, with single bonds between carbons, the
    // Barysz matrix equal the distance matrix.
    const FamilyValues isobutane(Alkane(4, {{1, 2}, {2, 3}, {2, 4}}));
    const FamilyValues octane(Alkane(8, ChainBonds(8)));
    for (const FamilyValues* values : {&isobutane, &octane})
        for (const char* aggregate : {"SpAbs", "SpMax", "SpDiam", "SpAD", "LogEE", "VE1", "VR1"}) {
            const std::string a = aggregate;
            EXPECT_NEAR((*values)[a + "_Om"], (*values)[a + "_D"], 1e-9) << a;
            EXPECT_NEAR((*values)[a + "_DzZ"], (*values)[a + "_D"], 1e-9) << a;
            // A tree has one path per pair: the detour matrix is the distance matrix.
            EXPECT_NEAR((*values)[a + "_Dt"], (*values)[a + "_D"], 1e-9) << a;
        }
    // Q and L share their eigenvalues on a bipartite graph.
    for (const char* aggregate : {"SpAbs", "SpMax", "SpDiam", "SpAD", "LogEE"})
        EXPECT_NEAR(octane[std::string(aggregate) + "_Q"], octane[std::string(aggregate) + "_L"], 1e-9);
}

TEST(EigenFamilies, SingleAtom) {
    const FamilyValues chloride(BuildMolecule({{"Cl", 0}}, {}));
    const struct {
        const char* column;
        double expected;
    } values[] = {{"SpAbs_A", 0}, {"SpMax_A", 0},           {"LogEE_A", std::log(2.0)},
                  {"VE1_A", 1},   {"VE3_A", std::log(0.1)}, {"VR1_A", 0},
                  {"SpMax_D", 0}, {"SpMax_Om", 0},          {"SM1_DzZ", 1 - 6.0 / 17}};
    for (const auto& c : values)
        EXPECT_NEAR(chloride[c.column], c.expected, 1e-12) << c.column;
    for (const char* column : {"VR3_A", "VR3_D"})
        EXPECT_TRUE(chloride.IsEmpty(column)) << column;
}

TEST(EigenFamilies, TwoFragmentsLeaveTheDistanceEigenvaluesEmpty) {
    // Two ethane molecules: the adjacency eigenvalues exist but its leading eigenvalue
    // is degenerate; every distance-based matrix is undefined.
    const FamilyValues pair(Alkane(4, {{1, 2}, {3, 4}}));
    EXPECT_NEAR(pair["SpMax_A"], 1, 1e-12);
    EXPECT_NEAR(pair["SpAbs_A"], 4, 1e-12);
    EXPECT_NEAR(pair["SpMax_L"], 2, 1e-12);
    for (const char* column : {"VE1_A", "VR1_A", "VE1_Q"})
        EXPECT_TRUE(pair.IsEmpty(column)) << column;
    for (const char* column :
         {"SpMax_D", "SpMax_Dt", "SpMax_DzZ", "SpMax_CjDi", "SpMax_SZD", "SpMax_RD", "SpMax_Om"}) {
        ASSERT_TRUE(pair.IsEmpty(column)) << column;
        EXPECT_EQ(pair.Find(column)->emptyReason, "disconnected (2 fragments)") << column;
    }
}

TEST(EigenFamilies, MoleculeWithoutCarbonAndElementsWithoutProperties) {
    // Hydrazine: the Barysz matrices still scale by carbon's value.
    const FamilyValues hydrazine(BuildMolecule({{"N", 2}, {"N", 2}}, {{1, 2, TBondType::Single}}));
    // Dz by atomic number: bond weight 36/49, diagonal 1 - 6/7.
    const double off = 36.0 / 49, diagonal = 1 - 6.0 / 7;
    EXPECT_NEAR(hydrazine["SpMax_DzZ"], diagonal + off, 1e-12);
    EXPECT_NEAR(hydrazine["SM1_DzZ"], 2 * diagonal, 1e-12);
    // Xenon difluoride: xenon has no row in the property table.
    const FamilyValues xenon(BuildMolecule({{"F", 0}, {"Xe", 0}, {"F", 0}},
                                           {{1, 2, TBondType::Single}, {2, 3, TBondType::Single}}));
    EXPECT_TRUE(xenon.IsEmpty("SpMax_Dzm"));
    EXPECT_NEAR(xenon["SpMax_A"], std::sqrt(2.0), 1e-12);
}

} // namespace
} // namespace grafida
