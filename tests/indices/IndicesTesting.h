/*
 * Builds descriptor-test molecules from atom rows and bond rows, and gathers every descriptor cell
 * of one molecule by column name. BuildMolecule numbers atoms from 1 in row order and links each
 * bond in both directions. Alkane derives each carbon's hydrogens from its degree, and ChainBonds,
 * RingBonds and the named skeletons supply bond lists. FamilyValues runs each descriptor family
 * once on a MoleculeGraph and then answers lookups by a linear search over the stored cells.
 */
#pragma once
// Molecules for the descriptor tests: hand-built graphs of any element, and the
// family values of a graph looked up by column name.

#include "indices/Descriptors.h"
#include "molecule/Molecula.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace grafida::testing {

// Element symbol and count of implicit hydrogens on that atom.
struct AtomRow {
    const char* symbol;
    int hydrogens;
};
// A bond as (first atom, second atom, type), atoms numbered from 1.
using BondRow = std::tuple<int, int, TBondType>;

// Bond atom numbers must lie in 1..atoms.size(); they index Atoms as a−1 without a check.
inline TMolecula BuildMolecule(const std::vector<AtomRow>& atoms, const std::vector<BondRow>& bonds) {
    TMolecula molecule;
    molecule.SetName("test");
    int number = 0;
    for (const AtomRow& row : atoms) {
        TAtom atom;
        atom.SetElement(ElementOf(row.symbol));
        atom.SetNumber(++number);
        atom.SetSourceNumber(number);
        // The count must lie in 0..255 to survive the cast to uint8_t.
        atom.SetHydrogenCount(static_cast<std::uint8_t>(row.hydrogens));
        molecule.Atoms.Add(atom);
    }
    for (const auto& [a, b, type] : bonds) {
        // Each bond is stored once and added to both atoms' neighbour lists; a repeated pair is
        // not detected.
        molecule.Bonds.push_back({a, b, type});
        molecule.Atoms[a - 1].AddNeighbour(b);
        molecule.Atoms[b - 1].AddNeighbour(a);
    }
    return molecule;
}

// A saturated hydrocarbon skeleton: carbon atoms with hydrogens filling valence 4.
inline TMolecula Alkane(int n, const std::vector<std::pair<int, int>>& bonds) {
    // Counts bonds per atom; isobutane's centre has degree 3 and gets one hydrogen, each end gets
    // three.
    std::vector<int> degree(static_cast<size_t>(n), 0);
    std::vector<BondRow> rows;
    for (const auto& [a, b] : bonds) {
        ++degree[static_cast<size_t>(a - 1)];
        ++degree[static_cast<size_t>(b - 1)];
        rows.emplace_back(a, b, TBondType::Single);
    }
    std::vector<AtomRow> atoms;
    for (int d : degree)
        atoms.push_back({"C", 4 - d});
    return BuildMolecule(atoms, rows);
}

// Gives n−1 bonds k–(k+1); n ≤ 1 gives none.
inline std::vector<std::pair<int, int>> ChainBonds(int n) {
    std::vector<std::pair<int, int>> bonds;
    for (int k = 1; k < n; ++k)
        bonds.emplace_back(k, k + 1);
    return bonds;
}

inline std::vector<std::pair<int, int>> RingBonds(int n) {
    // The closing bond n–1 turns the chain into a ring: RingBonds(6) gives six bonds.
    auto bonds = ChainBonds(n);
    bonds.emplace_back(n, 1);
    return bonds;
}

// Carbon skeletons used by several tests.
inline TMolecula Cubane() {
    // Two four-rings joined atom to atom; each carbon has degree 3 and so one hydrogen.
    return Alkane(
        8, {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}});
}
inline TMolecula NaphthaleneSkeleton() {
    // Rings 1–6 and 4,5,7–10 share bond 4–5, so atoms 4 and 5 have degree 3.
    return Alkane(10,
                  {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {5, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 4}});
}
inline TMolecula Ethylcyclopropane() {
    // A three-ring with a two-carbon chain on atom 1.
    return Alkane(5, {{1, 2}, {2, 3}, {3, 1}, {1, 4}, {4, 5}});
}
inline TMolecula Methylcyclopropane() {
    return Alkane(4, {{1, 2}, {2, 3}, {3, 1}, {1, 4}});
}

// Benzene with aromatic bonds.
inline TMolecula Benzene() {
    std::vector<BondRow> bonds;
    for (int k = 1; k <= 6; ++k)
        bonds.emplace_back(k, k % 6 + 1, TBondType::Aromatic);
    return BuildMolecule({{"C", 1}, {"C", 1}, {"C", 1}, {"C", 1}, {"C", 1}, {"C", 1}}, bonds);
}

// Every cell of every family for one molecule, by column name.
class FamilyValues {
public:
    // graph_ is declared before cells_, so it is built before the loop reads it; on a count
    // mismatch only the shorter list is paired.
    explicit FamilyValues(const TMolecula& molecule) : graph_(molecule) {
        for (const DescriptorFamily& family : AllDescriptorFamilies()) {
            auto cells = family.compute(graph_);
            EXPECT_EQ(cells.size(), family.columns.size()) << family.name;
            for (size_t k = 0; k < cells.size() && k < family.columns.size(); ++k)
                cells_.emplace_back(family.columns[k].name, std::move(cells[k]));
        }
    }
    // Returns the first cell whose name matches exactly, case included, or nullptr.
    const DescriptorCell* Find(const std::string& name) const {
        for (const auto& [column, cell] : cells_)
            if (column == name)
                return &cell;
        return nullptr;
    }
    // The value of a column; fails the test when the column is missing or empty.
    double operator[](const std::string& name) const {
        const DescriptorCell* cell = Find(name);
        if (!cell) {
            ADD_FAILURE() << "no column " << name;
            // Returns 0 after recording the failure so the test can go on; the 0 is not a computed
            // value.
            return 0;
        }
        if (!cell->value) {
            ADD_FAILURE() << name << " is empty: " << cell->emptyReason;
            return 0;
        }
        return *cell->value;
    }
    bool IsEmpty(const std::string& name) const {
        const DescriptorCell* cell = Find(name);
        EXPECT_NE(cell, nullptr) << "no column " << name;
        // Empty means no value and a non-empty reason; a missing column fails the test and returns
        // false.
        return cell && !cell->value && !cell->emptyReason.empty();
    }
    const MoleculeGraph& Graph() const { return graph_; }
    const std::vector<std::pair<std::string, DescriptorCell>>& Cells() const { return cells_; }

private:
    MoleculeGraph graph_;
    // Cells in family order, then column order within each family.
    std::vector<std::pair<std::string, DescriptorCell>> cells_;
};

} // namespace grafida::testing
