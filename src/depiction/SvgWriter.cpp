/*
 * Renders a laid-out drawing as one SVG string built in a single stream. It writes a white
 * background, then optional highlight marks, then bonds and aromatic ring circles, then one text
 * element per atom. SVG paints later elements over earlier ones, so marks sit under bonds and
 * labels sit on top. Every number passes through Num and every text through Escaped. Anything that
 * names an atom the drawing lacks is left out.
 */
#include "depiction/SvgWriter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <locale>
#include <sstream>

namespace grafida {

namespace {

constexpr double kBondWidth = 1.4;
constexpr double kMultipleOffset = 3.2; // between the lines of a double or triple bond
constexpr double kMarkWidth = 7;        // of a marked bond or line
constexpr double kMarkRadius = 11;      // of a marked atom's disc

// Numbers with "." and few digits, whatever the locale.
std::string Num(double value) {
    std::ostringstream text;
    // The classic locale keeps the decimal separator a dot even when the global locale uses a
    // comma.
    text.imbue(std::locale::classic());
    text.setf(std::ios::fixed);
    text.precision(2);
    // Magnitudes below 0.005 would round to zero anyway; writing a plain 0.0 keeps -0.003 from
    // printing as "-0.00". Two fixed decimals turn 1.5 into "1.50".
    text << (std::abs(value) < 0.005 ? 0.0 : value);
    return text.str();
}

// Escapes the four characters that would break element text or a double-quoted attribute; every
// other byte is copied unchanged.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Atom numbers are 1-based; zero, negatives and numbers past the end give nullptr so callers can
// skip the bond or mark.
const TDrawnAtom* AtomOf(const TDrawing& drawing, int number) {
    if (number < 1 || number > static_cast<int>(drawing.atoms.size()))
        return nullptr;
    return &drawing.atoms[static_cast<size_t>(number - 1)];
}

// How far from the atom's centre a bond along (ux, uy) leaves its label's box.
double Clearance(const TDrawnAtom& atom, double fontSize, double ux, double uy) {
    const TLabelBox box = LabelBoxOf(atom, fontSize);
    // Half the label box plus one unit of margin, so a bond stops just short of the text.
    const double halfWidth = (box.right - box.left) / 2 + 1;
    const double halfHeight = (box.bottom - box.top) / 2 + 1;
    // The bond leaves the box through whichever side it reaches first, and a zero component gets
    // 1e9 so it never limits. With half width 6 and half height 8, a horizontal bond leaves after
    // 6 and a 45-degree one after 6 / 0.707 ≈ 8.49.
    const double byX = std::abs(ux) > 1e-9 ? halfWidth / std::abs(ux) : 1e9;
    const double byY = std::abs(uy) > 1e-9 ? halfHeight / std::abs(uy) : 1e9;
    return std::min(byX, byY);
}

void Line(std::ostringstream& svg, double x1, double y1, double x2, double y2,
          const std::string& extra = {}) {
    svg << "<line x1=\"" << Num(x1) << "\" y1=\"" << Num(y1) << "\" x2=\"" << Num(x2) << "\" y2=\"" << Num(y2)
        << "\"" << extra << "/>\n";
}

// The segment starts Clearance past atom a and ends Clearance before atom b, both measured along
// the unit direction.
void Bond(std::ostringstream& svg, const TDrawing& drawing, const TDrawnBond& bond) {
    const TDrawnAtom* a = AtomOf(drawing, bond.first);
    const TDrawnAtom* b = AtomOf(drawing, bond.second);
    if (!a || !b)
        return;
    const double dx = b->at.x - a->at.x;
    const double dy = b->at.y - a->at.y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-9)
        return;
    const double ux = dx / length, uy = dy / length;
    const double start = Clearance(*a, drawing.fontSize, ux, uy);
    const double end = length - Clearance(*b, drawing.fontSize, ux, uy);
    // Labels close enough to overlap leave no visible segment, so nothing is drawn.
    if (end <= start)
        return;
    const double x1 = a->at.x + ux * start, y1 = a->at.y + uy * start;
    const double x2 = a->at.x + ux * end, y2 = a->at.y + uy * end;
    const double nx = -uy * kMultipleOffset, ny = ux * kMultipleOffset;
    switch (bond.type) {
    case TBondType::Double:
        // Each of the two lines lies half the spacing off the axis, so they are 3.2 apart and
        // centred on it.
        Line(svg, x1 + nx / 2, y1 + ny / 2, x2 + nx / 2, y2 + ny / 2);
        Line(svg, x1 - nx / 2, y1 - ny / 2, x2 - nx / 2, y2 - ny / 2);
        break;
    case TBondType::Triple:
        // The axis line plus one line a full spacing to each side.
        Line(svg, x1, y1, x2, y2);
        Line(svg, x1 + nx, y1 + ny, x2 + nx, y2 + ny);
        Line(svg, x1 - nx, y1 - ny, x2 - nx, y2 - ny);
        break;
    case TBondType::Unknown:
        Line(svg, x1, y1, x2, y2, " stroke-dasharray=\"2,2\"");
        break;
    default:
        Line(svg, x1, y1, x2, y2);
    }
}

// Ring atoms are cyclic, so the last pair wraps to the first atom; either orientation of the bond
// matches. Each call scans every ring.
bool InAromaticRing(const TDrawing& drawing, const TDrawnBond& bond) {
    for (const TDrawnRing& ring : drawing.aromaticRings)
        for (size_t k = 0; k < ring.atoms.size(); ++k) {
            const int a = ring.atoms[k], b = ring.atoms[(k + 1) % ring.atoms.size()];
            if ((a == bond.first && b == bond.second) || (a == bond.second && b == bond.first))
                return true;
        }
    return false;
}

} // namespace

