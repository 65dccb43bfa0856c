// Moreau-Broto, Moran and Geary autocorrelations of eleven atomic weights over lags
// 0..8, on the hydrogen-depleted graph (columns ending in _hd) and on the graph with
// its hydrogens as pendant vertices (the columns other programs name alike).

#include "indices/AtomicProperties.h"
#include "indices/families/Families.h"

#include <array>
#include <cmath>

namespace grafida::families {

namespace {

// Lag k pairs atoms that are k bonds apart; lag 0 pairs each atom with itself.
constexpr int kLags = 9; // 0..8
// Per graph variant: four blocks cover lags 0..8 and two (Moran, Geary) cover lags 1..8, each for
// every weight. With eleven weights that is 396 + 176 = 572 cells.
constexpr int kVariantColumns = 4 * kAtomWeightCount * kLags + 2 * kAtomWeightCount * (kLags - 1);

enum Block { Ats, Aats, Atsc, Aatsc, Mats, Gats, kBlockCount };
constexpr std::array<const char*, kBlockCount> kBlockNames = {"ATS", "AATS", "ATSC", "AATSC", "MATS", "GATS"};

// Blocks from Mats on have no lag-0 cell, which shortens their run per weight to 8 cells. Offset
// depends on this enum order.
int FirstLag(int block) {
    return block >= Mats ? 1 : 0;
}

// Position of a cell within one graph variant's 572 columns.
int Offset(int block, int weight, int lag) {
    // Blocks lie one after another, each holding one run of lags per weight. Example with eleven
    // weights: Offset(Aats, 2, 3) = 99 + 18 + 3 = 120, and Offset(Mats, 0, 1) = 396.
    int offset = 0;
    for (int b = 0; b < block; ++b)
        offset += kAtomWeightCount * (kLags - FirstLag(b));
    return offset + weight * (kLags - FirstLag(block)) + lag - FirstLag(block);
}

// The vertices of one graph variant and its pairs at distances 1..8.
struct LagGraph {
    int vertexCount = 0;
    std::vector<int> parent; // heavy atom of each vertex (itself for heavy atoms)
    std::vector<bool> hydrogen;
    // pairs[k] holds each unordered pair at distance k once. pairs[0] stays empty, because lag 0
    // is computed from the weights alone.
    std::array<std::vector<std::pair<int, int>>, kLags> pairs;
};

LagGraph HeavyLagGraph(const MoleculeGraph& graph) {
    LagGraph lag;
    const int n = graph.AtomCount();
    lag.vertexCount = n;
    for (int v = 0; v < n; ++v) {
        lag.parent.push_back(v);
        lag.hydrogen.push_back(false);
    }
    const DistanceTable& d = graph.Distances();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (d(i, j) > 0 && d(i, j) < kLags)
                lag.pairs[static_cast<size_t>(d(i, j))].emplace_back(i, j);
    return lag;
}

// Hydrogens follow the heavy atoms; a hydrogen is one bond further than its parent
// from everything, and two hydrogens on one atom are two bonds apart.
LagGraph FilledLagGraph(const MoleculeGraph& graph) {
    LagGraph lag = HeavyLagGraph(graph);
    const DistanceTable& d = graph.Distances();
    for (int v = 0; v < graph.AtomCount(); ++v)
        for (int h = 0; h < graph.HydrogenCount(v); ++h) {
            lag.parent.push_back(v);
            lag.hydrogen.push_back(true);
        }
    lag.vertexCount = static_cast<int>(lag.parent.size());
    // Only pairs that include a hydrogen are added here, each once because j runs below i;
    // heavy-heavy pairs come from HeavyLagGraph. Example: a hydrogen and a heavy atom two bonds
    // from its parent are 3 apart, and hydrogens on neighbouring atoms are 1 + 1 + 1 = 3 apart.
    for (int i = graph.AtomCount(); i < lag.vertexCount; ++i)
        for (int j = 0; j < i; ++j) {
            const int pi = lag.parent[static_cast<size_t>(i)], pj = lag.parent[static_cast<size_t>(j)];
            const int between = d(pi, pj);
            // Parents in different fragments give no pair.
            if (between < 0)
                continue;
            const int distance = between + 1 + (lag.hydrogen[static_cast<size_t>(j)] ? 1 : 0);
            if (distance < kLags)
                lag.pairs[static_cast<size_t>(distance)].emplace_back(j, i);
        }
    return lag;
}

// A hydrogen vertex gets fixed values (delta 0, degree 1, intrinsic state 1), and for any other
// weight the element weight of atomic number 1. A heavy atom's value can be missing, which
// FillWeight turns into empty cells.
std::optional<double> WeightOf(const MoleculeGraph& graph, AtomWeight weight, int heavy, bool hydrogen) {
    switch (weight) {
    case AtomWeight::ValenceDelta:
        return hydrogen ? std::optional<double>(0.0) : graph.ValenceDeltas()[static_cast<size_t>(heavy)];
    case AtomWeight::Degree:
        return hydrogen ? 1.0 : graph.Degree(heavy);
    case AtomWeight::IntrinsicState:
        return hydrogen ? std::optional<double>(1.0) : graph.IntrinsicStates()[static_cast<size_t>(heavy)];
    default:
        return ElementWeight(weight, hydrogen ? 1 : graph.AtomicNumber(heavy));
    }
}

// Fills one variant's cells of one weight.
void FillWeight(const MoleculeGraph& graph, const LagGraph& lag, int weightIndex, DescriptorCell* cells) {
    const auto weight = static_cast<AtomWeight>(weightIndex);
    const int count = lag.vertexCount;
    std::vector<double> w(static_cast<size_t>(count));
    for (int v = 0; v < count; ++v) {
        const auto value =
            WeightOf(graph, weight, lag.parent[static_cast<size_t>(v)], lag.hydrogen[static_cast<size_t>(v)]);
        // One atom without a value empties every cell of this weight in this variant, lag 0
        // included, because the mean and every lag depend on all atoms.
        if (!value) {
            const std::string reason =
                std::string("an atom without a ") + std::string(AtomWeightLabel(weight));
            for (int block = 0; block < kBlockCount; ++block)
                for (int k = FirstLag(block); k < kLags; ++k)
                    cells[Offset(block, weightIndex, k)] = DescriptorCell::Empty(reason);
            return;
        }
        w[static_cast<size_t>(v)] = *value;
    }
    double mean = 0;
    for (double x : w)
        mean += x;
    // count is at least 1 here, because ScalarFamilies gives a molecule without atoms an empty row
    // before this runs.
    mean /= count;
    std::vector<double> centred(w.size());
    double squares = 0, centredSquares = 0;
    for (size_t v = 0; v < w.size(); ++v) {
        centred[v] = w[v] - mean;
        squares += w[v] * w[v];
        centredSquares += centred[v] * centred[v];
    }
    // Equal weights leave only rounding noise in the deviations.
    const bool constant = centredSquares <= 1e-24 * squares;
    const auto set = [&](int block, int k, DescriptorCell cell) {
        cells[Offset(block, weightIndex, k)] = std::move(cell);
    };
    set(Ats, 0, DescriptorCell::Of(squares));
    set(Aats, 0, DescriptorCell::Of(squares / count));
    set(Atsc, 0, DescriptorCell::Of(centredSquares));
    set(Aatsc, 0, DescriptorCell::Of(centredSquares / count));
    const std::string noPairs = "no pair of atoms at that distance";
    const std::string noSpread = "the weight is the same on every atom";
    // ATS and ATSC are set even when there are no pairs (as 0); the averaged, Moran and Geary
    // cells need at least one pair.
    for (int k = 1; k < kLags; ++k) {
        double plain = 0, central = 0, differences = 0;
        for (const auto& [i, j] : lag.pairs[static_cast<size_t>(k)]) {
            const double wi = w[static_cast<size_t>(i)], wj = w[static_cast<size_t>(j)];
            plain += wi * wj;
            central += centred[static_cast<size_t>(i)] * centred[static_cast<size_t>(j)];
            differences += (wi - wj) * (wi - wj);
        }
        const double pairs = static_cast<double>(lag.pairs[static_cast<size_t>(k)].size());
        set(Ats, k, DescriptorCell::Of(plain));
        set(Atsc, k, DescriptorCell::Of(central));
        if (pairs == 0) {
            for (int block : {Aats, Aatsc, Mats, Gats})
                set(block, k, DescriptorCell::Empty(noPairs));
            continue;
        }
        set(Aats, k, DescriptorCell::Of(plain / pairs));
        set(Aatsc, k, DescriptorCell::Of(central / pairs));
        if (constant) {
            set(Mats, k, DescriptorCell::Empty(noSpread));
            set(Gats, k, DescriptorCell::Empty(noSpread));
            continue;
        }
        set(Mats, k, DescriptorCell::Of((central / pairs) / (centredSquares / count)));
        set(Gats, k,
            count <= 1 ? DescriptorCell::Empty("a single atom")
                       : DescriptorCell::Of((differences / (2 * pairs)) / (centredSquares / (count - 1))));
    }
}

} // namespace

DescriptorFamily Autocorrelation() {
    const std::string f = "2D autocorrelation";
    const std::string reference =
        "Moreau & Broto, Nouv. J. Chim. 4 (1980) 359; Moran, Biometrika 37 (1950) 17; "
        "Geary, The Incorporated Statistician 5 (1954) 115";
    const std::array<const char*, kBlockCount> blockLabels = {"Moreau-Broto autocorrelation",
                                                              "average Moreau-Broto autocorrelation",
                                                              "centred Moreau-Broto autocorrelation",
                                                              "average centred Moreau-Broto autocorrelation",
                                                              "Moran autocorrelation",
                                                              "Geary autocorrelation"};
    const std::array<const char*, kBlockCount> definitions = {
        "sum over pairs at distance k of w_i w_j (k = 0: sum of w_i^2)",
        "ATS / number of pairs at distance k (k = 0: / N)",
        "ATS of the deviations from the mean weight",
        "ATSC / number of pairs at distance k (k = 0: / N)",
        "(sum of wc_i wc_j / pairs) / (sum of wc^2 / N)",
        "(sum of (w_i - w_j)^2 / (2 pairs)) / (sum of wc^2 / (N - 1))"};
    // Columns run variant 0 (hydrogen-depleted, names ending in _hd) and then variant 1, each in
    // Offset order. This matches where FillWeight writes its cells, at row.data() + variant *
    // kVariantColumns. Example: block ATS at lag 3 is named "ATS3" followed by the weight's
    // symbol.
    std::vector<DescriptorColumn> columns(2 * kVariantColumns);
    for (int variant = 0; variant < 2; ++variant)
        for (int block = 0; block < kBlockCount; ++block)
            for (int weight = 0; weight < kAtomWeightCount; ++weight)
                for (int k = FirstLag(block); k < kLags; ++k) {
                    const auto symbol = std::string(AtomWeightSymbol(static_cast<AtomWeight>(weight)));
                    const std::string name =
                        kBlockNames[static_cast<size_t>(block)] + std::to_string(k) + symbol;
                    columns[static_cast<size_t>(variant * kVariantColumns + Offset(block, weight, k))] =
                        MakeColumn(f, variant == 0 ? name + "_hd" : name,
                                   std::string(blockLabels[static_cast<size_t>(block)]) + " of lag " +
                                       std::to_string(k) + ", " +
                                       std::string(AtomWeightLabel(static_cast<AtomWeight>(weight))) +
                                       (variant == 0 ? ", hydrogen-depleted graph" : ", hydrogens included"),
                                   definitions[static_cast<size_t>(block)], reference);
                }
    return {f, std::move(columns), [](const MoleculeGraph& graph) {
                std::vector<DescriptorCell> row(2 * kVariantColumns);
                // Both lag graphs are built once per molecule and shared by every weight.
                const LagGraph variants[2] = {HeavyLagGraph(graph), FilledLagGraph(graph)};
                for (int variant = 0; variant < 2; ++variant)
                    for (int weight = 0; weight < kAtomWeightCount; ++weight)
                        FillWeight(graph, variants[variant], weight, row.data() + variant * kVariantColumns);
                return row;
            }};
}

} // namespace grafida::families
