#pragma once
// What one matrix entry stands for on the molecule's drawing, and in words: the
// atoms of the entry, and the path or fragment that gives it its value, found for
// that one entry when the user selects it.

#include "depiction/Highlight.h"
#include "molecule/Molecula.h"
#include "numeric/Arrays.h"

#include <optional>
#include <string>

namespace grafida {

struct EntryExplanation {
    THighlight highlight;
    // "DE[3,7] = 5: path 3-4-5-9-8-7"
    std::string text;
};

// Entry [i, j] (1-based) of matrix, a matrix of molecule: a shortest path for DI, a
// longest for DE, the two fragments and the path that attains the entry for CjDi,
// CjDe, CFDi and CFDe, the shells around i for a layer or shell matrix, the straight
// line for D3D, and atoms i and j alone for any other matrix. Nothing when i or j is
// no atom of the molecule.
std::optional<EntryExplanation> ExplainEntry(const TMolecula& molecule, const TFLOATARRAY& matrix, int i,
                                             int j);

} // namespace grafida
