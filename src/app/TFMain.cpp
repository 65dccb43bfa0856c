/*
 * Builds the program's main window: an MDI frame holding text windows and result documents, menus
 * and a toolbar built from one shared action table, and a status bar with hint, progress, tools
 * and clock. Every command passes through RunCommand. It marks the window busy, disables the
 * command actions, snapshots the workspace and restores it when the command throws or is
 * cancelled. UpdateActions alone derives visibility and enabled state from busy_,
 * closeButtonEnabled_, shuttingDown_ and the active subwindow, so each path that changes those
 * ends by calling it. Shutdown asks a single question about unsaved texts before closing the
 * windows and then the workspace.
 */
#include "app/TFMain.h"

#include "app/CommandHandlers.h"
#include "app/DialogPlacement.h"
#include "app/MainActions.h"
#include "app/Messages.h"
#include "app/MoleculeViews.h"
#include "app/ResultDocument.h"
#include "app/StatusTools.h"
#include "app/TFormMDIChild.h"
#include "app/TFormPreferences.h"
#include "app/UserDialogs.h"
#include "dlgpack/DlgPack.h"
#include "numeric/Reporter.h"
#include "topology/Messages.h"
#include "workspace/files/FileOpening.h"
#include "workspace/files/TextDocuments.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <new>

namespace grafida::app {

namespace {

// What a command may change, kept so that a cancelled or failed one changes nothing.
struct StoreSnapshot {
    // Each matrix is rebuilt as a new TFLOATARRAY held by the snapshot, so later changes to the
    // workspace's matrix list do not reach it.
    explicit StoreSnapshot(const Workspace& workspace)
        : molecules(workspace.molecules), settings(workspace.settings) {
        for (int i = 0; i < workspace.matrices.Count(); ++i)
            matrices.emplace_back(std::make_unique<TFLOATARRAY>(workspace.matrices.Item(i)));
    }
    // Moves the members out, so a snapshot restores once; clearing the matrices before re-adding
    // them in their old order keeps every matrix at its former index.
    void RestoreInto(Workspace& workspace) {
        workspace.molecules = std::move(molecules);
        workspace.settings = std::move(settings);
        workspace.matrices.Clear();
        for (auto& matrix : matrices)
            workspace.matrices.Add(std::move(matrix));
    }
    MoleculeList molecules;
    Settings settings;
    std::vector<std::unique_ptr<TFLOATARRAY>> matrices;
};

// The filters of the file dialogs match extensions in any letter case; the dialog
// shows each filter's name only, so the name spells its patterns out plainly.
// Molecule files of other programs come third, so the first two stay as users know them.
const QString kOpenFilter = QStringLiteral(
    "HyperChem files (*.hin) (*.[Hh][Ii][Nn]);;Matrices files (*.M) (*.[Mm]);;"
    "Molecule files (*.hin *.sdf *.sd *.mol *.mol2 *.smi *.smiles) (*.[Hh][Ii][Nn] *.[Ss][Dd][Ff] *.[Ss][Dd] "
    "*.[Mm][Oo][Ll] *.[Mm][Oo][Ll]2 *.[Ss][Mm][Ii] *.[Ss][Mm][Ii][Ll][Ee][Ss]);;All files (*) (*)");

// Messages and action texts are UTF-8 C strings; each of them reaches Qt through this.
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

TFMain::TFMain(std::unique_ptr<Workspace> workspace, QWidget* parent)
    : QMainWindow(parent), workspace_(std::move(workspace)) {
    setObjectName(QStringLiteral("TFMain"));
    setWindowTitle(QStringLiteral("GRAFIDA"));
    // Numbers go through the core's own formatting with "."; Qt's widgets follow suit.
    QLocale::setDefault(QLocale::c());
    workspace_->Start();

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);
    // Switching between subwindows changes which File menu and which items apply.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] { UpdateActions(); });

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // Made after the menus and status bar; UpdateActions skips the views' refresh while views_ is
    // still null.
    views_ = new MoleculeViews(*this);

