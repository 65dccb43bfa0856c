#pragma once
// The path or fragment behind one entry of a distance, detour or Cluj matrix, found
// on request for that one pair (never stored for all pairs). The graph is given by
// its adjacency matrix as everywhere in the layer: vertices numbered from 1, vertex
// v's neighbours the columns w != v with a nonzero entry (v, w), tried in increasing
// order. A path lists its vertices from the first to the last, both included.

#include "numeric/Arrays.h"

#include <vector>

namespace grafida {

// A shortest path from s to t (its length is D[s,t]); empty when t cannot be reached
// or s == t.
std::vector<int> ShortestPathWitness(const TFLOATARRAY& adjacency, int s, int t);

// A longest simple path from s to t (its length is DE[s,t]); empty when t cannot be
// reached or s == t.
std::vector<int> LongestPathWitness(const TFLOATARRAY& adjacency, int s, int t);

// The first simple path from s to t of exactly length edges, in lexicographic order;
// empty when there is none.
std::vector<int> PathOfLength(const TFLOATARRAY& adjacency, int s, int t, int length);

enum class TClujCounting {
    Whole,     // CjDi, CjDe: closer to home and still reached from home past the path
    Fragmental // CFDi, CFDe: closer to home once the path's inner vertices are cut out
};

// What entry [home, other] of a Cluj matrix counts, over the paths between home and
// other of length edges (the distance for CjDi and CFDi, the detour for CjDe and
// CFDe). The paths run from the smaller vertex number to the larger, and for the
// whole count home reaches round every vertex of the path but its first, as the
// matrices count them.
struct TClujWitness {
    // The first path (lexicographic order) that attains the entry; empty without paths.
    std::vector<int> path;
    // The vertices the entry counts along that path, increasing: home with the
    // vertices closer to it that it still reaches (whole), or the vertices closer to
    // home once the path's inner vertices are cut out, home itself included (fragmental).
    std::vector<int> fragment;
    // What entry [other, home] counts along the same path.
    std::vector<int> otherFragment;
    // The entry: fragment's size (1 for the whole count without paths, 0 fragmental).
    int value = 0;
};

TClujWitness ClujWitness(const TFLOATARRAY& adjacency, TClujCounting counting, int home, int other,
                         int length);

} // namespace grafida
