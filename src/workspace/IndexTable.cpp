/*
 * Builds the index table from a request. Dialog choices become a list of names, the catalogue
 * turns those names into columns and recipes, and each molecule's work file is loaded and computed
 * row by row. Cells are formatted as text and joined into CSV or tab-separated text, header of
 * column names first.
 */
#include "workspace/IndexTable.h"

#include "numeric/Error.h"
#include "numeric/NumberText.h"
#include "numeric/Progress.h"
#include "workspace/IndexCatalogue.h"
#include "workspace/IndexValues.h"
#include "workspace/Messages.h"
#include "workspace/stores/Workspace.h"

#include <algorithm>

namespace grafida {

IndexRequest IndexRequestFromChoices(const IndexChoices& choices) {
    IndexRequest request;
    request.elongation = choices.elongation;
    request.walkLines = choices.walkLines;
    // Never empty: an empty list asks for the default columns.
    request.names = {"vertices", "edges"};
    // Each ticked index is expanded once, in the order of the OfferedIndex values rather than the
    // order ticked.
    std::vector<OfferedIndex> ticked = choices.indices;
    std::sort(ticked.begin(), ticked.end());
    ticked.erase(std::unique(ticked.begin(), ticked.end()), ticked.end());
    for (const OfferedIndex index : ticked)
        for (std::string& name : IndexNamesOf(index, choices.walkLines))
            request.names.push_back(std::move(name));
    return request;
}

// The molecule column comes first, then one column per catalogued name; an unknown name raises
// here.
std::vector<IndexColumn> IndexColumns(const IndexRequest& request) {
    std::vector<IndexColumn> columns = {{"molecule", "Molecule", "The molecule's name"}};
    for (CataloguedIndex& index : CatalogueIndices(request))
        columns.push_back(std::move(index.column));
    return columns;
}

// Catalogues the request anew for each molecule and leaves the computation to CalcCataloguedRow.
IndexRow CalcIndexRow(const TMolecula& molecule, const IndexRequest& request) {
    return CalcCataloguedRow(molecule, CatalogueIndices(request), request.with3D);
}

// Columns are catalogued before any file is read, so a bad name raises before the walk over
// molecules starts. Rows follow the order of workspace.molecules.Names(), and each row's notes are
// appended in that order. Progress steps once per molecule, whether it was read or not.
IndexTable CalcIndexTable(Workspace& workspace, const IndexRequest& request) {
    IndexTable table;
    table.columns = IndexColumns(request);
    ProgressGuard progress(workspace.molecules.Count());
    for (const std::string& name : workspace.molecules.Names()) {
        TMolecula molecule;
        IndexRow row;
        if (molecule.LoadFromFile(workspace.WorkFilePath(name))) {
            row = CalcIndexRow(molecule, request);
        } else {
            // An unreadable file still gives a row as wide as the header, holding only the name in
            // the molecule column, plus a note.
            row.cells.resize(table.columns.size());
            row.cells.front() = name;
            row.notes.push_back(FormatMessage(workspace_messages::kIndexWorkFileUnreadable, name));
        }
        table.rows.push_back(std::move(row.cells));
        table.notes.insert(table.notes.end(), row.notes.begin(), row.notes.end());
        progress.Step();
    }
    return table;
}

// Empty text for an empty cell, integers in decimal, doubles in FormatShortest's form; this text
// is what the CSV and tab-separated output use.
std::string FormatIndexCell(const IndexCell& cell) {
    struct {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int count) const { return std::to_string(count); }
        std::string operator()(double value) const { return FormatShortest(value); }
    } format;
    return std::visit(format, cell);
}

// For display, doubles get ten significant digits instead; other cells read as in FormatIndexCell.
std::string ShownIndexCell(const IndexCell& cell) {
    if (const double* value = std::get_if<double>(&cell))
        return FormatC("%.10g", *value);
    return FormatIndexCell(cell);
}

namespace {

// Quotes a field only when it holds a comma, quote or line break, doubling each quote inside: a"b
// becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// A field of tab-separated text: a tab or line break inside it would split the
// spreadsheet's cell, so it becomes a blank.
std::string TabField(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// quote selects CSV quoting; otherwise fields go out as tab-separated text. The separator goes
// between fields, never after the last.
std::string Joined(const std::vector<std::string>& fields, const char* separator, bool quote) {
    std::string text;
    const char* between = "";
    for (const std::string& field : fields) {
        text += between + (quote ? CsvField(field) : TabField(field));
        between = separator;
    }
    return text;
}

std::vector<std::string> ColumnNames(const std::vector<IndexColumn>& columns) {
    std::vector<std::string> names;
    for (const IndexColumn& column : columns)
        names.push_back(column.name);
    return names;
}

std::vector<std::string> CellTexts(const std::vector<IndexCell>& cells) {
    std::vector<std::string> texts;
    for (const IndexCell& cell : cells)
        texts.push_back(FormatIndexCell(cell));
    return texts;
}

// A header line of column names, then one line per row, each ended by CRLF.
std::string Joined(const IndexTable& table, const char* separator, bool quote) {
    std::string text = Joined(ColumnNames(table.columns), separator, quote) + "\r\n";
    for (const auto& row : table.rows)
        text += Joined(CellTexts(row), separator, quote) + "\r\n";
    return text;
}

} // namespace

// Header and single lines come without a line ending, unlike the whole-table forms below.
std::string IndexCsvHeader(const std::vector<IndexColumn>& columns) {
    return Joined(ColumnNames(columns), ",", true);
}

std::string IndexCsvLine(const std::vector<IndexCell>& cells) {
    return Joined(CellTexts(cells), ",", true);
}

std::string IndexTableCsv(const IndexTable& table) {
    return Joined(table, ",", true);
}

std::string IndexTableTabSeparated(const IndexTable& table) {
    return Joined(table, "\t", false);
}

} // namespace grafida