    resize(652, 480);
    // Centred on the primary screen; without one the window keeps Qt's default position.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setAcceptDrops(true);
    UpdateActions();
    new DialogPlacement(*this);
}

TFMain::~TFMain() {
    // The text windows go before the workspace they refer to, without questions:
    // whatever had to be asked was asked when the window was closed.
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        delete window;
    // RunCommand installs this window as an application-wide filter; it is removed here so that
    // events after destruction do not reach it.
    if (busy_)
        QApplication::instance()->removeEventFilter(this);
}

void TFMain::CreateActions() {
    // Each action becomes a direct child named after its table entry, which is how Action() and
    // the menus find it again.
    for (const MainAction& made : MainActions()) {
        auto* action = new QAction(Text(made.text), this);
        action->setObjectName(QString::fromLatin1(made.name));
        const QString hint = Text(made.hint);
        // The hint is split at its first '|': for "Open|Opens a file" the tooltip is "Open" and
        // the status tip "Opens a file"; without a bar both get the whole hint.
        const qsizetype bar = hint.indexOf(QLatin1Char('|'));
        action->setToolTip(bar < 0 ? hint : hint.left(bar));
        action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
        // An empty key combination means the entry has no shortcut.
        if (made.shortcut.toCombined() != 0)
            action->setShortcut(QKeySequence(made.shortcut));
        if (made.icon)
            action->setIcon(style()->standardIcon(*made.icon));
        connect(action, &QAction::triggered, this, [this, handler = made.handler] { handler(*this); });
        // Only actions marked Disabled are switched off while a command runs; the rest keep their
        // state.
        if (made.whileBusy == WhileBusy::Disabled)
            commandActions_.push_back(action);
    }
}

QAction* TFMain::Action(const QString& name) const {
    // Null for a name CreateActions did not make; the callers in this file use the result
    // directly, so each name they pass has to be in the action table.
    return findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void TFMain::CreateMenus() {
    const auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // A null name in the lists below stands for a separator.
            if (name == nullptr)
                menu->addSeparator();
            else
                menu->addAction(Action(QString::fromLatin1(name)));
        }
    };
    QMenuBar* bar = menuBar();
    fileMenu_ = bar->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    add(fileMenu_, {"NewItem", "OpenItem", nullptr, "PreferencesItem", nullptr, "ExitItem"});

    // A second menu also titled "&File"; UpdateActions shows only one of the two. Open,
    // Preferences and Exit are the same QAction objects in both.
    childFileMenu_ = bar->addMenu(QStringLiteral("&File"));
    childFileMenu_->setObjectName(QStringLiteral("ChildFileMenu"));
    add(childFileMenu_, {"ChildNewItem", "OpenItem", "SaveItem", "SaveAsItem", nullptr, "CloseItem",
                         "CloseAllItem", nullptr, "PreferencesItem", nullptr, "ExitItem"});
    editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    add(editMenu_, {"CutItem", "CopyItem", "PasteItem", nullptr, "SelectAllItem", "FontsItem", nullptr,
                    "LoadMatricesItem"});

    QMenu* calculate = bar->addMenu(QStringLiteral("&Calculate"));
    calculate->setObjectName(QStringLiteral("CalculateMenu"));
    add(calculate, {"BasematricesItem", "PropertiesItem", "IndicesItem"});

