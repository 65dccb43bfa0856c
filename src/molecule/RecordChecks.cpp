/*
 * Checks the text of one record for faults and returns a message that names the file line, or
 * nothing. RecordFault looks for a NUL byte first, then checks by format: a molfile or SDF
 * record's counts, bond and atom-list lines and what follows "M  END"; a MOL2 record's counts line
 * against its ATOM and BOND sections; a SMILES record's single line. HIN records are not checked.
 * Where turns a line index within the record into a file line number from the record's first line.
 * LooksLikeUtf16 and WithLfLineEnds are helpers for the readers.
 */
#include "molecule/RecordChecks.h"

#include "molecule/Messages.h"
#include "molecule/TextFields.h"
#include "numeric/Error.h"
#include "numeric/NumberText.h"
#include "numeric/TextFile.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>
#include <vector>

namespace grafida {

namespace {

// Builds "line N: ..." for line index i of the record.
class Where {
public:
    explicit Where(std::int64_t firstLine) : firstLine_(firstLine) {}
    std::string operator()(size_t index, const std::string& what) const {
        return FormatMessage(molecule_messages::kFaultOnLine, static_cast<int>(Line(index)), what);
    }
    std::int64_t Line(size_t index) const { return firstLine_ + static_cast<std::int64_t>(index); }

private:
    std::int64_t firstLine_;
};

// The whole field must be a number: "12a" fails, and so does "+5", since from_chars does not take
// a plus sign; a leading minus is taken.
std::optional<long long> WholeNumber(std::string_view field) {
    long long value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// Bonds name atoms that exist, two different ones, and each pair once.
class BondChecker {
public:
    // Atom numbers run from 1 to atoms. where is held by reference and must outlive the checker.
    BondChecker(long long atoms, const Where& where) : atoms_(atoms), where_(where) {}
    std::optional<std::string> Check(size_t index, long long a, long long b) {
        // A one-atom molecule gets a message worded for a single atom.
        for (const long long atom : {a, b})
            if (atom < 1 || atom > atoms_)
                return where_(
                    index, atoms_ == 1 ? FormatMessage(molecule_messages::kBondToMissingAtomOfOne, atom)
                                       : FormatMessage(molecule_messages::kBondToMissingAtom, atom, atoms_));
        if (a == b)
            return where_(index, FormatMessage(molecule_messages::kSelfBond, a));
        // Pairs are stored lowest first, so "1 2" and "2 1" count as the same bond.
        if (!pairs_.insert({std::min(a, b), std::max(a, b)}).second)
            return where_(index,
                          FormatMessage(molecule_messages::kRepeatedBond, std::min(a, b), std::max(a, b)));
        return std::nullopt;
    }

private:
    long long atoms_;
    const Where& where_;
    std::set<std::pair<long long, long long>> pairs_;
};

// The V2000 property lines that list atoms with a value each: "M  CHG  2   1  -1   3   1".
bool IsAtomValueList(std::string_view line) {
    return line.starts_with("M  CHG") || line.starts_with("M  RAD") || line.starts_with("M  ISO");
}

std::optional<std::string> MolBlockFault(const std::vector<std::string_view>& lines, const Where& where) {
    if (lines.size() < 4)
        return std::nullopt; // RDKit says what is missing
    const std::string_view counts = lines[3];
    size_t end = 0; // the line after "M  END", or after the last line
    const bool v2000 = counts.find("V3000") == std::string_view::npos;
    const auto atoms = FixedWidthInteger(counts, 0, 3);
    const auto bonds = FixedWidthInteger(counts, 3, 3);
    if (v2000 && atoms && bonds && *atoms >= 0 && *bonds >= 0) {
        BondChecker checker(*atoms, where);
        const size_t firstBond = 4 + static_cast<size_t>(*atoms);
        for (size_t i = firstBond; i < firstBond + static_cast<size_t>(*bonds) && i < lines.size(); ++i) {
            const auto a = FixedWidthInteger(lines[i], 0, 3);
            const auto b = FixedWidthInteger(lines[i], 3, 3);
            if (!a || !b)
                break; // RDKit names the line it cannot read
            if (auto fault = checker.Check(i, *a, *b))
                return fault;
        }
        // Property lines are searched from the bond block up to "M  END".
        for (size_t i = firstBond; i < lines.size() && !lines[i].starts_with("M  END"); ++i) {
            if (!IsAtomValueList(lines[i]))
                continue;
            const std::string_view line = lines[i];
            const std::string kind(line.substr(3, 3));
            const auto entries = FixedWidthInteger(line, 6, 3);
            if (!entries || *entries < 1)
                return where(i, FormatMessage(molecule_messages::kAtomListUncounted, kind));
            // Each entry takes 8 columns after a 9-column prefix: 2 entries need at least 9 + 16 =
            // 25 characters.
            if (line.size() < 9 + 8 * static_cast<size_t>(*entries))
                return where(i, FormatMessage(molecule_messages::kAtomListShort, kind, *entries));
            for (int k = 0; k < *entries; ++k) {
                // An entry's atom number is in its first 4 columns; an entry that cannot be read
                // is skipped.
                const auto atom = FixedWidthInteger(line, 9 + 8 * static_cast<size_t>(k), 4);
                if (atom && (*atom < 1 || *atom > *atoms))
                    return where(i,
                                 FormatMessage(molecule_messages::kAtomListMissingAtom, kind, *atom, *atoms));
            }
        }
    }
    // "M  END" is searched in every record, V3000 ones too.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with("M  END")) {
            end = i + 1;
            break;
        }
    // Without "M  END" nothing after the molecule is checked.
    if (end == 0)
        return std::nullopt;
    // After the molecule only data items follow: "> <NAME>", value lines, a blank line.
    bool inItem = false;
    // A '>' line opens a data item and a blank line closes it; any other text outside an item is a
    // fault, except "$$$$".
    for (size_t i = end; i < lines.size(); ++i) {
        const std::string_view line = TrimBlanks(lines[i]);
        if (line.empty())
            inItem = false;
        else if (line.starts_with('>'))
            inItem = true;
        else if (!inItem && line != "$$$$")
            return where(i, molecule_messages::kMissingEndOfRecord);
    }
    return std::nullopt;
}

// Only these bond types are accepted, matched exactly and case-sensitively.
bool IsTriposBondType(std::string_view type) {
    static const std::set<std::string_view> known = {"1", "2", "3", "am", "ar", "du", "un", "nc"};
    return known.contains(type);
}

// Where a section starting with its @<TRIPOS> line runs to: the next section or the end.
size_t SectionEnd(const std::vector<std::string_view>& lines, size_t header) {
    size_t i = header + 1;
    while (i < lines.size() && !lines[i].starts_with("@<TRIPOS>"))
        ++i;
    return i;
}

// The counts line is two lines after the MOLECULE header, after the name line. Without a header,
// molecule equals lines.size(), and the index passed to where stays at that value.
std::optional<std::string> Mol2Fault(const std::vector<std::string_view>& lines, const Where& where) {
    size_t molecule = 0;
    while (molecule < lines.size() && !lines[molecule].starts_with("@<TRIPOS>MOLECULE"))
        ++molecule;
    if (molecule + 2 >= lines.size())
        return where(std::min(molecule, lines.size()), molecule_messages::kMol2NoCountsLine);
    const auto counts = SplitFields(lines[molecule + 2]);
    const auto atoms = counts.empty() ? std::nullopt : WholeNumber(counts[0]);
    // A missing bond count is taken as 0; at least one atom is required.
    const auto bonds = counts.size() < 2 ? std::optional<long long>(0) : WholeNumber(counts[1]);
    if (!atoms || !bonds || *atoms < 1 || *bonds < 0)
        return where(molecule + 2, molecule_messages::kMol2BadCountsLine);
    std::optional<size_t> atomSection, bondSection;
    // Only the first ATOM and first BOND headers after the counts line are used.
    for (size_t i = molecule + 3; i < lines.size(); ++i) {
        if (lines[i].starts_with("@<TRIPOS>ATOM") && !atomSection)
            atomSection = i;
        else if (lines[i].starts_with("@<TRIPOS>BOND") && !bondSection)
            bondSection = i;
    }
    if (!atomSection)
        return where(molecule, molecule_messages::kMol2NoAtomSection);
    long long atomCount = 0;
    for (size_t i = *atomSection + 1; i < SectionEnd(lines, *atomSection); ++i) {
        const auto fields = SplitFields(lines[i]);
        if (fields.empty())
            continue;
        const long long expected = atomCount + 1;
        if (fields.size() < 6)
            return where(i, molecule_messages::kMol2ShortAtomLine);
        // Atoms must be numbered 1, 2, 3 in file order.
        if (WholeNumber(fields[0]) != expected)
            return where(
                i, FormatMessage(molecule_messages::kMol2AtomOutOfOrder, std::string(fields[0]), expected));
        // Fields 2 to 4 are the x, y and z coordinates.
        for (size_t f = 2; f <= 4; ++f)
            if (!ParseNumber(fields[f]))
                return where(i, FormatMessage(molecule_messages::kMol2BadCoordinate, std::string(fields[f]),
                                              expected));
        ++atomCount;
    }
    // The message also names the file line of the ATOM header.
    if (atomCount != *atoms)
        return where(molecule + 2,
                     FormatMessage(molecule_messages::kMol2AtomCount, *atoms,
                                   static_cast<long long>(where.Line(*atomSection)), atomCount));
    long long bondCount = 0;
    if (bondSection) {
        // Bonds are checked against the atoms actually counted, not the declared count; the two
        // are equal here.
        BondChecker checker(atomCount, where);
        for (size_t i = *bondSection + 1; i < SectionEnd(lines, *bondSection); ++i) {
            const auto fields = SplitFields(lines[i]);
            if (fields.empty())
                continue;
            // A bond line needs an id, two atoms and a type; with fewer fields, all three numbers
            // count as missing.
            const auto id = fields.size() >= 4 ? WholeNumber(fields[0]) : std::nullopt;
            const auto a = fields.size() >= 4 ? WholeNumber(fields[1]) : std::nullopt;
            const auto b = fields.size() >= 4 ? WholeNumber(fields[2]) : std::nullopt;
            if (!id || !a || !b)
                return where(i, molecule_messages::kMol2ShortBondLine);
            if (auto fault = checker.Check(i, *a, *b))
                return fault;
            if (!IsTriposBondType(fields[3]))
                return where(i,
                             FormatMessage(molecule_messages::kMol2UnknownBondType, std::string(fields[3])));
            ++bondCount;
        }
    }
    // Without a BOND section the count found is 0, and a message worded for the missing section is
    // used.
    if (bondCount != *bonds) {
        if (!bondSection)
            return where(molecule + 2,
                         FormatMessage(molecule_messages::kMol2BondCountNoSection, *bonds, bondCount));
        return where(molecule + 2, FormatMessage(molecule_messages::kMol2BondCount, *bonds, bondCount,
                                                 static_cast<long long>(where.Line(*bondSection))));
    }
    return std::nullopt;
}

} // namespace

// True on a byte-order mark of either order, or when the first four bytes are two ASCII characters
// each paired with a zero byte: "H\0E\0" is little-endian. Without a mark, fewer than 4 bytes give
// false.
bool LooksLikeUtf16(std::string_view start) {
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF"))
        return true;
    if (start.size() < 4)
        return false;
    const auto ascii = [](char c) { return c != '\0' && static_cast<unsigned char>(c) < 0x80; };
    const bool littleEndian = ascii(start[0]) && start[1] == '\0' && ascii(start[2]) && start[3] == '\0';
    const bool bigEndian = start[0] == '\0' && ascii(start[1]) && start[2] == '\0' && ascii(start[3]);
    return littleEndian || bigEndian;
}

// Gives the 1-based line of the first NUL, or 0 when there is none, by counting the lines of the
// text up to and including that byte.
std::int64_t LineWithNul(std::string_view text) {
    const size_t nul = text.find('\0');
    if (nul == std::string_view::npos)
        return 0;
    return static_cast<std::int64_t>(SplitLines(text.substr(0, nul + 1)).size());
}

std::optional<std::string> RecordFault(std::string_view text, MoleculeFormat format, std::int64_t firstLine) {
    const Where where(firstLine);
    // The line is 1-based, so one is taken off to make the index Where expects.
    if (const std::int64_t line = LineWithNul(text))
        return where(static_cast<size_t>(line - 1), molecule_messages::kNulByte);
    const auto lines = SplitLines(text);
    switch (format) {
    case MoleculeFormat::Sdf:
    case MoleculeFormat::Mol:
        return MolBlockFault(lines, where);
    case MoleculeFormat::Mol2:
        return Mol2Fault(lines, where);
    case MoleculeFormat::Smiles: {
        // One SMILES per record: a second line would be dropped without a word.
        bool seen = false;
        // Blank lines are skipped; a second non-blank line is a fault.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (TrimBlanks(lines[i]).empty())
                continue;
            if (seen)
                return where(i, molecule_messages::kSecondSmiles);
            seen = true;
        }
        return std::nullopt;
    }
    case MoleculeFormat::Hin:
        return std::nullopt;
    }
    return std::nullopt;
}

// Every line, the last one too, ends with a single LF: "a\r\nb" gives "a\nb\n".
std::string WithLfLineEnds(std::string_view text) {
    std::string result;
    // The extra byte makes room for the LF added to a last line that had none.
    result.reserve(text.size() + 1);
    for (const std::string_view line : SplitLines(text)) {
        result += line;
        result += '\n';
    }
    return result;
}

} // namespace grafida
