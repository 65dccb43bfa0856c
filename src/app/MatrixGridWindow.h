#pragma once
// A matrix as a table: headers name the atoms as the drawing does (C1, O2, ...),
// numbers with the preferences' decimals, optional heat colouring, Copy as
// tab-separated text. Selecting a cell tells the listener which entry it is.

#include "app/ResultDocument.h"
#include "numeric/Arrays.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace grafida::app {

class MatrixGridWindow final : public QWidget, public ResultDocument {
    Q_OBJECT
public:
    // atomSymbols: the bare element symbol of each row's atom, or empty when the
    // matrix belongs to no loaded molecule (headers are numbers then).
    MatrixGridWindow(const TFLOATARRAY& matrix, const std::vector<std::string>& atomSymbols, int decimals,
                     QWidget* parent = nullptr);

    const TFLOATARRAY& Matrix() const { return matrix_; }
    QTableWidget& Table() { return *table_; }
    QCheckBox& HeatBox() { return *heat_; }
    // Called with the 1-based row and column of the selected cell.
    void OnEntrySelected(std::function<void(int, int)> listener) { listener_ = std::move(listener); }
    void SetStatus(const QString& text);
    QString StatusText() const;
    // The selected cells (all when none) as tab-separated lines, headers first.
    QString TabSeparated() const;

    bool SaveAs() override;
    void CopyToClipboard() override;
    void SelectAll() override;

private:
    void Colour(bool heat);

    TFLOATARRAY matrix_;
    QTableWidget* table_ = nullptr;
    QCheckBox* heat_ = nullptr;
    QLabel* status_ = nullptr;
    std::function<void(int, int)> listener_;
};

} // namespace grafida::app
