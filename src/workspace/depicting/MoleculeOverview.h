#pragma once
// What the molecule list beside the windows shows of each loaded molecule.

#include "molecule/Molecula.h"
#include "workspace/stores/Workspace.h"

#include <optional>
#include <string>
#include <string_view>

namespace grafida {

struct MoleculeOverview {
    std::string name;
    int atoms = 0; // heavy atoms: the rows of its matrices
    int bonds = 0;
    std::string formula;
    std::string source;   // the file it was read from; empty when not known
    bool readable = true; // false: the work file could not be read, counts and formula are empty
};

// The molecular formula in Hill order (C, H, then the others alphabetically; without
// carbon all alphabetically), hydrogens included: "C2H6O".
std::string MolecularFormula(const TMolecula& molecule);

// The listed molecule named name, read from its work file; nothing when it is not
// listed or cannot be read (the reader has said why).
std::optional<TMolecula> ListedMolecule(const Workspace& workspace, std::string_view name);

MoleculeOverview OverviewOf(const Workspace& workspace, const std::string& name, const TMolecula& molecule);

// The overview of the listed molecule named name, read from its work file without a
// word: a list that only shows molecules does not report on them.
MoleculeOverview ListedOverview(const Workspace& workspace, const std::string& name);

} // namespace grafida
