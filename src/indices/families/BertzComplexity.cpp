// Bertz's complexity index as RDKit computes it, aromatic bonds kept aromatic: the
// information content of the atoms' elements plus that of the bond "connections"
// (pairs of adjacent bonds and multiple bonds) between symmetry classes of atoms.

#include "indices/families/Families.h"
#include "numeric/Progress.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace grafida::families {

namespace {

void AppendFourDecimals(std::string& key, double value) {
    char text[64];
    if (std::isinf(value)) {
        key += value > 0 ? "inf," : "-inf,";
        return;
    }
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4).ptr;
    key.append(text, end);
    key += ',';
}

// Atoms share a class when their sorted rows of bond-order-weighted distances (edge
// length 1/order), cut to the first 100 and written with four decimals, are equal;
// classes are numbered from 1 in the order of their first atoms.
std::vector<int> SymmetryClasses(const MoleculeGraph& graph) {
    const size_t n = static_cast<size_t>(graph.AtomCount());
    const double far = std::numeric_limits<double>::infinity();
    std::vector<double> w(n * n, far);
    for (size_t i = 0; i < n; ++i)
        w[i * n + i] = 0;
    for (const GraphBond& bond : graph.Bonds()) {
        const double length = 1 / bond.order;
        const size_t a = static_cast<size_t>(bond.a), b = static_cast<size_t>(bond.b);
        w[a * n + b] = w[b * n + a] = std::min(w[a * n + b], length);
    }
    CloseShortestPaths(w.data(), n);
    constexpr size_t kKeyLength = 100;
    std::map<std::string, int> classOfKey;
    std::vector<int> classes(n);
    std::vector<double> sorted(n);
    std::string key;
    for (size_t i = 0; i < n; ++i) {
        std::copy(w.begin() + static_cast<std::ptrdiff_t>(i * n),
                  w.begin() + static_cast<std::ptrdiff_t>((i + 1) * n), sorted.begin());
        std::sort(sorted.begin(), sorted.end());
        // to_chars rounds exactly as printf's "%.4f" does, at a fraction of its cost.
        key.clear();
        for (size_t k = 0; k < std::min(n, kKeyLength); ++k)
            AppendFourDecimals(key, sorted[k]);
        const auto [entry, added] = classOfKey.emplace(key, static_cast<int>(classOfKey.size()) + 1);
        classes[i] = entry->second;
    }
    return classes;
}

double BertzCT(const MoleculeGraph& graph) {
    const int n = graph.AtomCount();
    if (n < 2)
        return 0;
    const std::vector<int> classes = SymmetryClasses(graph);
    // Keys of two classes hold -1 in their last place.
    std::map<std::array<int, 3>, double> connections;
    for (int a = 0; a < n; ++a) {
        const auto neighbours = graph.Neighbours(a);
        const auto bonds = graph.IncidentBonds(a);
        const int hinge = classes[static_cast<size_t>(a)];
        for (size_t i = 0; i < neighbours.size(); ++i) {
            const int ci = classes[static_cast<size_t>(neighbours[i])];
            const double bi = graph.Bonds()[static_cast<size_t>(bonds[i])].order;
            if (bi > 1 && neighbours[i] > a)
                connections[{std::min(hinge, ci), std::max(hinge, ci), -1}] += bi * (bi - 1) / 2;
            for (size_t j = i + 1; j < neighbours.size(); ++j) {
                const int cj = classes[static_cast<size_t>(neighbours[j])];
                const double bj = graph.Bonds()[static_cast<size_t>(bonds[j])].order;
                connections[{std::min(ci, cj), hinge, std::max(ci, cj)}] += bi * bj;
            }
        }
    }
    if (connections.empty())
        connections[{0, 0, 0}] = 1;
    double total = 0, parts = 0;
    for (const auto& [key, count] : connections) {
        total += count;
        parts += count * std::log2(count);
    }
    const double bondTerm = 2 * total * std::log2(total) - parts;
    std::map<int, int> elements;
    for (int v = 0; v < n; ++v)
        ++elements[graph.AtomicNumber(v)];
    double atomTerm = n * std::log2(static_cast<double>(n));
    for (const auto& [element, count] : elements)
        atomTerm -= count * std::log2(static_cast<double>(count));
    return atomTerm + bondTerm;
}

} // namespace

DescriptorFamily BertzComplexity() {
    const std::string f = "Bertz complexity";
    return {f,
            {MakeColumn(
                f, "BertzCT", "Bertz complexity index",
                "information content of the elements plus that of the bond connections between atom classes",
                "Bertz, J. Am. Chem. Soc. 103 (1981) 3599")},
            [](const MoleculeGraph& graph) {
                if (!graph.IsConnected())
                    return EmptyRow(1, graph.DisconnectedNote());
                if (graph.HasUnknownBondOrder())
                    return EmptyRow(1, "a bond of unknown order");
                return std::vector<DescriptorCell>{DescriptorCell::Of(BertzCT(graph))};
            }};
}

} // namespace grafida::families
