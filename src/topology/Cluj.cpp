#include "topology/Cluj.h"

#include "molecule/Messages.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "topology/Detour.h"
#include "topology/Messages.h"
#include "topology/ResultMatrices.h"
#include "topology/paths/Automorphisms.h"
#include "topology/paths/ClujCounter.h"
#include "topology/paths/FixedLengthPathSearch.h"
#include "topology/paths/Forest.h"
#include "topology/paths/OffPathBounds.h"
#include "topology/paths/PathGraph.h"
#include "topology/paths/Rotations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grafida {

namespace {

using paths::ClujCounter;
using paths::DistanceTable;
using paths::FixedLengthPathSearch;
using paths::PathGraph;
using paths::Word;

struct ClujKind {
    const char* code;
    const char* title;   // for "%s need %s"
    const char* failure; // for "ERROR DIURING CALCULATING %s"
    bool usesDistance;
};

constexpr ClujKind kClujDistance{"CjDi", "Cluj distance", "cluj distance matrix", true};
constexpr ClujKind kClujDetour{"CjDe", "Cluj detour", "cluj detour matrix", true};
constexpr ClujKind kClujFragDistance{"CFDi", "Cluj fragmental distance", "cluj fragmental distance matrix",
                                     true};
constexpr ClujKind kClujFragDetour{"CFDe", "Cluj fragmental detour", "cluj fragmental detour matrix", false};

// Whether the inputs suit kind; says what is wrong when not.
bool InputsFit(const ClujKind& kind, const TFLOATARRAY* adjacency, const TFLOATARRAY* distance) {
    if (!adjacency || (kind.usesDistance && !distance)) {
        ShowError(topology_messages::kNeeds, kind.title,
                  kind.usesDistance ? "adjacency and distance" : "adjacency");
        return false;
    }
    const bool sameSize = !kind.usesDistance ||
                          (distance->Rows() == adjacency->Rows() && distance->Cols() == adjacency->Cols());
    if (!adjacency->IsSquare() || !sameSize) {
        ShowError(molecule_messages::kErrorCalculating, kind.failure);
        return false;
    }
    return true;
}

// A path length read from a matrix, rounded to the nearest integer; -1 when no
// simple path can have it (fewer than 1 or more than n - 1 edges).
int PathLength(double value, int n) {
    if (!std::isfinite(value))
        return -1;
    const double rounded = std::nearbyint(value);
    return rounded >= 1 && rounded <= n - 1 ? static_cast<int>(rounded) : -1;
}

// For the pairs (i, j) of a row i, j > i: the vertices k (not i or j) with
// distance[i,k] < distance[j,k] (ahead: closer to i) and those with
// distance[j,k] < distance[i,k] (back: closer to j), both from one comparison per k.
// Graphs of up to a few hundred vertices keep the sets of every pair, made once and
// shared by every walk over the graph's paths; larger ones make a row at a time.
class CloserSets {
public:
    CloserSets(const TFLOATARRAY& distance, int words)
        : distance_(distance), n_(static_cast<int>(distance.Rows())), words_(words) {
        const size_t cells = static_cast<size_t>(n_) * static_cast<size_t>(n_) * static_cast<size_t>(words_);
        whole_ = cells <= kMostWordsKept;
        sets_.assign(whole_ ? cells : 2 * static_cast<size_t>(n_) * static_cast<size_t>(words_), 0);
        if (whole_ && !CompareAsBytes())
            for (int i = 0; i < n_; ++i)
                for (int j = i + 1; j < n_; ++j)
                    Compare(i, j, At(i, j), At(j, i));
    }

    void ForRow(int i) {
        row_ = i;
        if (whole_)
            return;
        std::fill(sets_.begin(), sets_.end(), 0);
        for (int j = i + 1; j < n_; ++j)
            Compare(i, j, sets_.data() + static_cast<size_t>(j) * words_,
                    sets_.data() + (static_cast<size_t>(n_) + static_cast<size_t>(j)) * words_);
    }
    const Word* Ahead(int j) const {
        return whole_ ? At(row_, j) : sets_.data() + static_cast<size_t>(j) * words_;
    }
    const Word* Back(int j) const {
        return whole_ ? At(j, row_)
                      : sets_.data() + (static_cast<size_t>(n_) + static_cast<size_t>(j)) * words_;
    }

private:
    static constexpr size_t kMostWordsKept = size_t{1} << 21;

