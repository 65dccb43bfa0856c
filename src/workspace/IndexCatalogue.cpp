/*
 * Turns requested index names into columns with recipes. Each name is looked up in a fixed table,
 * then tried against the numbered families ad_poly_c<k>, LM_poly_e<e> and W<k>_AD and the walk
 * operator form WO_<code>_<code>_<code>. Group names expand to their members first, the list
 * always begins with vertices and edges, and a repeated name keeps only its first place. Names the
 * selection dialog offers without a definition raise an error carrying a reason, and so do names
 * that match nothing. IndexNamesOf maps the dialog's choices back to these names.
 */
#include "workspace/IndexCatalogue.h"

#include "numeric/Error.h"
#include "workspace/Messages.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

namespace grafida {

namespace {

// One row of the fixed table: the column's name, title and description, plus the recipe's kind and
// matrix. Entries whose kind reads no matrix keep Adjacency.
struct FixedIndex {
    const char* name;
    const char* title;
    const char* description;
    IndexKind kind;
    BasicMatrix matrix = BasicMatrix::Adjacency;
};

using BM = BasicMatrix;
using IK = IndexKind;

// Built once on first use and scanned in order by FindFixed. No fixed name also fits a numbered
// family or the WO_ form, so trying this table first settles no clash by order.
const std::vector<FixedIndex>& FixedIndices() {
    static const std::vector<FixedIndex> table = {
        {"vertices", "Vertices", "Number of heavy atoms (vertices of the hydrogen-depleted graph)",
         IK::Vertices},
        {"edges", "Edges", "Number of bonds between heavy atoms (edges)", IK::Edges},
        {"randic", "Randic",
         "Randić connectivity index: sum over the bonds of (deg(a)·deg(b))^(-1/2); dimensionless",
         IK::Randic},
        {"wiener", "1/2Sum Distance",
         "Wiener index: half the sum of the topological distance matrix; in bonds", IK::HalfSum,
         BM::Distance},
        {"comb_distance", "1/2Sum Combinatorial distance",
         "Half the sum of the combinatorial distance matrix, entries d(d+1)/2; dimensionless count",
         IK::CombinatorialHalfSum, BM::Distance},
        {"detour", "1/2Sum Detour",
         "Detour index: half the sum of the detour (longest simple path) matrix; in bonds", IK::HalfSum,
         BM::Detour},
        {"comb_detour", "1/2Sum Combinatorial detour",
         "Half the sum of the combinatorial detour matrix, entries d(d+1)/2; dimensionless count",
         IK::CombinatorialHalfSum, BM::Detour},
        {"distance3d", "1/2Sum Distance 3D",
         "Half the sum of the geometric distance matrix; in the file's coordinate units (Å for HyperChem)",
         IK::HalfSum, BM::Distance3D},
        {"IP_CjDi", "IP Cluj Distance",
         "IP of the Cluj distance matrix: sum over all vertex pairs of CjDi(i,j)·CjDi(j,i); dimensionless",
         IK::IP, BM::ClujDistance},
        {"IE_CjDi", "IE Cluj Distance",
         "IE of the Cluj distance matrix: sum over the bonds of CjDi(i,j)·CjDi(j,i); dimensionless", IK::IE,
         BM::ClujDistance},
        {"IP_CjDe", "IP Cluj Detour",
         "IP of the Cluj detour matrix: sum over all vertex pairs of CjDe(i,j)·CjDe(j,i); dimensionless",
         IK::IP, BM::ClujDetour},
        {"IE_CjDe", "IE Cluj Detour",
         "IE of the Cluj detour matrix: sum over the bonds of CjDe(i,j)·CjDe(j,i); dimensionless", IK::IE,
         BM::ClujDetour},
        {"IP_CFDi", "IP Cluj Fragmental Distance",
         "IP of the Cluj fragmental distance matrix: sum over all vertex pairs of CFDi(i,j)·CFDi(j,i); "
         "dimensionless",
         IK::IP, BM::ClujFragDistance},
        {"IE_CFDi", "IE Cluj Fragmental Distance",
         "IE of the Cluj fragmental distance matrix: sum over the bonds of CFDi(i,j)·CFDi(j,i); "
         "dimensionless",
         IK::IE, BM::ClujFragDistance},
        {"IP_CFDe", "IP Cluj Fragmental Detour",
         "IP of the Cluj fragmental detour matrix: sum over all vertex pairs of CFDe(i,j)·CFDe(j,i); "
         "dimensionless",
         IK::IP, BM::ClujFragDetour},
        {"IE_CFDe", "IE Cluj Fragmental Detour",
         "IE of the Cluj fragmental detour matrix: sum over the bonds of CFDe(i,j)·CFDe(j,i); dimensionless",
         IK::IE, BM::ClujFragDetour},
        {"ad_eig_max", "Max eigen value", "Largest eigenvalue of the adjacency matrix; dimensionless",
         IK::EigenvalueMax},
        {"ad_eig_min", "Min eigen value", "Smallest eigenvalue of the adjacency matrix; dimensionless",
         IK::EigenvalueMin},
        {"IP_SZD", "IP Szeged Distance",
         "IP of the unsymmetric Szeged matrix: sum over all vertex pairs of n(i)·n(j), n(i) the vertices "
         "closer to i "
         "than to j; dimensionless",
         IK::SzegedIP, BM::Distance},
        {"X_LM", "X index",
         "X index of the layer matrix with unit weights, summed over the vertices; dimensionless",
         IK::LayerX},
        {"C_LM", "C index",
         "C index of the layer matrix with unit weights, summed over the vertices; dimensionless",
         IK::LayerC},
    };
    return table;
}

// Names the selection dialog offers without a definition to compute them from.
struct UnavailableIndex {
    const char* name;
    OfferedIndex offered;
    const char* reason;
};
// Checked by CatalogueIndices before Parse, so these names raise with their reason instead of as
// unknown. IndexUnavailableReason finds the same entries by the dialog's value.
constexpr UnavailableIndex kUnavailable[] = {
    {"razinger", OfferedIndex::Razinger, workspace_messages::kNoRazingerDefinition},
    {"DSI", OfferedIndex::Dsi, workspace_messages::kNoDsiDefinition},
    {"IP_ext", OfferedIndex::IpExtended, workspace_messages::kNoExtendedDefinition},
    {"IE_ext", OfferedIndex::IeExtended, workspace_messages::kNoExtendedDefinition},
    {"LOVI", OfferedIndex::Lovi, workspace_messages::kNoLoviDefinition},
};

const FixedIndex* FindFixed(const std::string& name) {
    for (const FixedIndex& index : FixedIndices())
        if (name == index.name)
            return &index;
    return nullptr;
}

// Reads the decimal number between prefix and suffix as a canonical count from 0 to
// kLargestIndexOrder. Example: NumberAfter("W12_AD", "W", "_AD") gives 12, while "W012_AD",
// "W+1_AD", "W_AD" and "W1001_AD" give nothing.
std::optional<int> NumberAfter(const std::string& name, const std::string& prefix,
                               const std::string& suffix = {}) {
    // The length test leaves at least one character between prefix and suffix, so first below
    // points at a character and first < last.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    // Signs are refused, since from_chars would accept a '-'. A leading zero is refused unless it
    // is the whole number, so each value has one spelling and "0" stays valid for LM_poly_e0.
    if (*first == '+' || *first == '-' || (*first == '0' && last - first > 1))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Out-of-range text makes from_chars report an error, and trailing non-digits leave end short
    // of last. Either rejects the name, as does a value above the limit.
    if (error != std::errc() || end != last || value > kLargestIndexOrder)
        return std::nullopt;
    return value;
}

// Relies on BasicMatrixCodes listing the codes in the order of the BasicMatrix enumerators: the
// k-th code is cast to the k-th value.
std::optional<BasicMatrix> BasicMatrixOfCode(const std::string& code) {
    const auto& codes = BasicMatrixCodes();
    for (size_t k = 0; k < codes.size(); ++k)
        if (code == codes[k])
            return static_cast<BasicMatrix>(k);
    return std::nullopt;
}

// "WO_" + three basic matrix codes joined by "_".
std::optional<std::array<BasicMatrix, 3>> WalkOperatorOf(const std::string& name) {
    if (name.rfind("WO_", 0) != 0)
        return std::nullopt;
    std::array<BasicMatrix, 3> walk{};
    size_t start = 3;
    for (size_t k = 0; k < 3; ++k) {
        // The first two codes end at the next '_' (none found rejects the name), and the third
        // runs to the end of the name. Any further '_' therefore stays in the third code, which
        // must then match a code whole.
        const size_t end = k < 2 ? name.find('_', start) : name.size();
        if (end == std::string::npos)
            return std::nullopt;
        const auto matrix = BasicMatrixOfCode(name.substr(start, end - start));
        if (!matrix)
            return std::nullopt;
        walk[k] = *matrix;
        // Steps past the '_' just found; after the third code start is not read again.
        start = end + 1;
    }
    return walk;
}

std::string Text(int value) {
    return std::to_string(value);
}

// Fixed names come first, then the numbered families and walk operators. The column keeps the name
// as given, and the recipe's order holds the number read.
std::optional<CataloguedIndex> Parse(const std::string& name) {
    if (const FixedIndex* fixed = FindFixed(name))
        return CataloguedIndex{{fixed->name, fixed->title, fixed->description}, {fixed->kind, fixed->matrix}};
    // c0 is refused. k may exceed the atom count, in which case the description states the
    // coefficient is 0.
    if (const auto k = NumberAfter(name, "ad_poly_c"); k && *k >= 1)
        return CataloguedIndex{
            {name, "Polynomial coificient c" + Text(*k),
             "Coefficient c" + Text(*k) + " of x^(n-" + Text(*k) +
                 ") in the characteristic polynomial det(xI - A) of the adjacency matrix; 0 when " +
                 Text(*k) + " > n; an integer"},
            {IndexKind::CharPolyCoefficient, BasicMatrix::Adjacency, *k}};
    // No lower check: e0 is valid and stands for distance 0.
    if (const auto e = NumberAfter(name, "LM_poly_e"))
        return CataloguedIndex{{name, "Layer polinomial coificient e" + Text(*e),
                                "Coefficient of the layer polynomial for distance " + Text(*e) +
                                    ": column sum of the layer matrix with unit weights (ordered vertex "
                                    "pairs at that distance; n for "
                                    "distance 0; 0 beyond the largest distance)"},
                               {IndexKind::LayerPolyCoefficient, BasicMatrix::Distance, *e}};
    // Matches names such as W3_AD; W0_AD is refused by the check on k.
    if (const auto k = NumberAfter(name, "W", "_AD"); k && *k >= 1)
        return CataloguedIndex{{name, "W" + Text(*k) + " diagonal sum",
                                "Diagonal sum of the W matrix of the adjacency matrix after " + Text(*k) +
                                    " steps with unit weights: the number of walks of length " + Text(*k) +
                                    "; a count (summed in single precision: rounded above 16777216)"},
                               {IndexKind::WalkCount, BasicMatrix::Adjacency, *k}};
    if (const auto walk = WalkOperatorOf(name)) {
        const auto& codes = BasicMatrixCodes();
        const std::string m1 = codes[static_cast<size_t>((*walk)[0])];
        const std::string m2 = codes[static_cast<size_t>((*walk)[1])];
        const std::string m3 = codes[static_cast<size_t>((*walk)[2])];
        return CataloguedIndex{{name, "Walk operator " + m1 + " " + m2 + " " + m3,
                                "Half the sum of the walk operator matrix: over the vertex pairs i != j, the "
                                "walks of vertex i in " +
                                    m1 + " of the length " + m2 + "(i,j), times " + m3 +
                                    "(i,j), divided by 2"},
                               {IndexKind::WalkOperator, BasicMatrix::Adjacency, 0, *walk}};
    }
    return std::nullopt;
}

// Expands a group name to its members; any other name gives an empty list, which CatalogueIndices
// takes as a plain name. With the constants as set, ad_poly gives c1..c8, layer_poly e0..e7 and
// walk_counts W1_AD..W4_AD, while "default" gives the default names, none of them a group.
std::vector<std::string> GroupMembers(const std::string& name) {
    std::vector<std::string> members;
    if (name == "ad_poly")
        for (int k = 1; k <= kGroupCoefficients; ++k)
            members.push_back("ad_poly_c" + Text(k));
    else if (name == "layer_poly")
        for (int e = 0; e < kGroupCoefficients; ++e)
            members.push_back("LM_poly_e" + Text(e));
    else if (name == "walk_counts")
        for (int k = 1; k <= kGroupWalkSteps; ++k)
            members.push_back("W" + Text(k) + "_AD");
    else if (name == "default")
        members = DefaultIndexNames();
    return members;
}

// The walk option blocks as walk operator names, M1 × M2 × M3 in list order (M1
// outermost), block after block.
std::vector<std::string> WalkOperatorNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    std::array<std::vector<std::string>, 3> lists;
    size_t list = 0;
    // Lines outside a begin/end pair are ignored, and an end without a begin adds nothing.
    bool inBlock = false;
    for (const std::string& line : lines) {
        if (line == "begin walk matrices") {
            inBlock = true;
            list = 0;
            // Each block starts from empty lists, so blocks share no matrices.
            lists = {};
        } else if (line == "end walk matrices") {
            // An empty list in a block yields no names. Example: lists {A, B}, {C}, {D} give
            // WO_A_C_D then WO_B_C_D.
            if (inBlock)
                for (const auto& m1 : lists[0])
                    for (const auto& m2 : lists[1])
                        for (const auto& m3 : lists[2])
                            names.push_back("WO_" + m1 + "_" + m2 + "_" + m3);
            inBlock = false;
        } else if (inBlock && line == ",") {
            // A third or later comma leaves list at 2, so the lines after it join the third list.
            list = std::min<size_t>(list + 1, 2);
        } else if (inBlock && !line.empty()) {
            lists[list].push_back(line);
        }
    }
    return names;
}

} // namespace

