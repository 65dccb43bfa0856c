#pragma once
// The table window of the Indices command: molecule names down, indices across, sorted
// by a click on a column's header (numbers by value, empty cells last), the notes on
// empty cells under it; saved as CSV or as a matrix file, copied as tab-separated text,
// and plotted one index against another.

#include "app/ResultDocument.h"
#include "workspace/IndexTable.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QSortFilterProxyModel;
class QTableView;

namespace grafida::app {

class TFMain;

class IndexTableWindow final : public QWidget, public ResultDocument {
    Q_OBJECT
public:
    IndexTableWindow(TFMain& main, IndexTable table, const std::string& caption);

    const IndexTable& Table() const { return table_; }
    QTableView& View() { return *view_; }
    // The molecule column, which stays in sight while the others scroll.
    QTableView& FrozenColumn() { return *frozen_; }
    QLabel& Notes() { return *notes_; }
    QPushButton& PlotButton() { return *plot_; }
    // The table's rows in the order shown.
    std::vector<size_t> RowsShown() const;

    bool SaveAs() override;
    void CopyToClipboard() override;
    void SelectAll() override;
    // Opens a plot window of the first two numeric columns.
    void OpenPlot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FreezeFirstColumn();
    void PlaceFrozenColumn();

    TFMain& main_;
    IndexTable table_;
    QStandardItemModel* model_;
    QSortFilterProxyModel* sorted_;
    QTableView* view_;
    QTableView* frozen_ = nullptr;
    QLabel* notes_;
    QPushButton* plot_;
};

} // namespace grafida::app