std::string DrawingToSvg(const TDrawing& drawing, const THighlight& highlight) {
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\""
        << Num(drawing.width) << "\" height=\"" << Num(drawing.height) << "\" viewBox=\"0 0 "
        << Num(drawing.width) << " " << Num(drawing.height) << "\">\n"
        << "<title>" << Escaped(drawing.title) << "</title>\n"
        << "<rect x=\"0\" y=\"0\" width=\"" << Num(drawing.width) << "\" height=\"" << Num(drawing.height)
        << "\" fill=\"#ffffff\"/>\n";

    if (!highlight.Empty()) {
        // The group's 0.75 opacity lets overlapping marks show through each other.
        svg << "<g id=\"marks\" stroke-linecap=\"round\" opacity=\"0.75\">\n";
        for (const TBondMark& mark : highlight.bonds) {
            const TDrawnAtom* a = AtomOf(drawing, mark.first);
            const TDrawnAtom* b = AtomOf(drawing, mark.second);
            // Bond marks run centre to centre, without the label clearance plain bonds get; Line
            // marks are dashed.
            if (a && b)
                Line(svg, a->at.x, a->at.y, b->at.x, b->at.y,
                     " stroke=\"" + MarkColour(mark.kind) + "\" stroke-width=\"" + Num(kMarkWidth) + "\"" +
                         (mark.kind == TMarkKind::Line ? " stroke-dasharray=\"6,4\"" : ""));
        }
        for (const TAtomMark& mark : highlight.atoms)
            if (const TDrawnAtom* a = AtomOf(drawing, mark.atom))
                svg << "<circle cx=\"" << Num(a->at.x) << "\" cy=\"" << Num(a->at.y) << "\" r=\""
                    << Num(mark.kind == TMarkKind::End ? kMarkRadius + 2 : kMarkRadius) << "\" fill=\""
                    << MarkColour(mark.kind, mark.shade) << "\"/>\n";
        svg << "</g>\n";
    }

    // fill none keeps the aromatic ring circles drawn below as outlines stroked like bonds.
    svg << "<g id=\"bonds\" stroke=\"#202020\" stroke-width=\"" << Num(kBondWidth)
        << "\" stroke-linecap=\"round\" fill=\"none\">\n";
    for (const TDrawnBond& bond : drawing.bonds) {
        TDrawnBond drawn = bond;
        // Inside a ring drawn with its circle an aromatic bond is one line; elsewhere a
        // dashed line beside it says aromatic.
        if (bond.type == TBondType::Aromatic && !InAromaticRing(drawing, bond)) {
            drawn.type = TBondType::Single;
            Bond(svg, drawing, drawn);
            drawn.type = TBondType::Unknown;
        } else if (bond.type == TBondType::Aromatic) {
            drawn.type = TBondType::Single;
        }
        Bond(svg, drawing, drawn);
    }
    for (const TDrawnRing& ring : drawing.aromaticRings)
        svg << "<circle cx=\"" << Num(ring.centre.x) << "\" cy=\"" << Num(ring.centre.y) << "\" r=\""
            << Num(ring.radius) << "\"/>\n";
    svg << "</g>\n";

    svg << "<g id=\"labels\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\""
        << Num(drawing.fontSize) << "\" text-anchor=\"middle\">\n";
    for (const TDrawnAtom& atom : drawing.atoms) {
        // Carbon, oxygen and nitrogen get their own colours; every other symbol shares one.
        const std::string colour = atom.symbol == "C"   ? "#202020"
                                   : atom.symbol == "O" ? "#c0392b"
                                   : atom.symbol == "N" ? "#1f5fbf"
                                                        : "#6b3fa0";
        // The id uses the atom's number and the text uses its label, not its symbol. y moves down
        // by 0.36 font sizes, 3.6 units at size 10, which puts the baseline below the atom's
        // point.
        svg << "<text class=\"atom-label\" id=\"atom-" << atom.number << "\" x=\"" << Num(atom.at.x)
            << "\" y=\"" << Num(atom.at.y + drawing.fontSize * 0.36) << "\" fill=\"" << colour << "\">"
            << Escaped(atom.label) << "</text>\n";
    }
    svg << "</g>\n</svg>\n";
    return svg.str();
}

} // namespace grafida
