/*
 * Turns one or two chosen stored matrices into a new one. Each command looks up its operands with
 * FindChosenMatrix and computes on a copy: the combinatorial matrix goes through
 * CombinatorialMatrix, the others through Transformed, which turns an algebra error into a
 * reported failure. Show then prints the result by the layout settings and, with keep, commits it
 * to the store through PendingMatrices. Every failure returns Failed, so the caller discards the
 * window and nothing is kept.
 */
#include "workspace/commands/MatrixOperationCommands.h"

#include "numeric/Algebra.h"
#include "numeric/Error.h"
#include "numeric/Reporter.h"
#include "topology/CombinatorialMatrix.h"
#include "workspace/commands/CommandSupport.h"
#include "workspace/stores/PendingMatrices.h"
#include "workspace/stores/Workspace.h"

#include <functional>

namespace grafida {

namespace {

CommandResult Failed() {
    CommandResult result;
    // Both flags are set together, so a command that fails before printing leaves no empty window
    // behind.
    result.failed = result.discardWindow = true;
    return result;
}

// Prints result, names the window after it and keeps it on request.
CommandResult Show(Workspace& workspace, TFLOATARRAY result, bool keep, TextTarget& target) {
    CommandResult shown;
    PrintBySettings(result, workspace.settings, target);
    // The name is read for the caption and the printed list before result is moved into pending
    // below.
    shown.caption = result.Name() + ".M";
    shown.printed.push_back(result.Name());
    if (keep) {
        // The pending store is made only when keep is ticked; Commit returns the names actually
        // kept.
        PendingMatrices pending(workspace.matrices);
        pending.Keep(std::move(result));
        shown.kept = pending.Commit();
    }
    return shown;
}

// A copy of source transformed by operation; nothing, after showing the algebra's
// own message, when the operands do not fit.
std::optional<TFLOATARRAY> Transformed(const TFLOATARRAY& source,
                                       const std::function<void(TFLOATARRAY&)>& operation) {
    TFLOATARRAY copy;
    // Working on a copy leaves the stored operand unchanged whether the operation succeeds or
    // throws.
    copy.Assign(source);
    try {
        operation(copy);
    } catch (const GrafidaError& error) {
        // The size error is the user's choice of operands, not a fault of the
        // program: it is told like every other failure, and no window remains.
        CurrentReporter().Error(error.what());
        return std::nullopt;
    }
    return copy;
}

} // namespace

CommandResult RunCombinatorialMatrix(Workspace& workspace, const OneMatrixChoices& choices,
                                     TextTarget& target) {
    const TFLOATARRAY* matrix = FindChosenMatrix(workspace, choices.matrix);
    if (!matrix)
        return Failed();
    std::optional<TFLOATARRAY> combinatorial = CombinatorialMatrix(matrix);
    if (!combinatorial)
        return Failed();
    return Show(workspace, std::move(*combinatorial), choices.keep, target);
}

CommandResult RunTwoMatrixOperation(Workspace& workspace, TwoMatrixOperation operation,
                                    const TwoMatrixChoices& choices, TextTarget& target) {
    // Fewer than two names fail before any lookup; names past the second are ignored.
    if (choices.matrices.size() < 2)
        return Failed();
    const TFLOATARRAY* first = FindChosenMatrix(workspace, choices.matrices[0]);
    // The second name is looked up only when the first was found, so one null check covers both.
    const TFLOATARRAY* second = first ? FindChosenMatrix(workspace, choices.matrices[1]) : nullptr;
    if (!second)
        return Failed();
    // copy holds the first matrix as the left operand, so Difference gives first minus second.
    std::optional<TFLOATARRAY> result = Transformed(*first, [&](TFLOATARRAY& copy) {
        switch (operation) {
        case TwoMatrixOperation::Sum:
            AddMatrix(copy, *second);
            break;
        case TwoMatrixOperation::Difference:
            SubMatrix(copy, *second);
            break;
        case TwoMatrixOperation::CramerProduct:
            CramerProduct(copy, *second);
            break;
        case TwoMatrixOperation::HadamardProduct:
            HadamardProduct(copy, *second);
            break;
        }
    });
    if (!result)
        return Failed();
    return Show(workspace, std::move(*result), choices.keep, target);
}

CommandResult RunReciprocal(Workspace& workspace, const OneMatrixChoices& choices, TextTarget& target) {
    const TFLOATARRAY* matrix = FindChosenMatrix(workspace, choices.matrix);
    if (!matrix)
        return Failed();
    std::optional<TFLOATARRAY> result = Transformed(*matrix, [](TFLOATARRAY& copy) { Reciprocal(copy); });
    if (!result)
        return Failed();
    return Show(workspace, std::move(*result), choices.keep, target);
}

} // namespace grafida
