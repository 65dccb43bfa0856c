/*
 * Menu handlers of the main window, each run through TFMain::RunCommand. A handler asks a dialog
 * for choices, returns quietly when it is cancelled, then runs a workspace command. Commands with
 * one result print into a StringListTarget, and ShowResult opens their text window only
 * afterwards. Basic matrices opens one window per molecule through MoleculeWindows and deletes
 * them all if the run throws. Indices builds an IndexTable and adds it as a window of its own.
 */
#include "app/CommandHandlers.h"

#include "app/DialogChoices.h"
#include "app/IndexTableWindow.h"
#include "app/Messages.h"
#include "app/TFMain.h"
#include "app/TFormBaseMatrices.h"
#include "app/TFormMDIChild.h"
#include "numeric/Progress.h"
#include "workspace/IndexTable.h"
#include "workspace/IndexTableFiles.h"
#include "workspace/commands/EigenvaluesCommand.h"
#include "workspace/commands/LayerCommands.h"
#include "workspace/commands/MatrixOperationCommands.h"
#include "workspace/commands/MoleculeCommands.h"
#include "workspace/commands/WalkCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace grafida::app {

namespace {

// The square matrices of the current workspace, which most dialogs offer to choose from.
Names SquareMatrices(TFMain& main) {
    return main.CurrentWorkspace().matrices.SquareMatrixNames();
}

// A one-window command prints into this first; its window opens once it is done,
// so that a command that fails or is cancelled leaves no half-filled window.
void ShowResult(TFMain& main, const CommandResult& result, const StringListTarget& text) {
    // A result marked discardWindow opens nothing, and its printed lines are dropped.
    if (result.discardWindow)
        return;
    // The count of text windows before this one is opened goes into the caption.
    const int open = static_cast<int>(main.TextWindows().size());
    TFormMDIChild* window = main.CreateTextWindow(WindowCaption(result, open));
    for (const std::string& line : text.lines)
        window->AddLine(line);
}

// One window per molecule, opened as the command reaches it; a cancelled run
// takes its windows away again along with what it kept.
class MoleculeWindows final : public TextWindows {
public:
    explicit MoleculeWindows(TFMain& main) : main_(main) {}
    TextTarget& Open(const std::string& caption) override {
        TFormMDIChild* window = main_.CreateTextWindow(caption);
        // QPointer turns to null when a window is destroyed, for instance closed by the user
        // mid-run. Discard and DiscardAll then skip it.
        opened_.emplace_back(window);
        return *window;
    }
    // Only the window whose TextTarget is this very object is removed. The comparison is by
    // address after converting the window to TextTarget.
    void Discard(TextTarget& target) override {
        for (QPointer<TFormMDIChild>& window : opened_)
            if (window && static_cast<TextTarget*>(window.data()) == &target)
                Remove(window);
    }
    void DiscardAll() {
        for (QPointer<TFormMDIChild>& window : opened_)
            if (window)
                Remove(window);
    }

private:
    // Closing asks questions and waits for the command to end; these windows just go.
    static void Remove(QPointer<TFormMDIChild>& window) {
        // A window inside an MDI frame is deleted through its frame, which takes the window along.
        // Otherwise the window itself is deleted.
        QWidget* frame = window->parentWidget();
        delete (qobject_cast<QMdiSubWindow*>(frame) ? frame : window.data());
        // Clearing the pointer keeps a later Discard or DiscardAll from deleting the same window
        // twice.
        window = nullptr;
    }

    TFMain& main_;
    std::vector<QPointer<TFormMDIChild>> opened_;
};

// Shared by the commands with a one-matrix dialog. command prints into the target and says whether
// to open the window.
void RunOneMatrixDialogCommand(TFMain& main, const char* caption, const char* keepCaption,
                               CommandResult (*command)(Workspace&, const OneMatrixChoices&, TextTarget&)) {
    main.RunCommand([&] {
        const auto choices = AskOneMatrix(&main, caption, keepCaption, SquareMatrices(main));
        // A cancelled dialog ends the command with nothing run and no window.
        if (!choices)
            return;
        StringListTarget text;
        ShowResult(main, command(main.CurrentWorkspace(), *choices, text), text);
    });
}

void RunTwoMatrixDialogCommand(TFMain& main, const char* caption, TwoMatrixOperation operation) {
    main.RunCommand([&] {
        const auto choices = AskTwoMatrices(&main, caption, app_messages::kKeepMatrix, SquareMatrices(main));
        if (!choices)
            return;
        StringListTarget text;
        ShowResult(main, RunTwoMatrixOperation(main.CurrentWorkspace(), operation, *choices, text), text);
    });
}

} // namespace

