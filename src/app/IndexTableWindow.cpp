/*
 * Shows an index table as a sortable grid. Each cell is an item in a standard model, carrying its
 * shown text, a typed sort value and the index of its row in table_. IndexSortModel sorts these
 * items for the view. A second view, laid over the left edge, keeps the first column in place
 * while the rest scroll; it shares the proxy and the selection model, and scroll-bar and header
 * connections plus a filter on the viewport keep it aligned. RowsShown reads the row indices back
 * through the proxy, so saving and copying follow the order on screen.
 */
#include "app/IndexTableWindow.h"

#include "app/IndexPlotWindow.h"
#include "app/TFMain.h"
#include "app/UserDialogs.h"
#include "indices/IndexCatalogue.h"
#include "workspace/IndexTableFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

namespace grafida::app {

namespace {

// kSortRole holds the value that IndexSortModel compares. kRowRole holds the row's index in
// table_.rows, which stays the same whatever the sort.
inline constexpr int kSortRole = Qt::UserRole;
inline constexpr int kRowRole = Qt::UserRole + 1;

// Numbers by value, text without regard to case; empty cells last whichever the order.
class IndexSortModel final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        const QVariant a = left.data(kSortRole);
        const QVariant b = right.data(kSortRole);
        const bool ascending = sortOrder() == Qt::AscendingOrder;
        // Invalid values are empty cells. When only one side is valid, the valid one counts as
        // smaller in ascending order and larger in descending order, so empty cells end up last
        // either way. Two empty cells compare by source row, so they keep list order in both
        // directions. Example: 3, empty, 1 sorts as 1, 3, empty ascending and as 3, 1, empty
        // descending.
        if (!a.isValid() || !b.isValid()) {
            if (a.isValid() != b.isValid())
                return a.isValid() == ascending;
            return (left.row() < right.row()) == ascending;
        }
        // Both values must be doubles to compare as numbers. Anything else is compared as text
        // without regard to case.
        if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
            return a.toDouble() < b.toDouble();
        return a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0;
    }
};

QVariant SortValue(const IndexCell& cell) {
    // Counts become doubles, so counts and reals compare as numbers. Any other alternative gives
    // an invalid QVariant, which the sort treats as an empty cell.
    if (const auto* count = std::get_if<int>(&cell))
        return static_cast<double>(*count);
    if (const auto* value = std::get_if<double>(&cell))
        return *value;
    if (const auto* text = std::get_if<std::string>(&cell))
        return QString::fromStdString(*text);
    return {};
}

} // namespace

