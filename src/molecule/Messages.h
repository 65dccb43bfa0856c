#pragma once
// The texts the molecule layer says to the user: why a molecule, a property or an
// element data file could not be read or written, and why a vertex property could
// not be computed. Kept letter for letter, misspellings included; see
// numeric/Messages.h for how the layers share their texts.

namespace grafida::molecule_messages {

// A computation that failed; the other layers' computations use it too.
inline constexpr const char* kErrorCalculating = "ERROR DIURING CALCULATING %s";

// Vertex properties.
inline constexpr const char* kEmptyMolecule = "ERROR EMPTY MOLECULE %s";
inline constexpr const char* kCalculateSgiFirst = "CALCULATE SGI FIRST";

// HyperChem and work files.
inline constexpr const char* kCannotReadHin = "Can not read molecule from HIN file %s";
inline constexpr const char* kSeveralMolecules =
    "Can not read molecule from HIN file %s: it holds more than one molecule";
inline constexpr const char* kCannotReadMolecule = "Can't read molecule from %s";
inline constexpr const char* kCannotWriteMolecule = "Can't write molecule %s to file";
inline constexpr const char* kCannotReadProperties = "Can't read properties from %s";

// Files of records (SDF, MOL, MOL2, SMILES); a bad record is named with the reason.
inline constexpr const char* kCannotReadMoleculeFile = "Can not read molecule file %s";
inline constexpr const char* kCannotReadRecord = "Can not read record %d of %s: %s";
inline constexpr const char* kNoRecord = "Can not read molecule file %s: it holds no molecule";
// The reasons a record is not read.
inline constexpr const char* kRecordTooLarge = "it is larger than %d MB";
inline constexpr const char* kOnlyHydrogens = "it holds no atom other than hydrogen";
// The bond's atoms (counted from 1) and RDKit's name of its type.
inline constexpr const char* kUnsupportedBond =
    "the bond between atoms %d and %d is of type %s, which is none of single, double, triple or aromatic";
inline constexpr const char* kHinIsNoRecord = "a .HIN file is not read as records";
inline constexpr const char* kRdkitFoundNoMolecule = "RDKit found no molecule in it";
inline constexpr const char* kRdkitCouldNotRead = "RDKit could not read it";

// Files refused whole: what is not a regular file is not even opened for reading,
// UTF-16 text holds no record a reader of ASCII and UTF-8 could read, and a record
// whose bytes are no longer where they were found would be another molecule's.
inline constexpr const char* kMoleculeFileNotAFile =
    "Can not read molecule file %s: it is not a regular file";
inline constexpr const char* kHinNotAFile =
    "Can not read molecule from HIN file %s: it is not a regular file";
inline constexpr const char* kMoleculeFileUtf16 =
    "Can not read molecule file %s: it is UTF-16 text; save it as UTF-8 or ASCII";
inline constexpr const char* kHinUtf16 =
    "Can not read molecule from HIN file %s: it is UTF-16 text; save it as UTF-8 or ASCII";
inline constexpr const char* kMoleculeFileChanged =
    "Can not read molecule file %s: it changed while it was being read";

// Faults with their line of the file: "line N: " and what is wrong there.
inline constexpr const char* kHinFaultOnLine = "Can not read molecule from HIN file %s: line %d: %s";
inline constexpr const char* kFaultOnLine = "line %d: %s";
inline constexpr const char* kNulByte = "a NUL byte, which no molecule file holds";
inline constexpr const char* kAtomNumberRepeated = "atom number %d is used a second time";
inline constexpr const char* kUnknownBondLetter =
    "the bond of atom %d to atom %d has the letter %s, which is none of s, d, t, a";
inline constexpr const char* kBondToMissingAtom = "the bond names atom %lld, but the record has %lld atoms";
inline constexpr const char* kBondToMissingAtomOfOne = "the bond names atom %lld, but the record has 1 atom";
inline constexpr const char* kSelfBond = "the bond joins atom %lld to itself";
inline constexpr const char* kRepeatedBond = "a second bond between atoms %lld and %lld";
inline constexpr const char* kAtomListUncounted = "the M  %s line should count its entries in columns 7 to 9";
inline constexpr const char* kAtomListShort = "the M  %s line gives fewer entries than the %d it counts";
inline constexpr const char* kAtomListMissingAtom =
    "the M  %s line names atom %d, but the record has %d atoms";
inline constexpr const char* kMissingEndOfRecord =
    "another molecule begins here, without the $$$$ line that ends the one before";
inline constexpr const char* kMol2NoCountsLine = "the record ends before its counts line";
inline constexpr const char* kMol2BadCountsLine =
    "the counts line should begin with the number of atoms (at least 1) and of bonds";
inline constexpr const char* kMol2NoAtomSection = "the record has no @<TRIPOS>ATOM section";
inline constexpr const char* kMol2ShortAtomLine = "an atom line needs its number, name, x, y, z and type";
inline constexpr const char* kMol2AtomOutOfOrder =
    "atom %s where atom %lld was expected (atoms are numbered 1, 2, 3, ... in order)";
inline constexpr const char* kMol2BadCoordinate = "coordinate %s of atom %lld is not a number";
inline constexpr const char* kMol2AtomCount =
    "the counts line gives %lld atoms, the @<TRIPOS>ATOM section (line %lld) holds %lld";
inline constexpr const char* kMol2ShortBondLine = "a bond line needs its number, two atom numbers and a type";
inline constexpr const char* kMol2UnknownBondType = "bond type %s is none of 1, 2, 3, am, ar, du, un, nc";
inline constexpr const char* kMol2BondCount =
    "the counts line gives %lld bonds, the record holds %lld (@<TRIPOS>BOND section, line %lld)";
inline constexpr const char* kMol2BondCountNoSection =
    "the counts line gives %lld bonds, the record holds %lld (it has no @<TRIPOS>BOND section)";
inline constexpr const char* kSecondSmiles = "a second SMILES, where a record holds one";
// RDKit's answers that name no fault of the file: an internal check by its variable
// ("idx"), a line cut short by the library's own message.
inline constexpr const char* kRdkitCheckFailed = "RDKit found it inconsistent (its check %s failed)";
inline constexpr const char* kLineTooShort = "a line is shorter than its fields need (%s)";

// The element data files the program reads at start.
inline constexpr const char* kMassFileMissing = "MASS DATA FILE IS MISSING OR NOT IN CURRENT DIRECTORY";
inline constexpr const char* kChargesFileMissing = "CHARGES DATA FILE IS MISSING OR NOT IN CURRENT DIRECTORY";

} // namespace grafida::molecule_messages
