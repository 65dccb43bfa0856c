/*
 * Turns a computed index table into its other forms: CSV or a matrix file on disk, tab-separated
 * clipboard text, plot points and window captions. NumberIn decides which cells count as numbers,
 * NumericIndexColumns keeps the columns with no text cell, and IndexTableMatrix,
 * DefaultPlotColumns and PlotPoints build on both, naming rows through RowName. SaveIndexTable
 * picks CSV or matrix output from the path's extension and tells the user when rows are left out
 * or nothing could be written.
 */
#include "workspace/IndexTableFiles.h"

#include "numeric/Error.h"
#include "numeric/MatrixText.h"
#include "numeric/Reporter.h"
#include "workspace/Messages.h"
#include "workspace/files/TextDocuments.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <variant>

namespace grafida {

namespace {

// Width and decimals handed to PrintPlain when a table is saved as a matrix file.
inline constexpr std::uint8_t kMatrixWidth = 4;
inline constexpr std::uint8_t kMatrixDecimals = 10;

// An int count is widened to double; the molecule's name and an empty cell give nothing, so a
// missing index is never turned into a number.
std::optional<double> NumberIn(const IndexCell& cell) {
    if (const auto* count = std::get_if<int>(&cell))
        return *count;
    if (const auto* value = std::get_if<double>(&cell))
        return *value;
    return std::nullopt;
}

// A row is named by its first cell when that holds text (the molecule column), otherwise by its
// 1-based position, e.g. row index 2 becomes "3".
std::string RowName(const IndexTable& table, size_t row) {
    const auto& cells = table.rows[row];
    if (!cells.empty())
        if (const auto* name = std::get_if<std::string>(&cells.front()))
            return *name;
    return std::to_string(row + 1);
}

// Puts ", " between names, e.g. {"a", "b"} gives "a, b"; an empty list gives an empty text.
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

std::vector<size_t> NumericIndexColumns(const IndexTable& table) {
    std::vector<size_t> numeric;
    for (size_t column = 0; column < table.columns.size(); ++column) {
        // A row too short to reach the column counts as text, so every numeric column is present
        // in every row; empty cells do not disqualify a column, and with no rows at all every
        // column counts as numeric.
        const bool text = std::any_of(table.rows.begin(), table.rows.end(), [column](const auto& row) {
            return column >= row.size() || std::holds_alternative<std::string>(row[column]);
        });
        if (!text)
            numeric.push_back(column);
    }
    return numeric;
}

std::unique_ptr<TFLOATARRAY> IndexTableMatrix(const IndexTable& table, std::vector<std::string>& leftOut) {
    const auto columns = NumericIndexColumns(table);
    std::vector<std::vector<double>> rows;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        std::vector<double> values;
        for (size_t column : columns)
            if (const auto number = NumberIn(table.rows[row][column]))
                values.push_back(*number);
        // One empty cell leaves the whole row out; leftOut is appended to, never cleared.
        if (values.size() == columns.size())
            rows.push_back(std::move(values));
        else
            leftOut.push_back(RowName(table, row));
    }
    auto matrix = std::make_unique<TFLOATARRAY>(kIndexMatrixName, rows);
    return matrix;
}

bool IsMatrixFilePath(const std::string& path) {
    // The second-last character must be the dot, so "t.M" and "t.m" match but "t.mat" does not;
    // the length check keeps the index in range.
    return path.size() >= 2 && path[path.size() - 2] == '.' &&
           std::toupper(static_cast<unsigned char>(path.back())) == 'M';
}

IndexTable IndexTableInRowOrder(const IndexTable& table, const std::vector<size_t>& rows) {
    IndexTable ordered;
    ordered.columns = table.columns;
    ordered.notes = table.notes;
    for (size_t row : rows)
        if (row < table.rows.size())
            ordered.rows.push_back(table.rows[row]);
    return ordered;
}

bool SaveIndexTable(const IndexTable& table, const std::string& path) {
    if (!IsMatrixFilePath(path))
        return WriteTextFile(path, IndexTableCsv(table));
    std::vector<std::string> leftOut;
    const auto matrix = IndexTableMatrix(table, leftOut);
    // With no complete row or no numeric column there is nothing to write, so the file is never
    // created or changed.
    if (matrix->Rows() == 0 || matrix->Cols() == 0) {
        ShowError(workspace_messages::kNoCompleteIndexRow, path);
        return false;
    }
    StringListTarget text;
    PrintPlain(*matrix, text, kMatrixWidth, kMatrixDecimals);
    if (!WriteTextFile(path, JoinLinesCrLf(text.lines)))
        return false;
    // The left-out molecules are reported only once the file has been written.
    if (!leftOut.empty())
        ShowInformation(workspace_messages::kIndexRowsLeftOut, Listed(leftOut), path);
    return true;
}

std::string IndexTableRowsTabSeparated(const IndexTable& table, const std::vector<size_t>& rows) {
    IndexTable chosen;
    chosen.columns = table.columns;
    if (rows.empty()) {
        chosen.rows = table.rows;
    } else {
        for (size_t row : rows)
            chosen.rows.push_back(table.rows.at(row));
    }
    return IndexTableTabSeparated(chosen);
}

IndexPlotPoints PlotPoints(const IndexTable& table, size_t x, size_t y) {
    IndexPlotPoints points;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const auto& cells = table.rows[row];
        // An index past a row's end gives no number, so that row goes to leftOut.
        const auto xValue = x < cells.size() ? NumberIn(cells[x]) : std::nullopt;
        const auto yValue = y < cells.size() ? NumberIn(cells[y]) : std::nullopt;
        if (xValue && yValue) {
            points.names.push_back(RowName(table, row));
            points.x.push_back(*xValue);
            points.y.push_back(*yValue);
        } else {
            points.leftOut.push_back(RowName(table, row));
        }
    }
    return points;
}

std::pair<size_t, size_t> DefaultPlotColumns(const IndexTable& table) {
    const auto numeric = NumericIndexColumns(table);
    // With no numeric column both axes fall back to column 0.
    if (numeric.empty())
        return {0, 0};
    std::vector<size_t> varying;
    for (size_t column : numeric) {
        std::optional<double> first;
        bool differs = false;
        for (const auto& row : table.rows)
            if (const auto number = NumberIn(row[column])) {
                // first keeps the first number met, and differs turns true once a later one is
                // unequal; empty cells are skipped, so 3, empty, 3 is not varying but 3, 4 is.
                differs = differs || (first && *first != *number);
                first = first ? first : number;
            }
        if (differs)
            varying.push_back(column);
    }
    const auto& chosen = varying.size() >= 2 ? varying : numeric;
    // With one column, min(1, 0) picks index 0 twice; e.g. numeric {1, 4} with only 4 varying
    // falls back to numeric and gives (1, 4).
    return {chosen[0], chosen[std::min<size_t>(1, chosen.size() - 1)]};
}

std::string PlotLeftOutNote(const std::vector<std::string>& leftOut) {
    return leftOut.empty() ? std::string() : FormatMessage(workspace_messages::kPlotLeftOut, Listed(leftOut));
}

std::string IndexTableCaption(int openTables) {
    // With no table window open the caption is "Indices1".
    return FormatC("Indices%d", openTables + 1);
}

std::string IndexPlotCaption(const IndexTable& table, size_t x, size_t y) {
    // The index upward comes first in the caption; at() throws for a column outside the table.
    return FormatMessage(workspace_messages::kPlotCaption, table.columns.at(y).title,
                         table.columns.at(x).title);
}

} // namespace grafida
