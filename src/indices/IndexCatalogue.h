#pragma once
// The catalogue of index columns, the one place that names them: every column the
// index table takes (the descriptor families' columns, GRAFIDA's matrix indices,
// numbered families such as ad_poly_c3, walk operator combinations and groups), with
// its family, aliases, title, definition, unit, reference and availability, and how
// the names of a request (names, aliases, family names, wildcards, "all") become
// columns and what each one computes.

#include "indices/IndexTable.h"
#include "topology/BasicMatrices.h"

#include <array>
#include <string>
#include <vector>

namespace grafida {

enum class IndexKind {
    Vertices,
    Edges,
    Randic,
    HalfSum,              // of `matrix`
    CombinatorialHalfSum, // of the combinatorial matrix of `matrix`
    IP,                   // of `matrix`
    IE,                   // of `matrix`, over the bonds
    SzegedIP,
    EigenvalueMax,
    EigenvalueMin,
    CharPolyCoefficient, // c(order) of the adjacency matrix
    LayerX,
    LayerC,
    LayerPolyCoefficient, // column sum of distance `order` of the unit layer matrix
    WalkCount,            // diagonal sum of the adjacency W matrix after `order` steps
    WalkOperator,         // half sum of the walk operator of `walk`
    Descriptor,           // column `column` of descriptor family `family`
};

// How one column's value is computed: its kind, the matrix it reads, the order of
// a coefficient or walk count, and the three matrices of a walk operator.
struct IndexRecipe {
    IndexKind kind = IndexKind::Vertices;
    BasicMatrix matrix = BasicMatrix::Adjacency;
    int order = 0;
    std::array<BasicMatrix, 3> walk{};
    // Positions in AllDescriptorFamilies() and in that family's columns.
    int family = -1;
    int column = -1;
};

struct CataloguedIndex {
    IndexColumn column;
    IndexRecipe recipe;
};

// The columns of a request after "molecule", with what each computes. Raises an
// Error naming the first name that is unknown or names an index without a definition.
std::vector<CataloguedIndex> CatalogueIndices(const IndexRequest& request);

// The names of the default columns after "molecule" ("vertices" ... "ad_eig_min").
const std::vector<std::string>& DefaultIndexNames();

// One line of the catalogue: a column, a numbered pattern (ad_poly_c<k>) standing for
// many, or a name that cannot be computed, with the reason.
struct CatalogueEntry {
    IndexColumn column;
    bool pattern = false;
    std::string unavailable;
};

// Every entry, in table order: the descriptor families' columns (GRAFIDA's own
// definitions where it had the name before), GRAFIDA's other indices, the numbered
// patterns and the names without a definition.
const std::vector<CatalogueEntry>& IndexCatalogue();

// The short name of a family that --indices takes ("connectivity (chi) indices":
// chi); a family without one is known by its name with "_" for every blank.
std::string FamilyKey(const std::string& family);

// The column names a list of request names stands for, in order, each once:
// "all", groups (ad_poly, layer_poly, walk_counts, default), column names and their
// aliases, family names and keys (any case), wildcards (* and ?) over those, and the
// numbered and walk operator names. Raises an Error for the first name that matches
// nothing or names an index without a definition.
std::vector<std::string> ExpandIndexNames(const std::vector<std::string>& names);

// The families of the descriptor columns, in table order, as the selection dialog
// offers them beside its groups: name, --indices key and a hint listing the columns
// with their definitions.
struct CatalogueFamily {
    std::string name;
    std::string key;
    std::string hint;
};
std::vector<CatalogueFamily> DescriptorFamilyChoices();

// The hint over a column's header in the table window: name, definition, reference.
std::string ColumnHint(const IndexColumn& column);

// The catalogue as the README's Markdown table: one row per family in table order,
// with its --indices key, its names (patterns and unavailable names marked) and the
// references of its columns.
std::string CatalogueMarkdown();

// The entries a --list pattern selects: every entry for an empty pattern, else those
// whose name, an alias, the family or its key match it (any case, wildcards).
std::vector<const CatalogueEntry*> FindCatalogueEntries(const std::string& pattern);

// How many members the groups ad_poly, layer_poly and walk_counts stand for.
inline constexpr int kGroupCoefficients = 8;
inline constexpr int kGroupWalkSteps = 4;
// The largest order a numbered name takes (ad_poly_c, LM_poly_e, W..._AD).
inline constexpr int kLargestIndexOrder = 1000;

} // namespace grafida
