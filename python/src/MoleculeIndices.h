#pragma once
// The descriptor table for Python: the rows of the one index table the program and
// grafida-cli share, computed for molecules in memory or read from files, on
// threads, each molecule with an optional time limit. Every source keeps its row,
// in input order, whether it could be computed or not.

#include "MoleculeSources.h"
#include "TaskThreads.h"
#include "indices/IndexTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace grafida::python {

// A molecule already read, or one still in its file.
using IndexSource = std::variant<const TMolecula*, MoleculeInput>;

// Who a row's molecule is: its unique name, its record's title as the file gives
// it, where it came from (a file, "smiles", "rdkit") and its record's number in
// that file (0: none).
struct RowIdentity {
    std::string molecule;
    std::string title;
    std::string source;
    std::int64_t record = 0;
};

struct IndexRowOutcome {
    RowIdentity identity;
    // How messages name the source: the file, with the record's number for a record.
    std::string label;
    // The cells after "molecule"; empty when the molecule failed.
    std::vector<IndexCell> cells;
    // Why the molecule has no cells (empty: it has them), as the program says it.
    std::string error;
};

struct IndexBatch {
    std::vector<IndexColumn> columns;
    // One row per source, in input order.
    std::vector<IndexRowOutcome> rows;
    // What the readers said of molecules that were read, and why cells were left
    // empty, naming the molecule, in row order.
    std::vector<std::string> notes;
};

// The identity of a source before it is read.
RowIdentity IdentityOf(const IndexSource& source);

IndexBatch CalcIndexBatch(const std::vector<IndexSource>& sources, const IndexRequest& request,
                          const MoleculeReadOptions& read, int jobs, std::optional<double> timeoutSeconds,
                          const DoneCounter& onDone);

} // namespace grafida::python
