/*
 * Writes matrices as text blocks and reads them back into a TContainer. A block is a marker line,
 * the name, a "rows cols" line and one line of cells per row. PrintPlain writes just the block.
 * PrintFormatted adds row sums, column sums, extra vectors and the total and half-total lines, and
 * SaveToFile writes that form with CR LF line ends through an atomic write. Loading scans for
 * marker lines, parses each block into a new matrix and stops at the first malformed one with an
 * error message.
 */
#include "numeric/MatrixText.h"

#include "numeric/Messages.h"
#include "numeric/NumberText.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"

#include <memory>

namespace grafida {

namespace {

void AddHeader(const TFLOATARRAY& matrix, TextTarget& target) {
    target.AddLine(kMatrixMarker);
    target.AddLine(matrix.Name());
    // ReadBlock reads this line back as two blank-separated integers.
    target.AddLine(std::to_string(matrix.Rows()) + " " + std::to_string(matrix.Cols()));
}

std::string RowLine(const TFLOATARRAY& matrix, std::uint32_t i, int width, int decimals) {
    std::string line;
    // Reserves width plus one separator per cell, as an estimate only.
    line.reserve(static_cast<size_t>(matrix.Cols()) * static_cast<size_t>(width + 1));
    // With no columns, the line is returned empty and RowData is never called.
    if (matrix.Cols() == 0)
        return line;
    const double* row = matrix.RowData(i);
    for (std::uint32_t j = 0; j < matrix.Cols(); ++j) {
        AppendFixed(line, row[j], width, decimals);
        // Each cell, the last one included, is followed by a space. NextToken skips blanks on
        // reading, so the trailing space does no harm.
        line += ' ';
    }
    return line;
}

// "  %-*.*f"
void AppendSpaced(std::string& line, double value, int width, int decimals) {
    line += "  ";
    AppendFixed(line, value, width, decimals);
}

} // namespace

void PrintPlain(const TFLOATARRAY& matrix, TextTarget& target, std::uint8_t width, std::uint8_t decimals) {
    AddHeader(matrix, target);
    for (std::uint32_t i = 1; i <= matrix.Rows(); ++i) {
        target.AddLine(RowLine(matrix, i, width, decimals));
        // Pending events run after each row, so a long print keeps the interface alive. Nothing
        // here checks for cancellation.
        ProcessPendingEvents();
    }
}

void PrintFormatted(const TFLOATARRAY& matrix, TextTarget& target, std::span<const TFLOATVEC* const> perRow,
                    std::span<const TFLOATVEC* const> trailing, std::uint8_t width, std::uint8_t decimals) {
    AddHeader(matrix, target);
    for (std::uint32_t i = 1; i <= matrix.Rows(); ++i) {
        std::string line = RowLine(matrix, i, width, decimals);
        // A formatted row holds the cells, then the row sum, then the i-th value (one-based) of
        // each perRow vector.
        AppendSpaced(line, matrix.RowSum(i), width, decimals);
        for (const TFLOATVEC* vector : perRow)
            AppendSpaced(line, vector->Get(i), width, decimals);
        target.AddLine(std::move(line));
    }
    // A blank line, then one line of column sums. That line ends with the grand total and a "name
    // = sum" pair for each perRow vector.
    target.AddLine("");
    std::string columns;
    for (std::uint32_t j = 1; j <= matrix.Cols(); ++j) {
        AppendFixed(columns, matrix.ColSum(j), width, decimals);
        columns += ' ';
    }
    const double total = matrix.TotalSum();
    AppendSpaced(columns, total, width, decimals);
    for (const TFLOATVEC* vector : perRow) {
        columns += " " + vector->Name() + " = ";
        AppendFixed(columns, vector->Sum(), width, decimals);
    }
    target.AddLine(std::move(columns));
    target.AddLine("");
    // Each trailing vector gets its own line: its values in full, then its sum.
    for (const TFLOATVEC* vector : trailing) {
        std::string line = vector->Name() + " = " + vector->ToText(width, decimals);
        AppendSpaced(line, vector->Sum(), width, decimals);
        target.AddLine(std::move(line));
    }
    // Both lines use the grand total. A total of 10 prints 10 after "SUM = " and 5 after "1/2SUM =
    // ".
    target.AddLine(numeric_messages::kSumLine + FormatFixed(total, width, decimals));
    target.AddLine(numeric_messages::kHalfSumLine + FormatFixed(total / 2, width, decimals));
}

bool SaveToFile(const TFLOATARRAY& matrix, const std::string& fileName, std::uint8_t width,
                std::uint8_t decimals) {
    StringListTarget text;
    // The lines are gathered in memory first, so a failed write leaves the old file untouched and
    // returns false.
    PrintFormatted(matrix, text, width, decimals);
    return WriteFileAtomically(fileName, JoinLinesCrLf(text.lines));
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Skips leading blanks and takes the run of non-blanks after them. When rest holds only blanks,
// the token is empty.
std::string_view NextToken(std::string_view& rest) {
    size_t start = 0;
    while (start < rest.size() && IsBlank(rest[start]))
        ++start;
    size_t end = start;
    while (end < rest.size() && !IsBlank(rest[end]))
        ++end;
    const std::string_view token = rest.substr(start, end - start);
    // Removes everything up to the token's end, so the next call starts after this token.
    rest.remove_prefix(end);
    return token;
}

// One block after its marker line; nullptr (and the cursor where it failed) when malformed.
// textSize is the length of the whole text, which bounds what a block may claim.
std::unique_ptr<TFLOATARRAY> ReadBlock(const std::vector<std::string_view>& lines, size_t textSize,
                                       size_t& next) {
    // A marker on the last line, or a block cut off before its size line, is malformed.
    if (next >= lines.size())
        return nullptr;
    const std::string_view name = lines[next++];
    if (next >= lines.size())
        return nullptr;
    std::string_view sizes = lines[next++];
    const auto rows = ParseInteger(NextToken(sizes));
    const auto cols = ParseInteger(NextToken(sizes));
    // Missing or non-numeric sizes, negative sizes and sizes beyond 32 bits all reject the block.
    if (!rows || !cols || *rows < 0 || *cols < 0 || *rows > UINT32_MAX || *cols > UINT32_MAX)
        return nullptr;
    // Every row must be present in the file before it is stored, so memory grows with
    // the file's content, never with what the size line claims.
    if (static_cast<std::uint64_t>(*rows) > lines.size() - next)
        return nullptr;
    // The division keeps rows times cols from overflowing. With 1000 columns, at most
    // kMaxCells/1000 rows pass.
    if (*rows > 0 && *cols > 0 && *rows > kMaxCells / *cols)
        return nullptr;
    // A block without rows holds no cells that back its column count; it may not
    // claim more columns than the file has characters, or printing it (a sum per
    // column) would take time and memory far beyond the file.
    if (static_cast<std::uint64_t>(*cols) > textSize)
        return nullptr;
    // The cells are parsed into a plain vector before any matrix is made, so a bad cell costs no
    // matrix allocation.
    std::vector<double> cells;
    for (std::int64_t i = 0; i < *rows; ++i) {
        std::string_view rest = lines[next++];
        for (std::int64_t j = 0; j < *cols; ++j) {
            // A row with fewer tokens than cols fails here. Tokens after the cols-th are ignored.
            const auto value = ParseNumber(NextToken(rest));
            if (!value)
                return nullptr;
            cells.push_back(*value);
        }
    }
    // Put takes one-based indices, while cells is filled row by row from 0.
    auto matrix = std::make_unique<TFLOATARRAY>(*rows, *cols);
    matrix->SetName(std::string(name));
    size_t cell = 0;
    for (std::int64_t i = 1; i <= *rows; ++i)
        for (std::int64_t j = 1; j <= *cols; ++j)
            matrix->Put(i, j, cells[cell++]);
    return matrix;
}

} // namespace

void LoadMatricesFromText(std::string_view text, const std::string& fileName, TContainer& list) {
    const std::vector<std::string_view> lines = SplitLines(text);
    size_t next = 0;
    while (next < lines.size()) {
        // The marker may appear anywhere in the line. Lines outside blocks are skipped.
        if (lines[next++].find(kMatrixMarker) == std::string_view::npos)
            continue;
        auto matrix = ReadBlock(lines, text.size(), next);
        if (!matrix) {
            // Matrices already added stay in list. Everything after the bad block is left unread.
            ShowError(numeric_messages::kCannotReadMatrix, fileName);
            return;
        }
        // Add refuses a duplicate name, so a second block with the same name is dropped without a
        // message.
        list.Add(std::move(matrix));
    }
}

int LoadMatrices(const std::string& fileName, TContainer& list) {
    const FileContent file = ReadWholeFile(fileName);
    // Only a missing file gives -1. An unreadable file reports an error and, like success, returns
    // 0.
    if (file.status == ReadStatus::Missing)
        return -1;
    if (file.status == ReadStatus::Unreadable) {
        ShowError(numeric_messages::kCannotReadMatrix, fileName);
        return 0;
    }
    LoadMatricesFromText(file.bytes, fileName, list);
    return 0;
}

} // namespace grafida