    Word* At(int a, int b) const {
        return const_cast<Word*>(sets_.data()) +
               (static_cast<size_t>(a) * static_cast<size_t>(n_) + static_cast<size_t>(b)) * words_;
    }
    void Compare(int i, int j, Word* closerToI, Word* closerToJ) const {
        const double* iRow = distance_.RowData(i + 1);
        const double* jRow = distance_.RowData(j + 1);
        for (int k = 0; k < n_; ++k) {
            const Word bit = Word{k != i && k != j} << (k & 63);
            closerToI[k >> 6] |= bit & (Word{0} - Word{iRow[k] < jRow[k]});
            closerToJ[k >> 6] |= bit & (Word{0} - Word{jRow[k] < iRow[k]});
        }
    }

    // Every pair of a graph of up to 64 vertices whose distances are whole numbers from
    // 0 to 127 (a graph's own distances, but for the largest): those compare as bytes
    // do, sixteen at a time. False, with nothing done, for any other matrix.
    bool CompareAsBytes() {
#if defined(__SSE2__)
        constexpr int kRow = 64;
        if (words_ != 1 || n_ > kRow)
            return false;
        std::vector<std::int8_t> bytes(static_cast<size_t>(n_) * kRow, 0);
        for (int i = 0; i < n_; ++i) {
            const double* row = distance_.RowData(i + 1);
            for (int k = 0; k < n_; ++k) {
                const double value = row[k];
                if (!(value >= 0 && value <= 127) || value != std::floor(value))
                    return false;
                bytes[static_cast<size_t>(i) * kRow + static_cast<size_t>(k)] =
                    static_cast<std::int8_t>(value);
            }
        }
        const int chunks = (n_ + 15) / 16;
        for (int i = 0; i < n_; ++i) {
            const std::int8_t* iRow = bytes.data() + static_cast<size_t>(i) * kRow;
            for (int j = i + 1; j < n_; ++j) {
                const std::int8_t* jRow = bytes.data() + static_cast<size_t>(j) * kRow;
                Word closerToI = 0;
                Word closerToJ = 0;
                for (int c = 0; c < chunks; ++c) {
                    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(iRow + 16 * c));
                    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(jRow + 16 * c));
                    closerToI |= Word{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmplt_epi8(a, b)))}
                                 << (16 * c);
                    closerToJ |= Word{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(a, b)))}
                                 << (16 * c);
                }
                // The padding compares equal; i and j themselves never count.
                const Word ends = (Word{1} << i) | (Word{1} << j);
                *At(i, j) = closerToI & ~ends;
                *At(j, i) = closerToJ & ~ends;
            }
        }
        return true;
#else
        return false;
#endif
    }

    const TFLOATARRAY& distance_;
    int n_;
    int words_;
    bool whole_ = false;
    int row_ = 0;
    std::vector<Word> sets_;
};

// What the Cluj walks over one graph share, each made once when first needed: the
// compact graph, its shortest distances, its automorphisms, the sets of closer
// vertices by the distance matrix (given when a whole matrix is built), the forest.
struct ClujFacts {
    ClujFacts(const TFLOATARRAY& adjacency, const TFLOATARRAY* distanceMatrix)
        : graph(adjacency), distance(distanceMatrix) {}

    const paths::DistanceTable& Shortest() {
        if (!shortest)
            shortest.emplace(graph);
        return *shortest;
    }
    const std::vector<paths::Permutation>& Automorphisms() {
        if (!automorphisms)
            automorphisms = paths::FindAutomorphisms(graph);
        return *automorphisms;
    }
    CloserSets& Closer() {
        if (!closer)
            closer.emplace(*distance, graph.Words());
        return *closer;
    }
    std::optional<paths::Forest>& Forest() {
        if (!forestChecked) {
            forest = paths::Forest::Of(graph);
            forestChecked = true;
        }
        return forest;
    }

