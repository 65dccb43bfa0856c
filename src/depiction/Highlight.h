#pragma once
// What a drawing marks on top of the molecule: the atoms of a matrix entry, the
// path behind it, the fragments it counts, the shells around an atom. Colours are
// "#rrggbb" texts, the same for the SVG writer and the program's painter.

#include <string>
#include <vector>

namespace grafida {

enum class TMarkKind {
    End,            // atom i or j of the selected entry
    Path,           // the path that gives the entry its value
    FirstFragment,  // the Cluj fragment on i's side
    SecondFragment, // the fragment on j's side
    Shell,          // the atoms at one distance from i (shade tells which distance)
    Line            // a straight line between two atoms, bonded or not
};

struct TAtomMark {
    int atom = 0; // vertex number
    TMarkKind kind = TMarkKind::End;
    int shade = 0; // for Shell: the distance
};

struct TBondMark {
    int first = 0;
    int second = 0;
    TMarkKind kind = TMarkKind::Path;
};

struct THighlight {
    std::vector<TAtomMark> atoms; // drawn in order: later marks lie on top
    std::vector<TBondMark> bonds;
    bool Empty() const { return atoms.empty() && bonds.empty(); }
};

// The atoms marked as kind, in the order they were marked (a path: from end to end).
std::vector<int> MarkedAtoms(const THighlight& highlight, TMarkKind kind);

// The fill or stroke of a mark.
std::string MarkColour(TMarkKind kind, int shade = 0);

} // namespace grafida
