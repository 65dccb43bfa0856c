/*
 * Implements lookups of atoms by number and properties by name, conversions between bond letters,
 * bond types and bond orders, the molecule's coordinate test and reset, and the molecule name of a
 * file path. The name is built with IsMoleculeFile and MoleculeNameOfTitle from the molecule-file
 * layer.
 */
#include "molecule/Molecula.h"

#include "molecule/MoleculeFiles.h"

#include <algorithm>
#include <cmath>

namespace grafida {

const TAtom* TAtomList::FindByNumber(std::int32_t n) const {
    // When atoms are numbered by position, atom n sits at index n - 1 and is found at once;
    // otherwise every atom is scanned, and an n out of range falls through to the scan and gives
    // nullptr.
    if (n >= 1 && n <= Count() && atoms_[static_cast<size_t>(n - 1)].Number() == n)
        return &atoms_[static_cast<size_t>(n - 1)];
    for (const auto& atom : atoms_)
        if (atom.Number() == n)
            return &atom;
    return nullptr;
}

TAtom* TAtomList::FindByNumber(std::int32_t n) {
    // The non-const lookup reuses the const one and casts constness off the result; the list
    // itself is non-const here.
    return const_cast<TAtom*>(static_cast<const TAtomList&>(*this).FindByNumber(n));
}

TBondType BondTypeOfLetter(std::string_view letter) {
    if (letter == "s")
        return TBondType::Single;
    if (letter == "d")
        return TBondType::Double;
    if (letter == "t")
        return TBondType::Triple;
    if (letter == "a")
        return TBondType::Aromatic;
    return TBondType::Unknown;
}

std::optional<double> BondOrderOf(TBondType type) {
    switch (type) {
    case TBondType::Single:
        return 1.0;
    case TBondType::Double:
        return 2.0;
    case TBondType::Triple:
        return 3.0;
    case TBondType::Aromatic:
        return 1.5;
    case TBondType::Unknown:
        break;
    }
    return std::nullopt;
}

const char* LetterOfBondType(TBondType type) {
    switch (type) {
    case TBondType::Single:
        return "s";
    case TBondType::Double:
        return "d";
    case TBondType::Triple:
        return "t";
    case TBondType::Aromatic:
        return "a";
    case TBondType::Unknown:
        break;
    }
    // Unknown has no letter; the empty string goes back through BondTypeOfLetter to Unknown.
    return "";
}

const TAtomProperty* TAtomProperties::FindByName(std::string_view name) const {
    for (const auto& property : properties_)
        if (property.Name == name)
            return &property;
    return nullptr;
}

TAtomProperty* TAtomProperties::FindByName(std::string_view name) {
    return const_cast<TAtomProperty*>(static_cast<const TAtomProperties&>(*this).FindByName(name));
}

bool TMolecula::HasCoordinates() const {
    // An empty molecule counts as having coordinates; otherwise one atom with any non-NaN
    // coordinate is enough.
    return Atoms.Count() == 0 || std::any_of(Atoms.begin(), Atoms.end(), [](const TAtom& atom) {
               return !std::isnan(atom.X()) || !std::isnan(atom.Y()) || !std::isnan(atom.Z());
           });
}

void TMolecula::Clear() {
    name_.clear();
    title_.clear();
    recordNumber_ = 0;
    Properties.Clear();
    Atoms.Clear();
    Bonds.clear();
}

std::string MoleculeNameOfFile(std::string_view fileName) {
    std::string_view name = fileName;
    if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Example: "/data/.hin" leaves "hin" once the dot is skipped; as a hidden name without a dot
    // whose extension is a molecule file's, it is emptied, and the result is "molecule".
    const size_t start = name.find_first_not_of('.');
    const bool hidden = start != 0;
    name = start == std::string_view::npos ? std::string_view{} : name.substr(start);
    // A hidden file named only by its extension has no name of its own.
    if (hidden && name.find('.') == std::string_view::npos && IsMoleculeFile("." + std::string(name)))
        name = {};
    // A file without an extension keeps its whole name rather than an empty one,
    // which would give the work file ".TOP" and matrices named "_AD".
    name = name.substr(0, name.find('.'));
    std::string cleaned = MoleculeNameOfTitle(name);
    return cleaned.empty() ? "molecule" : cleaned;
}

} // namespace grafida
