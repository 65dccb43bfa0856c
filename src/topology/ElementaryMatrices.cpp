/*
 * Builds three n×n matrices of a molecule: adjacency (1 per bond), connectivity (the bond order
 * per bond) and 3D distance (Euclidean distances between atom coordinates). Each function
 * allocates with TryNewMatrix, fills entries by 1-based vertex number, drives a ProgressGuard and
 * names the result after the molecule with a suffix (_AD, _CON, _D3D). A bond naming a vertex
 * outside 1..VertexCount, or any failed atom lookup, gives up the whole matrix and returns null.
 * Adjacency and distance report a message first; connectivity returns null without one.
 */
#include "topology/ElementaryMatrices.h"

#include "molecule/Messages.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "topology/Messages.h"
#include "topology/ResultMatrices.h"

#include <cmath>
#include <optional>

namespace grafida {

namespace {

// Vertices are numbered from 1, so 0 and anything above VertexCount fail; for a molecule with no
// vertices no number passes.
bool IsVertex(const TMolecula& molecule, std::int32_t vertex) {
    return vertex >= 1 && vertex <= molecule.VertexCount();
}

// Aromatic bonds weigh 1.5, between single and double; Unknown yields nothing, so the caller
// rejects the matrix instead of guessing an order.
std::optional<double> BondOrder(TBondType type) {
    switch (type) {
    case TBondType::Single:
        return 1.0;
    case TBondType::Double:
        return 2.0;
    case TBondType::Triple:
        return 3.0;
    case TBondType::Aromatic:
        return 1.5;
    case TBondType::Unknown:
        break;
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<TFLOATARRAY> CalcAdjacency(const TMolecula& molecule) {
    const int n = molecule.VertexCount();
    auto result = TryNewMatrix(n, n);
    if (!result) {
        ShowError(topology_messages::kNotEnoughMemory);
        return nullptr;
    }
    // One Step per bond processed, so the bar's total is the bond count.
    ProgressGuard progress(static_cast<std::int64_t>(molecule.Bonds.size()));
    for (const TBond& bond : molecule.Bonds) {
        if (!IsVertex(molecule, bond.A1) || !IsVertex(molecule, bond.A2)) {
            ShowError(molecule_messages::kErrorCalculating, "adjacency");
            return nullptr;
        }
        // An atom bonded to itself is no edge of the graph: the diagonal stays 0.
        if (bond.A1 != bond.A2) {
            // Both directions are written so the matrix stays symmetric; a duplicate bond writes
            // 1.0 again, so it never becomes 2.
            result->Put(bond.A1, bond.A2, 1.0);
            result->Put(bond.A2, bond.A1, 1.0);
        }
        progress.Step();
    }
    result->SetName(molecule.Name() + "_AD");
    return result;
}

std::unique_ptr<TFLOATARRAY> CalcConnectivity(const TMolecula& molecule) {
    const int n = molecule.VertexCount();
    auto result = TryNewMatrix(n, n);
    if (!result)
        return nullptr;
    // The bar shows that work is going on; bonds are too quick to count.
    ProgressGuard progress(static_cast<std::int64_t>(molecule.Bonds.size()));
    for (const TBond& bond : molecule.Bonds) {
        const std::optional<double> order = BondOrder(bond.BondType);
        // An unknown bond type or an out-of-range vertex drops the whole matrix, with no message
        // here.
        if (!order || !IsVertex(molecule, bond.A1) || !IsVertex(molecule, bond.A2))
            return nullptr;
        if (bond.A1 != bond.A2) {
            // A bond listed twice overwrites, so the last order wins; a double bond 1-2 sets (1,2)
            // and (2,1) to 2.0.
            result->Put(bond.A1, bond.A2, *order);
            result->Put(bond.A2, bond.A1, *order);
        }
    }
    result->SetName(molecule.Name() + "_CON");
    return result;
}

std::unique_ptr<TFLOATARRAY> CalcDistance3D(const TMolecula& molecule) {
    const int n = molecule.VertexCount();
    // An empty molecule is reported as a calculation error instead of yielding a 0×0 matrix.
    if (n <= 0) {
        ShowError(molecule_messages::kErrorCalculating, "distance 3D");
        return nullptr;
    }
    if (!molecule.HasCoordinates()) {
        ShowError(topology_messages::kNoCoordinates, molecule.Name());
        return nullptr;
    }
    auto result = TryNewMatrix(n, n);
    if (!result) {
        ShowError(topology_messages::kNotEnoughMemory);
        return nullptr;
    }
    ProgressGuard progress(n);
    for (int i = 1; i <= n; ++i) {
        const TAtom* a = molecule.Atoms.FindByNumber(i);
        // Every ordered pair is computed, so (i, j) and (j, i) each get their own subtraction.
        for (int j = 1; j <= n; ++j) {
            // The diagonal is never written, so it keeps whatever TryNewMatrix put there.
            if (j == i)
                continue;
            const TAtom* b = molecule.Atoms.FindByNumber(j);
            if (!a || !b) {
                ShowError(molecule_messages::kErrorCalculating, "distance 3D");
                return nullptr;
            }
            // Differences are taken in long double to lose less precision on close coordinates
            // before squaring; atoms at (0,0,0) and (3,4,0) give sqrt(9+16) = 5.
            const long double dx = static_cast<long double>(b->X()) - a->X();
            const long double dy = static_cast<long double>(b->Y()) - a->Y();
            const long double dz = static_cast<long double>(b->Z()) - a->Z();
            const double distance = static_cast<double>(std::sqrt(dx * dx + dy * dy + dz * dz));
            // An infinite or NaN coordinate, or an overflowing square, makes the distance
            // non-finite and aborts the matrix.
            if (!std::isfinite(distance)) {
                ShowError(molecule_messages::kErrorCalculating, "distance 3D");
                return nullptr;
            }
            result->Put(i, j, distance);
        }
        progress.Step();
    }
    result->SetName(molecule.Name() + "_D3D");
    return result;
}

} // namespace grafida
