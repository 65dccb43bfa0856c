/*
 * Derives per-atom values of a molecule and stores each as a named property on it: Sanderson group
 * electronegativities from an element table, atomic charges from those values and a distance
 * matrix, and group masses from an element mass table. Each calculation first checks that the
 * molecule has atoms. It adds its property only after the loop over all atoms completes, so a
 * failure leaves the molecule's properties as they were. CalcCharges reads the "SGI" property, so
 * CalcSGI must run before it.
 */
#include "molecule/VertexProperties.h"

#include "molecule/ElementData.h"
#include "molecule/Messages.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"

#include <cmath>

namespace grafida {

namespace {

// Electronegativity counted once for each attached hydrogen in a group value.
constexpr double kHydrogenElectronegativity = 2.592;

// Reports the empty-molecule error, with the molecule's name, when it has no vertices.
bool HasAtoms(const TMolecula& molecule) {
    if (molecule.VertexCount() > 0)
        return true;
    ShowError(molecule_messages::kEmptyMolecule, molecule.Name());
    return false;
}

} // namespace

bool CalcSGI(TMolecula& molecule) {
    if (!HasAtoms(molecule))
        return false;
    const auto electronegativities = ElementDataFile::Load(ElementDataKind::Electronegativity);
    if (!electronegativities)
        return false;
    TAtomProperty sgi{"SGI", {}};
    sgi.Values.reserve(static_cast<size_t>(molecule.VertexCount()));
    ProgressGuard progress(molecule.VertexCount() + 1);
    for (const TAtom& atom : molecule.Atoms) {
        const double chi = electronegativities->ValueOf(atom.Element().Symbol);
        // The group value is the geometric mean of the atom's electronegativity and one hydrogen
        // value per attached hydrogen: with chi 4 and h 1 it is sqrt(4 × 2.592) ≈ 3.22, and with
        // no hydrogens it is chi itself.
        const int h = atom.HydrogenCount();
        // An element without an electronegativity reads as -1: no group value can be
        // built from it, with or without hydrogens.
        const double value =
            chi > 0 ? std::pow(chi * std::pow(kHydrogenElectronegativity, h), 1.0 / (h + 1)) : std::nan("");
        // Returning here happens before Add, so no partial SGI property is left on the molecule.
        if (!std::isfinite(value)) {
            ShowError(molecule_messages::kErrorCalculating, "Sanderson group electronegativities");
            return false;
        }
        sgi.Values.push_back(value);
        progress.Step();
    }
    molecule.Properties.Add(std::move(sgi));
    return true;
}

bool CalcCharges(TMolecula& molecule, const TFLOATARRAY& distances, TFLOATARRAY& charges) {
    // An existing charge property makes the call return false at once, with no message, and leaves
    // charges untouched.
    if (molecule.Properties.FindByName("atomic charge"))
        return false;
    if (!HasAtoms(molecule))
        return false;
    const TAtomProperty* sgi = molecule.Properties.FindByName("SGI");
    if (!sgi) {
        ShowError(molecule_messages::kCalculateSgiFirst);
        return false;
    }
    const auto n = static_cast<std::uint32_t>(molecule.VertexCount());
    // Sizes that disagree end the call silently; the matrices are 1-based, so atom k is row and
    // column k.
    if (distances.Rows() != n || distances.Cols() != n || sgi->Values.size() != n)
        return false;

    // Starts as all zeros; the diagonal is never written, so each row sum covers only the other
    // atoms.
    TFLOATARRAY terms(n, n);
    TAtomProperty charge{"atomic charge", {}};
    charge.Values.reserve(n);
    ProgressGuard progress(static_cast<std::int64_t>(n) + 1);
    for (std::uint32_t i = 1; i <= n; ++i) {
        const double own = sgi->Values[i - 1];
        for (std::uint32_t j = 1; j <= n; ++j) {
            if (j == i)
                continue;
            const double ratio = sgi->Values[j - 1] / own;
            const double d = distances.Get(i, j);
            // The term for atom j seen from atom i is log10(SGI_j / SGI_i) / d². With SGI_i 2,
            // SGI_j 4 and d 2 it is log10 2 / 4 ≈ 0.075, positive because j has the larger value.
            const double term = std::log10(ratio) / (d * d);
            // A non-positive ratio, a zero distance or a non-finite term ends the call before
            // charges or the properties change.
            if (!(ratio > 0) || d == 0 || !std::isfinite(term))
                return false;
            terms.Put(i, j, term);
        }
        charge.Values.push_back(terms.RowSum(i));
        progress.Step();
    }
    // The full matrix of pair terms, named after the molecule, goes back to the caller; only its
    // row sums become the property.
    terms.SetName(molecule.Name() + "_CH");
    charges = std::move(terms);
    molecule.Properties.Add(std::move(charge));
    return true;
}

bool CalcGroupMass(TMolecula& molecule) {
    if (!HasAtoms(molecule))
        return false;
    const auto masses = ElementDataFile::Load(ElementDataKind::Mass);
    if (!masses)
        return false;
    TAtomProperty groupMass{"Group mass", {}};
    groupMass.Values.reserve(static_cast<size_t>(molecule.VertexCount()));
    ProgressGuard progress(molecule.VertexCount() + 1);
    for (const TAtom& atom : molecule.Atoms) {
        // Each attached hydrogen adds exactly 1 to the element's mass.
        const double value = masses->ValueOf(atom.Element().Symbol) + atom.HydrogenCount();
        if (!std::isfinite(value)) {
            ShowError(molecule_messages::kErrorCalculating, "Group mass");
            return false;
        }
        groupMass.Values.push_back(value);
        progress.Step();
    }
    molecule.Properties.Add(std::move(groupMass));
    return true;
}

} // namespace grafida