    QMenu* operation = bar->addMenu(QStringLiteral("&Operation"));
    operation->setObjectName(QStringLiteral("OperationMenu"));
    add(operation, {"MatrixListItem", "MoleculeListItem"});
    QMenu* mathematics = operation->addMenu(QStringLiteral("Mathematical o&perations"));
    mathematics->setObjectName(QStringLiteral("MathematicalOperationsMenu"));
    mathematics->menuAction()->setStatusTip(QStringLiteral("Basic mathematical operation on matrices"));
    add(mathematics, {"MatrixSumItem", "MatrixDifferenceItem", nullptr, "ReciprocalItem", "CramerProductItem",
                      "HadamardProductItem", nullptr, "EigenItem", "CombinatorialItem"});
    add(operation,
        {nullptr, "WMatrixItem", "WalkOperatorItem", nullptr, "LayerMatrixItem", "ShellMatrixItem"});

    windowMenu_ = bar->addMenu(QStringLiteral("&Window"));
    windowMenu_->setObjectName(QStringLiteral("WindowMenu"));
    // Rebuilt each time it opens, so the list always matches the current subwindows and the active
    // one.
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { UpdateWindowMenu(); });
    UpdateWindowMenu();

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    add(help, {"AboutItem"});
}

void TFMain::UpdateWindowMenu() {
    // clear() deletes the window entries, which the menu owns; deleting them again
    // crashed the second time the menu opened.
    windowMenu_->clear();
    // Only the pointers are dropped here; the actions themselves went with clear().
    windowListActions_.clear();
    windowMenu_->addAction(Action(QStringLiteral("CascadeItem")));
    windowMenu_->addAction(Action(QStringLiteral("TileItem")));
    windowMenu_->addAction(Action(QStringLiteral("ArrangeIconsItem")));
    const auto windows = mdiArea_->subWindowList();
    if (!windows.isEmpty())
        windowMenu_->addSeparator();
    // A menu taller than the screen hides its end: the rest are chosen from a list.
    const int listed = static_cast<int>(std::min<qsizetype>(windows.size(), WindowsOnScreen()));
    for (int i = 0; i < listed; ++i) {
        QMdiSubWindow* window = windows[i];
        // The '&' makes the digit a mnemonic, usable for the first nine entries.
        QAction* action =
            windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(WindowCaption(*window)));
        action->setCheckable(true);
        action->setChecked(window == mdiArea_->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, window] { mdiArea_->setActiveSubWindow(window); });
        windowListActions_.push_back(action);
    }
    if (listed < static_cast<int>(windows.size())) {
        QAction* more = windowMenu_->addAction(Text(app_messages::kMoreWindows));
        more->setObjectName(QStringLiteral("MoreWindowsItem"));
        connect(more, &QAction::triggered, this, [this] { ChooseWindow(); });
        windowListActions_.push_back(more);
    }
}

QString TFMain::WindowCaption(QMdiSubWindow& window) const {
    auto* child = qobject_cast<TFormMDIChild*>(window.widget());
    // Text windows report their own caption; tables and plots use the subwindow title.
    return child ? QString::fromStdString(child->Caption()) : window.windowTitle();
}

int TFMain::WindowsOnScreen() const {
    // As many entries as a menu of this screen's height shows, less the menu's own.
    const QScreen* shown = screen();
    // Without a screen, a height of 600 is assumed.
    const int height = shown ? shown->availableGeometry().height() : 600;
    QAction* cascade = windowMenu_->actions().isEmpty() ? nullptr : windowMenu_->actions().front();
    // Before the menu has been laid out, the Cascade item's geometry can be empty; the font height
    // plus 4 then sets the entry height, so the divisor never drops to zero.
    const int entry = std::max(cascade ? windowMenu_->actionGeometry(cascade).height() : 0,
                               windowMenu_->fontMetrics().height() + 4);
    // For a height of 1000 and 25-pixel entries this gives 1000 / 25 - 5 = 35; the result is never
    // less than 1.
    return std::max(1, height / entry - 5);
}

