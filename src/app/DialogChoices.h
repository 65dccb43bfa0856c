#pragma once
// The program's side of the choice dialogs: each function runs one dialog and hands
// back its command's named choices, or nothing when the user cancelled or chose
// nothing usable. The dialogs' documented lists, bit positions and flag numbers are
// read here and nowhere else in the program.

#include "workspace/IndexTable.h"
#include "workspace/commands/EigenvaluesCommand.h"
#include "workspace/commands/LayerCommands.h"
#include "workspace/commands/MatrixOperationCommands.h"
#include "workspace/commands/MoleculeCommands.h"
#include "workspace/commands/WalkCommands.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace grafida {
class Workspace;
}

namespace grafida::app {

using Names = std::vector<std::string>;

// One ticked matrix of names and the keep box.
std::optional<OneMatrixChoices> AskOneMatrix(QWidget* owner, const char* caption, const char* keepCaption,
                                             const Names& names);
// Two ticked matrices, in the order the list showed them, and the keep box.
std::optional<TwoMatrixChoices> AskTwoMatrices(QWidget* owner, const char* caption, const char* keepCaption,
                                               const Names& names);
// The Eigenvalues dialog: one matrix and whether to keep its eigenvectors.
std::optional<EigenvaluesChoices> AskEigenvalues(QWidget* owner, const char* caption, const char* keepCaption,
                                                 const Names& names);
// One matrix, the ticked properties of its molecule (propertyLines as WMatrixPropertyLines
// gives them), the steps and the keep box.
std::optional<WMatrixChoices> AskWMatrix(QWidget* owner, const char* caption, const Names& names,
                                         const Names& propertyLines);
// An ordered choice of count matrices, one possibly chosen several times.
std::optional<WalkOperatorChoices> AskWalkOperator(QWidget* owner, const char* caption,
                                                   const char* sourceLabel, const char* destinationLabel,
                                                   int count, const Names& names);
// One matrix, its ticked items (propertyLines as LayerPropertyLines gives them) and the options.
std::optional<LayerMatrixChoices> AskLayerMatrix(QWidget* owner, const char* caption, const Names& names,
                                                 const Names& propertyLines);
std::optional<ShellMatrixChoices> AskShellMatrix(QWidget* owner, const char* caption, const Names& names);
std::optional<PropertiesChoices> AskProperties(QWidget* owner);
// The "Select indices" dialog.
std::optional<IndexChoices> AskIndices(Workspace& workspace, QWidget* owner);

} // namespace grafida::app
