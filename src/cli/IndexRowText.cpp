/*
 * Turns index columns and cell values into a header line and row lines in CSV, TSV or JSON-lines
 * form. CSV is handed to IndexCsvHeader and IndexCsvLine. TSV joins fields with tabs, after
 * replacing any tab or line break inside a field with a space. JSON builds one object per row,
 * with the column names as keys, escaped strings, and null for empty or non-finite values. Callers
 * add the line ends themselves and skip an empty header.
 */
#include "cli/IndexRowText.h"

#include "numeric/NumberText.h"

#include <cmath>
#include <cstdio>

namespace grafida::cli {

namespace {

// A tab or line break inside a field would split its row.
std::string TsvField(std::string text) {
    // Each character is replaced by one space, so the field keeps its length and the row keeps its
    // column count.
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // The unsigned char cast keeps bytes of 0x80 and above from comparing as negative
            // where char is signed. Without it they would be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                quoted += escaped;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

// Maps each kind of cell value: empty gives null, text is quoted, a count is written as digits,
// and a number uses FormatShortest. NaN and infinity have no JSON form, so they also become null.
std::string JsonValue(const IndexCell& cell) {
    struct {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& text) const { return JsonString(text); }
        std::string operator()(int count) const { return std::to_string(count); }
        std::string operator()(double value) const {
            return std::isfinite(value) ? FormatShortest(value) : "null";
        }
    } value;
    return std::visit(value, cell);
}

} // namespace

// Any name other than "tsv" or "json" gives CSV.
RowForm RowFormNamed(const std::string& name) {
    return name == "tsv" ? RowForm::Tsv : name == "json" ? RowForm::Json : RowForm::Csv;
}

// JSON lines have no header line, so this returns empty and RunIndices writes nothing.
std::string IndexHeaderText(const std::vector<IndexColumn>& columns, RowForm form) {
    if (form == RowForm::Csv)
        return IndexCsvHeader(columns);
    std::string text;
    if (form == RowForm::Tsv)
        for (const IndexColumn& column : columns)
            text += (text.empty() ? "" : "\t") + TsvField(column.name);
    return text;
}

std::string IndexRowText(const std::vector<IndexColumn>& columns, const std::vector<IndexCell>& cells,
                         RowForm form) {
    if (form == RowForm::Csv)
        return IndexCsvLine(cells);
    std::string text;
    // If there are more cells than columns, the extra cells get an empty key rather than reading
    // past the column list.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (form == RowForm::Tsv)
            text += (k ? "\t" : "") + TsvField(FormatIndexCell(cells[k]));
        else
            text += (k ? "," : "{") + JsonString(k < columns.size() ? columns[k].name : "") + ":" +
                    JsonValue(cells[k]);
    }
    // The "{" is normally added by the first cell. A row with no cells has none, so it is supplied
    // here, giving "{}".
    return form == RowForm::Json ? (cells.empty() ? "{" : text) + "}" : text;
}

} // namespace grafida::cli
