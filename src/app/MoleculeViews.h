#pragma once
// The molecules beside the matrices: the molecule list docked in the main window
// from start-up (name, atoms, bonds, formula, source file), the molecule views and
// matrix tables it opens, and the link between them: a cell selected in a table
// marks its atoms and its path or fragments in the molecule's view.

#include "numeric/Arrays.h"

#include <QObject>
#include <map>
#include <string>
#include <vector>

class QDockWidget;
class QTableWidget;

namespace grafida::app {

class TFMain;
class TFormMDIChild;
class MatrixGridWindow;
class MoleculeViewWindow;

class MoleculeViews final : public QObject {
    Q_OBJECT
public:
    // Docks the molecule list on the left of main.
    explicit MoleculeViews(TFMain& main);

    QDockWidget& Dock() { return *dock_; }
    QTableWidget& List() { return *list_; }
    // Brings the list in line with the workspace's molecules (cheap when nothing changed).
    void Refresh();

    // The open view of the molecule, or nullptr.
    MoleculeViewWindow* FindView(const std::string& name) const;
    // The molecule's view, opened when it is not open yet; nullptr when the molecule
    // is not loaded or cannot be read.
    MoleculeViewWindow* OpenView(const std::string& name);
    // A table of the matrix, linked to the view of its molecule.
    MatrixGridWindow* OpenGrid(const TFLOATARRAY& matrix);
    // Offers "Show matrices as tables" in the text window's context menu.
    void AttachTo(TFormMDIChild& window);
    // Tables of the matrices printed in the text window (plain layout); the reader
    // says why when the text holds none it can read.
    void ShowTables(TFormMDIChild& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EntrySelected(MatrixGridWindow& grid, int i, int j);

    TFMain& main_;
    QDockWidget* dock_ = nullptr;
    QTableWidget* list_ = nullptr;
    std::vector<std::string> shown_; // the names the list shows, in order
};

} // namespace grafida::app
