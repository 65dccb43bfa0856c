/*
 * Resolves the names of index columns into column descriptions and recipes that say how each value
 * is computed. FixedColumns merges the descriptor families' columns with GRAFIDA's fixed table; a
 * name found in both takes GRAFIDA's title, description and recipe. Parse accepts those fixed
 * names first, then the numbered names and walk operators. ExpandIndexNames turns request words
 * (groups, aliases, families, wildcards) into names, and CatalogueIndices checks and parses them.
 * IndexCatalogue, CatalogueMarkdown and DescriptorFamilyChoices serve listings and the selection
 * dialog from the same data, each table being built once on its first call.
 */
#include "indices/IndexCatalogue.h"

#include "indices/Descriptors.h"
#include "indices/IndexSelection.h"
#include "indices/MatrixTable.h"
#include "indices/Messages.h"
#include "numeric/Error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>

namespace grafida {

namespace {

// One of GRAFIDA's own indices; kinds that read no particular matrix keep the Adjacency default.
struct FixedIndex {
    const char* name;
    const char* title;
    const char* description;
    IndexKind kind;
    BasicMatrix matrix = BasicMatrix::Adjacency;
};

using BM = BasicMatrix;
using IK = IndexKind;

// The order here fixes the order in which the fixed indices that no descriptor family names are
// appended in FixedColumns.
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

// Exact, case-sensitive linear search; the first entry with the name wins.
const FixedIndex* FindFixed(const std::string& name) {
    for (const FixedIndex& index : FixedIndices())
        if (name == index.name)
            return &index;
    return nullptr;
}

// Reads the decimal number between prefix and suffix; for example, "W12_AD" with prefix "W" and
// suffix "_AD" gives 12. The length check makes sure at least one character lies between them
// before either compare runs.
std::optional<int> NumberAfter(const std::string& name, const std::string& prefix,
                               const std::string& suffix = {}) {
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    // Signs and leading zeros are refused so each number has one spelling; otherwise "ad_poly_c03"
    // and "ad_poly_c3" would pass the name sets as two different columns. A lone "0" is still
    // accepted, as in "LM_poly_e0".
    if (*first == '+' || *first == '-' || (*first == '0' && last - first > 1))
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // A trailing non-digit ("W3x_AD") leaves end short of last, and a number too large for int is
    // reported as an error; either way the name is not numbered.
    if (error != std::errc() || end != last || value > kLargestIndexOrder)
        return std::nullopt;
    return value;
}

std::optional<BasicMatrix> BasicMatrixOfCode(const std::string& code) {
    const MatrixKind* kind = FindMatrixKind(code);
    // A code that FindMatrixKind does not know yields nullopt.
    return kind ? kind->basic : std::nullopt;
}

// "WO_" + three basic matrix codes joined by "_".
std::optional<std::array<BasicMatrix, 3>> WalkOperatorOf(const std::string& name) {
    if (name.rfind("WO_", 0) != 0)
        return std::nullopt;
    std::array<BasicMatrix, 3> walk{};
    size_t start = 3;
    for (size_t k = 0; k < 3; ++k) {
        // The first two codes end at the next "_", and the third runs to the end of the name. For
        // example, "WO_AD_DI_DE" splits at positions 5 and 8 into AD, DI and DE.
        const size_t end = k < 2 ? name.find('_', start) : name.size();
        // Fewer than three underscore-separated parts means the name is not a walk operator.
        if (end == std::string::npos)
            return std::nullopt;
        const auto matrix = BasicMatrixOfCode(name.substr(start, end - start));
        if (!matrix)
            return std::nullopt;
        walk[k] = *matrix;
        start = end + 1;
    }
    return walk;
}

std::string Text(int value) {
    return std::to_string(value);
}

// The family of a GRAFIDA index the descriptor families lack: named after the
// selection group that offers it (the Cluj indices of the default table only, after
// their siblings').
std::string SelectionFamilyOf(const std::string& name) {
    // Maps selection group labels, spelled as the groups spell them, to family names; a group not
    // listed is used under its own label.
    static const std::vector<std::pair<std::string, std::string>> families = {
        {"Conectivity indices", "connectivity indices"},
        {"Distance based indices", "distance-based indices"},
        {"Cluj indices", "Cluj indices"},
        {"Polynomial based indices", "polynomial indices"},
        {"Layer matrix indices", "layer matrix indices"},
        {"Walk type indices", "walk type indices"}};
    const auto familyOf = [&](const std::string& group) {
        for (const auto& [label, family] : families)
            if (label == group)
                return family;
        return group;
    };
    // Every IP_ or IE_ name is looked up as IP_CjDi, so all the Cluj IP and IE indices join the
    // group that offers IP_CjDi.
    const std::string sibling = name.starts_with("IP_") || name.starts_with("IE_") ? "IP_CjDi" : name;
    for (const IndexSelectionGroup& group : IndexSelectionGroups())
        for (const IndexSelectionItem& item : group.items)
            if ((item.walkOperators && name.empty()) ||
                std::find(item.names.begin(), item.names.end(), sibling) != item.names.end())
                return familyOf(group.name);
    // A name that no selection item lists falls back to this family.
    return "graph size";
}

// Every column with a fixed name, in table order.
const std::vector<CataloguedIndex>& FixedColumns() {
    // Descriptor columns come first, by family and then column position, followed by the fixed
    // indices that no descriptor family has.
    static const std::vector<CataloguedIndex> columns = [] {
        std::vector<CataloguedIndex> list;
        std::set<std::string> listed;
        const auto& families = AllDescriptorFamilies();
        for (size_t f = 0; f < families.size(); ++f)
            for (size_t c = 0; c < families[f].columns.size(); ++c) {
                const DescriptorColumn& d = families[f].columns[c];
                IndexColumn column{d.name, d.label, d.definition, d.family, d.aliases, d.unit, d.reference};
                IndexRecipe recipe{IndexKind::Descriptor};
                recipe.family = static_cast<int>(f);
                recipe.column = static_cast<int>(c);
                // GRAFIDA's own computation keeps the names it had, with their titles.
                if (const FixedIndex* fixed = FindFixed(d.name)) {
                    // The name chemists use stays an alias ("hyper-Wiener index").
                    column.aliases.push_back(d.label);
                    column.title = fixed->title;
                    column.description = fixed->description;
                    // Assigning from a braced list resets family and column to -1, so the value is
                    // computed by GRAFIDA's kind and not read from the descriptor column.
                    recipe = {fixed->kind, fixed->matrix};
                }
                // When several families list one name, only its first occurrence becomes a column.
                if (listed.insert(d.name).second)
                    list.push_back({std::move(column), recipe});
            }
        for (const FixedIndex& fixed : FixedIndices())
            if (listed.insert(fixed.name).second)
                list.push_back({{fixed.name, fixed.title, fixed.description, SelectionFamilyOf(fixed.name)},
                                {fixed.kind, fixed.matrix}});
        return list;
    }();
    return columns;
}

const CataloguedIndex* FindColumn(const std::string& name) {
    for (const CataloguedIndex& index : FixedColumns())
        if (index.column.name == name)
            return &index;
    return nullptr;
}

// Fixed names are tried first, so a listed column wins over any numbered reading of the same name.
// The ad_poly_c and W_AD forms need an order of at least 1, so "ad_poly_c0" falls through every
// branch and gives nullopt, while LM_poly_e also takes distance 0.
std::optional<CataloguedIndex> Parse(const std::string& name) {
    if (const CataloguedIndex* fixed = FindColumn(name))
        return *fixed;
    if (const auto k = NumberAfter(name, "ad_poly_c"); k && *k >= 1)
        return CataloguedIndex{
            {name, "Polynomial coificient c" + Text(*k),
             "Coefficient c" + Text(*k) + " of x^(n-" + Text(*k) +
                 ") in the characteristic polynomial det(xI - A) of the adjacency matrix; 0 when " +
                 Text(*k) + " > n; an integer"},
            {IndexKind::CharPolyCoefficient, BasicMatrix::Adjacency, *k}};
    if (const auto e = NumberAfter(name, "LM_poly_e"))
        return CataloguedIndex{{name, "Layer polinomial coificient e" + Text(*e),
                                "Coefficient of the layer polynomial for distance " + Text(*e) +
                                    ": column sum of the layer matrix with unit weights (ordered vertex "
                                    "pairs at that distance; n for "
                                    "distance 0; 0 beyond the largest distance)"},
                               {IndexKind::LayerPolyCoefficient, BasicMatrix::Distance, *e}};
    if (const auto k = NumberAfter(name, "W", "_AD"); k && *k >= 1)
        return CataloguedIndex{{name, "W" + Text(*k) + " diagonal sum",
                                "Diagonal sum of the W matrix of the adjacency matrix after " + Text(*k) +
                                    " steps with unit weights: the number of walks of length " + Text(*k) +
                                    "; a count (summed in single precision: rounded above 16777216)"},
                               {IndexKind::WalkCount, BasicMatrix::Adjacency, *k}};
    if (const auto walk = WalkOperatorOf(name)) {
        const std::string m1 = BasicMatrixCode((*walk)[0]);
        const std::string m2 = BasicMatrixCode((*walk)[1]);
        const std::string m3 = BasicMatrixCode((*walk)[2]);
        return CataloguedIndex{{name, "Walk operator " + m1 + " " + m2 + " " + m3,
                                "Half the sum of the walk operator matrix: over the vertex pairs i != j, the "
                                "walks of vertex i in " +
                                    m1 + " of the length " + m2 + "(i,j), times " + m3 +
                                    "(i,j), divided by 2"},
                               {IndexKind::WalkOperator, BasicMatrix::Adjacency, 0, *walk}};
    }
    return std::nullopt;
}

std::string Lower(std::string text) {
    // Each char is converted through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return Lower(a) == Lower(b);
}

// Whether text matches pattern (* any run, ? one character), ignoring case.
bool Matches(const std::string& pattern, const std::string& text) {
    const std::string p = Lower(pattern), t = Lower(text);
    // Greedy matching that backtracks to the last '*': star holds its pattern position, resume the
    // text position it has swallowed up to. For "ip_*di" against "ip_cjdi", the star first
    // swallows nothing, then "c", then "cj", after which "di" matches and the result is true.
    size_t pi = 0, ti = 0, star = std::string::npos, resume = 0;
    while (ti < t.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == t[ti])) {
            ++pi;
            ++ti;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            resume = ti;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ti = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the pattern's end match the empty rest of the text.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

bool HasWildcard(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

// Whether a column is picked by word: its name or an alias, its family or the
// family's key, matched as a pattern.
// The title without a trailing " index", the way chemists name it ("first Zagreb").
std::string ShortTitle(const std::string& title) {
    // The suffix is compared ignoring case, and a title that is exactly " index" is kept whole
    // because the size must exceed the suffix's. For example, "first Zagreb index" becomes "first
    // Zagreb".
    const std::string suffix = " index";
    if (title.size() > suffix.size() && SameIgnoringCase(title.substr(title.size() - suffix.size()), suffix))
        return title.substr(0, title.size() - suffix.size());
    return title;
}

bool Picks(const std::string& word, const IndexColumn& column) {
    // Name, family and family key take wildcards; titles are only compared whole, ignoring case.
    if (Matches(word, column.name) || Matches(word, column.family) || Matches(word, FamilyKey(column.family)))
        return true;
    if (SameIgnoringCase(word, column.title) || SameIgnoringCase(word, ShortTitle(column.title)))
        return true;
    // An alias either matches as a pattern or equals the word once its trailing " index" is
    // dropped.
    return std::any_of(column.aliases.begin(), column.aliases.end(), [&](const std::string& alias) {
        return Matches(word, alias) || SameIgnoringCase(word, ShortTitle(alias));
    });
}

// The group word is compared ignoring case. Any word that is not a group gives an empty list,
// which ExpandIndexNames reads as "not a group". "all" stands for the fixed columns only, and the
// numbered groups give c1 to c8, e0 to e7 and W1 to W4.
std::vector<std::string> GroupMembers(const std::string& spelled) {
    std::vector<std::string> members;
    const std::string name = Lower(spelled);
    if (name == "all")
        for (const CataloguedIndex& index : FixedColumns())
            members.push_back(index.column.name);
    else if (name == "ad_poly")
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

} // namespace

const std::vector<std::string>& DefaultIndexNames() {
    // This order is the column order of a request that names nothing.
    static const std::vector<std::string> names = {
        "vertices",    "edges",      "randic",  "wiener",  "comb_distance", "detour",
        "comb_detour", "distance3d", "IP_CjDi", "IE_CjDi", "IP_CjDe",       "IE_CjDe",
        "IP_CFDi",     "IE_CFDi",    "IP_CFDe", "IE_CFDe", "ad_eig_max",    "ad_eig_min"};
    return names;
}

std::vector<CataloguedIndex> CatalogueIndices(const IndexRequest& request) {
    // Vertices and edges always lead; the seen set below drops them again if the request also asks
    // for them.
    std::vector<std::string> names = {"vertices", "edges"};
    const std::vector<std::string> asked =
        ExpandIndexNames(request.names.empty() ? DefaultIndexNames() : request.names);
    names.insert(names.end(), asked.begin(), asked.end());
    std::vector<CataloguedIndex> indices;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (!seen.insert(name).second)
            continue;
        // An index without a definition is reported with its reason before any parsing is
        // attempted.
        if (const char* reason = UnavailableReasonOfName(name))
            RaiseError(indices_messages::kIndexUnavailable, name, reason);
        auto index = Parse(name);
        // A WO_ name that fails to parse gets a walk operator message rather than the general one.
        if (!index && name.rfind("WO_", 0) == 0)
            RaiseError(indices_messages::kUnknownWalkOperator, name);
        if (!index)
            RaiseError(indices_messages::kUnknownIndex, name);
        indices.push_back(std::move(*index));
    }
    return indices;
}

// Maps family names to the short keys --indices takes; a family missing from the list gets its
// name with blanks replaced, so "graph size" would become "graph_size" if it were not listed.
std::string FamilyKey(const std::string& family) {
    static const std::vector<std::pair<std::string, std::string>> keys = {
        {"graph size", "size"},
        {"distance-based indices", "distance"},
        {"degree-based indices", "degree"},
        {"connectivity (chi) indices", "chi"},
        {"path counts", "paths"},
        {"kappa shape indices", "kappa"},
        {"walk counts", "walks"},
        {"Bertz complexity", "bertz"},
        {"information indices", "information"},
        {"topological charge indices", "charge"},
        {"molecular distance-edge vectors", "MDE"},
        {"spectral", "spectral"},
        {"spectral scalars", "spectral_scalars"},
        {"2D autocorrelation", "autocorrelation"},
        {"Burden eigenvalues", "BCUT"},
        {"connectivity indices", "connectivity"},
        {"Cluj indices", "cluj"},
        {"polynomial indices", "polynomial"},
        {"layer matrix indices", "layer"},
        {"walk type indices", "walk_type"}};
    for (const auto& [name, key] : keys)
        if (name == family)
            return key;
    std::string key = family;
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

// Words are handled in request order. A group expands to its members, an exact column or
// unavailable name stands for itself, and any other word is matched against every column. The seen
// set keeps each name once across all words.
std::vector<std::string> ExpandIndexNames(const std::vector<std::string>& names) {
    std::vector<std::string> expanded;
    std::set<std::string> seen;
    const auto add = [&](const std::string& name) {
        if (seen.insert(name).second)
            expanded.push_back(name);
    };
    for (const std::string& name : names) {
        const std::vector<std::string> members = GroupMembers(name);
        if (!members.empty()) {
            std::for_each(members.begin(), members.end(), add);
            continue;
        }
        // An exact name is taken as it stands, so it does not also pick columns that merely match
        // it as a pattern.
        if (FindColumn(name) || UnavailableReasonOfName(name)) {
            add(name);
            continue;
        }
        // Another spelling of one column, or a family or pattern standing for several.
        std::vector<std::string> picked;
        for (const CataloguedIndex& index : FixedColumns())
            if (Picks(name, index.column))
                picked.push_back(index.column.name);
        // Names without a definition are picked in any case, so CatalogueIndices can report why
        // they are unavailable.
        for (const CatalogueEntry& entry : IndexCatalogue())
            if (!entry.unavailable.empty() && SameIgnoringCase(name, entry.column.name))
                picked.push_back(entry.column.name);
        if (picked.empty() && HasWildcard(name))
            RaiseError(indices_messages::kUnknownIndex, name);
        // An unmatched word without wildcards is passed on, so a misspelt name is first reported
        // when CatalogueIndices parses it.
        if (picked.empty())
            add(name); // a numbered or walk operator name, checked when it is parsed
        std::for_each(picked.begin(), picked.end(), add);
    }
    return expanded;
}

const std::vector<CatalogueEntry>& IndexCatalogue() {
    // Built once: every fixed column, then the four numbered patterns marked as patterns, then
    // each name the selection groups mark as unavailable, together with its reason.
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> list;
        for (const CataloguedIndex& index : FixedColumns())
            list.push_back({index.column});
        // The numbered names, under the group names that ask for their first members.
        const auto pattern = [&](const char* name, const char* title, const char* description,
                                 const char* group) {
            // The pattern's family is that of the selection group offering its group word; the
            // empty word used for WO_ finds the walk operator item.
            list.push_back({{name, title, description, SelectionFamilyOf(group)}, true});
        };
        pattern("ad_poly_c<k>", "Polynomial coificient c<k>",
                "Coefficient c<k> of x^(n-k) in the characteristic polynomial det(xI - A) of the adjacency "
                "matrix, k >= 1; 0 when k > n; an integer (ad_poly: c1 to c8)",
                "ad_poly");
        pattern(
            "LM_poly_e<k>", "Layer polinomial coificient e<k>",
            "Coefficient of the layer polynomial for distance k: column sum of the layer matrix with unit "
            "weights (layer_poly: e0 to e7)",
            "layer_poly");
        pattern("W<k>_AD", "W<k> diagonal sum",
                "Diagonal sum of the W matrix of the adjacency matrix after k steps with unit weights: the "
                "number of walks of length k, k >= 1 (walk_counts: W1 to W4)",
                "walk_counts");
        pattern(
            "WO_<M1>_<M2>_<M3>", "Walk operator M1 M2 M3",
            "Half the sum of the walk operator matrix of three basic matrices (codes AD, CON, DI, D3D, DE, "
            "CjDi, CjDe, CFDi, CFDe)",
            "");
        for (const IndexSelectionGroup& group : IndexSelectionGroups())
            for (const IndexSelectionItem& item : group.items)
                if (item.unavailable)
                    for (const std::string& name : item.names)
                        list.push_back({{name, item.label, item.label, SelectionFamilyOf(name)},
                                        false,
                                        item.unavailable});
        return list;
    }();
    return entries;
}

// Pattern entries are matched by their literal names, such as "ad_poly_c<k>".
std::vector<const CatalogueEntry*> FindCatalogueEntries(const std::string& pattern) {
    std::vector<const CatalogueEntry*> found;
    for (const CatalogueEntry& entry : IndexCatalogue())
        if (pattern.empty() || Picks(pattern, entry.column))
            found.push_back(&entry);
    return found;
}

std::string CatalogueMarkdown() {
    struct Family {
        std::string name;
        std::vector<std::string> names;
        std::vector<std::string> references;
    };
    std::vector<Family> families;
    // Families keep the order in which their first entry appears, and each reference is listed
    // once per family.
    for (const CatalogueEntry& entry : IndexCatalogue()) {
        const IndexColumn& column = entry.column;
        auto family = std::find_if(families.begin(), families.end(),
                                   [&](const Family& f) { return f.name == column.family; });
        if (family == families.end())
            family = families.insert(families.end(), {column.family, {}, {}});
        family->names.push_back("`" + column.name + "`" +
                                (entry.unavailable.empty() ? "" : " (not available)"));
        if (!column.reference.empty() && std::find(family->references.begin(), family->references.end(),
                                                   column.reference) == family->references.end())
            family->references.push_back(column.reference);
    }
    std::string text = "| Family | Key | Columns | References |\n|---|---|---|---|\n";
    const auto join = [](const std::vector<std::string>& items, const char* separator) {
        std::string joined;
        for (const std::string& item : items)
            joined += (joined.empty() ? "" : separator) + item;
        return joined;
    };
    for (const Family& family : families)
        text += "| " + family.name + " | `" + FamilyKey(family.name) + "` | " + join(family.names, ", ") +
                " | " + join(family.references, "; ") + " |\n";
    return text;
}

std::vector<CatalogueFamily> DescriptorFamilyChoices() {
    // A hint lists at most this many columns; the rest are counted.
    constexpr size_t kHintColumns = 12;
    std::vector<CatalogueFamily> choices;
    for (const DescriptorFamily& family : AllDescriptorFamilies()) {
        // Families with no columns are skipped; descriptor families sharing one family name merge
        // into a single choice, named after the first column's family.
        if (family.columns.empty())
            continue;
        const std::string name = family.columns.front().family;
        auto choice = std::find_if(choices.begin(), choices.end(),
                                   [&](const CatalogueFamily& c) { return c.name == name; });
        if (choice == choices.end())
            choice = choices.insert(choices.end(), {name, FamilyKey(name), {}});
    }
    for (CatalogueFamily& choice : choices) {
        size_t listed = 0, count = 0;
        // The hint counts every catalogue entry with that family name, including GRAFIDA's own
        // columns, patterns and unavailable names.
        for (const CatalogueEntry& entry : IndexCatalogue()) {
            if (entry.column.family != choice.name)
                continue;
            // Only the first twelve are written out; a family of 15 entries lists 12 lines and
            // then "... 15 columns in all".
            if (++count <= kHintColumns)
                choice.hint += (listed++ ? "\n" : "") + entry.column.name + ": " + entry.column.description;
        }
        if (count > kHintColumns)
            choice.hint += "\n... " + std::to_string(count) + " columns in all";
    }
    return choices;
}

std::string ColumnHint(const IndexColumn& column) {
    std::string hint = column.name + ": " + column.description;
    // The reference goes on a second line, and only when the column has one.
    if (!column.reference.empty())
        hint += "\n" + column.reference;
    return hint;
}

} // namespace grafida
