/*
 * Shows a numeric matrix in a read-only QTableWidget with atom-labelled headers, optional heat
 * colouring, and export as tab-separated text. The constructor keeps its own copy of the matrix in
 * matrix_ and fills one item per entry. Colouring therefore reads the stored numbers, not the
 * formatted cell text. TabSeparated produces the text for both Copy and Save as. Cell changes
 * reach the listener as 1-based row and column numbers.
 */
#include "app/MatrixGridWindow.h"

#include "numeric/NumberText.h"
#include "numeric/Reporter.h"
#include "workspace/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace grafida::app {

namespace {

// k is 1-based. With symbols {"C","O"}, k=2 gives "O2" and k=3 gives "3", because there are fewer
// symbols than k. An empty symbols vector makes every header a plain number.
QString Header(int k, const std::vector<std::string>& symbols) {
    if (k > static_cast<int>(symbols.size()))
        return QString::number(k);
    return QString::fromStdString(symbols[static_cast<size_t>(k - 1)]) + QString::number(k);
}

} // namespace

MatrixGridWindow::MatrixGridWindow(const TFLOATARRAY& matrix, const std::vector<std::string>& atomSymbols,
                                   int decimals, QWidget* parent)
    : QWidget(parent), matrix_(matrix) {
    setObjectName(QStringLiteral("MatrixGridWindow"));
    setWindowTitle(QString::fromStdString(matrix.Name()));
    const int rows = static_cast<int>(matrix.Rows());
    const int cols = static_cast<int>(matrix.Cols());
    // matrix.Get is 1-based while the widget is 0-based, so the loops below run from 1 to n and
    // subtract 1 when placing items.
    table_ = new QTableWidget(rows, cols, this);
    table_->setObjectName(QStringLiteral("MatrixTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The same symbol list labels both rows and columns, so the column headers also come from the
    // atom symbols.
    for (int i = 1; i <= rows; ++i)
        table_->setVerticalHeaderItem(i - 1, new QTableWidgetItem(Header(i, atomSymbols)));
    for (int j = 1; j <= cols; ++j)
        table_->setHorizontalHeaderItem(j - 1, new QTableWidgetItem(Header(j, atomSymbols)));
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(FormatFixed(matrix.Get(i, j), 0, decimals)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(i - 1, j - 1, item);
        }
    table_->resizeColumnsToContents();
    heat_ = new QCheckBox(tr("&Heat colours"), this);
    heat_->setObjectName(QStringLiteral("HeatColours"));
    auto* copy = new QPushButton(tr("&Copy"), this);
    copy->setObjectName(QStringLiteral("CopyTable"));
    copy->setToolTip(tr("Copy the selected cells (all when none) as tab-separated text"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("GridStatus"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* tools = new QHBoxLayout;
    tools->addWidget(heat_);
    tools->addStretch();
    tools->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(tools);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);

    connect(heat_, &QCheckBox::toggled, this, [this](bool on) { Colour(on); });
    connect(copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    // currentCellChanged reports -1 when no cell is current; those calls are filtered out, and
    // nothing happens until a listener is set.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0 && listener_)
            listener_(row + 1, column + 1);
    });
    // Grows with the matrix up to a cap. For example, 5 columns give a width of 80+240=320, and 30
    // rows give 110+780=890, which is cut to 480.
    resize(std::min(80 + 48 * cols, 640), std::min(110 + 26 * rows, 480));
}

void MatrixGridWindow::SetStatus(const QString& text) {
    status_->setText(text);
}

QString MatrixGridWindow::StatusText() const {
    return status_->text();
}

// The first pass finds the range over finite entries only, and first seeds low and high from the
// first such value. If no entry is finite, or all are equal, high<=low holds and every background
// is cleared. Unticking the box takes the same clearing path.
void MatrixGridWindow::Colour(bool heat) {
    double low = 0, high = 0;
    bool first = true;
    for (std::uint32_t i = 1; i <= matrix_.Rows(); ++i)
        for (std::uint32_t j = 1; j <= matrix_.Cols(); ++j) {
            const double v = matrix_.Get(i, j);
            if (!std::isfinite(v))
                continue;
            low = first ? v : std::min(low, v);
            high = first ? v : std::max(high, v);
            first = false;
        }
    for (int i = 0; i < table_->rowCount(); ++i)
        for (int j = 0; j < table_->columnCount(); ++j) {
            QTableWidgetItem* item = table_->item(i, j);
            const double v = matrix_.Get(i + 1, j + 1);
            if (!heat || high <= low || !std::isfinite(v)) {
                item->setData(Qt::BackgroundRole, QVariant());
                continue;
            }
            // From pale yellow (smallest) to red (largest).
            const double t = (v - low) / (high - low);
            // Hue runs from 0.16 (yellow) down to 0 (red), and saturation from 0.15 up to 0.75.
            // For example, with low 0 and high 4, v=1 gives t=0.25, hue 0.12 and saturation 0.30.
            item->setBackground(QColor::fromHsvF(0.16 * (1 - t), 0.15 + 0.6 * t, 1.0));
        }
}

QString MatrixGridWindow::TabSeparated() const {
    // With no selection, the whole table is used. With an empty table, bottom is -1, so only the
    // header line, ending in "\n", is produced.
    const auto ranges = table_->selectedRanges();
    int top = 0, left = 0, bottom = table_->rowCount() - 1, right = table_->columnCount() - 1;
    if (!ranges.isEmpty()) {
        // The bounds are seeded from the first range and not from the whole-table defaults, which
        // min and max could only widen. Several ranges merge into their bounding rectangle, gaps
        // included. For example, rows 1–2 in column 0 plus row 4 in column 3 give rows 1..4 and
        // columns 0..3.
        top = bottom = ranges.front().topRow();
        left = right = ranges.front().leftColumn();
        for (const auto& range : ranges) {
            top = std::min(top, range.topRow());
            left = std::min(left, range.leftColumn());
            bottom = std::max(bottom, range.bottomRow());
            right = std::max(right, range.rightColumn());
        }
    }
    QString text;
    // The header line starts with a tab, so the column names sit above the value columns and not
    // above the row headers.
    for (int j = left; j <= right; ++j)
        text += QLatin1Char('\t') + table_->horizontalHeaderItem(j)->text();
    text += QLatin1Char('\n');
    for (int i = top; i <= bottom; ++i) {
        text += table_->verticalHeaderItem(i)->text();
        for (int j = left; j <= right; ++j)
            text += QLatin1Char('\t') + table_->item(i, j)->text();
        text += QLatin1Char('\n');
    }
    return text;
}

void MatrixGridWindow::CopyToClipboard() {
    QApplication::clipboard()->setText(TabSeparated());
}

void MatrixGridWindow::SelectAll() {
    table_->selectAll();
}

// Cancelling the dialog returns false without a message. A failed save requires every byte to be
// written and flushed; otherwise an error is shown.
bool MatrixGridWindow::SaveAs() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save table"), windowTitle() + ".txt",
                                                      tr("Tab-separated text (*.txt *.tsv)"));
    if (path.isEmpty())
        return false;
    QFile file(path);
    const QByteArray bytes = TabSeparated().toUtf8();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
        file.flush())
        return true;
    ShowError(workspace_messages::kCannotWriteFile, path.toStdString());
    return false;
}

} // namespace grafida::app
