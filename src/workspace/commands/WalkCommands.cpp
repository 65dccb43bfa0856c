/*
 * Runs the W matrix and Walk operator commands on matrices chosen from the store. RunWMatrix
 * prints one W matrix per chosen property, or one over a vector of ones, through a CountingTarget.
 * That way a failure with no lines printed can discard the window, and its finish lambda commits
 * the pending kept matrices on every exit. PropertyCode turns a property name into the tag that
 * property's vector carries. RunWalkOperator combines three looked-up matrices and keeps the
 * result on request.
 */
#include "workspace/commands/WalkCommands.h"

#include "numeric/Error.h"
#include "numeric/MatrixText.h"
#include "numeric/NumberText.h"
#include "numeric/Reporter.h"
#include "topology/Messages.h"
#include "topology/WalkMatrix.h"
#include "workspace/Messages.h"
#include "workspace/commands/CommandSupport.h"
#include "workspace/stores/PendingMatrices.h"
#include "workspace/stores/Workspace.h"

#include <cctype>

namespace grafida {

std::string PropertyCode(const std::string& property) {
    // The computed properties have codes of their own; other names keep their
    // letters and digits, the words run together.
    if (property == "atomic charge")
        return "CHG";
    if (property == "Group mass")
        return "GMASS";
    // Other names keep only letters, digits and '-': "van der Waals-radius" gives
    // "vanderWaals-radius", and a name with none of these gives "PROP".
    std::string code;
    for (char c : property)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
            code += c;
    return code.empty() ? "PROP" : code;
}

std::vector<std::string> WMatrixPropertyLines(const Workspace& workspace) {
    return PropertyCatalogueLines(workspace, {});
}

CommandResult RunWMatrix(Workspace& workspace, const WMatrixChoices& choices, TextTarget& window) {
    CommandResult result;
    CountingTarget target(window);
    PendingMatrices pending(workspace.matrices);
    const Settings& settings = workspace.settings;
    const auto finish = [&](bool failed) {
        result.failed = failed;
        // The window is dropped only when the command failed and CountingTarget saw no line; lines
        // printed before a failure stay.
        result.discardWindow = failed && target.Lines() == 0;
        // Committed on failure too, so W matrices kept before a failing property stay in the
        // store.
        result.kept = pending.Commit();
        return result;
    };
    const TFLOATARRAY* matrix = FindChosenMatrix(workspace, choices.matrix);
    if (!matrix)
        return finish(true);

    // Each W matrix with the sum of its diagonal.
    const auto computeAndPrint = [&](TFLOATVEC& property) {
        std::optional<TFLOATARRAY> w = CalcWMatrix(matrix, choices.steps, property);
        if (!w)
            return false;
        PrintPlain(*w, target, settings.Width, settings.Decimals);
        target.AddLine(workspace_messages::kDiagonalSumLine +
                       FormatFixed(w->DiagSum(0), settings.Width, settings.Decimals));
        result.printed.push_back(w->Name());
        // Only the single W matrix over ones names the window; with properties, the caption is not
        // set here.
        if (choices.properties.empty())
            result.caption = w->Name() + ".M";
        if (choices.keep)
            pending.Keep(std::move(*w));
        return true;
    };

    if (choices.properties.empty()) {
        TFLOATVEC ones(matrix->Rows());
        ones.Fill(1, 1.0);
        return finish(!computeAndPrint(ones));
    }
    // Properties come from the property file of the molecule the matrix's name belongs to.
    const std::string molecule = MoleculeOfMatrix(matrix->Name());
    const TAtomProperties properties = ReadMoleculeProperties(workspace, molecule);
    for (const std::string& name : choices.properties) {
        const TAtomProperty* property = properties.FindByName(name);
        if (!property) {
            ShowError(topology_messages::kNeeds, "W matrix", name);
            return finish(true);
        }
        // The vector's name ends the matrix's name: a blank there would split it.
        TFLOATVEC values(PropertyCode(name), property->Values);
        if (!computeAndPrint(values))
            return finish(true);
    }
    return finish(false);
}

CommandResult RunWalkOperator(Workspace& workspace, const WalkOperatorChoices& choices, TextTarget& target) {
    CommandResult result;
    // Unlike a failed computation below, a missing or unfound operand also discards the window.
    if (choices.matrices.size() < 3) {
        result.failed = result.discardWindow = true;
        return result;
    }
    const TFLOATARRAY* m[3] = {};
    for (int k = 0; k < 3; ++k)
        if (!(m[k] = FindChosenMatrix(workspace, choices.matrices[static_cast<size_t>(k)]))) {
            result.failed = result.discardWindow = true;
            return result;
        }
    std::optional<TFLOATARRAY> walks = CalcWalkOperator(m[0], m[1], m[2]);
    if (!walks) {
        // The command's rule: the window stays, empty.
        result.failed = true;
        return result;
    }
    PrintBySettings(*walks, workspace.settings, target);
    result.caption = walks->Name() + ".M";
    result.printed.push_back(walks->Name());
    if (choices.keep) {
        // PendingMatrices is made only when keep is ticked; Commit returns the kept names.
        PendingMatrices pending(workspace.matrices);
        pending.Keep(std::move(*walks));
        result.kept = pending.Commit();
    }
    return result;
}

} // namespace grafida
