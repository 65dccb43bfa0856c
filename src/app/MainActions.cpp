/*
 * Builds the program's menu and toolbar actions as one constant table of MainAction records and
 * hands it out through MainActions(). Small routing functions send Save, Copy, Select all and the
 * other Edit commands either to the active text window (through TFMain's ActiveTextWindow) or to
 * the active table or plot (through ActiveDocument). Three builder functions fill each record's
 * fixed fields. Command and ToolButton make actions that are disabled while a command runs, and
 * Anytime makes actions that stay enabled. MainActions returns the actions in the order they
 * appear in the table.
 */
#include "app/MainActions.h"

#include "app/CommandHandlers.h"
#include "app/ResultDocument.h"
#include "app/TFMain.h"
#include "app/TFormMDIChild.h"
#include "app/TFormMatrMng.h"
#include "app/TFormMolMng.h"

#include <QMdiArea>

namespace grafida::app {

namespace {

// Each command makes a new manager; a closed one is only hidden, and all go with the
// main window.
void ShowManager(QWidget* manager) {
    // The manager is shown first, and then activateWindow brings it in front of the main window
    // with keyboard focus.
    manager->show();
    manager->activateWindow();
}

// Save and Save as act on a text window, else on a table or plot.
void Save(TFMain& main) {
    // The text window wins when both exist. Tables and plots have only SaveAs, so for them Save
    // and Save as do the same thing, and the bool that SaveAs returns is dropped.
    if (auto* window = main.ActiveTextWindow())
        window->SaveText();
    else if (auto* document = main.ActiveDocument())
        document->SaveAs();
}

// Routes the same way as Save, but gives the text window its own save-as path.
void SaveAs(TFMain& main) {
    if (auto* window = main.ActiveTextWindow())
        window->SaveTextAs();
    else if (auto* document = main.ActiveDocument())
        document->SaveAs();
}

// The Edit commands of a text window's editor; a table or a plot copies and selects
// what it shows.
template <void (QPlainTextEdit::*edit)()> void EditText(TFMain& main) {
    // The pointer-to-member template argument yields one plain function per editor command, so Cut
    // and Paste can use it directly as a Handler. With no text window active, it does nothing.
    if (auto* window = main.ActiveTextWindow())
        (window->Memo().*edit)();
}

// Unlike Save, this checks the active table or plot first and falls back to the text window's
// editor only when there is none.
void Copy(TFMain& main) {
    if (auto* document = main.ActiveDocument())
        document->CopyToClipboard();
    else
        EditText<&QPlainTextEdit::copy>(main);
}

// Same order as Copy: the document selects what it shows; otherwise the editor selects all its
// text.
void SelectAll(TFMain& main) {
    if (auto* document = main.ActiveDocument())
        document->SelectAll();
    else
        EditText<&QPlainTextEdit::selectAll>(main);
}

// Does nothing when the active window is not a text window, for example a table or a plot.
void ChooseFont(TFMain& main) {
    if (auto* window = main.ActiveTextWindow())
        window->ChooseFont();
}

// The window is looked up now, and its pointer is captured by value in the lambda that
// main.RunCommand receives.
void LoadMatrices(TFMain& main) {
    if (auto* window = main.ActiveTextWindow())
        main.RunCommand([window] { window->LoadMatricesToList(); });
}

// Acts on every subwindow of the MDI area, whether text, table or plot.
void Cascade(TFMain& main) {
    main.MdiArea().cascadeSubWindows();
}

using Handler = void (*)(TFMain&);

// The field order must match MainAction's declaration: name, text, hint, handler, shortcut, icon,
// whileBusy. The captureless lambdas in kActions convert to the Handler function pointer, which
// keeps the table constexpr.
constexpr MainAction Command(const char* name, const char* text, const char* hint, Handler handler,
                             QKeyCombination shortcut = kNoShortcut) {
    return {name, text, hint, handler, shortcut, std::nullopt, WhileBusy::Disabled};
}

// Toolbar buttons carry a standard style icon but no shortcut; they are disabled while busy, like
// Command.
constexpr MainAction ToolButton(const char* name, const char* text, const char* hint, Handler handler,
                                QStyle::StandardPixmap icon) {
    return {name, text, hint, handler, kNoShortcut, icon, WhileBusy::Disabled};
}

// Arranging the windows and editing text stay possible while a command runs.
constexpr MainAction Anytime(const char* name, const char* text, const char* hint, Handler handler) {
    // Neither a shortcut nor an icon; the only builder that sets WhileBusy::Enabled.
    return {name, text, hint, handler, kNoShortcut, std::nullopt, WhileBusy::Enabled};
}

// Laid out by hand, one action to a row or two.
// clang-format off
constexpr MainAction kActions[] = {
    // The main window's File menu.
    Command("NewItem", "&New", "Create a new matrices file", [](TFMain& m) { m.NewItemClick(); },
        Qt::CTRL | Qt::Key_N),
    Command("OpenItem", "&Open", "Open a file or files", [](TFMain& m) { m.OpenItemClick(); },
        Qt::CTRL | Qt::Key_O),
    Command("PreferencesItem", "&Preferences ...", "Modify general options",
        [](TFMain& m) { m.PreferencesItemClick(); }, Qt::CTRL | Qt::Key_P),
    Command("ExitItem", "E&xit", "Exit program", [](TFMain& m) { m.close(); }, Qt::Key_F10),

    // Calculate and Operation: each handler asks its dialog and runs the workspace's command.
    Command("BasematricesItem", "&Basic matrices ...", "Calculate base matrices", BasematricesItemClick),
    Command("PropertiesItem", "P&roperties ...", "Calculate some properties", PropertiesItemClick),
    Command("IndicesItem", "Indices ...", "Calculate topological indices", IndicesItemClick),
    Command("MatrixListItem", "&Matrix list ...",
        "View matrices stored in memory and perform various operations on them",
        [](TFMain& m) { ShowManager(new TFormMatrMng(m)); }),
    Command("MoleculeListItem", "M&olecule list ...", "View molecules stored in memory",
        [](TFMain& m) { ShowManager(new TFormMolMng(m)); }),
    Command("MatrixSumItem", "Matrix &sum", "Calculate matrix sum", MatrixSumItemClick),
    Command("MatrixDifferenceItem", "Matrix &difference", "Calculate matrix difference",
        MatrixDifferenceItemClick),
    Command("ReciprocalItem", "&Reciprocal", "Calculate matrix reciprocal", ReciprocalItemClick),
    Command("CramerProductItem", "&Cramer product", "Calculate Cramer product", CramerProductItemClick),
    Command("HadamardProductItem", "&Hadamard product", "Calculate Hadamard product",
        HadamardProductItemClick),
    Command("EigenItem", "&Eigen values and vectors", "Calculate eigen values and vectors", EigenItemClick),
    Command("CombinatorialItem", "Com&binatorial matrix", "Calculate combinatorial matrix",
        CombinatorialItemClick),
    Command("WMatrixItem", "&W matrix", "Calculate W matrix", WMatrixItemClick),
    Command("WalkOperatorItem", "Wal&k operator", "Calculate matrix based on Walk operator",
        WalkOperatorItemClick),
    Command("LayerMatrixItem", "La&yer matrix", "Calculate layer matrix", LayerMatrixItemClick),
    Command("ShellMatrixItem", "S&hell matrix", "Calculate shell matrix", ShellMatrixItemClick),

    // Window and Help.
    Anytime("CascadeItem", "&Cascade", "Cascade", Cascade),
    Anytime("TileItem", "&Tile", "Tile horizontally", [](TFMain& m) { m.TileHorizontally(); }),
    Anytime("ArrangeIconsItem", "&Arrange Icons", "Arrange Icons", [](TFMain& m) { m.ArrangeIcons(); }),
    Command("AboutItem", "&About ...", "Displays program information, version number, and copyright",
        [](TFMain& m) { m.AboutItemClick(); }),

    // The text windows' File menu; Open, Preferences and Exit are the main window's own.
    Command("ChildNewItem", "&New", "Create new matrices file", [](TFMain& m) { m.NewItemClick(); },
        Qt::CTRL | Qt::Key_N),
    Command("SaveItem", "&Save", "Save current file", Save, Qt::CTRL | Qt::Key_S),
    Command("SaveAsItem", "Save &as ...", "Save current file with different name", SaveAs,
        Qt::CTRL | Qt::Key_A),
    Command("CloseItem", "&Close", "Close current file", [](TFMain& m) { m.CloseItemClick(); },
        Qt::CTRL | Qt::Key_F4),
    Command("CloseAllItem", "Clo&se all ...", "Close all open files",
        [](TFMain& m) { m.CloseAllItemClick(); }),

    // The text windows' Edit menu.
    Anytime("CutItem", "Cu&t", "Cut|Cuts the selection and puts it on the Clipboard",
        EditText<&QPlainTextEdit::cut>),
    Anytime("CopyItem", "&Copy", "Copy|Copies the selection and puts it on the Clipboard", Copy),
    Anytime("PasteItem", "&Paste", "Paste|Inserts Clipboard contents", EditText<&QPlainTextEdit::paste>),
    Anytime("SelectAllItem", "Sellect &all", "Sellect all contents", SelectAll),
    Anytime("FontsItem", "&Fonts ...", "Select font size type ...", ChooseFont),
    Command("LoadMatricesItem", "Load matrices to l&ist",
        "Load current content of the window to matrices list in memory", LoadMatrices),

    // The toolbar's buttons.
    ToolButton("SpeedButtonNew", "New", "Create a new matrices file", [](TFMain& m) { m.NewItemClick(); },
        QStyle::SP_FileIcon),
    ToolButton("SpeedButtonOpen", "Open", "Open a file or files", [](TFMain& m) { m.OpenItemClick(); },
        QStyle::SP_DialogOpenButton),
    ToolButton("SpeedButtonClose", "Close", "Close current file", [](TFMain& m) { m.CloseItemClick(); },
        QStyle::SP_DialogCloseButton),
};
// clang-format on

} // namespace

// The span views the static constexpr array, so it stays valid for the whole run. Its order is the
// table's order, from NewItem to SpeedButtonClose.
std::span<const MainAction> MainActions() {
    return kActions;
}

} // namespace grafida::app
