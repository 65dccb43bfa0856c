#include "molecule/RecordChecks.h"

#include "molecule/TextFields.h"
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
        return "line " + std::to_string(firstLine_ + static_cast<std::int64_t>(index)) + ": " + what;
    }
    std::int64_t Line(size_t index) const { return firstLine_ + static_cast<std::int64_t>(index); }

private:
    std::int64_t firstLine_;
};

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
    BondChecker(long long atoms, const Where& where) : atoms_(atoms), where_(where) {}
    std::optional<std::string> Check(size_t index, long long a, long long b) {
        for (const long long atom : {a, b})
            if (atom < 1 || atom > atoms_)
                return where_(index, "the bond names atom " + std::to_string(atom) + ", but the record has " +
                                         std::to_string(atoms_) + (atoms_ == 1 ? " atom" : " atoms"));
        if (a == b)
            return where_(index, "the bond joins atom " + std::to_string(a) + " to itself");
        if (!pairs_.insert({std::min(a, b), std::max(a, b)}).second)
            return where_(index, "a second bond between atoms " + std::to_string(std::min(a, b)) + " and " +
                                     std::to_string(std::max(a, b)));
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
        for (size_t i = firstBond; i < lines.size() && !lines[i].starts_with("M  END"); ++i) {
            if (!IsAtomValueList(lines[i]))
                continue;
            const std::string_view line = lines[i];
            const std::string kind(line.substr(3, 3));
            const auto entries = FixedWidthInteger(line, 6, 3);
            if (!entries || *entries < 1)
                return where(i, "the M  " + kind + " line should count its entries in columns 7 to 9");
            if (line.size() < 9 + 8 * static_cast<size_t>(*entries))
                return where(i, "the M  " + kind + " line gives fewer entries than the " +
                                    std::to_string(*entries) + " it counts");
            for (int k = 0; k < *entries; ++k) {
                const auto atom = FixedWidthInteger(line, 9 + 8 * static_cast<size_t>(k), 4);
                if (atom && (*atom < 1 || *atom > *atoms))
                    return where(i, "the M  " + kind + " line names atom " + std::to_string(*atom) +
                                        ", but the record has " + std::to_string(*atoms) + " atoms");
            }
        }
    }
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with("M  END")) {
            end = i + 1;
            break;
        }
    if (end == 0)
        return std::nullopt;
    // After the molecule only data items follow: "> <NAME>", value lines, a blank line.
    bool inItem = false;
    for (size_t i = end; i < lines.size(); ++i) {
        const std::string_view line = TrimBlanks(lines[i]);
        if (line.empty())
            inItem = false;
        else if (line.starts_with('>'))
            inItem = true;
        else if (!inItem && line != "$$$$")
            return where(i, "another molecule begins here, without the $$$$ line that ends the one before");
    }
    return std::nullopt;
}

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