IndexTableWindow::IndexTableWindow(TFMain& main, IndexTable table, const std::string& caption)
    : main_(main), table_(std::move(table)) {
    setObjectName(QStringLiteral("IndexTableWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(caption));

    const auto columns = static_cast<int>(table_.columns.size());
    model_ = new QStandardItemModel(static_cast<int>(table_.rows.size()), columns, this);
    for (int column = 0; column < columns; ++column) {
        const IndexColumn& index = table_.columns[static_cast<size_t>(column)];
        auto* header = new QStandardItem(QString::fromStdString(index.title));
        header->setToolTip(QString::fromStdString(ColumnHint(index)));
        model_->setHorizontalHeaderItem(column, header);
    }
    for (size_t row = 0; row < table_.rows.size(); ++row) {
        const auto& cells = table_.rows[row];
        // Cells beyond a row's length, or beyond the column count, get no item. Such a position
        // has no sort data and sorts as an empty cell.
        for (size_t column = 0; column < cells.size() && column < table_.columns.size(); ++column) {
            auto* item = new QStandardItem(QString::fromStdString(ShownIndexCell(cells[column])));
            item->setEditable(false);
            // Real values also carry the FormatIndexCell text as a tooltip, next to the
            // ShownIndexCell text shown in the cell.
            if (std::holds_alternative<double>(cells[column]))
                item->setToolTip(QString::fromStdString(FormatIndexCell(cells[column])));
            item->setData(SortValue(cells[column]), kSortRole);
            item->setData(static_cast<qulonglong>(row), kRowRole);
            // Numbers are right-aligned so their digits line up.
            if (!std::holds_alternative<std::string>(cells[column]))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    sorted_ = new IndexSortModel(this);
    sorted_->setSourceModel(model_);

    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("indices"));
    view_->setModel(sorted_);
    view_->setSortingEnabled(true);
    // Column -1 means unsorted, so the proxy shows the rows in source order.
    view_->sortByColumn(-1, Qt::AscendingOrder); // list order until the user sorts
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->verticalHeader()->hide();
    // The row height is set explicitly so the frozen view can copy it and the rows of both views
    // line up.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->resizeColumnsToContents();
    // Ctrl+C copies what Edit › Copy copies, not just the current cell.
    view_->installEventFilter(this);
    FreezeFirstColumn();

    notes_ = new QLabel(this);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setTextFormat(Qt::PlainText);
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QStringList notes;
    for (const std::string& note : table_.notes)
        notes.append(QString::fromStdString(note));
    notes_->setText(notes.join(QLatin1Char('\n')));
    notes_->setVisible(!notes.isEmpty());

    plot_ = new QPushButton(QStringLiteral("&Plot ..."), this);
    plot_->setObjectName(QStringLiteral("plotButton"));
    plot_->setToolTip(QStringLiteral("Plot one index against another"));
    plot_->setEnabled(!NumericIndexColumns(table_).empty());
    connect(plot_, &QPushButton::clicked, this, [this] { OpenPlot(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(plot_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(view_, 1);
    layout->addWidget(notes_);
    layout->addLayout(buttons);
    resize(760, 420);
}

std::vector<size_t> IndexTableWindow::RowsShown() const {
    std::vector<size_t> rows;
    // Proxy row order is mapped back to table rows through the kRowRole value in column 0.
    for (int row = 0; row < sorted_->rowCount(); ++row)
        rows.push_back(sorted_->index(row, 0).data(kRowRole).toULongLong());
    return rows;
}

void IndexTableWindow::FreezeFirstColumn() {
    // A second view over the first, showing the molecule column only, stays put while
    // the other columns scroll under it; both share the model, the order and the ticks.
    frozen_ = new QTableView(view_);
    frozen_->setObjectName(QStringLiteral("molecules"));
    frozen_->setModel(sorted_);
    // Sharing the selection model highlights a row in both views whichever view was clicked.
    frozen_->setSelectionModel(view_->selectionModel());
    frozen_->setSelectionBehavior(QAbstractItemView::SelectRows);
    frozen_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without focus, the frozen view leaves keyboard input, and with it the Ctrl+C filter, to
    // view_.
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A click on its header sorts the table as a click on the hidden one would.
    frozen_->horizontalHeader()->setSortIndicatorShown(true);
    frozen_->horizontalHeader()->setSectionsClickable(true);
    connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        const QHeaderView& header = *view_->horizontalHeader();
        // Sorting goes ascending unless column 0 is already sorted ascending. Example: from
        // unsorted, clicks give ascending, then descending, then ascending again.
        const bool up =
            header.sortIndicatorSection() != 0 || header.sortIndicatorOrder() == Qt::DescendingOrder;
        view_->sortByColumn(0, up ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(view_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, frozen_->horizontalHeader(),
            &QHeaderView::setSortIndicator);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(view_->verticalScrollMode());
    frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    for (int column = 1; column < sorted_->columnCount(); ++column)
        frozen_->setColumnHidden(column, true);
    frozen_->setColumnWidth(0, view_->columnWidth(0));
    view_->viewport()->stackUnder(frozen_);
    // Scrolling stays linked in both directions without a loop, because setting a slider to its
    // current value emits nothing.
    connect(view_->verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, view_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // When column 0 of the main view is resized, the frozen column takes the same width and is
    // moved into place again.
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (column == 0) {
            frozen_->setColumnWidth(0, size);
            PlaceFrozenColumn();
        }
    });
    view_->viewport()->installEventFilter(this);
    frozen_->show();
    PlaceFrozenColumn();
}

void IndexTableWindow::PlaceFrozenColumn() {
    const int frame = view_->frameWidth();
    // The height covers the header and the viewport, so the frozen view's header and rows sit
    // exactly over the main view's.
    frozen_->setGeometry(frame, frame, view_->columnWidth(0) + frame,
                         view_->viewport()->height() + view_->horizontalHeader()->height());
}

bool IndexTableWindow::eventFilter(QObject* watched, QEvent* event) {
    // A resized viewport changes the visible height, so the frozen column is placed again.
    if (frozen_ && watched == view_->viewport() && event->type() == QEvent::Resize)
        PlaceFrozenColumn();
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        // Returning true stops the view's own copy of the current cell from running.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool IndexTableWindow::SaveAs() {
    // The proposed file is named after the window's title and sits in the workspace's work
    // directory.
    const QString proposed = QString::fromStdString(main_.CurrentWorkspace().WorkDir()) + QLatin1Char('/') +
                             windowTitle() + QStringLiteral(".csv");
    const auto chosen = CurrentDialogs().SaveFile(
        this, QStringLiteral("Save file"), proposed,
        QStringLiteral("CSV files (*.csv *.CSV);;Matrices files (*.M *.m)"), QStringLiteral("csv"));
    // In the order shown: a matrix file has no names, so another order would
    // give the rows to the wrong molecules.
    return chosen && SaveIndexTable(IndexTableInRowOrder(table_, RowsShown()), *chosen);
}

void IndexTableWindow::CopyToClipboard() {
    std::set<int> selected;
    // Selected indexes give proxy rows, one for each selected cell, and the set removes the
    // duplicates.
    for (const QModelIndex& index : view_->selectionModel()->selectedIndexes())
        selected.insert(index.row());
    const std::vector<size_t> shown = RowsShown();
    std::vector<size_t> rows;
    for (size_t row = 0; row < shown.size(); ++row)
        if (selected.empty() || selected.count(static_cast<int>(row)) > 0)
            rows.push_back(shown[row]);
    QApplication::clipboard()->setText(QString::fromStdString(IndexTableRowsTabSeparated(table_, rows)));
}

void IndexTableWindow::SelectAll() {
    view_->selectAll();
}

void IndexTableWindow::OpenPlot() {
    // The plot window receives its own copy of the table.
    main_.AddDocument(new IndexPlotWindow(main_.CurrentWorkspace(), table_));
}

} // namespace grafida::app
