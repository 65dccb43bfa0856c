#pragma once
// The Indices command's table: the index table of every loaded molecule.

#include "indices/IndexTable.h"

namespace grafida {

class Workspace;

// The Indices command: every loaded molecule, in list order, read back from its work
// file. Progress and cancellation go through the progress seam; a molecule whose work
// file cannot be read gets a row of empty cells and a note. Raises the Error of
// IndexColumns, before computing anything, for a name it cannot take.
IndexTable CalcIndexTable(Workspace& workspace, const IndexRequest& request);

} // namespace grafida
