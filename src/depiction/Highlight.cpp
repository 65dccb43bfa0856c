/*
 * Gives each mark kind a fixed "#rrggbb" colour, with Shell cycling through eight shades by
 * distance. Also picks the atoms of one kind out of a highlight, in the order they were marked.
 */
#include "depiction/Highlight.h"

#include <algorithm>
#include <iterator>

namespace grafida {

std::string MarkColour(TMarkKind kind, int shade) {
    switch (kind) {
    case TMarkKind::End:
        return "#e4572e";
    case TMarkKind::Path:
        return "#f3a712";
    case TMarkKind::FirstFragment:
        return "#76b041";
    case TMarkKind::SecondFragment:
        return "#5fa8d3";
    case TMarkKind::Shell: {
        static const char* const shades[] = {"#e4572e", "#f3a712", "#c9d94f", "#76b041",
                                             "#5fa8d3", "#7d7abc", "#c27ba0", "#9e9e9e"};
        // Shades wrap around the eight colours (shade 9 gives the second), and a negative shade is
        // clamped to the first.
        return shades[static_cast<size_t>(std::max(shade, 0)) % std::size(shades)];
    }
    case TMarkKind::Line:
        return "#d1495b";
    }
    // Reached only for a value outside the enumerators.
    return "#000000";
}

std::vector<int> MarkedAtoms(const THighlight& highlight, TMarkKind kind) {
    std::vector<int> atoms;
    for (const TAtomMark& mark : highlight.atoms)
        if (mark.kind == kind)
            atoms.push_back(mark.atom);
    return atoms;
}

} // namespace grafida
