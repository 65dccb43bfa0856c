#pragma once
// The drawing of a molecule as plain data: where each atom stands and what its label
// says, the bonds with their orders, the aromatic rings. Units are pixels of the
// drawing at its natural size, y pointing down. The program paints it, the SVG
// writer writes it.

#include "depiction/Layout2D.h"
#include "molecule/Molecula.h"

#include <string>
#include <vector>

namespace grafida {

struct TDrawnAtom {
    int number = 0;     // the vertex number: row and column of every matrix
    std::string symbol; // the bare element symbol ("C", "Cl")
    // The number as the matrices print it (1-based); heteroatoms put their symbol first ("O2").
    std::string label;
    TPoint2D at;
};

struct TDrawnBond {
    int first = 0; // vertex numbers
    int second = 0;
    TBondType type = TBondType::Single;
};

struct TDrawnRing {
    std::vector<int> atoms;
    TPoint2D centre;
    double radius = 0; // of the circle drawn inside the ring
};

// A label's rectangle, centred on its atom.
struct TLabelBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct TDrawing {
    std::string title;
    std::vector<TDrawnAtom> atoms; // position k holds vertex k + 1
    std::vector<TDrawnBond> bonds;
    std::vector<TDrawnRing> aromaticRings;
    double width = 0;
    double height = 0;
    double fontSize = 12;
};

// The label of vertex number with bare element symbol: "7" for carbon, "O2" otherwise.
std::string AtomLabel(int number, const std::string& symbol);
// The bare symbol of an atom's element (" Cl " gives "Cl").
std::string BareSymbolOf(const TAtom& atom);

// The drawing of molecule over layout. The layout is spread wide enough that no two
// labels overlap, however crowded it is.
TDrawing MakeDrawing(const TMolecula& molecule, const TLayout2D& layout);
// The same over RDKit's layout of the molecule.
TDrawing MakeDrawing(const TMolecula& molecule);

TLabelBox LabelBoxOf(const TDrawnAtom& atom, double fontSize);
bool BoxesOverlap(const TLabelBox& a, const TLabelBox& b);

} // namespace grafida
