// The heavy-atom graph goes to RDKit as it is: no sanitizing and no hydrogens, since
// the depictor needs only the atoms, the bonds and the rings.

#include "depiction/Layout2D.h"

#include "depiction/CageLayout.h"

#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/RWMol.h>
#include <cmath>
#include <numbers>

namespace grafida {

namespace {

// Every type other than double, triple and aromatic becomes a single bond.
RDKit::Bond::BondType RdkitTypeOf(TBondType type) {
    switch (type) {
    case TBondType::Double:
        return RDKit::Bond::DOUBLE;
    case TBondType::Triple:
        return RDKit::Bond::TRIPLE;
    case TBondType::Aromatic:
        return RDKit::Bond::AROMATIC;
    default:
        return RDKit::Bond::SINGLE;
    }
}

// The same validity test that NeighbourLists and MakeDrawing apply.
bool ValidBond(const TBond& bond, int n) {
    return bond.A1 >= 1 && bond.A1 <= n && bond.A2 >= 1 && bond.A2 <= n && bond.A1 != bond.A2;
}

RDKit::RWMol GraphOf(const TMolecula& molecule) {
    RDKit::RWMol mol;
    const int n = molecule.VertexCount();
    for (int k = 0; k < n; ++k) {
        auto* atom = new RDKit::Atom(static_cast<int>(molecule.Atoms[k].Element().AtomicNumber));
        // No implicit hydrogens are added, so RDKit's graph has the same vertices, numbered k to k
        // + 1, as the matrices.
        atom->setNoImplicit(true);
        // The last argument hands ownership of the new atom to mol.
        mol.addAtom(atom, false, true);
    }
    for (const TBond& bond : molecule.Bonds) {
        if (!ValidBond(bond, n))
            continue;
        const auto a = static_cast<unsigned>(bond.A1 - 1);
        const auto b = static_cast<unsigned>(bond.A2 - 1);
        // A repeated bond between the same pair is skipped, so the first bond's type wins.
        if (mol.getBondBetweenAtoms(a, b))
            continue;
        mol.addBond(a, b, RdkitTypeOf(bond.BondType));
        // Without sanitizing, RDKit does not set aromatic flags itself, so the bond and both of
        // its atoms are flagged here.
        if (bond.BondType == TBondType::Aromatic) {
            mol.getBondBetweenAtoms(a, b)->setIsAromatic(true);
            mol.getAtomWithIdx(a)->setIsAromatic(true);
            mol.getAtomWithIdx(b)->setIsAromatic(true);
        }
    }
    // The non-strict update does not throw on unusual valences; findSSSR fills the ring info read
    // in Compute2DLayout.
    mol.updatePropertyCache(false);
    RDKit::MolOps::findSSSR(mol);
    return mol;
}

// A regular polygon with side 1.5, the depictor's bond length; a single atom sits at the origin.
std::vector<TPoint2D> OnCircle(int n) {
    std::vector<TPoint2D> positions(static_cast<size_t>(n));
    const double radius = n <= 1 ? 0 : 1.5 / (2 * std::sin(std::numbers::pi / n));
    for (int k = 0; k < n; ++k) {
        const double angle = 2 * std::numbers::pi * k / std::max(n, 1);
        positions[static_cast<size_t>(k)] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return positions;
}

} // namespace

TLayout2D Compute2DLayout(const TMolecula& molecule) {
    TLayout2D layout;
    const int n = molecule.VertexCount();
    if (n == 0)
        return layout;
    try {
        RDKit::RWMol mol = GraphOf(molecule);
        // Rings are stored 1-based before the coordinates are computed, so they survive a failure
        // in compute2DCoords; only a failure inside GraphOf leaves them empty.
        for (const auto& ring : mol.getRingInfo()->atomRings()) {
            std::vector<int> vertices;
            for (const int atom : ring)
                vertices.push_back(atom + 1);
            layout.rings.push_back(std::move(vertices));
        }
        const unsigned id = RDDepict::compute2DCoords(mol);
        const RDKit::Conformer& conformer = mol.getConformer(static_cast<int>(id));
        for (int k = 0; k < n; ++k) {
            const RDGeom::Point3D& p = conformer.getAtomPos(static_cast<unsigned>(k));
            // A non-finite coordinate is treated like an RDKit failure, and the catch below
            // replaces every position already pushed.
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                throw std::runtime_error("no position");
            layout.positions.push_back({p.x, p.y});
        }
    } catch (...) {
        layout.positions = OnCircle(n);
    }
    // Any poor layout, the circle included, gets a Schlegel attempt; when that gives nothing, the
    // poor layout is kept.
    if (LayoutIsPoor(molecule, layout.positions))
        if (auto schlegel = SchlegelLayout(molecule, layout.rings))
            layout.positions = std::move(*schlegel);
    return layout;
}

} // namespace grafida