void BasematricesItemClick(TFMain& main) {
    main.RunCommand([&] {
        TFormBaseMatrices dialog(&main);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // windows must outlive the run, so the catch below can still reach every window it opened.
        MoleculeWindows windows(main);
        try {
            RunBasicMatrices(main.CurrentWorkspace(), dialog.Choices(), windows, main.WindowsOnScreen());
        } catch (...) {
            // A cancelled or failed run keeps nothing, so its windows would show what is not there.
            windows.DiscardAll();
            // This rethrows so RunCommand still sees the cancellation or failure after the windows
            // are gone.
            throw;
        }
    });
}

void PropertiesItemClick(TFMain& main) {
    main.RunCommand([&] {
        if (const auto choices = AskProperties(&main))
            RunProperties(main.CurrentWorkspace(), *choices);
    });
}

void IndicesItemClick(TFMain& main) {
    main.RunCommand([&] {
        Workspace& workspace = main.CurrentWorkspace();
        // With no molecules, no dialog is shown and nothing happens.
        if (workspace.molecules.Count() == 0)
            return;
        const auto choices = AskIndices(workspace, &main);
        if (!choices)
            return;
        IndexTable table = CalcIndexTable(workspace, IndexRequestFromChoices(*choices));
        // The count of index-table windows already in the MDI area, taken before the new one is
        // added, goes into its caption.
        const auto open = main.MdiArea().findChildren<IndexTableWindow*>().size();
        main.AddDocument(
            new IndexTableWindow(main, std::move(table), IndexTableCaption(static_cast<int>(open))));
    });
}

void WMatrixItemClick(TFMain& main) {
    main.RunCommand([&] {
        Workspace& workspace = main.CurrentWorkspace();
        const auto choices = AskWMatrix(&main, app_messages::kWMatrixCaption, SquareMatrices(main),
                                        WMatrixPropertyLines(workspace));
        if (!choices)
            return;
        StringListTarget text;
        ShowResult(main, RunWMatrix(workspace, *choices, text), text);
    });
}

void WalkOperatorItemClick(TFMain& main) {
    main.RunCommand([&] {
        const auto choices = AskWalkOperator(
            &main, app_messages::kWalkOperatorCaption, app_messages::kSourceMatrixLabel,
            app_messages::kSelectedMatrixLabel, kWalkOperatorMatrixCount, SquareMatrices(main));
        if (!choices)
            return;
        StringListTarget text;
        ShowResult(main, RunWalkOperator(main.CurrentWorkspace(), *choices, text), text);
    });
}

void LayerMatrixItemClick(TFMain& main) {
    main.RunCommand([&] {
        Workspace& workspace = main.CurrentWorkspace();
        const auto choices = AskLayerMatrix(&main, app_messages::kLayerMatrixCaption, SquareMatrices(main),
                                            LayerPropertyLines(workspace));
        if (!choices)
            return;
        StringListTarget text;
        ShowResult(main, RunLayerMatrix(workspace, *choices, text), text);
    });
}

void ShellMatrixItemClick(TFMain& main) {
    main.RunCommand([&] {
        const auto choices = AskShellMatrix(&main, app_messages::kShellMatrixCaption, SquareMatrices(main));
        if (!choices)
            return;
        StringListTarget text;
        ShowResult(main, RunShellMatrix(main.CurrentWorkspace(), *choices, text), text);
    });
}

// Combinatorial matrices use the shared one-matrix path with the keep-matrix caption.
void CombinatorialItemClick(TFMain& main) {
    RunOneMatrixDialogCommand(main, app_messages::kCombinatorialCaption, app_messages::kKeepMatrix,
                              &RunCombinatorialMatrix);
}

void EigenItemClick(TFMain& main) {
    main.RunCommand([&] {
        const auto choices = AskEigenvalues(&main, app_messages::kEigenvaluesCaption,
                                            app_messages::kKeepEigenvectors, SquareMatrices(main));
        if (!choices)
            return;
        StringListTarget text;
        ShowResult(main, RunEigenvalues(main.CurrentWorkspace(), *choices, text), text);
    });
}

void MatrixSumItemClick(TFMain& main) {
    RunTwoMatrixDialogCommand(main, app_messages::kSumCaption, TwoMatrixOperation::Sum);
}

void MatrixDifferenceItemClick(TFMain& main) {
    RunTwoMatrixDialogCommand(main, app_messages::kDifferenceCaption, TwoMatrixOperation::Difference);
}

void CramerProductItemClick(TFMain& main) {
    RunTwoMatrixDialogCommand(main, app_messages::kCramerCaption, TwoMatrixOperation::CramerProduct);
}

void HadamardProductItemClick(TFMain& main) {
    RunTwoMatrixDialogCommand(main, app_messages::kHadamardCaption, TwoMatrixOperation::HadamardProduct);
}

void ReciprocalItemClick(TFMain& main) {
    RunOneMatrixDialogCommand(main, app_messages::kReciprocalCaption, app_messages::kKeepMatrix,
                              &RunReciprocal);
}

} // namespace grafida::app