    const PathGraph graph;
    const TFLOATARRAY* distance;
    std::optional<paths::DistanceTable> shortest;
    std::optional<std::vector<paths::Permutation>> automorphisms;
    std::optional<CloserSets> closer;
    std::optional<paths::Forest> forest;
    bool forestChecked = false;
};

// The automorphisms (group, of a graph of n vertices) under which the pair lengths (upper triangle of
// lengths) and, when given, the distance matrix stay the same: for them, entry [g i, g j] equals entry [i,
// j]. They form a group again (a subgroup of the automorphisms).
// Equal cells, NaN counting as equal to NaN: an edited matrix may hold one, and the
// identity must keep every cell.
bool SameCell(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

std::vector<paths::Permutation> KeptSymmetries(std::vector<paths::Permutation> group, int n,
                                               const TFLOATARRAY* distance, const TFLOATARRAY& lengths) {
    // The identity keeps everything: most graphs have no other automorphism.
    if (group.size() <= 1 || n == 0)
        return group;
    const size_t columns = lengths.Cols();
    const double* const length = lengths.RowData(1); // n x n, row-major
    const double* const apart = distance ? distance->RowData(1) : nullptr;
    const auto cell = [n](const auto* matrix, int a, int b) {
        return matrix[static_cast<size_t>(a) * static_cast<size_t>(n) + static_cast<size_t>(b)];
    };
    // Both entries of a pair take their length from the upper triangle, read once.
    std::vector<int> pairLengths(static_cast<size_t>(n) * static_cast<size_t>(n), -1);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            pairLengths[static_cast<size_t>(a) * n + static_cast<size_t>(b)] =
                pairLengths[static_cast<size_t>(b) * n + static_cast<size_t>(a)] =
                    PathLength(length[static_cast<size_t>(a) * columns + static_cast<size_t>(b)], n);
    const auto pairLength = [&](int a, int b) { return cell(pairLengths.data(), a, b); };
    std::erase_if(group, [&](const paths::Permutation& g) {
        for (int a = 0; a < n; ++a) {
            const int ga = g[static_cast<size_t>(a)];
            for (int b = 0; b < n; ++b) {
                const int gb = g[static_cast<size_t>(b)];
                if ((a != b && pairLength(a, b) != pairLength(ga, gb)) ||
                    (apart && !SameCell(cell(apart, a, b), cell(apart, ga, gb))))
                    return true;
            }
        }
        return false;
    });
    return group;
}

struct Entry {
    int best = 0;  // largest count so far
    int bound = 0; // no path can give more
};

// Lets the search follow a partial path from the row's vertex only towards partners
// whose entries some completion could still raise above the best found.
class GainFilter final : public paths::EndFilter {
public:
    struct Row {
        const std::vector<int>& length;
        const CloserSets* closer; // when the whole matrix is built
        bool fragmental;
        const std::vector<Entry>& ahead;
        const std::vector<Entry>& back;
        const std::vector<Entry>& fragAhead;
        const std::vector<Entry>& fragBack;
    };
    GainFilter(const PathGraph& graph, const Row& row) : bounds_(graph), row_(row) {}

    void Enter(std::span<const int> path, const Word* used, const Word* reached) override {
        bounds_.Enter(path, used, reached);
    }
    bool MayGain(int end) override {
        const size_t at = static_cast<size_t>(end);
        const CloserSets* closer = row_.closer;
        const paths::OffPathBounds::Best best{
            closer ? row_.ahead[at].best : -1, closer ? row_.back[at].best : -1,
            row_.fragmental ? row_.fragAhead[at].best : -1, row_.fragmental ? row_.fragBack[at].best : -1};
        return bounds_.MayExceed(end, row_.length[at], closer ? closer->Ahead(end) : nullptr,
                                 closer ? closer->Back(end) : nullptr, best);
    }

private:
    paths::OffPathBounds bounds_;
    Row row_;
};

// Fills the requested matrices over the paths whose lengths the lengths matrix gives.
// A pair that a symmetry maps onto a pair already done takes that pair's entries;
// so does a partner that a symmetry fixing the row's vertex maps onto a smaller one.
void FillCluj(ClujFacts& facts, const TFLOATARRAY& lengths, TFLOATARRAY* whole, TFLOATARRAY* fragmental) {
    const PathGraph& graph = facts.graph;
    const int n = graph.Size();
    const int words = graph.Words();
    ProgressGuard progress(static_cast<std::int64_t>(n) * (n - 1) / 2); // pairs of vertices
    FixedLengthPathSearch search(graph, facts.Shortest());
    ClujCounter counter(graph);
    CloserSets* closer = whole ? &facts.Closer() : nullptr;

    std::vector<int> length(static_cast<size_t>(n), -1);
    // Entries [i,j] (ahead) and [j,i] (back) of the row i being filled, indexed by j.
    std::vector<Entry> ahead(static_cast<size_t>(n)), back(static_cast<size_t>(n));
    std::vector<Entry> fragAhead(static_cast<size_t>(n)), fragBack(static_cast<size_t>(n));
    std::vector<Word> wanted(static_cast<size_t>(words));
    // Paths that leave few vertices off: most of them cannot raise an entry.
    std::optional<GainFilter> filter;
    if (graph.IsSymmetric() && n > paths::OffPathBounds::SmallestFilteredGraph())
        filter.emplace(
            graph, GainFilter::Row{length, closer, fragmental != nullptr, ahead, back, fragAhead, fragBack});
    const std::vector<paths::Permutation> group =
        KeptSymmetries(facts.Automorphisms(), n, whole ? facts.distance : nullptr, lengths);
    std::vector<char> filled(static_cast<size_t>(n) * static_cast<size_t>(n), 0);
    std::vector<char> computed(static_cast<size_t>(n));
    auto isFilled = [&](int a, int b) {
        return filled[static_cast<size_t>(a) * n + static_cast<size_t>(b)] != 0;
    };
    // Both matrices are n x n, row-major.
    double* const wholeCells = whole && n > 0 ? whole->RowData(1) : nullptr;
    double* const fragmentalCells = fragmental && n > 0 ? fragmental->RowData(1) : nullptr;
    auto put = [&](double* cells, int a, int b, int value) {
        const size_t at = static_cast<size_t>(a) * n + static_cast<size_t>(b);
        cells[at] = value;
        filled[at] = 1;
    };

    // Pairs known to be joined by a path through every vertex (from rotations of the
    // paths walked). Such a path leaves nothing off: every entry over it is 1, whole
    // and fragmental, which is also the most any path of that length can give.
    std::vector<char> spanning(static_cast<size_t>(n) * static_cast<size_t>(n), 0);
    auto settle = [&](int j) {
        const size_t at = static_cast<size_t>(j);
        ahead[at].best = back[at].best = 1;
        fragAhead[at].best = fragBack[at].best = 1;
    };
    for (int i = 0; i < n; ++i) {
        if (closer)
            closer->ForRow(i);
        paths::ClearAll(wanted.data(), words);
        std::fill(length.begin(), length.begin() + i + 1, -1);
        std::fill(computed.begin(), computed.end(), 0);
        for (int j = i + 1; j < n; ++j) {
            const size_t at = static_cast<size_t>(j);
            bool mapsLower = false;
            for (const paths::Permutation& g : group)
                mapsLower = mapsLower || (g[static_cast<size_t>(i)] == i && g[at] < j);
            if (isFilled(i, j) || mapsLower)
                continue;
            computed[at] = 1;
            ahead[at] = back[at] = {1, 1};
            fragAhead[at] = fragBack[at] = {0, 0};
            length[at] = PathLength(lengths.Get(i + 1, j + 1), n);
            if (length[at] < 0)
                continue;
            paths::SetBit(wanted.data(), j);
            if (whole) {
                // Home reaches only vertices off the path: n - L - 1 of them at most.
                const int offPath = n - length[at] - 1;
                ahead[at].bound = 1 + std::min(paths::CountBits(closer->Ahead(j), words), offPath);
                back[at].bound = 1 + std::min(paths::CountBits(closer->Back(j), words), offPath);
            }
            fragAhead[at].bound = fragBack[at].bound = n - length[at];
            if (length[at] == n - 1 && spanning[static_cast<size_t>(i) * n + at]) {
                settle(j);
                paths::ClearBit(wanted.data(), j);
            }
        }

        std::int64_t settledInRow = 0; // pairs of the row already counted in the progress
        bool nearlyFull = false;
        paths::ForEachBit(wanted.data(), words, [&](int j) {
            nearlyFull =
                nearlyFull || n - length[static_cast<size_t>(j)] - 1 <= paths::OffPathBounds::kWidestSlack;
        });
        paths::EndFilter* const rowFilter = filter && nearlyFull ? &*filter : nullptr;
        search.Run(
            i, length, wanted.data(),
            [&](std::span<const int> path, int j) {
                const size_t at = static_cast<size_t>(j);
                if (static_cast<int>(path.size()) == n && graph.IsSymmetric())
                    paths::RotateSpanningPath(
                        graph, path,
                        [&](int a, int b) {
                            return spanning[static_cast<size_t>(a) * n + static_cast<size_t>(b)] != 0;
                        },
                        [&](int a, int b) {
                            spanning[static_cast<size_t>(a) * n + static_cast<size_t>(b)] = 1;
                            spanning[static_cast<size_t>(b) * n + static_cast<size_t>(a)] = 1;
                            // A partner of this row still searched for: settled now.
                            const int partner = a == i ? b : b == i ? a : -1;
                            if (partner > i && computed[static_cast<size_t>(partner)] &&
                                length[static_cast<size_t>(partner)] == n - 1)
                                settle(partner);
                        });
                bool done = true;
                if (whole) {
                    if (ahead[at].best < ahead[at].bound)
                        ahead[at].best =
                            std::max(ahead[at].best, 1 + counter.Reachable(path, i, closer->Ahead(j)));
                    if (back[at].best < back[at].bound)
                        back[at].best =
                            std::max(back[at].best, 1 + counter.Reachable(path, j, closer->Back(j)));
                    done = ahead[at].best >= ahead[at].bound && back[at].best >= back[at].bound;
                }
                if (fragmental) {
                    if (fragAhead[at].best < fragAhead[at].bound || fragBack[at].best < fragBack[at].bound) {
                        const ClujCounter::Sides sides = counter.Fragments(path);
                        fragAhead[at].best = std::max(fragAhead[at].best, sides.first);
                        fragBack[at].best = std::max(fragBack[at].best, sides.second);
                    }
                    done = done && fragAhead[at].best >= fragAhead[at].bound &&
                           fragBack[at].best >= fragBack[at].bound;
                }
                // A pair settled before the row's search ends moves the bar at once.
                if (done) {
                    progress.Advance(1);
                    ++settledInRow;
                }
                return done;
            },
            rowFilter);

        for (int j = i + 1; j < n; ++j) {
            const size_t at = static_cast<size_t>(j);
            if (!computed[at])
                continue;
            for (const paths::Permutation& g : group) {
                const int gi = g[static_cast<size_t>(i)];
                const int gj = g[at];
                if (whole) {
                    put(wholeCells, gi, gj, ahead[at].best);
                    put(wholeCells, gj, gi, back[at].best);
                }
                if (fragmental) {
                    put(fragmentalCells, gi, gj, fragAhead[at].best);
                    put(fragmentalCells, gj, gi, fragBack[at].best);
                }
            }
        }
        progress.Advance(n - 1 - i - settledInRow);
    }
}

// A forest's matrices from distances and branch sizes: a pair whose length in lengths
// is its distance has one path, whose count is the branch at its home end (all four
// matrices agree); other pairs have no path. The closer-vertex sets of the whole
// matrices come from distance, so this holds only while distance is the forest's own
// distance matrix: false (and the matrices to be filled again) when it is not.
bool FillClujOfForest(paths::Forest& forest, const TFLOATARRAY* distance, const TFLOATARRAY& lengths,
                      TFLOATARRAY* whole, TFLOATARRAY* fragmental) {
    const int n = forest.Size();
    ProgressGuard progress(static_cast<std::int64_t>(n) * (n - 1) / 2); // pairs of vertices
    std::vector<int> steps, branch;
    const size_t columns = lengths.Cols();
    const double* const upper = n > 0 ? lengths.RowData(1) : nullptr; // row-major, n x n
    for (int i = 0; i < n; ++i) {
        forest.FromVertex(i, steps, branch);
        const double* distanceRow = whole ? distance->RowData(i + 1) : nullptr;
        double* wholeRow = whole ? whole->RowData(i + 1) : nullptr;
        double* fragmentalRow = fragmental ? fragmental->RowData(i + 1) : nullptr;
        for (int j = 0; j < n; ++j) {
            const int apart = steps[static_cast<size_t>(j)];
            if (whole && distanceRow[j] != (apart >= 0 ? apart : n))
                return false;
            if (j == i)
                continue;
            // Both entries of a pair take their length from the upper triangle.
            const double length = i < j ? upper[static_cast<size_t>(i) * columns + static_cast<size_t>(j)]
                                        : upper[static_cast<size_t>(j) * columns + static_cast<size_t>(i)];
            const bool onePath = apart > 0 && PathLength(length, n) == apart;
            if (whole)
                wholeRow[j] = onePath ? branch[static_cast<size_t>(j)] : 1;
            if (fragmental)
                fragmentalRow[j] = onePath ? branch[static_cast<size_t>(j)] : 0;
        }
        progress.Advance(n - 1 - i);
    }
    return true;
}

// Checks, allocates and fills; lengths is the distance or detour matrix.
ClujMatrices BuildCluj(const ClujKind* wholeKind, const ClujKind* fragKind, const TFLOATARRAY& adjacency,
                       ClujFacts& facts, const TFLOATARRAY& lengths) {
    const int n = static_cast<int>(adjacency.Rows());
    ClujMatrices result;
    if (wholeKind) {
        result.whole = TryNewMatrix(n, n);
        if (!result.whole) {
            ShowError(topology_messages::kNotEnoughMemory);
            return {};
        }
        result.whole->SetName(MoleculePrefix(adjacency.Name()) + wholeKind->code);
    }
    if (fragKind) {
        result.fragmental = TryNewMatrix(n, n);
        if (!result.fragmental) {
            ShowError(topology_messages::kNotEnoughMemory);
            return {};
        }
        result.fragmental->SetName(MoleculePrefix(adjacency.Name()) + fragKind->code);
    }
    if (lengths.Rows() != adjacency.Rows() || lengths.Cols() != adjacency.Cols()) {
        ShowError(molecule_messages::kErrorCalculating, (wholeKind ? wholeKind : fragKind)->failure);
        return {};
    }
    if (auto& forest = facts.Forest();
        forest &&
        FillClujOfForest(*forest, facts.distance, lengths, result.whole.get(), result.fragmental.get()))
        return result;
    FillCluj(facts, lengths, result.whole.get(), result.fragmental.get());
    return result;
}

bool AllInputsFit(const ClujKind* wholeKind, const ClujKind* fragKind, const TFLOATARRAY* adjacency,
                  const TFLOATARRAY* distance) {
    return (!wholeKind || InputsFit(*wholeKind, adjacency, distance)) &&
           (!fragKind || InputsFit(*fragKind, adjacency, distance));
}

} // namespace

