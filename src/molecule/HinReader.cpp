// Reading HyperChem .HIN files into the hydrogen-depleted graph.

#include "molecule/ElementData.h"
#include "molecule/Messages.h"
#include "molecule/Molecula.h"
#include "molecule/TextFields.h"
#include "numeric/NumberText.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"

#include <algorithm>
#include <map>
#include <utility>

namespace grafida {

namespace {

// atom <number> <name> <element> <type> <flags> <charge> <x> <y> <z> <k> {<neighbour> <letter>}k
constexpr size_t kNumberField = 1;
// Field indices are 0-based over the blank-separated fields of an atom line, so field 0 is the
// keyword atom itself.
constexpr size_t kElementField = 3;
constexpr size_t kTypeField = 4;
constexpr size_t kXField = 7;
constexpr size_t kCountField = 10;
constexpr size_t kFirstNeighbourField = 11;

struct HinNeighbour {
    std::int32_t source = 0;
    TBondType type = TBondType::Single;
};

// Element and type are views into the file's text, so the text must outlive the parsed line.
struct HinAtomLine {
    std::string_view element;
    std::string_view type;
    double x = 0, y = 0, z = 0;
    std::vector<HinNeighbour> neighbours;
    bool IsHydrogen() const { return element == "H"; }
};

// NewMolecule is kept apart from Unreadable so that numbering that starts again is reported as a
// second molecule rather than as an unreadable file.
enum class LineResult { Ok, Unreadable, NewMolecule };

// A bond letter is one lower-case letter; s, d, t and a are known, any other gives
// the unknown type. Anything else is not a bond letter at all.
std::optional<TBondType> BondTypeOfField(std::string_view field) {
    // Only one character from a to z passes; BondTypeOfLetter then maps s, d, t, a and gives
    // Unknown for the rest, so "x" is read as Unknown while "S" or "ss" make the line unreadable.
    if (field.size() != 1 || field[0] < 'a' || field[0] > 'z')
        return std::nullopt;
    return BondTypeOfLetter(field);
}

LineResult ParseAtomLine(std::string_view line, std::int32_t source, HinAtomLine& atom) {
    const auto fields = SplitFields(line);
    // Fewer than 11 fields means the line ends before its neighbour count; once this passes, every
    // fixed index used below is in range.
    if (fields.size() < kFirstNeighbourField)
        return LineResult::Unreadable;
    const auto number = ParseInteger(fields[kNumberField]);
    if (!number)
        return LineResult::Unreadable;
    // Neighbours are named by their atom numbers, which must count the atom lines;
    // numbering that starts again at 1 begins another molecule.
    if (*number != source)
        return *number == 1 ? LineResult::NewMolecule : LineResult::Unreadable;
    atom.element = fields[kElementField];
    atom.type = fields[kTypeField];
    const auto x = ParseNumber(fields[kXField]);
    const auto y = ParseNumber(fields[kXField + 1]);
    const auto z = ParseNumber(fields[kXField + 2]);
    if (!x || !y || !z)
        return LineResult::Unreadable;
    atom.x = *x;
    atom.y = *y;
    atom.z = *z;
    // The count is checked against the entries present before anything is reserved.
    const auto count = ParseInteger(fields[kCountField]);
    // Example: 15 fields leave 4 after the count, two pairs, so the count must be 2; an odd number
    // left means a neighbour without its letter.
    const auto available = static_cast<std::int64_t>(fields.size() - kFirstNeighbourField);
    if (!count || *count < 0 || available % 2 != 0 || *count != available / 2)
        return LineResult::Unreadable;
    atom.neighbours.reserve(static_cast<size_t>(*count));
    for (size_t f = kFirstNeighbourField; f < fields.size(); f += 2) {
        const auto neighbour = ParseInteger(fields[f]);
        const auto type = BondTypeOfField(fields[f + 1]);
        // Neighbour numbers below 1 are refused here, so the consistency check only has to test
        // the upper bound.
        if (!neighbour || !type || *neighbour < 1 || *neighbour > INT32_MAX)
            return LineResult::Unreadable;
        atom.neighbours.push_back({static_cast<std::int32_t>(*neighbour), *type});
    }
    return LineResult::Ok;
}

// Every neighbour names another atom of the file, at most once, and a bond between
// heavy atoms is listed at both its ends: otherwise the graph could not be built
// consistently.
bool NeighboursAreConsistent(const std::vector<HinAtomLine>& atoms) {
    const auto total = static_cast<std::int32_t>(atoms.size());
    std::vector<std::pair<std::int32_t, std::int32_t>> heavyPairs;
    for (std::int32_t source = 1; source <= total; ++source) {
        const HinAtomLine& atom = atoms[static_cast<size_t>(source - 1)];
        std::vector<std::int32_t> named;
        named.reserve(atom.neighbours.size());
        for (const auto& neighbour : atom.neighbours) {
            // Numbers are already at least 1, so a number above the total and the atom's own
            // number are the only ways a neighbour can miss.
            if (neighbour.source > total || neighbour.source == source)
                return false;
            named.push_back(neighbour.source);
            // Bonds to a hydrogen need not appear at both ends; only heavy-heavy pairs are
            // collected for the two-ended check.
            if (!atom.IsHydrogen() && !atoms[static_cast<size_t>(neighbour.source - 1)].IsHydrogen())
                heavyPairs.emplace_back(source, neighbour.source);
        }
        // Sorting puts any atom named twice next to itself, where adjacent_find sees it.
        std::sort(named.begin(), named.end());
        if (std::adjacent_find(named.begin(), named.end()) != named.end())
            return false;
    }
    std::sort(heavyPairs.begin(), heavyPairs.end());
    // Each heavy pair (a, b) needs its mirror (b, a) in the sorted list: if atom 1 lists atom 2
    // but atom 2 does not list atom 1, the check fails.
    return std::all_of(heavyPairs.begin(), heavyPairs.end(), [&](const auto& pair) {
        return std::binary_search(heavyPairs.begin(), heavyPairs.end(), std::pair{pair.second, pair.first});
    });
}

TElement ElementOfField(std::string_view field) {
    if (IsKnownElement(field))
        return ElementOf(field);
    TElement unknown;
    // An element the data does not know keeps its field as the symbol, padded with a blank on each
    // side and cut to 4 characters: "Xq" gives " Xq ".
    unknown.Symbol = (" " + std::string(field) + " ").substr(0, 4);
    return unknown;
}

// The atom lines of one molecule, or the message to show.
struct HinContent {
    std::vector<HinAtomLine> atoms;
    // Null when the atoms were read; otherwise a message format that takes the file name.
    const char* failure = nullptr;
};

HinContent ReadAtomLines(std::string_view text) {
    HinContent content;
    int molecules = 0;
    for (const auto line : SplitLines(text)) {
        const auto first = FirstField(line);
        // The first mol line is allowed; a second one stops reading at once.
        if (first == "mol" && ++molecules > 1) {
            content.failure = molecule_messages::kSeveralMolecules;
            return content;
        }
        if (first != "atom")
            continue;
        HinAtomLine atom;
        // The expected number is the count of atoms read so far plus one: after atoms 1 and 2 the
        // next line must say 3, and a line saying 1 there starts another molecule.
        switch (ParseAtomLine(line, static_cast<std::int32_t>(content.atoms.size() + 1), atom)) {
        case LineResult::Ok:
            content.atoms.push_back(std::move(atom));
            break;
        case LineResult::NewMolecule:
            content.failure = molecule_messages::kSeveralMolecules;
            return content;
        case LineResult::Unreadable:
            content.failure = molecule_messages::kCannotReadHin;
            return content;
        }
    }
    // Vertex and source numbers are 32-bit, so more atom lines than that type can count are
    // refused.
    if (content.atoms.size() > static_cast<size_t>(INT32_MAX))
        content.failure = molecule_messages::kCannotReadHin;
    return content;
}

} // namespace

// The whole file is read into memory and parsed as text, so LoadFromHINText applies every rule of
// the format.
bool TMolecula::LoadFromHIN(const std::string& fileName) {
    const FileContent file = ReadWholeFile(fileName);
    if (file.status != ReadStatus::Ok) {
        ShowError(molecule_messages::kCannotReadHin, fileName);
        return false;
    }
    return LoadFromHINText(file.bytes, fileName);
}

bool TMolecula::LoadFromHINText(std::string_view text, const std::string& fileName) {
    const HinContent content = ReadAtomLines(text);
    // Nothing has been built yet, so a failure here leaves this molecule untouched.
    if (content.failure) {
        ShowError(content.failure, fileName);
        return false;
    }
    const auto& lines = content.atoms;
    // Vertex number of each source position; 0 for hydrogens.
    std::vector<std::int32_t> vertexOfSource(lines.size() + 1, 0);
    std::int32_t heavyCount = 0;
    // Heavy atoms get vertices 1, 2, ... in file order: lines C, H, O give vertexOfSource [0, 1,
    // 0, 2].
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].IsHydrogen())
            vertexOfSource[i + 1] = ++heavyCount;
    // A file of hydrogens alone, or one whose neighbour lists disagree, is refused before any atom
    // is built.
    if (heavyCount == 0 || !NeighboursAreConsistent(lines)) {
        ShowError(molecule_messages::kCannotReadHin, fileName);
        return false;
    }
    // Masses are loaded only after the file passed every check; if they cannot be loaded, false is
    // returned and this function shows no message of its own.
    const auto masses = ElementDataFile::Load(ElementDataKind::Mass);
    if (!masses)
        return false;

    // The molecule is built apart and moved into *this only at the end, so every early return
    // leaves the caller's molecule as it was.
    TMolecula molecule;
    molecule.SetName(MoleculeNameOfFile(fileName));
    TAtomProperty atomicMass{"atomic mass", {}};
    atomicMass.Values.reserve(static_cast<size_t>(heavyCount));
    std::map<std::string_view, double> massOfElement;
    ProgressGuard progress(heavyCount + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const HinAtomLine& line = lines[i];
        if (line.IsHydrogen())
            continue;
        const std::int32_t vertex = vertexOfSource[i + 1];
        TAtom atom;
        atom.SetElement(ElementOfField(line.element));
        atom.SetAtomType(line.type);
        atom.SetCoords(line.x, line.y, line.z);
        atom.SetNumber(vertex);
        // The source number keeps the atom's place among all lines, hydrogens counted, while the
        // vertex number counts heavy atoms only.
        atom.SetSourceNumber(static_cast<std::int32_t>(i + 1));
        for (const auto& neighbour : line.neighbours) {
            // Hydrogen neighbours map to 0 and are counted on this atom instead of becoming
            // vertices or bonds.
            const std::int32_t other = vertexOfSource[static_cast<size_t>(neighbour.source)];
            if (other == 0) {
                atom.AddHydrogen();
                continue;
            }
            atom.AddNeighbour(other);
            // Each bond is listed at both ends; it is kept from the end read first.
            if (other > vertex)
                molecule.Bonds.push_back({vertex, other, neighbour.type});
        }
        // Masses are cached by element text, so ValueOf is asked once per distinct element; the
        // keys are views into the file's text, which lasts through this call.
        auto known = massOfElement.find(line.element);
        if (known == massOfElement.end())
            known = massOfElement.emplace(line.element, masses->ValueOf(line.element)).first;
        // Values are pushed in vertex order, so value k belongs to vertex k + 1 as the property
        // requires.
        atomicMass.Values.push_back(known->second);
        molecule.Atoms.Add(std::move(atom));
        progress.Step();
    }
    molecule.Properties.Add(std::move(atomicMass));
    *this = std::move(molecule);
    return true;
}

} // namespace grafida