// vertices and edges head this list too; CatalogueIndices prepends them anyway and drops the
// repeats.
const std::vector<std::string>& DefaultIndexNames() {
    static const std::vector<std::string> names = {
        "vertices",    "edges",      "randic",  "wiener",  "comb_distance", "detour",
        "comb_detour", "distance3d", "IP_CjDi", "IE_CjDi", "IP_CjDe",       "IE_CjDe",
        "IP_CFDi",     "IE_CFDi",    "IP_CFDe", "IE_CFDe", "ad_eig_max",    "ad_eig_min"};
    return names;
}

// Each offered index stands for one fixed name or group, except WalkOperator, whose names are
// built from the walk blocks and may be many or none.
std::vector<std::string> IndexNamesOf(OfferedIndex index, const std::vector<std::string>& walkLines) {
    switch (index) {
    case OfferedIndex::Randic:
        return {"randic"};
    case OfferedIndex::HalfSumDistance:
        return {"wiener"};
    case OfferedIndex::HalfSumCombinatorialDistance:
        return {"comb_distance"};
    case OfferedIndex::HalfSumDetour:
        return {"detour"};
    case OfferedIndex::HalfSumCombinatorialDetour:
        return {"comb_detour"};
    case OfferedIndex::HalfSumDistance3D:
        return {"distance3d"};
    case OfferedIndex::IpClujDistance:
        return {"IP_CjDi"};
    case OfferedIndex::IeClujDistance:
        return {"IE_CjDi"};
    case OfferedIndex::IpClujFragmentalDistance:
        return {"IP_CFDi"};
    case OfferedIndex::IeClujFragmentalDistance:
        return {"IE_CFDi"};
    case OfferedIndex::IpSzegedDistance:
        return {"IP_SZD"};
    case OfferedIndex::PolynomialCoefficients:
        return {"ad_poly"};
    case OfferedIndex::EigenvalueMax:
        return {"ad_eig_max"};
    case OfferedIndex::EigenvalueMin:
        return {"ad_eig_min"};
    case OfferedIndex::LayerXIndex:
        return {"X_LM"};
    case OfferedIndex::LayerCIndex:
        return {"C_LM"};
    case OfferedIndex::LayerPolynomialCoefficients:
        return {"layer_poly"};
    case OfferedIndex::WalkDiagonals:
        return {"walk_counts"};
    case OfferedIndex::WalkOperator:
        return WalkOperatorNames(walkLines);
    case OfferedIndex::Razinger:
    case OfferedIndex::Dsi:
    case OfferedIndex::IpExtended:
    case OfferedIndex::IeExtended:
    case OfferedIndex::Lovi:
        break; // no definition to compute them from
    }
    return {};
}