void TFMain::ChooseWindow() {
    const auto windows = mdiArea_->subWindowList();
    QStringList captions;
    for (int i = 0; i < windows.size(); ++i)
        captions << QStringLiteral("%1 %2").arg(i + 1).arg(WindowCaption(*windows[i]));
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("WindowChoice"));
    dialog.setWindowTitle(Text(app_messages::kWindowChoiceCaption));
    dialog.setLabelText(Text(app_messages::kWindowChoiceLabel));
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(captions);
    const int active = static_cast<int>(windows.indexOf(mdiArea_->activeSubWindow()));
    // Preselects the active window's line; with no active window nothing is preselected.
    if (active >= 0)
        dialog.setTextValue(captions[active]);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto chosen = captions.indexOf(dialog.textValue());
    // A text that matches no caption gives -1 and leaves the active window unchanged.
    if (chosen >= 0)
        mdiArea_->setActiveSubWindow(windows[chosen]);
}

void TFMain::CreateToolBar() {
    QToolBar* toolBar = addToolBar(QStringLiteral("Tools"));
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(18, 18));
    // The buttons use the same actions as the menus, so the enabling done in UpdateActions applies
    // to them as well.
    for (const char* name : {"SpeedButtonNew", "SpeedButtonOpen", "SpeedButtonClose"}) {
        QAction* action = Action(QString::fromLatin1(name));
        toolBar->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action))) {
            // The button gets the action's name, so it can be found by name like the action.
            button->setObjectName(QString::fromLatin1(name));
            button->setFixedSize(24, 24);
            button->setAutoRaise(true);
        }
    }
}

void TFMain::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    auto* panel = new QWidget(bar);
    panel->setObjectName(QStringLiteral("StatusPanel0"));
    panel->setFixedWidth(400);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(4);
    hint_ = new QLabel(panel);
    hint_->setObjectName(QStringLiteral("HintPanel"));
    layout->addWidget(hint_, 1);
    // The progress bar shares the 400-pixel panel with the hint label.
    progress_ = new StatusProgress(*panel, *hint_);
    bar->addWidget(panel);

    // An unset PATH is passed on as an empty string.
    tools_ = new StatusTools(std::getenv("PATH") ? std::getenv("PATH") : "", bar);
    tools_->setFixedWidth(150);
    bar->addWidget(tools_);

    clock_ = new QLabel(bar);
    clock_->setObjectName(QStringLiteral("ClockPanel"));
    clock_->setMinimumWidth(50);
    bar->addWidget(clock_);
    clockTimer_ = new QTimer(this);
    connect(clockTimer_, &QTimer::timeout, this, [this] { TickClock(); });
    clockTimer_->start(1000);
    // Called once immediately, so the panel is not empty for the first second.
    TickClock();
}

void TFMain::TickClock() {
    // The locale's long time format, less the time zone that would not fit the panel.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // In Qt time formats 't' is the time zone; trimmed() then drops the space it leaves, so
    // "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QLatin1Char('t'));
    clock_->setText(QLocale::system().toString(QTime::currentTime(), format.trimmed()));
}

void TFMain::ShowHint(const QString& hint) {
    hint_->setText(hint);
}

bool TFMain::event(QEvent* event) {
    // Hints go to the first status panel, which the progress bar shares.
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        // Returning true keeps QMainWindow from also showing the tip as a status bar message.
        return true;
    }
    return QMainWindow::event(event);
}

std::vector<TFormMDIChild*> TFMain::TextWindows() const {
    std::vector<TFormMDIChild*> windows;
    // Creation order; tables and plots are not TFormMDIChild and are left out.
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<TFormMDIChild*>(window->widget()))
            windows.push_back(child);
    return windows;
}

TFormMDIChild* TFMain::ActiveTextWindow() const {
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    // Null when no window is active or the active one is a table or plot.
    return window ? qobject_cast<TFormMDIChild*>(window->widget()) : nullptr;
}

