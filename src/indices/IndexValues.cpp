/*
 * Computes one row of index values for a molecule. Each catalogued index's recipe tells which
 * basic matrices it reads, and MoleculeValues builds those once per molecule. It also caches the
 * characteristic polynomial, the eigenvalue range, the unit layer matrix and the descriptor family
 * cells at their first request. For each column, ReasonBeforeComputing first rules out missing 3D
 * data, missing matrices and disconnected graphs; Compute then gives a value, the name of what
 * failed, or the reason the value is undefined. Empty cells are grouped by reason, so each reason
 * becomes one note that lists its columns.
 */
#include "indices/IndexValues.h"

#include "indices/Descriptors.h"
#include "indices/MatrixTable.h"
#include "indices/Messages.h"
#include "indices/MoleculeGraph.h"
#include "numeric/Error.h"
#include "numeric/Progress.h"
#include "numeric/Vectors.h"
#include "topology/ClujIndices.h"
#include "topology/CombinatorialMatrix.h"
#include "topology/GraphIndices.h"
#include "topology/LayerIndices.h"
#include "topology/LayerMatrix.h"
#include "topology/WalkMatrix.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace grafida {

namespace {

// The enum's value is used directly as the position in BasicMatrixSelection and
// BasicMatrixResults.
size_t Slot(BasicMatrix which) {
    return static_cast<size_t>(which);
}

const char* CodeOf(BasicMatrix which) {
    return BasicMatrixCode(which);
}

// The basic matrices an index reads.
std::vector<BasicMatrix> Needs(const IndexRecipe& recipe) {
    // Kinds that reach the default read no basic matrix through this list. The adjacency matrix
    // that eigenvalues, the polynomial and walk counts use is checked separately in
    // ReasonBeforeComputing.
    switch (recipe.kind) {
    case IndexKind::HalfSum:
    case IndexKind::CombinatorialHalfSum:
    case IndexKind::IP:
    case IndexKind::IE:
        return {recipe.matrix};
    case IndexKind::SzegedIP:
    case IndexKind::LayerX:
    case IndexKind::LayerC:
    case IndexKind::LayerPolyCoefficient:
        return {BasicMatrix::Distance};
    case IndexKind::WalkOperator:
        // All three walk operator matrices are listed, repeats included.
        return {recipe.walk.begin(), recipe.walk.end()};
    default:
        return {};
    }
}

// Matrices whose entries for a pair that no path joins are placeholders, not values.
bool NeedsPaths(BasicMatrix which) {
    return which != BasicMatrix::Adjacency && which != BasicMatrix::Connectivity &&
           which != BasicMatrix::Distance3D;
}

// Whether the index is undefined on a graph of several fragments: every index that
// reads a distance between two vertices of different fragments. The IE indices read
// bonded pairs only, and so stay defined.
bool NeedsConnectedGraph(const IndexRecipe& recipe) {
    // IE is exempt even when its matrix, such as the distance matrix, holds placeholders for
    // unjoined pairs.
    if (recipe.kind == IndexKind::IE)
        return false;
    for (BasicMatrix which : Needs(recipe))
        if (NeedsPaths(which))
            return true;
    return false;
}

// Lazily computed values shared by several columns.
class MoleculeValues {
public:
    MoleculeValues(const TMolecula& molecule, const std::vector<CataloguedIndex>& indices, bool with3D)
        : graph_(molecule) {
        // The matrices along the graph's paths come from the graph, shared with the
        // descriptor families; the connectivity and 3D distances from the molecule.
        BasicMatrixSelection selection{};
        // The slot is set true only for connectivity and 3D distance. The matrices that Matrix
        // takes from the graph are not asked of CalcBasicMatrices.
        for (const CataloguedIndex& index : indices)
            for (BasicMatrix which : Needs(index.recipe))
                selection[Slot(which)] =
                    which == BasicMatrix::Connectivity || which == BasicMatrix::Distance3D;
        // 3D distances are built only when requested and the molecule has coordinates. Clearing
        // the slot makes Matrix(Distance3D) return null, which ReasonBeforeComputing reports with
        // the matching message.
        has3D_ = with3D && molecule.HasCoordinates();
        if (!has3D_)
            selection[Slot(BasicMatrix::Distance3D)] = false;
        matrices_ = CalcBasicMatrices(molecule, selection);
        // Without a distance matrix, connected_ stays true. ReasonBeforeComputing then reports the
        // missing distance matrix before connectivity matters.
        if (const TFLOATARRAY* distance = Matrix(BasicMatrix::Distance))
            connected_ = IsConnectedGraph(*distance);
    }