// Empty text for an index that has a definition.
std::string IndexUnavailableReason(OfferedIndex offered) {
    for (const UnavailableIndex& index : kUnavailable)
        if (index.offered == offered)
            return index.reason;
    return {};
}

// vertices and edges always come first, then each requested name, or its group's members, in
// request order. An empty request stands for the default names.
std::vector<CataloguedIndex> CatalogueIndices(const IndexRequest& request) {
    std::vector<std::string> names = {"vertices", "edges"};
    for (const std::string& name : request.names.empty() ? DefaultIndexNames() : request.names) {
        const std::vector<std::string> members = GroupMembers(name);
        if (members.empty())
            names.push_back(name);
        else
            names.insert(names.end(), members.begin(), members.end());
    }
    std::vector<CataloguedIndex> indices;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // A repeated name is skipped, so its column appears once, where it first came.
        if (!seen.insert(name).second)
            continue;
        // Checked before parsing so an offered but undefined name reports its reason rather than
        // being called unknown.
        for (const UnavailableIndex& index : kUnavailable)
            if (name == index.name)
                RaiseError(workspace_messages::kIndexUnavailable, name, index.reason);
        auto index = Parse(name);
        // A WO_ name that fails to parse gets its own message; that covers an unknown code as well
        // as too few parts.
        if (!index && name.rfind("WO_", 0) == 0)
            RaiseError(workspace_messages::kUnknownWalkOperator, name);
        if (!index)
            RaiseError(workspace_messages::kUnknownIndex, name);
        indices.push_back(std::move(*index));
    }
    return indices;
}

} // namespace grafida
