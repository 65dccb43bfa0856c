/*
 * Builds the matrix a code names for one molecule. Basic matrices come straight from
 * CalcBasicMatrices. The W matrix, walk operator, layer, shell and combinatorial matrices are
 * built over one or more basic matrices chosen by the options, and each falls back to a default
 * code when its option is empty. Any failing step yields nullopt; unknown codes and missing stored
 * properties are reported through ShowError, so callers only need to check for a value.
 */
#include "MoleculeMatrices.h"

#include "Messages.h"
#include "numeric/Reporter.h"
#include "topology/BasicMatrices.h"
#include "topology/CombinatorialMatrix.h"
#include "topology/LayerMatrix.h"
#include "topology/Messages.h"
#include "topology/ShellMatrix.h"
#include "topology/WalkMatrix.h"
#include "workspace/commands/LayerCommands.h"

#include <algorithm>

namespace grafida::python {

namespace {

// Maps a code to the BasicMatrix at the same position in BasicMatrixCodes, so the enum order has
// to follow that list; an unmatched code gives nullopt.
std::optional<BasicMatrix> BasicOfCode(const std::string& code) {
    const auto& codes = BasicMatrixCodes();
    for (int k = 0; k < kBasicMatrixCount; ++k)
        if (code == codes[static_cast<size_t>(k)])
            return static_cast<BasicMatrix>(k);
    return std::nullopt;
}

// Asks CalcBasicMatrices for just the one selected matrix and moves it out of the results; an
// empty result gives nullopt with no message from here.
std::optional<TFLOATARRAY> Basic(const TMolecula& molecule, const std::string& code) {
    const auto which = BasicOfCode(code);
    if (!which) {
        ShowError(python_messages::kUnknownMatrixCode, code);
        return std::nullopt;
    }
    BasicMatrixSelection selection{};
    selection[static_cast<size_t>(*which)] = true;
    BasicMatrixResults results = CalcBasicMatrices(molecule, selection);
    auto& matrix = results[static_cast<size_t>(*which)];
    if (!matrix)
        return std::nullopt;
    return std::move(*matrix);
}

// Unit weights, e.g. Ones(3) holds 1, 1, 1; for n of zero or below, Fill is skipped.
TFLOATVEC Ones(std::int64_t n) {
    TFLOATVEC ones(n);
    if (n > 0)
        ones.Fill(1, 1.0);
    return ones;
}

// A property the molecule carries, by name; nothing after saying what needs it.
std::optional<TFLOATVEC> StoredProperty(const TMolecula& molecule, const std::string& name,
                                        const char* user) {
    // The found property's values are copied into a vector that carries the property's name.
    const TAtomProperty* found = molecule.Properties.FindByName(name);
    if (!found) {
        ShowError(topology_messages::kNeeds, user, name);
        return std::nullopt;
    }
    return TFLOATVEC(name, found->Values);
}

// The Layer command's property of one item, and the name it gives the layer matrix
// (empty: LayerMatrix's own); unit weights without an item.
std::optional<DerivedLayerProperty> LayerProperty(const TMolecula& molecule, const TFLOATARRAY& m,
                                                  const std::string& item) {
    if (item.empty())
        return DerivedLayerProperty{Ones(m.Rows()), {}};
    // Properties derived from m are tried before properties stored on the molecule, so a derived
    // name hides a stored one of the same name.
    if (auto derived = DerivedLayerPropertyOf(m, item))
        return derived;
    auto stored = StoredProperty(molecule, item, "Layer matrix");
    if (!stored)
        return std::nullopt;
    return DerivedLayerProperty{std::move(*stored), {}};
}

std::optional<TFLOATARRAY> WMatrix(const TMolecula& molecule, const MatrixOptions& options) {
    // The walk matrix defaults to AD; weights default to ones and, when a property is named, it
    // must be stored on the molecule.
    const auto m = Basic(molecule, options.of.empty() ? "AD" : options.of);
    if (!m)
        return std::nullopt;
    TFLOATVEC property = Ones(m->Rows());
    if (!options.property.empty()) {
        auto stored = StoredProperty(molecule, options.property, "W matrix");
        if (!stored)
            return std::nullopt;
        property = std::move(*stored);
    }
    // &*m passes the address of the optional's matrix, which stays alive until this call returns.
    return CalcWMatrix(&*m, options.steps, property);
}

std::optional<TFLOATARRAY> WalkOperator(const TMolecula& molecule, const MatrixOptions& options) {
    const auto m1 = Basic(molecule, options.of.empty() ? "AD" : options.of);
    // Each later matrix is built only when the one before succeeded, so checking m3 alone covers
    // all three; m2 and m3 default to DI.
    const auto m2 = m1 ? Basic(molecule, options.m2.empty() ? "DI" : options.m2) : std::nullopt;
    const auto m3 = m2 ? Basic(molecule, options.m3.empty() ? "DI" : options.m3) : std::nullopt;
    if (!m3)
        return std::nullopt;
    return CalcWalkOperator(&*m1, &*m2, &*m3);
}

std::optional<TFLOATARRAY> Layer(const TMolecula& molecule, const MatrixOptions& options) {
    const auto m = Basic(molecule, options.of.empty() ? "DI" : options.of);
    // The distances are always DI, while the property is derived from the chosen matrix (DI by
    // default).
    const auto d = m ? Basic(molecule, "DI") : std::nullopt;
    if (!d)
        return std::nullopt;
    const auto property = LayerProperty(molecule, *m, options.property);
    if (!property)
        return std::nullopt;
    return LayerMatrix(*d, property->values, property->name);
}

std::optional<TFLOATARRAY> Shell(const TMolecula& molecule, const MatrixOptions& options) {
    const auto m = Basic(molecule, options.of.empty() ? "DI" : options.of);
    const auto d = m ? Basic(molecule, "DI") : std::nullopt;
    if (!d)
        return std::nullopt;
    // The first column is taken from the chosen matrix itself.
    return ShellMatrix(*d, *m, ShellFirstColumn(*m));
}

} // namespace

// True for basic codes and for the five built codes, so a caller can check a code before asking
// MoleculeMatrix.
bool IsMatrixCode(const std::string& code) {
    return BasicOfCode(code) || code == kWMatrixCode || code == kWalkOperatorCode ||
           code == kLayerMatrixCode || code == kShellMatrixCode || code == kCombinatorialCode;
}

std::optional<TFLOATARRAY> MoleculeMatrix(const TMolecula& molecule, const std::string& code,
                                          const MatrixOptions& options) {
    // Built codes are checked first; any other code falls through to Basic, which reports it if it
    // is unknown.
    if (code == kWMatrixCode)
        return WMatrix(molecule, options);
    if (code == kWalkOperatorCode)
        return WalkOperator(molecule, options);
    if (code == kLayerMatrixCode)
        return Layer(molecule, options);
    if (code == kShellMatrixCode)
        return Shell(molecule, options);
    if (code == kCombinatorialCode) {
        // The combinatorial matrix defaults to DI, like the layer and shell matrices.
        const auto m = Basic(molecule, options.of.empty() ? "DI" : options.of);
        return m ? CombinatorialMatrix(&*m) : std::nullopt;
    }
    return Basic(molecule, code);
}

} // namespace grafida::python
