/*
 * Small steps the commands share: looking up a chosen matrix and telling the user when it is gone,
 * printing in the layout the settings pick, cutting a matrix name at its first underscore, and
 * reading a molecule's property file. PropertyCatalogueLines builds the property dialogs' lines
 * from ReadMoleculeProperties, one per loaded molecule.
 */
#include "workspace/commands/CommandSupport.h"

#include "molecule/PropertyFile.h"
#include "numeric/MatrixText.h"
#include "numeric/Reporter.h"
#include "workspace/Messages.h"

namespace grafida {

const TFLOATARRAY* FindChosenMatrix(const Workspace& workspace, std::string_view name) {
    const TFLOATARRAY* matrix = workspace.matrices.Find(name);
    if (!matrix)
        ShowError(workspace_messages::kMatrixNotStored, std::string(name));
    return matrix;
}

void PrintBySettings(const TFLOATARRAY& matrix, const Settings& settings, TextTarget& target) {
    if (settings.FormattedDisplay)
        PrintFormatted(matrix, target, settings.Width, settings.Decimals);
    else
        PrintPlain(matrix, target, settings.Width, settings.Decimals);
}

std::string MoleculeOfMatrix(std::string_view matrixName) {
    // "benzene_A_2" gives "benzene"; with no underscore find returns npos and substr keeps the
    // whole name.
    return std::string(matrixName.substr(0, matrixName.find('_')));
}

TAtomProperties ReadMoleculeProperties(const Workspace& workspace, std::string_view molecule) {
    TAtomProperties properties;
    // Any result other than kPropertiesLoaded clears the list, so a partly read file yields no
    // properties rather than some.
    if (LoadProperties(properties, workspace.PropertyFilePath(molecule)) != kPropertiesLoaded)
        properties.Clear();
    return properties;
}

std::vector<std::string> PropertyCatalogueLines(const Workspace& workspace,
                                                const std::vector<std::string>& fixedItems) {
    std::vector<std::string> lines;
    for (const std::string& molecule : workspace.molecules.Names()) {
        // Every item, the name included, is followed by a comma, e.g. "m1,X,P," for fixed item X
        // and property P.
        std::string line = molecule + ",";
        for (const std::string& item : fixedItems)
            line += item + ",";
        for (const TAtomProperty& property : ReadMoleculeProperties(workspace, molecule))
            line += property.Name + ",";
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace grafida
