// The commands over real molecules of the reference set, against values computed
// without GRAFIDA (tests/data/reference/PROVENANCE.md).
#include "CommandTesting.h"
#include "numeric/NumberText.h"
#include "workspace/commands/EigenvaluesCommand.h"
#include "workspace/commands/LayerCommands.h"
#include "workspace/commands/MoleculeCommands.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace grafida {
namespace {

using ReferenceMolecules = testing::CommandTest;

const std::string kReference = std::string(GRAFIDA_TEST_DATA_DIR) + "/reference/";

TEST_F(ReferenceMolecules, DistancesEigenvaluesAndLayers) {
    // Six decimals make the printed eigenvalues precise enough for the 2e-6 tolerance below.
    workspace.settings.Width = 10;
    workspace.settings.Decimals = 6;
    for (const std::string name : {"naphthalene", "caffeine", "buckminsterfullerene"}) {
        // Both lists are cleared per molecule, so one molecule's names and matrices cannot satisfy
        // the next one's checks.
        workspace.matrices.Clear();
        workspace.molecules.Clear();
        LoadHin(kReference + "molecules/" + name + ".hin");
        std::ifstream file(kReference + "values/" + name + ".json");
        const auto reference = nlohmann::json::parse(file);
        // Atom count, used as the size of every matrix compared.
        const int n = reference["n"];

        testing::RecordedWindows windows;
        ASSERT_FALSE(
            RunBasicMatrices(workspace, {{BasicMatrix::Adjacency, BasicMatrix::Distance}, true}, windows)
                .failed);
        const TFLOATARRAY* distance = workspace.matrices.Find(name + "_DI");
        ASSERT_TRUE(distance);
        // Exact comparison, since graph distances are whole numbers; Get is 1-based while the JSON
        // arrays are 0-based.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                ASSERT_EQ(distance->Get(i, j), reference["DI"][i - 1][j - 1].get<double>()) << name;

        // The eigenvalue lines follow "- Eigen values are -", in descending order.
        StringListTarget eigen;
        ASSERT_FALSE(RunEigenvalues(workspace, {name + "_AD", false}, eigen).failed);
        const auto values = std::find(eigen.lines.begin(), eigen.lines.end(), "- Eigen values are -");
        ASSERT_NE(values, eigen.lines.end());
        for (int k = 0; k < n; ++k) {
            const std::string& line = *(values + 1 + k); // left-aligned, padded with blanks
            // The number is the text before the first blank; a line it cannot parse fails the
            // check.
            const std::optional<double> value = ParseNumber(line.substr(0, line.find(' ')));
            ASSERT_TRUE(value) << line;
            // The tolerance covers the rounding to six printed decimals.
            EXPECT_NEAR(*value, reference["ad_eig"][k].get<double>(), 2e-6) << name;
        }

        // Unit weights: each row of a connected molecule's layer matrix counts all n vertices.
        StringListTarget layers;
        const CommandResult result = RunLayerMatrix(
            workspace, {name + "_AD", {}, {.keep = true, .xIndex = true, .cIndex = true, .polynomial = true}},
            layers);
        ASSERT_FALSE(result.failed) << name;
        const TFLOATARRAY* l = workspace.matrices.Find(name + "_LM");
        ASSERT_TRUE(l);
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(l->RowSum(i), n);
        // The polynomial option adds a line starting with "REAL ROOTS = ".
        EXPECT_TRUE(std::any_of(layers.lines.begin(), layers.lines.end(),
                                [](const std::string& line) { return line.starts_with("REAL ROOTS = "); }));
    }
    EXPECT_TRUE(messages.errors().empty());
}

} // namespace
} // namespace grafida
