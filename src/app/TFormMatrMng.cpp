/*
 * Runs the matrix manager window: a checkable, reorderable list of the names from
 * MatrixManagerEntries, with a "Select all" last entry. Buttons and key shortcuts apply commands
 * to the ticked matrices through main_.RunCommand, and most commands refill the list afterwards.
 * Refresh runs on show, on activation and after commands; it keeps the ticks by name and keeps the
 * scroll position. filling_ keeps tick handling from reacting while the code itself sets check
 * states. MatrixCheckList handles drags within the list and reports them as EntryDropped, and
 * ReorderMatrix then changes the store.
 */
#include "app/TFormMatrMng.h"

#include "app/Messages.h"
#include "app/MoleculeViews.h"
#include "app/TFMain.h"
#include "app/TFormMDIChild.h"
#include "app/UserDialogs.h"
#include "workspace/files/TextDocuments.h"

#include <QApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QIODevice>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace grafida::app {

namespace {

// A private MIME type, so only drags started by a MatrixCheckList are recognised.
const QString kDragFormat = QStringLiteral("application/x-grafida-matrix-entry");

// The text windows the Eigenvalues key opens, one per matrix.
class MainTextWindows final : public TextWindows {
public:
    // Adapts the main window to TextWindows: Open creates a text window, naming it from the count
    // of open windows when the caption is empty. Discard assumes every window it gets came from
    // Open.
    explicit MainTextWindows(TFMain& main) : main_(main) {}
    TextTarget& Open(const std::string& caption) override {
        const int open = static_cast<int>(main_.TextWindows().size());
        return *main_.CreateTextWindow(caption.empty() ? NewDocumentCaption(open) : caption);
    }
    void Discard(TextTarget& window) override { static_cast<TFormMDIChild&>(window).CloseWithoutQuestion(); }

private:
    TFMain& main_;
};

} // namespace

MatrixCheckList::MatrixCheckList(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // Items are moved, not copied, within the one list.
    setDefaultDropAction(Qt::MoveAction);
    // Drops arrive at the viewport, which takes none unless told.
    viewport()->setAcceptDrops(true);
}

// The payload holds this list's address, the process id and the row; DraggedRow accepts only a
// payload whose address and process id both match, which refuses drags from another list or
// another running instance.
QMimeData* MatrixCheckList::DragData(int row) const {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << reinterpret_cast<quintptr>(this) << static_cast<qint32>(QApplication::applicationPid()) << row;
    auto* data = new QMimeData;
    data->setData(kDragFormat, bytes);
    return data;
}

QStringList MatrixCheckList::mimeTypes() const {
    return {kDragFormat};
}

QMimeData* MatrixCheckList::mimeData(const QList<QListWidgetItem*>& items) const {
    // Only the first dragged item's row is carried, so one entry moves per drag.
    return items.isEmpty() ? nullptr : DragData(row(items.front()));
}

int MatrixCheckList::DraggedRow(const QMimeData* data) const {
    if (!data || !data->hasFormat(kDragFormat))
        return -1;
    const QByteArray bytes = data->data(kDragFormat);
    QDataStream stream(bytes);
    quintptr list = 0;
    qint32 pid = 0;
    int row = -1;
    // A short or garbled payload leaves the stream status not Ok, and the drag is refused.
    stream >> list >> pid >> row;
    const bool ours = stream.status() == QDataStream::Ok && list == reinterpret_cast<quintptr>(this) &&
                      pid == static_cast<qint32>(QApplication::applicationPid());
    return ours ? row : -1;
}