struct ClujWalks::Facts : ClujFacts {
    using ClujFacts::ClujFacts;
};

ClujWalks::ClujWalks(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance)
    : adjacency_(adjacency), distance_(distance) {}
ClujWalks::~ClujWalks() = default;
ClujWalks::ClujWalks(ClujWalks&&) noexcept = default;
ClujWalks& ClujWalks::operator=(ClujWalks&&) noexcept = default;

ClujWalks::Facts& ClujWalks::SharedFacts() {
    if (!facts_)
        facts_ = std::make_unique<Facts>(*adjacency_, distance_);
    return *facts_;
}

ClujMatrices ClujWalks::OverDistance(bool whole, bool fragmental) {
    const ClujKind* wholeKind = whole ? &kClujDistance : nullptr;
    const ClujKind* fragKind = fragmental ? &kClujFragDistance : nullptr;
    if ((!whole && !fragmental) || !AllInputsFit(wholeKind, fragKind, adjacency_, distance_))
        return {};
    return BuildCluj(wholeKind, fragKind, *adjacency_, SharedFacts(), *distance_);
}

ClujMatrices ClujWalks::OverDetour(const TFLOATARRAY* detour, bool whole, bool fragmental) {
    const ClujKind* wholeKind = whole ? &kClujDetour : nullptr;
    const ClujKind* fragKind = fragmental ? &kClujFragDetour : nullptr;
    if ((!whole && !fragmental) || !AllInputsFit(wholeKind, fragKind, adjacency_, distance_))
        return {};
    std::unique_ptr<TFLOATARRAY> own;
    if (!detour) {
        own = CalcDetour(adjacency_);
        if (!own) {
            ShowError(molecule_messages::kErrorCalculating, (wholeKind ? wholeKind : fragKind)->failure);
            return {};
        }
        detour = own.get();
    }
    return BuildCluj(wholeKind, fragKind, *adjacency_, SharedFacts(), *detour);
}

