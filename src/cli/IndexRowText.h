#pragma once
// The rows of grafida-cli indices in the three forms it writes: CSV (the program's
// own, the default), tab-separated text, and JSON lines (one object per molecule).

#include "indices/IndexTable.h"

#include <string>
#include <vector>

namespace grafida::cli {

enum class RowForm { Csv, Tsv, Json };

// csv, tsv or json.
RowForm RowFormNamed(const std::string& name);

// The line above the rows, without its end; JSON lines have none (empty).
std::string IndexHeaderText(const std::vector<IndexColumn>& columns, RowForm form);
// One row without its line end. JSON: the column names as keys, counts and values
// as numbers, the molecule's name as a string, an empty cell (or a value JSON
// cannot hold, such as infinity) as null.
std::string IndexRowText(const std::vector<IndexColumn>& columns, const std::vector<IndexCell>& cells,
                         RowForm form);

} // namespace grafida::cli
