#pragma once
// Molecules for the depiction tests: the samples and large carbon graphs built from
// the topology tests' graph families.

#include "TopologyTesting.h"
#include "graphs/GraphFamilies.h"
#include "molecule/Molecula.h"

#include <string>

namespace grafida::testing {

using DepictionDataScope = ElementDataScope;

inline TMolecula SampleMolecule(const std::string& file) {
    TMolecula molecule;
    molecule.LoadFromHIN(SamplePath(file));
    return molecule;
}

// A carbon molecule whose bonds are the edges of adjacency, all of type type.
inline TMolecula CarbonGraph(const std::string& name, const TFLOATARRAY& adjacency, TBondType type) {
    TMolecula molecule;
    molecule.SetName(name);
    const int n = static_cast<int>(adjacency.Rows());
    for (int k = 1; k <= n; ++k) {
        TAtom atom;
        atom.SetElement(ElementOf("C"));
        atom.SetNumber(k);
        atom.SetSourceNumber(k);
        molecule.Atoms.Add(atom);
    }
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (adjacency.Get(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j)) != 0) {
                molecule.Atoms[i - 1].AddNeighbour(j);
                molecule.Atoms[j - 1].AddNeighbour(i);
                molecule.Bonds.push_back({i, j, type});
            }
    return molecule;
}

inline TMolecula C60() {
    return CarbonGraph("C60",
                       graphs::FullereneFromSpiral("C60", 60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32}),
                       TBondType::Aromatic);
}

// 37 fused hexagons, 96 atoms.
inline TMolecula Flake96() {
    return CarbonGraph("flake", graphs::HexagonalFlake(4), TBondType::Aromatic);
}

} // namespace grafida::testing
