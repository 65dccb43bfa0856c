// Labels sit on their atoms, so they stay clear of each other when every pair of
// atoms is at least a label apart across or a line apart down. The layout is first
// loosened where atoms (nearly) coincide, as the depictor leaves them in cages, and
// then scaled up until every pair is that far apart.

#include "depiction/Drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace grafida {

namespace {

constexpr double kBondPixels = 40;  // a bond of the depictor's 1.5 units, drawn
constexpr double kLayoutBond = 1.5; // the depictor's bond length
constexpr double kFontSize = 12;    // label height in pixels
constexpr double kLabelGap = 2;     // free pixels kept between two labels
constexpr double kMargin = 16;      // around the whole drawing
constexpr double kCharWidth = 0.62; // of the font size, a safe average for digits and letters
constexpr double kClosest = 0.45;   // atoms stand at least this many bonds apart after loosening
constexpr int kLooseningPasses = 200;

double LabelWidth(const std::string& label, double fontSize) {
    return kCharWidth * fontSize * static_cast<double>(label.size()) + 2;
}

double LabelHeight(double fontSize) {
    return fontSize + 2;
}

// Pushes apart every two atoms closer than kClosest bonds, a little at a time, so the
// layout keeps its shape elsewhere.
void Loosen(std::vector<TPoint2D>& points) {
    const double closest = kClosest * kLayoutBond;
    const size_t n = points.size();
    for (int pass = 0; pass < kLooseningPasses; ++pass) {
        bool moved = false;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) {
                double dx = points[j].x - points[i].x;
                double dy = points[j].y - points[i].y;
                double d = std::hypot(dx, dy);
                if (d >= closest)
                    continue;
                if (d < 1e-9) {
                    // Coincident: part them along a direction fixed by their numbers.
                    const double angle = 2.399963 * static_cast<double>(i * n + j);
                    dx = std::cos(angle);
                    dy = std::sin(angle);
                    d = 1;
                } else {
                    dx /= d;
                    dy /= d;
                }
                const double push = (closest - std::min(d, closest) + 1e-3) / 2 * 0.6 + 1e-4;
                points[i].x -= dx * push;
                points[i].y -= dy * push;
                points[j].x += dx * push;
                points[j].y += dy * push;
                moved = true;
            }
        if (!moved)
            break;
    }
}

// Pixels per layout unit that keep all labels apart (at least the usual bond size).
double ScaleForLabels(const std::vector<TPoint2D>& points, const std::vector<TDrawnAtom>& atoms,
                      double fontSize) {
    double scale = kBondPixels / kLayoutBond;
    const double height = LabelHeight(fontSize) + kLabelGap;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) {
            const double dx = std::abs(points[i].x - points[j].x);
            const double dy = std::abs(points[i].y - points[j].y);
            const double across =
                (LabelWidth(atoms[i].label, fontSize) + LabelWidth(atoms[j].label, fontSize)) / 2 + kLabelGap;
            const double byX = dx > 1e-12 ? across / dx : std::numeric_limits<double>::infinity();
            const double byY = dy > 1e-12 ? height / dy : std::numeric_limits<double>::infinity();
            scale = std::max(scale, std::min(byX, byY));
        }
    return scale;
}

TPoint2D Centre(const std::vector<TDrawnAtom>& atoms, const std::vector<int>& ring) {
    TPoint2D centre;
    for (const int v : ring) {
        centre.x += atoms[static_cast<size_t>(v - 1)].at.x;
        centre.y += atoms[static_cast<size_t>(v - 1)].at.y;
    }
    centre.x /= static_cast<double>(ring.size());
    centre.y /= static_cast<double>(ring.size());
    return centre;
}

bool AllBondsAromatic(const TMolecula& molecule, const std::vector<int>& ring) {
    const auto aromatic = [&](int a, int b) {
        return std::any_of(molecule.Bonds.begin(), molecule.Bonds.end(), [&](const TBond& bond) {
            return bond.BondType == TBondType::Aromatic &&
                   ((bond.A1 == a && bond.A2 == b) || (bond.A1 == b && bond.A2 == a));
        });
    };
    for (size_t k = 0; k < ring.size(); ++k)
        if (!aromatic(ring[k], ring[(k + 1) % ring.size()]))
            return false;
    return ring.size() >= 3;
}

} // namespace

