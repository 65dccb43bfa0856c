/*
 * Summarises a listed molecule for the list: ListedOverview reads the molecule's work file while
 * its messages are collected and dropped. OverviewOf then fills in the name, counts, formula and
 * any known source. A failed read leaves the empty molecule's zeros, with readable set to false.
 */
#include "workspace/depicting/MoleculeOverview.h"

#include "depiction/Drawing.h"
#include "numeric/CollectingReporter.h"

#include <map>

namespace grafida {

std::string MolecularFormula(const TMolecula& molecule) {
    // The map keeps symbols in string order, which gives the formula its alphabetical tail.
    std::map<std::string, int> counts;
    for (const TAtom& atom : molecule.Atoms) {
        ++counts[BareSymbolOf(atom)];
        if (atom.HydrogenCount() > 0)
            counts["H"] += atom.HydrogenCount();
    }
    const auto part = [](const std::string& symbol, int count) {
        return count == 1 ? symbol : symbol + std::to_string(count);
    };
    std::string formula;
    const bool carbon = counts.count("C") > 0;
    // With carbon present, C and then H are written first and leave the map; without carbon, H
    // stays and sorts with the rest. Ethanol (C 2, H 6, O 1) gives "C2H6O"; a count of one writes
    // no number.
    if (carbon) {
        formula += part("C", counts["C"]);
        counts.erase("C");
        if (const auto h = counts.find("H"); h != counts.end()) {
            formula += part("H", h->second);
            counts.erase(h);
        }
    }
    for (const auto& [symbol, count] : counts)
        formula += part(symbol, count);
    return formula;
}

std::optional<TMolecula> ListedMolecule(const Workspace& workspace, std::string_view name) {
    const int index = workspace.molecules.IndexOf(name);
    if (index < 0)
        return std::nullopt;
    TMolecula molecule;
    // The path uses the list's own spelling of the name, not the argument.
    if (!molecule.LoadFromFile(workspace.WorkFilePath(workspace.molecules.Name(index))))
        return std::nullopt;
    return molecule;
}

MoleculeOverview OverviewOf(const Workspace& workspace, const std::string& name, const TMolecula& molecule) {
    MoleculeOverview overview;
    overview.name = name;
    overview.atoms = molecule.VertexCount();
    overview.bonds = static_cast<int>(molecule.Bonds.size());
    overview.formula = MolecularFormula(molecule);
    if (const auto source = workspace.moleculeSources.find(name); source != workspace.moleculeSources.end())
        overview.source = source->second;
    return overview;
}

MoleculeOverview ListedOverview(const Workspace& workspace, const std::string& name) {
    std::vector<std::string> unheard;
    CollectingReporter quiet(unheard);
    // While scope lives, the read's messages go into unheard instead of reaching the user.
    ReporterScope scope(quiet);
    const auto molecule = ListedMolecule(workspace, name);
    MoleculeOverview overview = OverviewOf(workspace, name, molecule.value_or(TMolecula{}));
    overview.readable = molecule.has_value();
    return overview;
}

} // namespace grafida