TFormMDIChild* TFMain::CreateTextWindow(const std::string& caption) {
    // The child asks this predicate whether a command is running.
    auto* child = new TFormMDIChild(*workspace_, [this] { return busy_; });
    child->SetCaption(caption);
    QMdiSubWindow* window = mdiArea_->addSubWindow(child);
    // Closing the subwindow destroys it together with the text window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(windowIcon());
    // A window closed by any other way disables Close when it was the last one.
    connect(window, &QObject::destroyed, this, [this] {
        // Deferred until the deletion has finished, so TextWindows no longer counts the window
        // being destroyed.
        QTimer::singleShot(0, this, [this] {
            if (TextWindows().empty())
                closeButtonEnabled_ = false;
            UpdateActions();
        });
    });
    // A changed title must show in the Window menu's entries.
    connect(child, &QWidget::windowTitleChanged, this, [this] { UpdateWindowMenu(); });
    views_->AttachTo(*child);
    child->show();
    UpdateActions();
    return child;
}

void TFMain::AddDocument(QWidget* document) {
    // The size the document asked for, as far as the frame has room.
    const QSize wanted = document->size();
    QMdiSubWindow* window = mdiArea_->addSubWindow(document);
    // Capped at the frame: a document asking for 800x600 in a 640x400 viewport gets 640x400.
    window->resize(wanted.boundedTo(mdiArea_->viewport()->size()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(windowIcon());
    connect(window, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { UpdateActions(); }); });
    connect(document, &QWidget::windowTitleChanged, this, [this] { UpdateWindowMenu(); });
    document->show();
    // Wholly inside the frame where it fits, so that its corner and buttons can be reached.
    const QSize room = mdiArea_->viewport()->size();
    // The max(0, ...) keeps clamp's upper bound at or above its lower one even when the window is
    // larger than the viewport; a 500-wide window at x 300 in a 640-wide viewport moves to x 140.
    window->move(std::clamp(window->x(), 0, std::max(0, room.width() - window->width())),
                 std::clamp(window->y(), 0, std::max(0, room.height() - window->height())));
    UpdateActions();
}

ResultDocument* TFMain::ActiveDocument() const {
    QMdiSubWindow* window = mdiArea_->activeSubWindow();
    // Null when no window is active or the active one is a text window.
    return window ? dynamic_cast<ResultDocument*>(window->widget()) : nullptr;
}

bool TFMain::RunCommand(const std::function<void()>& command) {
    if (busy_)
        return false;
    // The window is marked busy and its actions disabled before anything else, so nothing else can
    // start a command while this one runs.
    busy_ = true;
    progress_->Reset();
    UpdateActions();
    // Installed application-wide, so Esc pressed in any widget reaches eventFilter.
    QApplication::instance()->installEventFilter(this);
    StoreSnapshot before(*workspace_);
    ProgressSinkScope progress(*progress_);
    bool completed = false;
    try {
        command();
        // Reached only when the command returns normally; each handler below leaves completed
        // false.
        completed = true;
    } catch (const ComputationCancelled&) {
        ShowHint(Text(app_messages::kComputationCancelled));
    } catch (const std::bad_alloc&) {
        ShowError(topology_messages::kNotEnoughMemory);
    } catch (const std::exception& error) {
        ShowError("%s", std::string(error.what()));
    }
    if (!completed)
        before.RestoreInto(*workspace_);
    QApplication::instance()->removeEventFilter(this);
    busy_ = false;
    UpdateActions();
    // True means the command ran, whatever its outcome; false only when another command was
    // already running.
    return true;
}

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
    // Esc stops the computation whose bar shows, unless a dialog of it takes the key.
    if (busy_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && progress_->IsShown() &&
        !QApplication::activeModalWidget()) {
        progress_->RequestCancel();
        // Consumed, so Esc does not also reach the focused widget.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFMain::NewItemClick() {
    // The caption is built from the current number of text windows, for example 2 when two are
    // open.
    CreateTextWindow(NewDocumentCaption(static_cast<int>(TextWindows().size())));
    closeButtonEnabled_ = true;
    UpdateActions();
}