std::optional<std::string> Mol2Fault(const std::vector<std::string_view>& lines, const Where& where) {
    size_t molecule = 0;
    while (molecule < lines.size() && !lines[molecule].starts_with("@<TRIPOS>MOLECULE"))
        ++molecule;
    if (molecule + 2 >= lines.size())
        return where(std::min(molecule, lines.size()), "the record ends before its counts line");
    const auto counts = SplitFields(lines[molecule + 2]);
    const auto atoms = counts.empty() ? std::nullopt : WholeNumber(counts[0]);
    const auto bonds = counts.size() < 2 ? std::optional<long long>(0) : WholeNumber(counts[1]);
    if (!atoms || !bonds || *atoms < 1 || *bonds < 0)
        return where(molecule + 2, "the counts line should begin with the number of atoms (at least 1) "
                                   "and of bonds");
    std::optional<size_t> atomSection, bondSection;
    for (size_t i = molecule + 3; i < lines.size(); ++i) {
        if (lines[i].starts_with("@<TRIPOS>ATOM") && !atomSection)
            atomSection = i;
        else if (lines[i].starts_with("@<TRIPOS>BOND") && !bondSection)
            bondSection = i;
    }
    if (!atomSection)
        return where(molecule, "the record has no @<TRIPOS>ATOM section");
    long long atomCount = 0;
    for (size_t i = *atomSection + 1; i < SectionEnd(lines, *atomSection); ++i) {
        const auto fields = SplitFields(lines[i]);
        if (fields.empty())
            continue;
        const long long expected = atomCount + 1;
        if (fields.size() < 6)
            return where(i, "an atom line needs its number, name, x, y, z and type");
        if (WholeNumber(fields[0]) != expected)
            return where(i, "atom " + std::string(fields[0]) + " where atom " + std::to_string(expected) +
                                " was expected (atoms are numbered 1, 2, 3, ... in order)");
        for (size_t f = 2; f <= 4; ++f)
            if (!ParseNumber(fields[f]))
                return where(i, "coordinate " + std::string(fields[f]) + " of atom " +
                                    std::to_string(expected) + " is not a number");
        ++atomCount;
    }
    if (atomCount != *atoms)
        return where(molecule + 2, "the counts line gives " + std::to_string(*atoms) +
                                       " atoms, the @<TRIPOS>ATOM section (line " +
                                       std::to_string(where.Line(*atomSection)) + ") holds " +
                                       std::to_string(atomCount));
    long long bondCount = 0;
    if (bondSection) {
        BondChecker checker(atomCount, where);
        for (size_t i = *bondSection + 1; i < SectionEnd(lines, *bondSection); ++i) {
            const auto fields = SplitFields(lines[i]);
            if (fields.empty())
                continue;
            const auto id = fields.size() >= 4 ? WholeNumber(fields[0]) : std::nullopt;
            const auto a = fields.size() >= 4 ? WholeNumber(fields[1]) : std::nullopt;
            const auto b = fields.size() >= 4 ? WholeNumber(fields[2]) : std::nullopt;
            if (!id || !a || !b)
                return where(i, "a bond line needs its number, two atom numbers and a type");
            if (auto fault = checker.Check(i, *a, *b))
                return fault;
            if (!IsTriposBondType(fields[3]))
                return where(i, "bond type " + std::string(fields[3]) +
                                    " is none of 1, 2, 3, am, ar, du, un, nc");
            ++bondCount;
        }
    }
    if (bondCount != *bonds)
        return where(molecule + 2, "the counts line gives " + std::to_string(*bonds) +
                                       " bonds, the record holds " + std::to_string(bondCount) +
                                       (bondSection ? " (@<TRIPOS>BOND section, line " +
                                                          std::to_string(where.Line(*bondSection)) + ")"
                                                    : std::string(" (it has no @<TRIPOS>BOND section)")));
    return std::nullopt;
}

} // namespace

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

std::int64_t LineWithNul(std::string_view text) {
    const size_t nul = text.find('\0');
    if (nul == std::string_view::npos)
        return 0;
    return static_cast<std::int64_t>(SplitLines(text.substr(0, nul + 1)).size());
}

std::optional<std::string> RecordFault(std::string_view text, MoleculeFormat format, std::int64_t firstLine) {
    const Where where(firstLine);
    if (const std::int64_t line = LineWithNul(text))
        return where(static_cast<size_t>(line - 1), "a NUL byte, which no molecule file holds");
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
        for (size_t i = 0; i < lines.size(); ++i) {
            if (TrimBlanks(lines[i]).empty())
                continue;
            if (seen)
                return where(i, "a second SMILES, where a record holds one");
            seen = true;
        }
        return std::nullopt;
    }
    case MoleculeFormat::Hin:
        return std::nullopt;
    }
    return std::nullopt;
}

std::string WithLfLineEnds(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 1);
    for (const std::string_view line : SplitLines(text)) {
        result += line;
        result += '\n';
    }
    return result;
}

} // namespace grafida