void MatrixCheckList::dragEnterEvent(QDragEnterEvent* event) {
    if (DraggedRow(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void MatrixCheckList::dragMoveEvent(QDragMoveEvent* event) {
    if (DraggedRow(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

void MatrixCheckList::dropEvent(QDropEvent* event) {
    const int from = DraggedRow(event->mimeData());
    if (from < 0) {
        event->ignore();
        return;
    }
    // The store is reordered and the list filled anew; the view moves nothing itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    const QListWidgetItem* target = itemAt(event->position().toPoint());
    // A drop below the last item, or on empty space, reports -1 as the target row.
    emit EntryDropped(from, target ? row(target) : -1);
}

TFormMatrMng::TFormMatrMng(TFMain& main)
    : QWidget(&main, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      main_(main) {
    setObjectName(QStringLiteral("FormMatrMng"));
    setWindowTitle(QString::fromUtf8(app_messages::kMatrixManagerCaption));

    chbMatrices_ = new MatrixCheckList(this);
    chbMatrices_->setObjectName(QStringLiteral("chbMatrices"));
    const auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // Each button gets the event filter, so FormKeyDown sees keys even while a button has the
        // focus.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    BitBtnDisplay_ = button("BitBtnDisplay", "&Display");
    BitBtnTable_ = button("BitBtnTable", "&Table");
    BitBtnDelete_ = button("BitBtnDelete", "De&lete");
    BitBtnSave_ = button("BitBtnSave", "&Save");
    BitBtnClose_ = button("BitBtnClose", "&Close");
    // Nothing is ticked before the first Refresh.
    EnableButtons(false);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BitBtnDisplay_, BitBtnTable_, BitBtnDelete_, BitBtnSave_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BitBtnClose_);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(chbMatrices_, 1);
    layout->addLayout(buttons);

    chbMatrices_->installEventFilter(this);
    // Tick changes made by Refresh or the handlers (filling_ set) are not treated as the user's.
    connect(chbMatrices_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!filling_)
            chbMatricesClickCheck(item);
    });
    connect(chbMatrices_, &MatrixCheckList::EntryDropped, this, [this](int from, int dropRow) {
        Run([this, from, dropRow] {
            // When ReorderMatrix returns false the list stays as it is.
            if (ReorderMatrix(main_.CurrentWorkspace(), from, dropRow))
                Refresh();
        });
    });
    connect(BitBtnDisplay_, &QPushButton::clicked, this, [this] { DisplayClick(); });
    connect(BitBtnTable_, &QPushButton::clicked, this, [this] { TableClick(); });
    connect(BitBtnDelete_, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(BitBtnSave_, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(BitBtnClose_, &QPushButton::clicked, this, &QWidget::close);

    // Resizable: sixty matrices do not fit the first size.
    resize(360, 300);
    setMinimumSize(300, 200);
    // Centres the window over the main window.
    move(main.geometry().center() - rect().center());
}

void TFormMatrMng::Refresh() {
    // Pending events run while the list fills; one of them may activate the window again.
    if (filling_)
        return;
    filling_ = true;
    // The list is filled anew after every operation: the user's place in it stays, and
    // so do the ticks of the matrices still stored, to go on working on them.
    const int scrolled = chbMatrices_->verticalScrollBar()->value();
    // The ticked names are read before clear() removes the rows they come from.
    const std::vector<std::string> wereTicked = TickedMatrices();
    chbMatrices_->clear();
    entries_ = MatrixManagerEntries(main_.CurrentWorkspace());
    const std::vector<std::string> entries = entries_;
    const size_t matrices = MatrixEntryCount();
    std::vector<bool> ticks;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Only matrix entries carry their ticks over, matched by name; the "Select all" entry is
        // decided below.
        const bool ticked =
            i < matrices && std::find(wereTicked.begin(), wereTicked.end(), entries[i]) != wereTicked.end();
        ticks.push_back(ticked);
        auto* item = new QListWidgetItem(QString::fromStdString(entries[i]), chbMatrices_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
                       Qt::ItemIsDragEnabled);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        // Processing pending events for each row, without user input, keeps the window painting
        // while a long list fills.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // "Select all" stands ticked only while every matrix is.
    if (matrices < entries.size() &&
        std::count(ticks.begin(), ticks.end(), true) == static_cast<long>(matrices)) {
        ticks.back() = true;
        chbMatrices_->item(chbMatrices_->count() - 1)->setCheckState(Qt::Checked);
    }
    // Adopt hands the rule the current ticks, so its next Apply starts from this state.
    selectAll_.Adopt(ticks);
    filling_ = false;
    // The scroll position is restored only after the refill, once the rows exist again.
    chbMatrices_->verticalScrollBar()->setValue(scrolled);
    EnableButtons(std::find(ticks.begin(), ticks.end(), true) != ticks.end());
}

bool TFormMatrMng::event(QEvent* event) {
    // The store may change while this window is inactive, so it refills whenever it is shown or
    // activated.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        Refresh();
    if (event->type() == QEvent::KeyPress && FormKeyDown(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::event(event);
}

bool TFormMatrMng::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key before the control that has the focus.
    if (event->type() == QEvent::KeyPress && FormKeyDown(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Looks up the key in the table, then checks its modifier rule. It returns false for unknown keys
// and for keys without the needed modifiers, so those keys reach the focused control.
bool TFormMatrMng::FormKeyDown(const QKeyEvent& key) {
    // Which modifiers a key needs; Esc, Delete and V take any.
    enum class Needs { Anything, CtrlOnly, Keypad };
    struct ManagerKey {
        Qt::Key key;
        Needs needs;
        void (*command)(TFormMatrMng& manager);
    };
    static constexpr ManagerKey kKeys[] = {
        {Qt::Key_Escape, Needs::Anything, [](TFormMatrMng& m) { m.close(); }},
        {Qt::Key_Delete, Needs::Anything, [](TFormMatrMng& m) { m.DeleteClick(); }},
        {Qt::Key_V, Needs::Anything, [](TFormMatrMng& m) { m.DisplayClick(); }},
        {Qt::Key_C, Needs::CtrlOnly, [](TFormMatrMng& m) { m.CopyTicked(); }},
        {Qt::Key_T, Needs::CtrlOnly, [](TFormMatrMng& m) { m.TransposeTicked(); }},
        {Qt::Key_I, Needs::CtrlOnly, [](TFormMatrMng& m) { m.InvertTicked(); }},
        {Qt::Key_E, Needs::CtrlOnly, [](TFormMatrMng& m) { m.EigenvaluesOfTicked(); }},
        {Qt::Key_X, Needs::CtrlOnly, [](TFormMatrMng& m) { m.PolynomialsOfTicked(); }},
        {Qt::Key_Asterisk, Needs::Keypad, [](TFormMatrMng& m) { m.ScaleTicked(ScalarOperation::Multiply); }},
        {Qt::Key_Plus, Needs::Keypad, [](TFormMatrMng& m) { m.ScaleTicked(ScalarOperation::Add); }},
        {Qt::Key_Minus, Needs::Keypad, [](TFormMatrMng& m) { m.ScaleTicked(ScalarOperation::Subtract); }},
        {Qt::Key_Slash, Needs::Keypad, [](TFormMatrMng& m) { m.ScaleTicked(ScalarOperation::Divide); }},
    };
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const ManagerKey& k) { return k.key == key.key(); });
    if (found == std::end(kKeys))
        return false;
    const bool keypad = key.modifiers().testFlag(Qt::KeypadModifier);
    // Keypad is masked out, so Ctrl with a keypad key still counts as Ctrl only, while
    // Ctrl+Shift+C does not.
    const bool ctrlOnly = (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // For example, '+' on the main keyboard has no KeypadModifier and is left to the focused
    // control.
    if ((found->needs == Needs::CtrlOnly && !ctrlOnly) || (found->needs == Needs::Keypad && !keypad))
        return false;
    found->command(*this);
    return true;
}

void TFormMatrMng::CopyTicked() {
    Run([this] {
        // The list refills whatever CopyMatrices returns.
        CopyMatrices(main_.CurrentWorkspace(), TickedMatrices(), entries_, Asker());
        Refresh();
    });
}

void TFormMatrMng::TransposeTicked() {
    Run([this] {
        if (TransposeMatrices(main_.CurrentWorkspace(), TickedMatrices()))
            Refresh();
    });
}

void TFormMatrMng::InvertTicked() {
    Run([this] {
        InvertMatrices(main_.CurrentWorkspace(), TickedMatrices());
        Refresh();
    });
}

void TFormMatrMng::EigenvaluesOfTicked() {
    Run([this] {
        MainTextWindows windows(main_);
        const auto ticked = TickedMatrices();
        // The ticked names are read before the window closes; printing then goes to new text
        // windows.
        close();
        PrintMatrixEigenvalues(main_.CurrentWorkspace(), ticked, windows);
    });
}

void TFormMatrMng::PolynomialsOfTicked() {
    Run([this] {
        // The new window's caption comes from the count of open windows; the manager closes only
        // when printing succeeded.
        const int open = static_cast<int>(main_.TextWindows().size());
        TFormMDIChild* window = main_.CreateTextWindow(NewDocumentCaption(open));
        if (PrintCharacteristicPolynomials(main_.CurrentWorkspace(), TickedMatrices(), *window))
            close();
    });
}

void TFormMatrMng::ScaleTicked(ScalarOperation operation) {
    Run([this, operation] {
        if (ApplyScalar(main_.CurrentWorkspace(), operation, TickedMatrices(), Asker()))
            Refresh();
    });
}

void TFormMatrMng::chbMatricesClickCheck(QListWidgetItem*) {
    const int count = chbMatrices_->count();
    // With fewer than three rows the rule is not applied, and the ticks stand as the user set
    // them.
    std::vector<bool> ticks(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        ticks[static_cast<size_t>(i)] = chbMatrices_->item(i)->checkState() == Qt::Checked;
    if (count >= 3) {
        selectAll_.Apply(ticks);
        // filling_ keeps the itemChanged handler from re-entering for these writes.
        filling_ = true;
        for (int i = 0; i < count; ++i)
            chbMatrices_->item(i)->setCheckState(ticks[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
        filling_ = false;
    }
    EnableButtons(std::find(ticks.begin(), ticks.end(), true) != ticks.end());
}

void TFormMatrMng::EnableButtons(bool enabled) {
    for (QPushButton* b : {BitBtnDisplay_, BitBtnTable_, BitBtnDelete_, BitBtnSave_})
        b->setEnabled(enabled);
}

size_t TFormMatrMng::MatrixEntryCount() const {
    // The last entry is "Select all" whenever two or more matrices are listed.
    return entries_.size() - (entries_.size() >= 2 ? 1 : 0);
}

std::vector<std::string> TFormMatrMng::TickedMatrices() const {
    const int matrices = static_cast<int>(MatrixEntryCount());
    std::vector<std::string> ticked;
    // Both bounds are checked because entries_ and the list's rows can differ while the list
    // fills.
    for (int i = 0; i < matrices && i < chbMatrices_->count(); ++i)
        if (chbMatrices_->item(i)->checkState() == Qt::Checked)
            ticked.push_back(entries_[static_cast<size_t>(i)]);
    return ticked;
}

// Gives commands a way to ask the user for text, with each dialog parented to this window.
AskText TFormMatrMng::Asker() {
    return [this](const std::string& caption, const std::string& prompt, const std::string& value) {
        return CurrentDialogs().InputText(this, QString::fromStdString(caption),
                                          QString::fromStdString(prompt), QString::fromStdString(value));
    };
}

void TFormMatrMng::Run(const std::function<void()>& command) {
    main_.RunCommand(command);
}

void TFormMatrMng::DisplayClick() {
    // window and result live outside the command so they can be checked after Run returns; the
    // lambda captures them by reference.
    TFormMDIChild* window = nullptr;
    CommandResult result;
    Run([&] {
        const int open = static_cast<int>(main_.TextWindows().size());
        window = main_.CreateTextWindow(NewDocumentCaption(open));
        result = DisplayMatrices(main_.CurrentWorkspace(), TickedMatrices(), *window);
        if (!result.discardWindow)
            window->SetCaption(WindowCaption(result, static_cast<int>(main_.TextWindows().size())));
    });
    // A text window refuses to close while a command runs, so the empty one goes now.
    if (window && result.discardWindow)
        window->CloseWithoutQuestion();
    // The manager closes after Display in every case.
    close();
}

void TFormMatrMng::TableClick() {
    // Table runs directly, not through Run; names no longer stored are skipped.
    for (const std::string& name : TickedMatrices())
        if (const TFLOATARRAY* matrix = main_.CurrentWorkspace().matrices.Find(name))
            main_.Views().OpenGrid(*matrix);
    close();
}

void TFormMatrMng::DeleteClick() {
    Run([this] {
        DeleteMatrices(main_.CurrentWorkspace(), TickedMatrices());
        Refresh();
        // Nothing is ticked after a delete, so the buttons are disabled even if Refresh enabled
        // them.
        EnableButtons(false);
    });
}

void TFormMatrMng::SaveClick() {
    Run([this] {
        const auto ticked = TickedMatrices();
        SaveMatrices(main_.CurrentWorkspace(), ticked, [this](const std::string& proposed) {
            return CurrentDialogs().SaveFile(
                this, QStringLiteral("Save file"), QString::fromStdString(proposed),
                QStringLiteral("Matrices files (*.M *.m);;All files (*)"), QStringLiteral("M"));
        });
        // Every saved entry is unticked, and the last entry with them.
        filling_ = true;
        for (int i = 0; i < chbMatrices_->count(); ++i) {
            QListWidgetItem* item = chbMatrices_->item(i);
            const bool saved =
                std::find(ticked.begin(), ticked.end(), item->text().toStdString()) != ticked.end();
            // The last row is always unticked, since "Select all" cannot stand ticked once the
            // saved entries are not.
            if (saved || i == chbMatrices_->count() - 1)
                item->setCheckState(Qt::Unchecked);
        }
        filling_ = false;
        // Nothing is ticked any more: nothing to display, delete or save.
        chbMatricesClickCheck(nullptr);
    });
}

} // namespace grafida::app
