#include "ColumnKinds.h"

#include "indices/IndexCatalogue.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace grafida::python {

namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A definition that says the value is a number of things ("number of simple paths
// of 2 bonds", "c, the number of connected components", "...; dimensionless
// count"), not a ratio or a logarithm of one.
bool SaysCount(const std::string& definition) {
    const std::string text = Lowered(definition);
    if (text.ends_with(" count"))
        return true;
    if (text.find('/') != std::string::npos || text.find("ln(") != std::string::npos)
        return false;
    return text.starts_with("number of") || text.find(", the number of ") != std::string::npos;
}

const IndexColumn* CatalogueColumn(const std::string& name) {
    for (const CatalogueEntry& entry : IndexCatalogue())
        if (!entry.pattern && entry.column.name == name)
            return &entry.column;
    return nullptr;
}

// A definition that is a sum of counts: "n + MPC1 + ... + MPC10".
bool SumOfCounts(const std::string& definition) {
    std::size_t start = 0;
    bool any = false;
    while (start <= definition.size()) {
        const std::size_t plus = definition.find(" + ", start);
        const std::string term =
            definition.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (term != "n" && term != "m" && term != "...") {
            const IndexColumn* column = CatalogueColumn(term);
            if (!column || !SaysCount(column->description))
                return false;
            any = true;
        }
        if (plus == std::string::npos)
            break;
        start = plus + 3;
    }
    return any;
}

ColumnKind KindOf(const CataloguedIndex& index) {
    switch (index.recipe.kind) {
    case IndexKind::Vertices:
    case IndexKind::Edges:
        return ColumnKind::Count;
    case IndexKind::Descriptor:
    case IndexKind::CombinatorialHalfSum:
        return SaysCount(index.column.description) || SumOfCounts(index.column.description)
                   ? ColumnKind::Count
                   : ColumnKind::Number;
    default:
        // Polynomial coefficients and walk counts are whole in theory, but computed in
        // floating point they may stray from it or pass any integer's range.
        return ColumnKind::Number;
    }
}

} // namespace

std::vector<ColumnKind> ColumnKindsOf(const IndexRequest& request) {
    std::vector<ColumnKind> kinds;
    for (const CataloguedIndex& index : CatalogueIndices(request))
        kinds.push_back(KindOf(index));
    return kinds;
}

ColumnKind ColumnKindOf(const CatalogueEntry& entry) {
    if (entry.pattern || !entry.unavailable.empty())
        return ColumnKind::Number;
    IndexRequest request;
    request.names = {entry.column.name};
    for (const CataloguedIndex& index : CatalogueIndices(request))
        if (index.column.name == entry.column.name)
            return KindOf(index);
    return ColumnKind::Number;
}

} // namespace grafida::python