    // Detour, Cluj and CalcBasicMatrices slots can be null. Callers check for null before
    // dereferencing, except for adjacency and distance, which ReasonBeforeComputing checks first.
    const TFLOATARRAY* Matrix(BasicMatrix which) const {
        switch (which) {
        case BasicMatrix::Adjacency:
            return &graph_.AdjacencyMatrix();
        case BasicMatrix::Distance:
            return &graph_.DistanceMatrix();
        case BasicMatrix::Detour:
            return graph_.DetourMatrix();
        case BasicMatrix::ClujDistance:
            return graph_.ClujDistanceMatrices().whole.get();
        case BasicMatrix::ClujDetour:
            return graph_.ClujDetourMatrices().whole.get();
        case BasicMatrix::ClujFragDistance:
            return graph_.ClujDistanceMatrices().fragmental.get();
        case BasicMatrix::ClujFragDetour:
            return graph_.ClujDetourMatrices().fragmental.get();
        default:
            return matrices_[Slot(which)].get();
        }
    }

    bool Connected() const { return connected_; }
    bool Has3D() const { return has3D_; }

    // The outer optional records that the computation was tried and the inner one whether it
    // succeeded, so a failure is cached and not retried for later columns.
    const std::optional<std::vector<double>>& CharPoly() {
        if (!charPoly_)
            charPoly_ = AdjacencyCharacteristicPolynomial(*Matrix(BasicMatrix::Adjacency));
        return *charPoly_;
    }
    const std::optional<EigenvalueRange>& Eigenvalues() {
        if (!eigenvalues_)
            eigenvalues_ = SymmetricEigenvalueRange(*Matrix(BasicMatrix::Adjacency));
        return *eigenvalues_;
    }
    // The cells of descriptor family f, computed at the first column that asks.
    const std::vector<DescriptorCell>& FamilyCells(int f) {
        // operator[] inserts an empty entry at the first request, and that entry is then filled
        // once.
        auto& cells = familyCells_[f];
        if (!cells)
            cells = AllDescriptorFamilies()[static_cast<size_t>(f)].compute(graph_);
        return *cells;
    }

