#pragma once
// The Cluj counts of one vertex pair over a given list of paths, computed with the
// program's Cluj counter (topology/paths), for the tests that hold them against the
// step-by-step reference.

#include "literal/PathLists.h"
#include "numeric/Arrays.h"

namespace grafida {

// 1 + the most vertices k (k != home, other; distance[home,k] < distance[other,k])
// that home reaches without the other vertices of one path of paths; 1 without paths.
// Vertices are numbered from 1; each path starts with home.
int ClujCount(const TFLOATARRAY& adjacency, const TFLOATARRAY& distance, const TListIntList& paths, int home,
              int other);
// The most vertices closer to home than to other once the inner vertices of one path
// of paths are cut out; 0 without paths.
int ClujFragCount(const TFLOATARRAY& adjacency, const TListIntList& paths, int home, int other);
// Sets every entry of the rows and columns of the given vertices to 0.
void CutVertices(TFLOATARRAY& matrix, const TIntList& vertices);

} // namespace grafida
