/*
 * Explains one matrix entry: ExplainEntry checks the indices and writes the entry's value. Then,
 * by the matrix code, it takes a witness from the adjacency matrix (shells, a shortest or longest
 * path, Cluj fragments or a straight line) and adds it as atom and bond marks. The helpers join
 * atom numbers into text and append marks to the result's one THighlight; marks are only ever
 * added.
 */
#include "workspace/depicting/EntryExplanation.h"

#include "numeric/MatrixNames.h"
#include "numeric/NumberText.h"
#include "topology/BasicMatrices.h"
#include "topology/Distance.h"
#include "topology/PathWitness.h"

#include <map>

namespace grafida {

namespace {

// Puts the separator before every number but the first: {3, 4, 5} with "-" gives "3-4-5", and no
// atoms give an empty string.
std::string Joined(const std::vector<int>& atoms, const char* separator) {
    std::string text;
    for (const int v : atoms)
        text += (text.empty() ? "" : separator) + std::to_string(v);
    return text;
}

// A path of k atoms gives k atom marks and k - 1 bond marks, one for each neighbouring pair; an
// empty path marks nothing.
void MarkPath(THighlight& highlight, const std::vector<int>& path, TMarkKind kind) {
    for (size_t k = 0; k < path.size(); ++k) {
        highlight.atoms.push_back({path[k], kind});
        if (k + 1 < path.size())
            highlight.bonds.push_back({path[k], path[k + 1], kind});
    }
}

void MarkEnds(THighlight& highlight, int i, int j) {
    highlight.atoms.push_back({i, TMarkKind::End});
    if (j != i)
        highlight.atoms.push_back({j, TMarkKind::End});
}

std::string PathText(const std::vector<int>& path) {
    return path.empty() ? "no path" : "path " + Joined(path, "-");
}

// The atoms of the molecule by their bond distance from i, nearest first.
std::map<int, std::vector<int>> ShellsOf(const TFLOATARRAY& adjacency, int i) {
    std::map<int, std::vector<int>> shells;
    const auto distance = CalcDistance(&adjacency);
    const int n = static_cast<int>(adjacency.Rows());
    // An atom whose distance value is n or more is left out of every shell; i itself is kept
    // whatever its value.
    for (int k = 1; k <= n; ++k) {
        const int d = static_cast<int>(distance->Get(i, k));
        if (k == i || d < n)
            shells[d].push_back(k);
    }
    return shells;
}

} // namespace

std::optional<EntryExplanation> ExplainEntry(const TMolecula& molecule, const TFLOATARRAY& matrix, int i,
                                             int j) {
    // i must be both an atom and a row, but j only a column, so j may lie past the last atom of a
    // matrix with more columns than atoms.
    const int n = molecule.VertexCount();
    if (i < 1 || i > n || static_cast<std::uint32_t>(i) > matrix.Rows() || j < 1 ||
        static_cast<std::uint32_t>(j) > matrix.Cols())
        return std::nullopt;
    const std::string code = MatrixPart(matrix.Name());
    EntryExplanation explanation;
    explanation.text =
        code + "[" + std::to_string(i) + "," + std::to_string(j) + "] = " + FormatShortest(matrix.Get(i, j));
    THighlight& highlight = explanation.highlight;
    const auto adjacency = CalcBasicMatrix(BasicMatrix::Adjacency, molecule, nullptr, nullptr);
    // A witness between two atoms needs two different atoms and an adjacency matrix; without them
    // only the value text and the end marks are given.
    const bool pair = j <= n && i != j && adjacency;

    // Layer and shell matrices replace the value text: for atom 1 of a chain 1-2-3 it reads "LM
    // row 1: atoms by distance from 1 - 0: 1; 1: 2; 2: 3". Each atom is marked with its shell's
    // distance, and no end marks follow.
    if (adjacency && (code.starts_with("LM") || code.starts_with("Sh_"))) {
        explanation.text =
            code + " row " + std::to_string(i) + ": atoms by distance from " + std::to_string(i);
        for (const auto& [distance, atoms] : ShellsOf(*adjacency, i)) {
            explanation.text +=
                (distance == 0 ? " - " : "; ") + std::to_string(distance) + ": " + Joined(atoms, " ");
            for (const int v : atoms)
                highlight.atoms.push_back({v, TMarkKind::Shell, distance});
        }
        return explanation;
    }
    if (pair && (code == "DI" || code == "DE")) {
        const std::vector<int> path =
            code == "DI" ? ShortestPathWitness(*adjacency, i, j) : LongestPathWitness(*adjacency, i, j);
        MarkPath(highlight, path, TMarkKind::Path);
        explanation.text += ": " + PathText(path);
    } else if (pair && (code == "CjDi" || code == "CjDe" || code == "CFDi" || code == "CFDe")) {
        // The paths run between the pair's smaller and larger number, as the matrices take them.
        const int low = std::min(i, j), high = std::max(i, j);
        const std::vector<int> between = code.ends_with("Di") ? ShortestPathWitness(*adjacency, low, high)
                                                              : LongestPathWitness(*adjacency, low, high);
        // Counts edges, not atoms: a path 2-3-4 gives 2, and no path gives 0.
        const int length = between.empty() ? 0 : static_cast<int>(between.size()) - 1;
        // Cj codes count whole and CF codes fragmental; the fragments are taken for i and j in
        // their given order, and only the path uses low and high.
        const TClujWitness witness =
            ClujWitness(*adjacency, code.starts_with("Cj") ? TClujCounting::Whole : TClujCounting::Fragmental,
                        i, j, length);
        for (const int v : witness.otherFragment)
            highlight.atoms.push_back({v, TMarkKind::SecondFragment});
        for (const int v : witness.fragment)
            highlight.atoms.push_back({v, TMarkKind::FirstFragment});
        for (size_t k = 0; k + 1 < witness.path.size(); ++k)
            highlight.bonds.push_back({witness.path[k], witness.path[k + 1], TMarkKind::Path});
        explanation.text += ": " + std::to_string(witness.fragment.size()) + " atoms on the side of " +
                            std::to_string(i) + " (" + Joined(witness.fragment, " ") + "), " +
                            std::to_string(witness.otherFragment.size()) + " on the side of " +
                            std::to_string(j) + " (" + Joined(witness.otherFragment, " ") + "), " +
                            PathText(witness.path);
    } else if (pair && code == "D3D") {
        // Marked as a line between i and j whether or not they are bonded.
        highlight.bonds.push_back({i, j, TMarkKind::Line});
        explanation.text += ": straight line " + std::to_string(i) + "-" + std::to_string(j);
    }
    // When j lies past the last atom, i stands in for it, so only i gets an end mark.
    MarkEnds(highlight, i, j <= n ? j : i);
    return explanation;
}

} // namespace grafida
