/*
 * Builds layer and shell matrices from a chosen matrix and the distance matrix of its molecule,
 * found as the molecule prefix plus "DI". Each result is printed with per-row index vectors and
 * trailing layer sums. RunLayerMatrix makes one layer matrix per ticked item, taking its weights
 * from the matrix itself through DerivedLayerPropertyOf or from the molecule's property file.
 * RunShellMatrix makes a single shell matrix whose first column comes from ShellFirstColumn. Both
 * can add polynomial roots through AppendPolynomialRoots, which may stop the command, and both
 * print through PrintWithVectors. Kept matrices go through PendingMatrices and reach the list only
 * when Commit runs.
 */
#include "workspace/commands/LayerCommands.h"

#include "numeric/MatrixNames.h"
#include "numeric/MatrixText.h"
#include "numeric/Polynomial.h"
#include "numeric/Reporter.h"
#include "topology/LayerIndices.h"
#include "topology/LayerMatrix.h"
#include "topology/Messages.h"
#include "topology/ShellMatrix.h"
#include "workspace/Messages.h"
#include "workspace/commands/CommandSupport.h"
#include "workspace/stores/PendingMatrices.h"
#include "workspace/stores/Workspace.h"

#include <optional>

namespace grafida {

namespace {

// How the roots of a layer polynomial came out.
enum class Roots { Found, Degenerate, NotConvergent };

// Appends "REAL ROOTS" (and "IMAG ROOTS" when a root is complex) to trailing for the
// polynomial of the column sums sums[0] of the matrix named name. A polynomial
// without roots to seek (all coefficients 0, a constant, or no coefficient for the
// highest power) and a root finder that fails are told here.
Roots AppendPolynomialRoots(const std::string& name, std::vector<TFLOATVEC>& trailing) {
    // The polynomial is built from the first trailing vector, so LayerSums must have filled
    // trailing before this is called: trailing must not be empty.
    const TFLOATVEC coefficients = LayerPolynomial(trailing.front());
    const auto count = static_cast<int>(coefficients.Count());
    if (count == 0) {
        ShowError(workspace_messages::kAllCoefficientsZero, name);
        return Roots::Degenerate;
    }
    if (count == 1) {
        ShowError(workspace_messages::kConstantPolynomial, name);
        return Roots::Degenerate;
    }
    // Get is 1-based, so Get(count) is the coefficient of the highest power. A zero there is
    // refused rather than passed to the root finder.
    if (coefficients.Get(count) == 0.0) {
        ShowError(workspace_messages::kNoLeadingCoefficient, name);
        return Roots::Degenerate;
    }
    // count coefficients give count - 1 roots: 4 coefficients give 3 real and 3 imaginary slots.
    TFLOATVEC real(count - 1), imaginary(count - 1);
    if (PolynomialRoots(coefficients, count, real, imaginary) != kSolved) {
        ShowError(workspace_messages::kRootsNotConverged, name);
        return Roots::NotConvergent;
    }
    real.SetName("REAL ROOTS");
    imaginary.SetName("IMAG ROOTS");
    // The complex test is read before imaginary is moved away. An all-real result adds one vector
    // to trailing and a complex one adds two.
    const bool complex = imaginary.IndexOfOther(0.0) != 0;
    trailing.push_back(std::move(real));
    if (complex)
        trailing.push_back(std::move(imaginary));
    return Roots::Found;
}

// The pointers refer into vectors, so they stay valid only while that vector is neither resized
// nor destroyed. PrintWithVectors uses them at once.
std::vector<const TFLOATVEC*> Pointers(const std::vector<TFLOATVEC>& vectors) {
    std::vector<const TFLOATVEC*> pointers;
    for (const TFLOATVEC& vector : vectors)
        pointers.push_back(&vector);
    return pointers;
}

// Always prints in the formatted layout with the settings' width and decimals, whatever the layout
// setting says.
void PrintWithVectors(const TFLOATARRAY& matrix, const std::vector<TFLOATVEC>& perRow,
                      const std::vector<TFLOATVEC>& trailing, const Settings& settings, TextTarget& target) {
    const std::vector<const TFLOATVEC*> rows = Pointers(perRow), sums = Pointers(trailing);
    PrintFormatted(matrix, target, rows, sums, settings.Width, settings.Decimals);
}

// The property vector of one ticked Layer item and the name its layer matrix is
// given; nothing after telling the user when the property is not in the file.
struct LayerProperty {
    // The weights the layer matrix is built from.
    TFLOATVEC values;
    // Empty for a file property and for unit weights.
    std::string name;
    bool derived = true; // from the matrix itself rather than the property file
};

std::optional<LayerProperty> PropertyOfItem(const Workspace& workspace, const TFLOATARRAY& m,
                                            const std::string& item) {
    // Derived items are checked first, so a file property with the same name as one of the three
    // items is never read.
    if (auto derived = DerivedLayerPropertyOf(m, item))
        return LayerProperty{std::move(derived->values), std::move(derived->name), true};
    // The property file of the matrix's molecule is read again for each item and searched by name.
    // The resulting vector is named after the item.
    const TAtomProperties stored = ReadMoleculeProperties(workspace, MoleculeOfMatrix(m.Name()));
    const TAtomProperty* found = stored.FindByName(item);
    if (!found) {
        ShowError(topology_messages::kNeeds, "Layer matrix", item);
        return std::nullopt;
    }
    return LayerProperty{TFLOATVEC(item, found->Values), "", false};
}

} // namespace

std::optional<DerivedLayerProperty> DerivedLayerPropertyOf(const TFLOATARRAY& m, const std::string& item) {
    DerivedLayerProperty property;
    // Each branch fills a 1-based vector. For a 3-by-2 matrix, Row sum gives 3 values and Col sum
    // gives 2.
    if (item == kRowSumItem) {
        property.values = TFLOATVEC(m.Rows());
        for (std::int64_t i = 1; i <= m.Rows(); ++i)
            property.values.Put(i, m.RowSum(i));
        property.name = m.Name() + "_RS";
    } else if (item == kColSumItem) {
        property.values = TFLOATVEC(m.Cols());
        for (std::int64_t j = 1; j <= m.Cols(); ++j)
            property.values.Put(j, m.ColSum(j));
        property.name = m.Name() + "_CS";
    } else if (item == kDiagonalItem) {
        property.values = TFLOATVEC(m.Rows());
        // The diagonal vector has Rows() entries, but only the first min(Rows, Cols) are set. For
        // a 3-by-2 matrix, entry 3 keeps what TFLOATVEC(3) started with.
        for (std::int64_t i = 1; i <= std::min(m.Rows(), m.Cols()); ++i)
            property.values.Put(i, m.Get(i, i));
        property.name = m.Name() + "_DEl";
    } else {
        return std::nullopt;
    }
    return property;
}

TFLOATVEC ShellFirstColumn(const TFLOATARRAY& m) {
    TFLOATVEC p(m.Rows());
    // Starts as ones. The diagonal replaces them only when DiagSum(0) is nonzero: diagonal 0,6,0
    // gives 0,6,0, while 0,0,0 or 2,-2 keeps ones.
    p.Fill(1, 1.0);
    if (m.DiagSum(0) != 0.0)
        for (std::int64_t i = 1; i <= std::min(m.Rows(), m.Cols()); ++i)
            p.Put(i, m.Get(i, i));
    return p;
}

std::vector<std::string> LayerPropertyLines(const Workspace& workspace) {
    return PropertyCatalogueLines(workspace, {kRowSumItem, kColSumItem, kDiagonalItem});
}

CommandResult RunLayerMatrix(Workspace& workspace, const LayerMatrixChoices& choices, TextTarget& window) {
    CommandResult result;
    // CountingTarget counts the lines written through it, so finish can tell whether a failure
    // left anything visible.
    CountingTarget target(window);
    PendingMatrices pending(workspace.matrices);
    // Every exit goes through finish, which commits whatever was kept so far. Layers kept before a
    // later failure therefore still reach the matrix list. A failure with no printed line discards
    // the window even when discard is false.
    const auto finish = [&](bool failed, bool discard) {
        result.failed = failed;
        result.discardWindow = discard || (failed && target.Lines() == 0);
        result.kept = pending.Commit();
        return result;
    };
    const TFLOATARRAY* m = FindChosenMatrix(workspace, choices.matrix);
    if (!m)
        return finish(true, true);
    const TFLOATARRAY* d = workspace.matrices.Find(MoleculePrefix(m->Name()) + "DI");
    if (!d) {
        ShowError(topology_messages::kNeeds, "Layer matrix", "distance");
        return finish(true, true);
    }

    // One layer matrix with its vectors; false when the command is to end, with
    // discard telling whether its window goes too.
    bool discard = false;
    // xFirst puts the X index before the C index. Unit weights and derived items use that order,
    // while a file property puts C first.
    const auto layer = [&](const LayerProperty& property, bool xFirst) {
        // A layer matrix that cannot be built ends the command and discards the window.
        std::optional<TFLOATARRAY> l = LayerMatrix(*d, property.values, property.name);
        if (!l) {
            discard = true;
            return false;
        }
        std::vector<TFLOATVEC> perRow, trailing;
        const bool x = choices.options.xIndex, c = choices.options.cIndex;
        if (x && xFirst)
            perRow.push_back(*XIndex(&*l));
        if (c)
            perRow.push_back(*CIndex(&*l));
        if (x && !xFirst)
            perRow.push_back(*XIndex(&*l));
        // The sums must be in trailing before AppendPolynomialRoots, which reads trailing.front().
        LayerSums(*l, trailing);
        if (choices.options.polynomial) {
            const Roots roots = AppendPolynomialRoots(l->Name(), trailing);
            if (roots != Roots::Found) {
                // All coefficients 0 closes the window as the "Diagonal entries" item
                // always did; the other polynomials without roots are told the same
                // way. A root finder that fails leaves what was printed.
                discard = roots == Roots::Degenerate;
                return false;
            }
        }
        PrintWithVectors(*l, perRow, trailing, workspace.settings, target);
        result.printed.push_back(l->Name());
        // Only the unit-weights run captions the window, and with ticked items the caption stays
        // empty. Keep moves the matrix out after printing and naming, so l is not read again.
        if (choices.items.empty())
            result.caption = l->Name() + ".M";
        if (choices.options.keep)
            pending.Keep(std::move(*l));
        return true;
    };

    if (choices.items.empty()) {
        // Unit weights: Rows() ones, marked derived so that X comes before C.
        LayerProperty ones{TFLOATVEC(m->Rows()), "", true};
        ones.values.Fill(1, 1.0);
        if (!layer(ones, true))
            return finish(true, discard);
        return finish(false, false);
    }
    for (const std::string& item : choices.items) {
        const std::optional<LayerProperty> property = PropertyOfItem(workspace, *m, item);
        // A missing property, already told by PropertyOfItem, ends the run as failed. The window
        // stays if earlier layers printed into it.
        if (!property)
            return finish(true, false);
        if (!layer(*property, property->derived))
            return finish(true, discard);
    }
    return finish(false, false);
}

CommandResult RunShellMatrix(Workspace& workspace, const ShellMatrixChoices& choices, TextTarget& target) {
    CommandResult result;
    // The result starts as failed with discard, so each early return needs no further setup. Both
    // flags are cleared only after printing.
    result.failed = result.discardWindow = true;
    const TFLOATARRAY* m = FindChosenMatrix(workspace, choices.matrix);
    if (!m)
        return result;
    const TFLOATARRAY* d = workspace.matrices.Find(MoleculePrefix(m->Name()) + "DI");
    if (!d) {
        ShowError(topology_messages::kNeeds, "Shell matrix", "distance");
        return result;
    }
    std::optional<TFLOATARRAY> s = ShellMatrix(*d, *m, ShellFirstColumn(*m));
    if (!s)
        return result;

    std::vector<TFLOATVEC> perRow, trailing;
    // Here C comes before X, whatever the source of the weights.
    if (choices.options.cIndex)
        perRow.push_back(*CIndex(&*s));
    if (choices.options.xIndex)
        perRow.push_back(*XIndex(&*s));
    LayerSums(*s, trailing);
    // Any outcome other than Found drops the window, a root-finder failure included, unlike in
    // RunLayerMatrix.
    if (choices.options.polynomial && AppendPolynomialRoots(s->Name(), trailing) != Roots::Found)
        return result;
    PrintWithVectors(*s, perRow, trailing, workspace.settings, target);
    result.failed = result.discardWindow = false;
    result.printed.push_back(s->Name());
    if (choices.options.keep) {
        PendingMatrices pending(workspace.matrices);
        pending.Keep(std::move(*s));
        result.kept = pending.Commit();
    }
    return result;
}

} // namespace grafida