ClujMatrices CalcClujDistanceMatrices(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance, bool whole,
                                      bool fragmental) {
    return ClujWalks(adjacency, distance).OverDistance(whole, fragmental);
}

ClujMatrices CalcClujDetourMatrices(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance,
                                    const TFLOATARRAY* detour, bool whole, bool fragmental) {
    return ClujWalks(adjacency, distance).OverDetour(detour, whole, fragmental);
}

ClujMatrixSets CalcClujMatrixSets(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance,
                                  const TFLOATARRAY* detour, const ClujSelection& selection) {
    const ClujKind* shortestWhole = selection.distanceWhole ? &kClujDistance : nullptr;
    const ClujKind* shortestFrag = selection.distanceFragmental ? &kClujFragDistance : nullptr;
    const ClujKind* longestWhole = selection.detourWhole ? &kClujDetour : nullptr;
    const ClujKind* longestFrag = selection.detourFragmental ? &kClujFragDetour : nullptr;
    ClujMatrixSets sets;
    const bool overShortest = shortestWhole || shortestFrag;
    const bool overLongest = longestWhole || longestFrag;
    if (!detour || (overShortest && !AllInputsFit(shortestWhole, shortestFrag, adjacency, distance)) ||
        (overLongest && !AllInputsFit(longestWhole, longestFrag, adjacency, distance)))
        return sets;
    ClujFacts facts(*adjacency, distance);
    if (overShortest)
        sets.overDistance = BuildCluj(shortestWhole, shortestFrag, *adjacency, facts, *distance);
    if (overLongest)
        sets.overDetour = BuildCluj(longestWhole, longestFrag, *adjacency, facts, *detour);
    return sets;
}

std::unique_ptr<TFLOATARRAY> CalcClujDistance(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance) {
    return CalcClujDistanceMatrices(adjacency, distance, true, false).whole;
}

std::unique_ptr<TFLOATARRAY> CalcClujDetour(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance) {
    return CalcClujDetourMatrices(adjacency, distance, nullptr, true, false).whole;
}

std::unique_ptr<TFLOATARRAY> CalcClujFragDistance(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance) {
    return CalcClujDistanceMatrices(adjacency, distance, false, true).fragmental;
}

std::unique_ptr<TFLOATARRAY> CalcClujFragDetour(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance) {
    return CalcClujDetourMatrices(adjacency, distance, nullptr, false, true).fragmental;
}

} // namespace grafida