void TFMain::OpenItemClick() {
    // Run as a command, so a cancelled or failed open leaves the workspace as it was.
    RunCommand([this] {
        const auto files =
            CurrentDialogs().OpenFiles(this, QStringLiteral("Select file or files to open"),
                                       QString::fromStdString(workspace_->WorkDir()), kOpenFilter);
        // When the opened files are of mixed kinds, the close button's state is left alone;
        // otherwise it is enabled once more than two text windows exist. RunCommand's final
        // UpdateActions then shows the change.
        if (!files.empty() && OpenFiles(*workspace_, files, ReadInBackground(*progress_, readWork_),
                                        DetailsWindow()) == FileKind::Mixed)
            return;
        if (TextWindows().size() > 2)
            closeButtonEnabled_ = true;
    });
}

void TFMain::OpenCommandLine(const std::vector<std::string>& paths) {
    // Capturing paths by reference is sound because RunCommand calls the command before it
    // returns.
    RunCommand([this, &paths] {
        OpenCommandLineFiles(*workspace_, paths, ReadInBackground(*progress_, readWork_), DetailsWindow());
    });
}

ShowDetails TFMain::DetailsWindow() {
    // Each report opens a fresh text window with the given caption, one line per entry; the
    // callback holds this window and must not outlive it.
    return [this](const std::string& caption, const std::vector<std::string>& lines) {
        TFormMDIChild* window = CreateTextWindow(caption);
        for (const std::string& line : lines)
            window->AddLine(line);
    };
}

void TFMain::DropFiles(const std::vector<std::string>& paths) {
    RunCommand([this, &paths] {
        grafida::DropFiles(*workspace_, paths, ReadInBackground(*progress_, readWork_), DetailsWindow());
    });
}

void TFMain::CloseItemClick() {
    // Counted before closing: with one text window or none, closing the active window leaves none,
    // so Close is disabled.
    const size_t before = TextWindows().size();
    if (QMdiSubWindow* window = mdiArea_->activeSubWindow())
        window->close();
    if (before < 2)
        closeButtonEnabled_ = false;
    UpdateActions();
}

void TFMain::CloseAllItemClick() {
    const auto windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    // Closed newest first; the close button is disabled afterwards whether or not every window
    // actually closed.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        (*it)->close();
    closeButtonEnabled_ = false;
    UpdateActions();
}

void TFMain::PreferencesItemClick() {
    // Run as a command so other commands stay disabled while the dialog is open, and an exception
    // from it restores the settings.
    RunCommand([this] {
        TFormPreferences dialog(*workspace_, this);
        dialog.exec();
    });
}

void TFMain::AboutItemClick() {
    FGetAbout(this);
}

void TFMain::TileHorizontally() {
    std::vector<QMdiSubWindow*> shown;
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        if (!window->isMinimized())
            shown.push_back(window);
    // With every window minimized there is nothing to tile.
    if (shown.empty())
        return;
    const QRect area = mdiArea_->viewport()->rect();
    // Integer division: a 500-pixel viewport shared by 3 windows gives each 166 pixels, leaving 2
    // unused at the bottom.
    const int height = area.height() / static_cast<int>(shown.size());
    int y = 0;
    for (QMdiSubWindow* window : shown) {
        // Restored first, so a maximized window takes the geometry set on the next line.
        window->showNormal();
        window->setGeometry(0, y, area.width(), height);
        y += height;
    }
}

void TFMain::ArrangeIcons() {
    const QRect area = mdiArea_->viewport()->rect();
    int x = 0;
    // Minimized windows are lined up from the bottom-left corner in creation order.
    int y = area.bottom();
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // A new row is started above once the next one would pass the right edge; the x > 0 test
        // still places an icon wider than the frame at the start of a row.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        // bottom() is height - 1, so the + 1 puts the icon's lower edge on the last pixel row.
        window->move(x, y - size.height() + 1);
        x += size.width();
    }
}