    // Built with unit weights and an empty name, so LayerMatrix gives it its own name. It is
    // shared by the X, C and polynomial coefficient columns.
    const std::optional<TFLOATARRAY>& UnitLayerMatrix() {
        if (!layer_) {
            const TFLOATARRAY& distance = *Matrix(BasicMatrix::Distance);
            TFLOATVEC ones(distance.Rows());
            ones.Fill(1, 1.0);
            layer_ = LayerMatrix(distance, ones, "");
        }
        return *layer_;
    }

private:
    MoleculeGraph graph_;
    std::map<int, std::optional<std::vector<DescriptorCell>>> familyCells_;
    BasicMatrixResults matrices_;
    bool connected_ = true;
    bool has3D_ = false;
    std::optional<std::optional<std::vector<double>>> charPoly_;
    std::optional<std::optional<EigenvalueRange>> eigenvalues_;
    std::optional<std::optional<TFLOATARRAY>> layer_;
};

double Sum(const TFLOATVEC& vector) {
    double sum = 0;
    // TFLOATVEC is indexed from 1 through Count().
    for (std::uint32_t k = 1; k <= vector.Count(); ++k)
        sum += vector.Get(k);
    return sum;
}

// Why a descriptor's cell is empty, as its family says.
struct Undefined {
    std::string reason;
};

// A cell, the name of what could not be computed for it, or why it is undefined.
using CellOrFailure = std::variant<IndexCell, std::string, Undefined>;

// The first switch handles the kinds that need no basic matrix. The second switch assumes
// ReasonBeforeComputing has already confirmed that the adjacency matrix and every needed matrix
// exist.
CellOrFailure Compute(const TMolecula& molecule, const IndexRecipe& recipe, MoleculeValues& values) {
    const auto failed = [](std::string what) { return CellOrFailure(std::move(what)); };
    const auto value = [](double number) { return CellOrFailure(IndexCell(number)); };
    switch (recipe.kind) {
    case IndexKind::Vertices:
        return CellOrFailure(IndexCell(molecule.VertexCount()));
    case IndexKind::Edges:
        return CellOrFailure(IndexCell(static_cast<int>(molecule.Bonds.size())));
    case IndexKind::Randic:
        return value(RandicIndex(molecule));
    case IndexKind::Descriptor: {
        const DescriptorCell& cell = values.FamilyCells(recipe.family)[static_cast<size_t>(recipe.column)];
        if (!cell.value)
            return CellOrFailure(Undefined{cell.emptyReason.empty() ? "undefined" : cell.emptyReason});
        return value(*cell.value);
    }
    default:
        break;
    }
    // The matrix can be null for kinds that do not read recipe.matrix. It is dereferenced only by
    // the half sum and IP/IE cases, whose matrix was checked.
    const TFLOATARRAY* matrix = values.Matrix(recipe.matrix);
    const TFLOATARRAY& adjacency = *values.Matrix(BasicMatrix::Adjacency);
    switch (recipe.kind) {
    case IndexKind::HalfSum:
        return value(HalfSum(*matrix));
    case IndexKind::CombinatorialHalfSum: {
        const auto combinatorial = CombinatorialMatrix(matrix);
        if (!combinatorial)
            return failed("the combinatorial matrix");
        return value(HalfSum(*combinatorial));
    }
    case IndexKind::IP:
    case IndexKind::IE: {
        const auto index = recipe.kind == IndexKind::IP ? CalcIP(matrix) : CalcIE(&adjacency, matrix);
        if (!index)
            return failed(std::string("the index of ") + CodeOf(recipe.matrix));
        return value(static_cast<double>(index->Value()));
    }
    case IndexKind::SzegedIP: {
        const TFLOATARRAY szeged = SzegedMatrix(*values.Matrix(BasicMatrix::Distance));
        return value(static_cast<double>(CalcIP(&szeged)->Value()));
    }
    case IndexKind::EigenvalueMax:
    case IndexKind::EigenvalueMin: {
        const auto& range = values.Eigenvalues();
        if (!range)
            return failed("the adjacency eigenvalues");
        return value(recipe.kind == IndexKind::EigenvalueMax ? range->largest : range->smallest);
    }
    case IndexKind::CharPolyCoefficient: {
        const auto& coefficients = values.CharPoly();
        if (!coefficients)
            return failed("the characteristic polynomial");
        const auto k = static_cast<size_t>(recipe.order);
        // A coefficient past the polynomial's length counts as 0. Example: order 7 on 5
        // coefficients gives 0.0.
        return value(k < coefficients->size() ? (*coefficients)[k] : 0.0);
    }
    case IndexKind::LayerX:
    case IndexKind::LayerC:
    case IndexKind::LayerPolyCoefficient: {
        const auto& layer = values.UnitLayerMatrix();
        if (!layer)
            return failed("the layer matrix");
        if (recipe.kind == IndexKind::LayerPolyCoefficient) {
            // Layer matrix columns are 1-based, so order 0 reads column 1, and a column past
            // Cols() gives 0.0.
            const auto column = static_cast<std::int64_t>(recipe.order) + 1;
            return value(column <= layer->Cols() ? layer->ColSum(column) : 0.0);
        }
        const auto indices = recipe.kind == IndexKind::LayerX ? XIndex(&*layer) : CIndex(&*layer);
        if (!indices)
            return failed("the layer matrix");
        return value(Sum(*indices));
    }
    case IndexKind::WalkCount: {
        TFLOATVEC ones(adjacency.Rows());
        ones.Fill(1, 1.0);
        // The order is narrowed to 16 bits for CalcWMatrix.
        const auto w = CalcWMatrix(&adjacency, static_cast<std::uint16_t>(recipe.order), ones);
        if (!w)
            return failed("the W matrix");
        return value(w->DiagSum(0));
    }
    // These kinds already returned in the first switch. They are listed so that every enumerator
    // has a case here.
    case IndexKind::Vertices:
    case IndexKind::Edges:
    case IndexKind::Randic:
    case IndexKind::Descriptor:
        break;
    case IndexKind::WalkOperator: {
        const auto r = CalcWalkOperator(values.Matrix(recipe.walk[0]), values.Matrix(recipe.walk[1]),
                                        values.Matrix(recipe.walk[2]));
        if (!r)
            return failed("the walk operator");
        return value(HalfSum(*r));
    }
    }
    // Reached only by kinds that neither switch returns from.
    return failed("the index");
}

} // namespace

