/*
 * Keeps a docked table of the workspace's molecules and opens, finds and links molecule views and
 * matrix tables in the main window's MDI area. Refresh rebuilds the table only when the
 * workspace's name list differs from shown_, and shown_ also turns a double-clicked row into the
 * name given to OpenView. AttachTo adds an event filter to a text window's memo, whose context
 * menu then offers ShowTables; that reads matrices from the text and opens a grid for each. A cell
 * chosen in a grid reaches EntrySelected, which explains the entry, finds or opens the molecule's
 * view, marks the highlight there and gives the focus back to the grid.
 */
#include "app/MoleculeViews.h"

#include "app/MatrixGridWindow.h"
#include "app/MoleculeViewWindow.h"
#include "app/TFMain.h"
#include "app/TFormMDIChild.h"
#include "depiction/Drawing.h"
#include "numeric/Contained.h"
#include "numeric/MatrixText.h"
#include "workspace/commands/CommandSupport.h"
#include "workspace/depicting/EntryExplanation.h"
#include "workspace/depicting/MoleculeOverview.h"

#include <QContextMenuEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace grafida::app {

MoleculeViews::MoleculeViews(TFMain& main) : QObject(&main), main_(main) {
    dock_ = new QDockWidget(tr("Molecules"), &main);
    dock_->setObjectName(QStringLiteral("MoleculeDock"));
    dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // Five columns, matching the five header labels and the five cells Refresh writes into each
    // row.
    list_ = new QTableWidget(0, 5, dock_);
    list_->setObjectName(QStringLiteral("MoleculeTable"));
    list_->setHorizontalHeaderLabels(
        {tr("Name"), tr("Atoms"), tr("Bonds"), tr("Formula"), tr("Source file")});
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setToolTip(tr("Double click a molecule to see it numbered as its matrices"));
    dock_->setWidget(list_);
    main.addDockWidget(Qt::LeftDockWidgetArea, dock_);
    // Narrow at first: the windows need the room; the source column widens it on demand.
    main.resizeDocks({dock_}, {240}, Qt::Horizontal);
    // The row is checked against shown_ because the table's row count is set from shown_ and the
    // two stay the same length.
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < static_cast<int>(shown_.size()))
            OpenView(shown_[static_cast<size_t>(row)]);
    });
}

void MoleculeViews::Refresh() {
    const Workspace& workspace = main_.CurrentWorkspace();
    // Equal lists, the same names in the same order, leave the table as it is, so a molecule whose
    // content changed under the same name keeps its old row.
    if (workspace.molecules.Names() == shown_)
        return;
    shown_ = workspace.molecules.Names();
    list_->setRowCount(static_cast<int>(shown_.size()));
    for (int row = 0; row < static_cast<int>(shown_.size()); ++row) {
        const std::string& name = shown_[static_cast<size_t>(row)];
        const MoleculeOverview overview = ListedOverview(workspace, name);
        const QString source = QString::fromStdString(overview.source);
        // Atoms and bonds show "?" when the overview marks the molecule unreadable; the formula
        // and source are shown as the overview gives them.
        const QString unknown = QStringLiteral("?");
        const QStringList cells{QString::fromStdString(name),
                                overview.readable ? QString::number(overview.atoms) : unknown,
                                overview.readable ? QString::number(overview.bonds) : unknown,
                                QString::fromStdString(overview.formula), QFileInfo(source).fileName()};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Only column 4 gets a tooltip: the cell shows the bare file name, such as
            // "benzene.mol" for "/data/set/benzene.mol", and the tooltip holds the full path.
            if (column == 4)
                item->setToolTip(source);
            list_->setItem(row, column, item);
        }
    }
    // Sized after every cell is filled, so each column fits its widest text.
    list_->resizeColumnsToContents();
}

MoleculeViewWindow* MoleculeViews::FindView(const std::string& name) const {
    // Every MDI subwindow is scanned, and names are matched with SameMoleculeName rather than
    // plain string equality.
    for (QMdiSubWindow* window : main_.MdiArea().subWindowList())
        if (auto* view = qobject_cast<MoleculeViewWindow*>(window->widget());
            view && SameMoleculeName(view->MoleculeName(), name))
            return view;
    return nullptr;
}

