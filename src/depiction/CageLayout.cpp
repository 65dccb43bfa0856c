/*
 * Judges a 2D layout and builds a replacement for cages. LayoutIsPoor measures every bond and
 * every pair of atoms against kBond. SchlegelLayout pins the largest ring on a polygon and relaxes
 * the other atoms by repeated neighbour averaging. It then puts each atom on a circle chosen by
 * its bond distance from that ring. Both turn the 1-based bonds into 0-based neighbour lists
 * through NeighbourLists, and Compute2DLayout tries the Schlegel layout only when the layout it
 * has is poor.
 */
#include "depiction/CageLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>

namespace grafida {

namespace {

// Layout units per bond; Drawing.cpp assumes the same 1.5 for its kLayoutBond.
constexpr double kBond = 1.5;
// An upper bound on averaging sweeps; the loop stops earlier once no atom moves by more than
// 1e-10.
constexpr int kTutteSweeps = 2000;

// Bonds with an atom out of range, or joining an atom to itself, are dropped. A repeated bond
// lists the neighbour twice, which weights it twice in the Tutte mean.
std::vector<std::vector<int>> NeighbourLists(const TMolecula& molecule) {
    const int n = molecule.VertexCount();
    std::vector<std::vector<int>> neighbours(static_cast<size_t>(n));
    for (const TBond& bond : molecule.Bonds)
        if (bond.A1 >= 1 && bond.A1 <= n && bond.A2 >= 1 && bond.A2 <= n && bond.A1 != bond.A2) {
            neighbours[static_cast<size_t>(bond.A1 - 1)].push_back(bond.A2 - 1);
            neighbours[static_cast<size_t>(bond.A2 - 1)].push_back(bond.A1 - 1);
        }
    return neighbours;
}

// Bond steps from the nearest source (0-based vertices); -1 where none reaches.
std::vector<int> StepsFrom(const std::vector<std::vector<int>>& neighbours, const std::vector<int>& sources) {
    // Breadth-first search from every source at once: all sources start at 0, and since the queue
    // grows in order of distance, each vertex keeps the count from its nearest source.
    std::vector<int> steps(neighbours.size(), -1);
    std::queue<int> queue;
    for (const int s : sources) {
        steps[static_cast<size_t>(s)] = 0;
        queue.push(s);
    }
    while (!queue.empty()) {
        const int v = queue.front();
        queue.pop();
        for (const int w : neighbours[static_cast<size_t>(v)])
            if (steps[static_cast<size_t>(w)] < 0) {
                steps[static_cast<size_t>(w)] = steps[static_cast<size_t>(v)] + 1;
                queue.push(w);
            }
    }
    return steps;
}

double Distance(const TPoint2D& a, const TPoint2D& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

// A positions vector of the wrong length counts as poor, so it also triggers the Schlegel attempt.
// The pair check compares every pair, so the cost grows with n squared.
bool LayoutIsPoor(const TMolecula& molecule, const std::vector<TPoint2D>& positions) {
    const int n = molecule.VertexCount();
    if (static_cast<int>(positions.size()) != n)
        return true;
    const auto neighbours = NeighbourLists(molecule);
    for (int v = 0; v < n; ++v)
        for (const int w : neighbours[static_cast<size_t>(v)]) {
            const double d = Distance(positions[static_cast<size_t>(v)], positions[static_cast<size_t>(w)]);
            // With kBond 1.5, a bond must be between 0.75 and 2.4 units long; the pair test below
            // rejects any two atoms closer than 0.6.
            if (d > 1.6 * kBond || d < 0.5 * kBond)
                return true;
        }
    for (int v = 0; v < n; ++v)
        for (int w = v + 1; w < n; ++w)
            if (Distance(positions[static_cast<size_t>(v)], positions[static_cast<size_t>(w)]) < 0.4 * kBond)
                return true;
    return false;
}

std::optional<std::vector<TPoint2D>> SchlegelLayout(const TMolecula& molecule,
                                                    const std::vector<std::vector<int>>& rings) {
    const int n = molecule.VertexCount();
    // With fewer than 4 atoms or no rings there is nothing to draw as a Schlegel diagram.
    if (rings.empty() || n < 4)
        return std::nullopt;
    const auto neighbours = NeighbourLists(molecule);
    // The largest ring; among rings of equal size, max_element keeps the first. Its vertices are
    // 1-based and are shifted to 0-based below.
    const auto outer = *std::max_element(rings.begin(), rings.end(),
                                         [](const auto& a, const auto& b) { return a.size() < b.size(); });
    std::vector<int> outerVertices;
    for (const int v : outer)
        outerVertices.push_back(v - 1);
    const std::vector<int> steps = StepsFrom(neighbours, outerVertices);
    // A vertex unreachable from the outer ring means the molecule is in several parts.
    if (std::any_of(steps.begin(), steps.end(), [](int s) { return s < 0; }))
        return std::nullopt;
    const int deepest = *std::max_element(steps.begin(), steps.end());

    // Tutte's embedding: the outer ring fixed on a regular polygon, every other atom at
    // the mean of its neighbours.
    std::vector<TPoint2D> points(static_cast<size_t>(n));
    std::vector<bool> fixed(static_cast<size_t>(n), false);
    // The outer ring becomes a regular k-gon on the unit circle, its first vertex at the top
    // (angle pi/2); only directions from the origin are kept later, so the scale does not matter.
    const double k = static_cast<double>(outerVertices.size());
    for (size_t i = 0; i < outerVertices.size(); ++i) {
        const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * static_cast<double>(i) / k;
        points[static_cast<size_t>(outerVertices[i])] = {std::cos(angle), std::sin(angle)};
        fixed[static_cast<size_t>(outerVertices[i])] = true;
    }
    // Positions are updated in place, so atoms later in a sweep already see this sweep's new
    // positions; change is the largest single move in the sweep.
    for (int sweep = 0; sweep < kTutteSweeps; ++sweep) {
        double change = 0;
        for (int v = 0; v < n; ++v) {
            const auto& near = neighbours[static_cast<size_t>(v)];
            if (fixed[static_cast<size_t>(v)] || near.empty())
                continue;
            TPoint2D mean;
            for (const int w : near) {
                mean.x += points[static_cast<size_t>(w)].x;
                mean.y += points[static_cast<size_t>(w)].y;
            }
            mean.x /= static_cast<double>(near.size());
            mean.y /= static_cast<double>(near.size());
            change = std::max(change, Distance(mean, points[static_cast<size_t>(v)]));
            points[static_cast<size_t>(v)] = mean;
        }
        if (change < 1e-10)
            break;
    }

    // Tutte's drawing crowds the inner shells into the middle; each atom keeps its
    // direction but moves to the circle of its shell, one bond apart from the next.
    const double outerRadius = std::max(kBond * (deepest + 1), kBond / (2 * std::sin(std::numbers::pi / k)));
    const double shellGap = outerRadius / (deepest + 1);
    for (int v = 0; v < n; ++v) {
        TPoint2D& p = points[static_cast<size_t>(v)];
        const double radius = outerRadius - shellGap * steps[static_cast<size_t>(v)];
        const double length = std::hypot(p.x, p.y);
        // An atom left at the origin has no direction, so its angle comes from its vertex number
        // instead.
        const double angle = length > 1e-12 ? std::atan2(p.y, p.x) : 2.399963 * v;
        p = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return points;
}

} // namespace grafida
