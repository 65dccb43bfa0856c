#pragma once
// Cages (fullerenes, polyhedranes) have no flat drawing without crossings of which
// the depictor knows; the chemist's usual picture of them is the Schlegel diagram:
// one ring outside, the rest of the cage seen through it, shell after shell.

#include "depiction/Layout2D.h"
#include "molecule/Molecula.h"

#include <optional>
#include <vector>

namespace grafida {

// True when positions draw the molecule badly: a bond much longer or shorter than
// the usual bond, or two unbonded atoms almost on each other.
bool LayoutIsPoor(const TMolecula& molecule, const std::vector<TPoint2D>& positions);

// The Schlegel diagram of a connected molecule with rings: the largest ring of rings
// outside, every other atom at the mean place of its neighbours (Tutte's embedding),
// then moved to the circle of its bond distance from the outer ring. Nothing for a
// molecule in several parts or without rings.
std::optional<std::vector<TPoint2D>> SchlegelLayout(const TMolecula& molecule,
                                                    const std::vector<std::vector<int>>& rings);

} // namespace grafida
