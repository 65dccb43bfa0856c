#pragma once
// What the values of each index column are, for the dtypes of a DataFrame: counts
// (whole numbers by definition, so that Python can hold them as integers with a
// missing value) or other numbers. Decided per column from the catalogue, never
// from the values of one batch, so that every batch of one request has the same
// dtypes.

#include "indices/IndexCatalogue.h"
#include "indices/IndexTable.h"

#include <vector>

namespace grafida::python {

enum class ColumnKind { Number, Count };

// One kind per column of the request after "molecule". Raises an Error as
// IndexColumns does for an unknown name.
std::vector<ColumnKind> ColumnKindsOf(const IndexRequest& request);

// The kind of one entry of the catalogue: a numbered pattern or a name without a
// definition is a number.
ColumnKind ColumnKindOf(const CatalogueEntry& entry);

} // namespace grafida::python
