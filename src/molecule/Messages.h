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

// The element data files the program reads at start.
inline constexpr const char* kMassFileMissing = "MASS DATA FILE IS MISSING OR NOT IN CURRENT DIRECTORY";
inline constexpr const char* kChargesFileMissing = "CHARGES DATA FILE IS MISSING OR NOT IN CURRENT DIRECTORY";

} // namespace grafida::molecule_messages