void TFMain::UpdateActions() {
    if (views_)
        views_->Refresh();
    const bool text = ActiveTextWindow() != nullptr;
    // A table or a plot brings the same File and Edit menus, with what applies to it.
    const bool document = text || ActiveDocument() != nullptr;
    // The active document's File menu stands in place of the main one; the hidden
    // one's own New is hidden too, so that Ctrl+N has one meaning.
    fileMenu_->menuAction()->setVisible(!document);
    childFileMenu_->menuAction()->setVisible(document);
    editMenu_->menuAction()->setVisible(document);
    Action(QStringLiteral("NewItem"))->setVisible(!document);
    Action(QStringLiteral("ChildNewItem"))->setVisible(document);

    for (QAction* action : commandActions_)
        action->setEnabled(!busy_);
    // Both conditions are needed: no command running, and the button's own state.
    Action(QStringLiteral("SpeedButtonClose"))->setEnabled(!busy_ && closeButtonEnabled_);
    for (const char* name : {"SaveItem", "SaveAsItem", "CloseItem", "CloseAllItem"})
        Action(QString::fromLatin1(name))->setEnabled(!busy_ && document);
    Action(QStringLiteral("LoadMatricesItem"))->setEnabled(!busy_ && text);
    // Enabled for a text window or when no document is active; disabled while a table or plot is
    // active.
    for (const char* name : {"CutItem", "PasteItem", "FontsItem"})
        Action(QString::fromLatin1(name))->setEnabled(text || !document);
    // Indices needs at least one molecule in the workspace.
    Action(QStringLiteral("IndicesItem"))->setEnabled(!busy_ && workspace_->molecules.Count() > 0);
    // Drops are refused while busy and during shutdown, to match dragEnterEvent.
    setAcceptDrops(!busy_ && !shuttingDown_);
}

void TFMain::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // Stop the computation first; the user closes again once it is done.
        progress_->RequestCancel();
        event->ignore();
        return;
    }
    // Once shutting down, Shutdown has already run, so a second close event is accepted without
    // asking again.
    if (shuttingDown_ || Shutdown())
        event->accept();
    else
        event->ignore();
}

bool TFMain::Shutdown() {
    // One question for all: results never saved count as well as edited texts.
    const auto windows = TextWindows();
    std::vector<TFormMDIChild*> unsaved;
    std::vector<std::string> captions;
    for (TFormMDIChild* window : windows)
        if (window->HasUnsavedText()) {
            unsaved.push_back(window);
            captions.push_back(window->Caption());
        }
    if (unsaved.empty()) {
        // Nothing unsaved: a plain yes/no exit question.
        if (CurrentReporter().Ask(app_messages::kExitQuestion, Question::YesNo) != Answer::Yes)
            return false;
    } else {
        switch (CurrentReporter().Ask(UnsavedAtExitQuestion(captions), Question::YesNoCancel)) {
        case Answer::Yes:
            // The first text that fails to save stops the exit; texts saved before it stay saved.
            for (TFormMDIChild* window : unsaved)
                if (!window->SaveText())
                    return false;
            break;
        case Answer::No:
            break;
        default:
            return false;
        }
    }
    // Set before the windows close, so UpdateActions and drag handling refuse new work during
    // teardown.
    shuttingDown_ = true;
    for (TFormMDIChild* window : windows)
        window->CloseWithoutQuestion();
    setAcceptDrops(false);
    workspace_->Close();
    return true;
}

void TFMain::dragEnterEvent(QDragEnterEvent* event) {
    // Only URL drags are accepted, and only while idle and not shutting down.
    if (!busy_ && !shuttingDown_ && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFMain::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    event->acceptProposedAction();
    // Loading may ask questions; let the drag finish first.
    QTimer::singleShot(0, this, [this, paths] { DropFiles(paths); });
}

} // namespace grafida::app