MoleculeViewWindow* MoleculeViews::OpenView(const std::string& name) {
    // An open view is brought to the front and returned, so a molecule never gets a second view
    // from here.
    if (MoleculeViewWindow* view = FindView(name)) {
        main_.MdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        return view;
    }
    // The view is titled with Name(index), the workspace's own spelling, rather than the name
    // passed in.
    const int index = main_.CurrentWorkspace().molecules.IndexOf(name);
    if (index < 0)
        return nullptr;
    // A listed molecule may still fail to read; then no window is made and nullptr is returned.
    const auto molecule = ListedMolecule(main_.CurrentWorkspace(), name);
    if (!molecule)
        return nullptr;
    auto* view = new MoleculeViewWindow(main_.CurrentWorkspace().molecules.Name(index), *molecule);
    main_.AddDocument(view);
    return view;
}

MatrixGridWindow* MoleculeViews::OpenGrid(const TFLOATARRAY& matrix) {
    std::vector<std::string> symbols;
    // The atom symbols come from the molecule named by MoleculeOfMatrix; when it cannot be read,
    // symbols stays empty and the grid still opens.
    const auto molecule = ListedMolecule(main_.CurrentWorkspace(), MoleculeOfMatrix(matrix.Name()));
    if (molecule)
        for (const TAtom& atom : molecule->Atoms)
            symbols.push_back(BareSymbolOf(atom));
    auto* grid = new MatrixGridWindow(matrix, symbols, main_.CurrentWorkspace().settings.Decimals);
    // The callback captures the raw grid pointer and the grid's own callback is what calls it.
    grid->OnEntrySelected([this, grid](int i, int j) { EntrySelected(*grid, i, j); });
    main_.AddDocument(grid);
    return grid;
}

void MoleculeViews::AttachTo(TFormMDIChild& window) {
    // The filter goes on the memo, not the window, so eventFilter has to climb the parent chain to
    // find the window again.
    window.Memo().installEventFilter(this);
}

bool MoleculeViews::eventFilter(QObject* watched, QEvent* event) {
    auto* memo = qobject_cast<QPlainTextEdit*>(watched);
    // Only context-menu events on a QPlainTextEdit are handled here; everything else goes to the
    // base filter.
    if (!memo || event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    TFormMDIChild* window = nullptr;
    for (QWidget* up = memo->parentWidget(); up && !window; up = up->parentWidget())
        window = qobject_cast<TFormMDIChild*>(up);
    if (!window)
        return QObject::eventFilter(watched, event);
    QMenu* menu = memo->createStandardContextMenu();
    menu->addSeparator();
    QAction* tables = menu->addAction(tr("Show matrices as &tables"));
    tables->setObjectName(QStringLiteral("ShowTablesItem"));
    connect(tables, &QAction::triggered, this, [this, window] { ShowTables(*window); });
    // exec blocks until the menu closes, so a chosen item runs ShowTables while window is still in
    // hand; returning true keeps the memo from showing its own menu too.
    menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    delete menu;
    return true;
}

void MoleculeViews::ShowTables(TFormMDIChild& window) {
    TContainer read;
    // The caption is passed with the text to the reader; only items that are TFLOATARRAY open
    // grids, others are skipped.
    LoadMatricesFromText(window.Text(), window.Caption(), read);
    for (int k = 0; k < read.Count(); ++k)
        if (const auto* matrix = read.ItemAs<TFLOATARRAY>(k))
            OpenGrid(*matrix);
}

void MoleculeViews::EntrySelected(MatrixGridWindow& grid, int i, int j) {
    const std::string molecule = MoleculeOfMatrix(grid.Matrix().Name());
    const auto read = ListedMolecule(main_.CurrentWorkspace(), molecule);
    // Nothing changes when the molecule cannot be read or the entry has no explanation.
    if (!read)
        return;
    const auto explanation = ExplainEntry(*read, grid.Matrix(), i, j);
    if (!explanation)
        return;
    const QString text = QString::fromStdString(explanation->text);
    grid.SetStatus(text);
    // The view opens beside the table without taking the keyboard from it.
    QMdiSubWindow* gridWindow = qobject_cast<QMdiSubWindow*>(grid.parentWidget());
    MoleculeViewWindow* view = FindView(molecule);
    if (!view)
        view = OpenView(molecule);
    if (view)
        view->SetHighlight(explanation->highlight, text);
    if (gridWindow && main_.MdiArea().activeSubWindow() != gridWindow)
        main_.MdiArea().setActiveSubWindow(gridWindow);
    main_.HintPanel().setText(text);
}

} // namespace grafida::app
