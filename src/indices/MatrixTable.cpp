/*
 * Registers every matrix a user can build by code: each basic matrix, derived matrices (W, walk
 * operator, layer, shell, combinatorial), and eigenvalue family matrices whose suffix no earlier
 * code covers. It also builds one on request. Each builder takes the molecule and options and
 * resolves its input codes through the same registry. On failure it shows an error and returns
 * nothing. BuildMatrix looks up the code, runs its builder and rejects any result that has a
 * non-finite cell. The registry is built once, with the basic kinds first in enum order, and
 * BasicMatrixCode indexes it on that basis.
 */
#include "indices/MatrixTable.h"

#include "indices/Messages.h"
#include "indices/MoleculeGraph.h"
#include "indices/families/Families.h"
#include "numeric/Reporter.h"
#include "topology/CombinatorialMatrix.h"
#include "topology/LayerMatrix.h"
#include "topology/Messages.h"
#include "topology/ShellMatrix.h"
#include "topology/WalkMatrix.h"

#include <algorithm>
#include <cmath>

namespace grafida {

namespace {

// Asks CalcBasicMatrices for this one matrix alone. Each call builds anew, so Layer and Shell
// compute the distance matrix again even when `of` is DI.
std::optional<TFLOATARRAY> Basic(const TMolecula& molecule, BasicMatrix which) {
    BasicMatrixSelection selection{};
    selection[static_cast<size_t>(which)] = true;
    BasicMatrixResults results = CalcBasicMatrices(molecule, selection);
    auto& matrix = results[static_cast<size_t>(which)];
    if (!matrix)
        return std::nullopt;
    return std::move(*matrix);
}

// The basic matrix an option names, or its default when the option is empty; nothing
// after saying so for a code that is no basic matrix.
std::optional<TFLOATARRAY> BasicOf(const TMolecula& molecule, const std::string& code, const char* fallback) {
    // The fallback is used only when the option is empty. Derived codes such as W are rejected
    // here too, because they have no basic matrix.
    const MatrixKind* kind = FindMatrixKind(code.empty() ? fallback : code);
    if (!kind || !kind->basic) {
        ShowError(indices_messages::kUnknownMatrixCode, code);
        return std::nullopt;
    }
    return Basic(molecule, *kind->basic);
}

TFLOATVEC Ones(std::int64_t n) {
    TFLOATVEC ones(n);
    // For n of zero or less the vector is left unfilled.
    if (n > 0)
        ones.Fill(1, 1.0);
    return ones;
}

// A property the molecule carries, by name; nothing after saying what needs it.
std::optional<TFLOATVEC> StoredProperty(const TMolecula& molecule, const std::string& name,
                                        const char* user) {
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
    // With no item, the weights are unit weights of the matrix's row count. Otherwise a derived
    // property of m is tried before a property stored on the molecule.
    if (item.empty())
        return DerivedLayerProperty{Ones(m.Rows()), {}};
    if (auto derived = DerivedLayerPropertyOf(m, item))
        return derived;
    auto stored = StoredProperty(molecule, item, "Layer matrix");
    if (!stored)
        return std::nullopt;
    return DerivedLayerProperty{std::move(*stored), {}};
}

std::optional<TFLOATARRAY> WMatrix(const TMolecula& molecule, const MatrixOptions& options) {
    const auto m = BasicOf(molecule, options.of, "AD");
    if (!m)
        return std::nullopt;
    TFLOATVEC property = Ones(m->Rows());
    if (!options.property.empty()) {
        auto stored = StoredProperty(molecule, options.property, "W matrix");
        if (!stored)
            return std::nullopt;
        property = std::move(*stored);
    }
    // A nonzero step means the walk counts overflowed at that step. The matrix is then discarded
    // after an error naming that step.
    std::uint16_t overflowStep = 0;
    auto w = CalcWMatrix(&*m, options.steps, property, &overflowStep);
    if (w && overflowStep > 0) {
        ShowError(indices_messages::kWalkCountsNotFinite, w->Name(), static_cast<int>(overflowStep));
        return std::nullopt;
    }
    return w;
}

std::optional<TFLOATARRAY> WalkOperator(const TMolecula& molecule, const MatrixOptions& options) {
    const auto m1 = BasicOf(molecule, options.of, "AD");
    // Each later matrix is built only if the previous one succeeded, so only the first bad code is
    // reported.
    const auto m2 = m1 ? BasicOf(molecule, options.m2, "DI") : std::nullopt;
    const auto m3 = m2 ? BasicOf(molecule, options.m3, "DI") : std::nullopt;
    if (!m3)
        return std::nullopt;
    return CalcWalkOperator(&*m1, &*m2, &*m3);
}

std::optional<TFLOATARRAY> Layer(const TMolecula& molecule, const MatrixOptions& options) {
    const auto m = BasicOf(molecule, options.of, "DI");
    // m serves only as the source of derived weights; the layers themselves always come from the
    // distance matrix.
    const auto d = m ? Basic(molecule, BasicMatrix::Distance) : std::nullopt;
    if (!d)
        return std::nullopt;
    const auto property = LayerProperty(molecule, *m, options.property);
    if (!property)
        return std::nullopt;
    return LayerMatrix(*d, property->values, property->name);
}

std::optional<TFLOATARRAY> Shell(const TMolecula& molecule, const MatrixOptions& options) {
    const auto m = BasicOf(molecule, options.of, "DI");
    const auto d = m ? Basic(molecule, BasicMatrix::Distance) : std::nullopt;
    if (!d)
        return std::nullopt;
    // The shell matrix is grouped by distance d but takes its entries from m.
    return ShellMatrix(*d, *m, ShellFirstColumn(*m));
}

std::optional<TFLOATARRAY> Combinatorial(const TMolecula& molecule, const MatrixOptions& options) {
    const auto m = BasicOf(molecule, options.of, "DI");
    return m ? CombinatorialMatrix(&*m) : std::nullopt;
}

// The matrix of an eigenvalue-family suffix, named molecule_suffix; nothing after saying why.
std::optional<TFLOATARRAY> BuildAggregated(const TMolecula& molecule, const std::string& suffix) {
    std::string reason;
    // On failure the builder fills reason, which is then shown with the molecule_suffix name.
    const auto matrix = families::BuildAggregatedMatrix(MoleculeGraph(molecule), suffix, reason);
    if (!matrix) {
        ShowError(indices_messages::kMatrixNotBuilt, molecule.Name() + "_" + suffix, reason);
        return std::nullopt;
    }
    // The family matrix is 0-based and TFLOATARRAY is 1-based, hence the +1 shift.
    TFLOATARRAY array(matrix->n, matrix->n);
    for (int i = 0; i < matrix->n; ++i)
        for (int j = 0; j < matrix->n; ++j)
            array.Put(i + 1, j + 1, (*matrix)(i, j));
    array.SetName(molecule.Name() + "_" + suffix);
    return array;
}

std::vector<MatrixKind> Kinds() {
    std::vector<MatrixKind> kinds;
    // Basic kinds go first, in enum order, so that entry k of MatrixKinds() is basic matrix k.
    for (size_t k = 0; k < kBasicMatrixCount; ++k) {
        const auto which = static_cast<BasicMatrix>(k);
        kinds.push_back(
            {BasicMatrixCodes()[k], BasicMatrixItems()[k], "", which,
             [which](const TMolecula& molecule, const MatrixOptions&) { return Basic(molecule, which); }});
    }
    const std::vector<MatrixKind> derived = {
        {"W", "W matrix of `of` (default AD) after `steps` walk steps, weighted by `property` or ones",
         "of, steps, property", std::nullopt, WMatrix},
        {"WO", "Walk operator of M1 = `of` (default AD), M2 = `m2`, M3 = `m3` (default DI)", "of, m2, m3",
         std::nullopt, WalkOperator},
        {"LM",
         "Layer matrix of `of` (default DI), weighted by `property` (a property of the molecule, \"Row "
         "sum\", "
         "\"Col sum\" or \"Diagonal entries\" of `of`) or ones",
         "of, property", std::nullopt, Layer},
        {"Sh", "Shell matrix of `of` (default DI)", "of", std::nullopt, Shell},
        {"Comb", "Combinatorial matrix of `of` (default DI)", "of", std::nullopt, Combinatorial},
    };
    kinds.insert(kinds.end(), derived.begin(), derived.end());
    // The eigenvalue family's matrices that no code above stands for already.
    for (const families::AggregatedMatrixKind& aggregated : families::AggregatedMatrixKinds()) {
        const std::string code = aggregated.suffix;
        // These suffixes are skipped because the basic codes registered above already build their
        // matrices.
        if (code == "A" || code == "D" || code == "Dt" || code.starts_with("Cj") || code.starts_with("CF"))
            continue;
        kinds.push_back({aggregated.suffix, aggregated.label, "", std::nullopt,
                         [code](const TMolecula& molecule, const MatrixOptions&) {
                             return BuildAggregated(molecule, code);
                         }});
    }
    return kinds;
}

} // namespace

const std::vector<MatrixKind>& MatrixKinds() {
    // A function-local static, built once on first use.
    static const std::vector<MatrixKind> kinds = Kinds();
    return kinds;
}
const MatrixKind* FindMatrixKind(const std::string& code) {
    for (const MatrixKind& kind : MatrixKinds())
        if (code == kind.code)
            return &kind;
    return nullptr;
}

const char* BasicMatrixCode(BasicMatrix which) {
    return MatrixKinds()[static_cast<size_t>(which)].code;
}

std::string MatrixCodeList(bool basicOnly) {
    std::string list;
    for (const MatrixKind& kind : MatrixKinds())
        if (!basicOnly || kind.basic)
            list += (list.empty() ? "" : ", ") + std::string(kind.code);
    return list;
}

std::optional<TFLOATARRAY> BuildMatrix(const TMolecula& molecule, const std::string& code,
                                       const MatrixOptions& options) {
    const MatrixKind* kind = FindMatrixKind(code);
    if (!kind) {
        ShowError(indices_messages::kUnknownMatrixCode, code);
        return std::nullopt;
    }
    auto matrix = kind->build(molecule, options);
    // As an index that overflows is left empty, a matrix that does is no result.
    if (matrix && matrix->Rows() > 0 && matrix->Cols() > 0) {
        const double* cells = matrix->RowData(1);
        if (!std::all_of(cells, cells + matrix->Rows() * matrix->Cols(),
                         [](double value) { return std::isfinite(value); })) {
            ShowError(indices_messages::kMatrixNotFinite, matrix->Name());
            return std::nullopt;
        }
    }
    return matrix;
}

} // namespace grafida