std::string AtomLabel(int number, const std::string& symbol) {
    return symbol == "C" ? std::to_string(number) : symbol + std::to_string(number);
}

std::string BareSymbolOf(const TAtom& atom) {
    const std::string& symbol = atom.Element().Symbol;
    const size_t first = symbol.find_first_not_of(' ');
    const size_t last = symbol.find_last_not_of(' ');
    return first == std::string::npos ? std::string("?") : symbol.substr(first, last - first + 1);
}

TLabelBox LabelBoxOf(const TDrawnAtom& atom, double fontSize) {
    const double halfWidth = LabelWidth(atom.label, fontSize) / 2;
    const double halfHeight = LabelHeight(fontSize) / 2;
    return {atom.at.x - halfWidth, atom.at.y - halfHeight, atom.at.x + halfWidth, atom.at.y + halfHeight};
}

bool BoxesOverlap(const TLabelBox& a, const TLabelBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TDrawing MakeDrawing(const TMolecula& molecule, const TLayout2D& layout) {
    TDrawing drawing;
    drawing.title = molecule.Name();
    drawing.fontSize = kFontSize;
    const int n = molecule.VertexCount();
    std::vector<TPoint2D> points = layout.positions;
    points.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        TDrawnAtom atom;
        atom.number = k + 1;
        atom.symbol = BareSymbolOf(molecule.Atoms[k]);
        atom.label = AtomLabel(atom.number, atom.symbol);
        drawing.atoms.push_back(std::move(atom));
    }
    Loosen(points);
    const double scale = ScaleForLabels(points, drawing.atoms, drawing.fontSize);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        const double x = points[k].x * scale;
        const double y = -points[k].y * scale;
        minX = k == 0 ? x : std::min(minX, x);
        maxX = k == 0 ? x : std::max(maxX, x);
        minY = k == 0 ? y : std::min(minY, y);
        maxY = k == 0 ? y : std::max(maxY, y);
        drawing.atoms[k].at = {x, y};
    }
    const double pad = kMargin + LabelWidth("Cl999", drawing.fontSize) / 2;
    for (TDrawnAtom& atom : drawing.atoms) {
        atom.at.x += pad - minX;
        atom.at.y += pad - minY;
    }
    drawing.width = maxX - minX + 2 * pad;
    drawing.height = maxY - minY + 2 * pad;

    for (const TBond& bond : molecule.Bonds)
        if (bond.A1 >= 1 && bond.A1 <= n && bond.A2 >= 1 && bond.A2 <= n && bond.A1 != bond.A2)
            drawing.bonds.push_back({bond.A1, bond.A2, bond.BondType});
    for (const auto& ring : layout.rings) {
        if (!AllBondsAromatic(molecule, ring))
            continue;
        TDrawnRing drawn;
        drawn.atoms = ring;
        drawn.centre = Centre(drawing.atoms, ring);
        double nearest = std::numeric_limits<double>::infinity(), farthest = 0;
        for (const int v : ring) {
            const TPoint2D& p = drawing.atoms[static_cast<size_t>(v - 1)].at;
            nearest = std::min(nearest, std::hypot(p.x - drawn.centre.x, p.y - drawn.centre.y));
            farthest = std::max(farthest, std::hypot(p.x - drawn.centre.x, p.y - drawn.centre.y));
        }
        // A circle fits only a ring drawn as a (near) regular polygon.
        if (farthest > 1.35 * nearest)
            continue;
        drawn.radius = nearest * 0.55;
        // A ring with other atoms inside (the outer face of a cage's diagram) is no face
        // of the drawing, and gets no circle.
        const bool holdsOthers =
            std::any_of(drawing.atoms.begin(), drawing.atoms.end(), [&](const TDrawnAtom& atom) {
                return std::find(ring.begin(), ring.end(), atom.number) == ring.end() &&
                       std::hypot(atom.at.x - drawn.centre.x, atom.at.y - drawn.centre.y) < nearest;
            });
        if (!holdsOthers)
            drawing.aromaticRings.push_back(std::move(drawn));
    }
    return drawing;
}

TDrawing MakeDrawing(const TMolecula& molecule) {
    return MakeDrawing(molecule, Compute2DLayout(molecule));
}

} // namespace grafida