namespace {

// Why cells are empty: a message of the form "<molecule>: <columns> left empty: ...",
// with what could not be computed where the message names it.
struct EmptyReason {
    // Equality compares the message pointer and the text of what, so columns merge only when both
    // match.
    const char* message;
    std::string what;
    bool operator==(const EmptyReason&) const = default;
};

EmptyReason NotComputed(std::string what) {
    return {indices_messages::kIndexNotComputed, std::move(what)};
}

// Why the index cannot be computed for this molecule before trying; nothing when it can.
std::optional<EmptyReason> ReasonBeforeComputing(const TMolecula& molecule, const IndexRecipe& recipe,
                                                 const MoleculeValues& values) {
    // These kinds skip the matrix and connectivity checks entirely.
    const bool fromGraphAlone = recipe.kind == IndexKind::Vertices || recipe.kind == IndexKind::Edges ||
                                recipe.kind == IndexKind::Randic || recipe.kind == IndexKind::Descriptor;
    if (fromGraphAlone)
        return std::nullopt;
    const std::vector<BasicMatrix> needs = Needs(recipe);
    // Coordinates present but 3D not requested gives kIndexNo3D; no coordinates gives
    // kIndexNoCoordinates.
    if (std::find(needs.begin(), needs.end(), BasicMatrix::Distance3D) != needs.end() && !values.Has3D())
        return EmptyReason{molecule.HasCoordinates() ? indices_messages::kIndexNo3D
                                                     : indices_messages::kIndexNoCoordinates,
                           {}};
    // Adjacency and distance are required by every kind that reaches here: Compute dereferences
    // the adjacency matrix, and connectivity is judged from the distance matrix.
    for (BasicMatrix which : {BasicMatrix::Adjacency, BasicMatrix::Distance})
        if (!values.Matrix(which))
            return NotComputed(std::string("the matrix ") + CodeOf(which));
    for (BasicMatrix which : needs)
        if (!values.Matrix(which))
            return NotComputed(std::string("the matrix ") + CodeOf(which));
    // Tested last, so a missing matrix is reported ahead of disconnection.
    if (!values.Connected() && NeedsConnectedGraph(recipe))
        return EmptyReason{indices_messages::kIndexNotConnected, {}};
    return std::nullopt;
}

} // namespace

IndexRow CalcCataloguedRow(const TMolecula& molecule, const std::vector<CataloguedIndex>& indices,
                           bool with3D) {
    IndexRow row;
    // The first cell is the molecule's name, followed by one cell per index in catalogue order.
    row.cells.push_back(molecule.Name());
    MoleculeValues values(molecule, indices, with3D);
    // The columns each reason left empty, reasons in order of appearance.
    std::vector<std::pair<EmptyReason, std::string>> empty;
    const auto leaveEmpty = [&](const EmptyReason& reason, const std::string& column) {
        // An empty cell is always pushed first, so the columns stay aligned even when the reason
        // gets no note.
        row.cells.emplace_back();
        // The user left the 3D distances out: a note on every molecule would say only that.
        if (reason.message == indices_messages::kIndexNo3D)
            return;
        // A linear search keeps the reasons in order of first appearance. Example: a disconnected
        // graph that empties X index and then C index gives one note with "X index, C index".
        for (auto& [known, columns] : empty)
            if (known == reason) {
                columns += ", " + column;
                return;
            }
        empty.emplace_back(reason, column);
    };
    for (const CataloguedIndex& index : indices) {
        if (const auto reason = ReasonBeforeComputing(molecule, index.recipe, values)) {
            leaveEmpty(*reason, index.column.name);
            continue;
        }
        // Checked only before a real computation, not for columns already rejected.
        CheckCancelled();
        CellOrFailure cell = Compute(molecule, index.recipe, values);
        // A string names what failed, and Undefined carries the family's reason. A non-finite
        // double is also left empty; non-double cells, such as the integer vertex count, are never
        // tested.
        if (const auto* failure = std::get_if<std::string>(&cell))
            leaveEmpty(NotComputed(*failure), index.column.name);
        else if (const auto* undefined = std::get_if<Undefined>(&cell))
            leaveEmpty({indices_messages::kIndexUndefined, undefined->reason}, index.column.name);
        else if (const double* number = std::get_if<double>(&std::get<IndexCell>(cell));
                 number && !std::isfinite(*number))
            leaveEmpty({indices_messages::kIndexNotFinite, {}}, index.column.name);
        else
            row.cells.push_back(std::get<IndexCell>(std::move(cell)));
    }
    // Reasons with text for what pass it as one more message argument; the others do not.
    for (const auto& [reason, columns] : empty)
        row.notes.push_back(reason.what.empty()
                                ? FormatMessage(reason.message, molecule.Name(), columns)
                                : FormatMessage(reason.message, molecule.Name(), columns, reason.what));
    return row;
}

} // namespace grafida
