// The words and marks behind a selected matrix entry, and the molecule list's rows.

#include "CommandTesting.h"
#include "topology/BasicMatrices.h"
#include "workspace/depicting/EntryExplanation.h"
#include "workspace/depicting/MoleculeOverview.h"
#include "workspace/files/FileOpening.h"

#include <gmock/gmock.h>

namespace grafida {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds helpers that fetch a listed molecule and compute one basic matrix for it.
class EntryExplanationTest : public testing::CommandTest {
protected:
    // A molecule missing from the list fails the test but returns an empty molecule, so the test
    // body can go on.
    TMolecula Listed(const std::string& name) {
        const auto molecule = ListedMolecule(workspace, name);
        EXPECT_TRUE(molecule.has_value());
        return molecule.value_or(TMolecula{});
    }
    // Requests only the one matrix wanted. A failure gives an empty matrix after recording the
    // failed expectation.
    static TFLOATARRAY Basic(BasicMatrix which, const TMolecula& molecule) {
        BasicMatrixSelection selection{};
        selection[static_cast<size_t>(which)] = true;
        const BasicMatrixResults results = CalcBasicMatrices(molecule, selection);
        EXPECT_TRUE(results[static_cast<size_t>(which)]);
        return results[static_cast<size_t>(which)] ? *results[static_cast<size_t>(which)] : TFLOATARRAY();
    }
};

TEST_F(EntryExplanationTest, OverviewRowsHoldCountsFormulaAndTheSourceFile) {
    const std::vector<std::string> files{std::string(GRAFIDA_DATA_DIR) + "/samples/ethanol.hin",
                                         std::string(GRAFIDA_DATA_DIR) + "/samples/benzene.hin"};
    // Both chosen files are HIN files, so the choice counts as molecules.
    ASSERT_EQ(OpenFiles(workspace, files), FileKind::Molecules);
    const MoleculeOverview ethanol = OverviewOf(workspace, "ethanol", Listed("ethanol"));
    // The atom and bond counts are 3 and 2, while the formula still lists six hydrogens.
    EXPECT_EQ(ethanol.atoms, 3);
    EXPECT_EQ(ethanol.bonds, 2);
    EXPECT_EQ(ethanol.formula, "C2H6O");
    EXPECT_EQ(ethanol.source, files[0]);
    EXPECT_EQ(MolecularFormula(Listed("benzene")), "C6H6");
    EXPECT_FALSE(ListedMolecule(workspace, "toluene").has_value());
    // A listed molecule whose work file is gone: the list shows it without a message.
    workspace.molecules.Append("lost");
    const size_t errorsBefore = messages.errors().size();
    // Reading the missing work file must leave the overview unreadable without adding any error.
    const MoleculeOverview lost = ListedOverview(workspace, "lost");
    EXPECT_FALSE(lost.readable);
    EXPECT_EQ(messages.errors().size(), errorsBefore);
}

TEST_F(EntryExplanationTest, DetourEntryNamesAndMarksItsLongestPath) {
    LoadSample("naphthalene");
    const TMolecula naphthalene = Listed("naphthalene");
    const TFLOATARRAY detour = Basic(BasicMatrix::Detour, naphthalene);
    // Naphthalene has 10 atoms. A detour of 9 between atoms 1 and 2 is a path through all of them,
    // so 10 atoms are marked on the path, 9 bonds are highlighted, and the two ends are marked
    // separately.
    const auto explanation = ExplainEntry(naphthalene, detour, 1, 2);
    ASSERT_TRUE(explanation);
    EXPECT_THAT(explanation->text, ::testing::StartsWith("DE[1,2] = 9: path 1-"));
    EXPECT_EQ(MarkedAtoms(explanation->highlight, TMarkKind::Path).size(), 10u);
    EXPECT_EQ(explanation->highlight.bonds.size(), 9u);
    EXPECT_THAT(MarkedAtoms(explanation->highlight, TMarkKind::End), ElementsAre(1, 2));
    // There is no atom 11 in naphthalene, so the entry (11, 1) has no explanation.
    EXPECT_FALSE(ExplainEntry(naphthalene, detour, 11, 1));
}

TEST_F(EntryExplanationTest, ClujEntryMarksBothFragmentsAndShellsFollowDistance) {
    LoadSample("propane");
    const TMolecula propane = Listed("propane");
    // In the chain 1-2-3, the entry for atoms 1 and 2 counts only atom 1 on its side; atoms 2 and
    // 3 form the other fragment.
    const auto cluj = ExplainEntry(propane, Basic(BasicMatrix::ClujDistance, propane), 1, 2);
    ASSERT_TRUE(cluj);
    EXPECT_EQ(cluj->text, "CjDi[1,2] = 1: 1 atoms on the side of 1 (1), 2 on the side of 2 (2 3), path 1-2");
    EXPECT_THAT(MarkedAtoms(cluj->highlight, TMarkKind::FirstFragment), ElementsAre(1));
    EXPECT_THAT(MarkedAtoms(cluj->highlight, TMarkKind::SecondFragment), ElementsAre(2, 3));

    // A 3D distance entry is explained as a straight line between the two atoms, marked as a
    // single Line bond.
    const auto line = ExplainEntry(
        propane, TFLOATARRAY("propane_D3D", {{0, 1.5, 2.5}, {1.5, 0, 1.5}, {2.5, 1.5, 0}}), 3, 1);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "D3D[3,1] = 2.5: straight line 3-1");
    ASSERT_EQ(line->highlight.bonds.size(), 1u);
    EXPECT_EQ(line->highlight.bonds[0].kind, TMarkKind::Line);

    // For a layer matrix the explanation covers the whole row: its three 1s put one atom at each
    // distance 0, 1 and 2 from atom 1, and each atom's shade is its distance.
    TFLOATARRAY layer("propane_LM", {{1, 1, 1}, {1, 2, 0}, {1, 1, 1}});
    const auto shells = ExplainEntry(propane, layer, 1, 2);
    ASSERT_TRUE(shells);
    EXPECT_EQ(shells->text, "LM row 1: atoms by distance from 1 - 0: 1; 1: 2; 2: 3");
    std::vector<int> shades;
    for (const TAtomMark& mark : shells->highlight.atoms)
        shades.push_back(mark.shade);
    EXPECT_THAT(shades, ElementsAre(0, 1, 2));
}

} // namespace
} // namespace grafida
