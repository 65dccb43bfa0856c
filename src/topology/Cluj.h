#pragma once
// The Cluj matrices. Entry [i,j] counts the vertices on i's side of the pair (i, j),
// judged along the paths that join i and j (the largest count over those paths):
// - Cluj distance (CjDi) and Cluj detour (CjDe): over the shortest, respectively the
//   longest paths, the vertices closer to i than to j (by the distance matrix) that i
//   still reaches when the rest of the path is taken out, i itself included;
// - fragmental (CFDi, CFDe): over the same paths, the vertices closer to i than to j
//   in the graph left when the path's inner vertices are cut out.
// A pair that no path joins gets 1 (0 in the fragmental matrices). The results are
// named with the adjacency matrix's prefix + the code (benzene_AD gives benzene_CjDi).

#include "numeric/Arrays.h"

#include <memory>

namespace grafida {

std::unique_ptr<TFLOATARRAY> CalcClujDistance(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance);
// Builds the detour matrix of adjacency for the path lengths.
std::unique_ptr<TFLOATARRAY> CalcClujDetour(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance);
std::unique_ptr<TFLOATARRAY> CalcClujFragDistance(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance);
// distance is not used: the fragmental counts need only the adjacency matrix.
std::unique_ptr<TFLOATARRAY> CalcClujFragDetour(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance);

// The matrix over the paths of one kind and its fragmental companion, from one walk
// over those paths; each is built only when asked for (results as the builders above).
struct ClujMatrices {
    std::unique_ptr<TFLOATARRAY> whole;
    std::unique_ptr<TFLOATARRAY> fragmental;
};
ClujMatrices CalcClujDistanceMatrices(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance, bool whole,
                                      bool fragmental);
// detour: the detour matrix of adjacency when the caller has it already, else nullptr.
ClujMatrices CalcClujDetourMatrices(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance,
                                    const TFLOATARRAY* detour, bool whole, bool fragmental);

// The walks over both kinds of paths of one graph, asked for one after the other (as
// the index table asks, column by column): they share what CalcClujMatrixSets
// shares, made at the first walk. Results and messages as the builders above give
// them. adjacency and distance must outlive the walks.
class ClujWalks {
public:
    ClujWalks(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance);
    ~ClujWalks();
    ClujWalks(ClujWalks&&) noexcept;
    ClujWalks& operator=(ClujWalks&&) noexcept;

    ClujMatrices OverDistance(bool whole, bool fragmental);
    // detour: the detour matrix of adjacency when the caller has it already, else nullptr.
    ClujMatrices OverDetour(const TFLOATARRAY* detour, bool whole, bool fragmental);

private:
    struct Facts;
    Facts& SharedFacts();

    const TFLOATARRAY* adjacency_;
    const TFLOATARRAY* distance_;
    std::unique_ptr<Facts> facts_;
};

// Both kinds at once for one graph (the detour matrix given): the walks share the
// compact graph, its symmetries and the closer-vertex sets. Results as above.
struct ClujSelection {
    bool distanceWhole = false;      // CjDi
    bool distanceFragmental = false; // CFDi
    bool detourWhole = false;        // CjDe
    bool detourFragmental = false;   // CFDe
};
struct ClujMatrixSets {
    ClujMatrices overDistance;
    ClujMatrices overDetour;
};
ClujMatrixSets CalcClujMatrixSets(const TFLOATARRAY* adjacency, const TFLOATARRAY* distance,
                                  const TFLOATARRAY* detour, const ClujSelection& selection);

} // namespace grafida
