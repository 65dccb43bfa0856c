#pragma once
// Plane coordinates for a molecule's heavy-atom graph, laid out by RDKit's depictor;
// RDKit's own types stay inside Layout2D.cpp.

#include "molecule/Molecula.h"

#include <vector>

namespace grafida {

struct TPoint2D {
    double x = 0;
    double y = 0;
};

struct TLayout2D {
    // Position k belongs to vertex k + 1; one bond is about 1.5 units long, y points up.
    std::vector<TPoint2D> positions;
    // The smallest set of smallest rings, as 1-based vertex numbers in ring order.
    std::vector<std::vector<int>> rings;
};

// The molecule's layout. Disconnected parts stand side by side. Should the depictor
// refuse the graph, the atoms stand on a circle instead, so a drawing always results;
// a cage the depictor draws badly is drawn as its Schlegel diagram.
TLayout2D Compute2DLayout(const TMolecula& molecule);

} // namespace grafida
