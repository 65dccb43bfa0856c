#pragma once
// The texts the workspace says to the user: what its commands ask and report, the
// captions, prompts and items of the dialogs they ask through, the headings they
// write above their results, and why an index table leaves a row empty. Kept letter
// for letter, misspellings included; see numeric/Messages.h for how the layers share
// their texts.

namespace grafida::workspace_messages {

// Files and windows.
inline constexpr const char* kMatricesLoaded = "%d matrices loaded";
// One message for a file with many bad records; every message is in the window named last.
inline constexpr const char* kUnreadRecordsSummary =
    "%d of %d records could not be read from %s; first: %s\n\nEvery message is in the window %s.";
// Asked once at exit, for every window whose text was changed or never saved.
inline constexpr const char* kUnsavedAtExitQuestion = "Exit program ?\n\nThese windows are not saved:\n%s\n"
                                                      "Yes: save them all, No: discard them, Cancel: stay.";
inline constexpr const char* kMixedFiles = "Molecule or Matrices list not omogen !";
inline constexpr const char* kCannotWriteFile = "Can't write file %s";
inline constexpr const char* kCannotWriteSettings = "Can't write settings file %s";
inline constexpr const char* kCannotCreateWorkFolder = "Can't create the work folder in %s";

// Files refused before a byte is read: nothing there, a name whose extension is no
// molecule file's, a text that is none of the formats, or a compressed file that
// cannot be expanded (the reason follows).
inline constexpr const char* kMoleculeFileMissing = "Can not read molecule file %s: No such file";
inline constexpr const char* kHinFileMissing = "Can not read molecule from HIN file %s: No such file";
inline constexpr const char* kFormatOfNameUnknown =
    "Can not read molecule file %s: its name does not tell its format; molecule files are "
    ".hin, .sdf, .sd, .mol, .mol2, .smi and .smiles, each also compressed as NAME.sdf.gz";
inline constexpr const char* kFormatOfContentUnknown =
    "Can not read molecule file %s: its content is none of HIN, SDF, MOL or MOL2 (SMILES are "
    "read only when their format is given)";
inline constexpr const char* kMoleculeFileRefused = "Can not read molecule file %s: %s";
inline constexpr const char* kStandardInputTwice = "standard input can be read only once";
// Why a compressed file or standard input could not be copied.
inline constexpr const char* kNotGzip = "it is not gzip data";
inline constexpr const char* kEmptyNotGzip = "it is empty, not gzip data";
inline constexpr const char* kGzipDamaged = "it is damaged gzip data (%s)";
inline constexpr const char* kGzipCutShort = "its gzip data end early (the file is cut short)";
inline constexpr const char* kGzipFollowedByOther = "it holds other data after its gzip data";
inline constexpr const char* kInputUnreadable = "it could not be read: %s";
inline constexpr const char* kInputNotCopied = "it could not be copied to a temporary file: %s";
inline constexpr const char* kInputNotAFile = "it is not a regular file";
inline constexpr const char* kInputNotOpened = "it could not be opened";

// A name chosen in a dialog that is no longer in the matrix list.
inline constexpr const char* kMatrixNotStored = "Matrix %s is not in the matrix list";

// The matrix manager: its list, its input boxes, its questions and information.
inline constexpr const char* kSelectAll = "Select all";
inline constexpr const char* kNewNameCaption = "Enter new matrix name";
inline constexpr const char* kNewNamePrompt = "Name";
inline constexpr const char* kNumberCaption = "Enter number";
inline constexpr const char* kNumberPrompt = "Value";
inline constexpr const char* kMatrixNotFound = "Matrix %s not found continue ?";
inline constexpr const char* kAdjacencyMissing = "Adjacency matrix for %s is missing\r\nContinue ?";
// The question's two lines on two lines.
inline constexpr const char* kSingularQuestion = "System %s is singular, \r\nContinue ?";
inline constexpr const char* kNameExists = "Matrix with name %s already exists";
inline constexpr const char* kNotANumber = "%s not a number";
// Said in the status bar once Save or Delete is done.
inline constexpr const char* kMatricesSaved = "%d matrices saved";
inline constexpr const char* kMatricesDeleted = "%d matrices deleted";
inline constexpr const char* kEigenvaluesComputed = "Eigenvalues for %d matrices computed";
inline constexpr const char* kEigenvaluesHeading = "- Eigenvalues are -";
// The caption of a matrix's eigenvalue window: the matrix's name and this.
inline constexpr const char* kEigenvaluesCaptionEnd = "_eigenvalues";
inline constexpr const char* kPolynomialHeading =
    "Coeficients for characteristic polynomial for matrix %s is:";

// Eigenvalues and polynomials.
inline constexpr const char* kNotSquare = "Matrix %s is not a square matrix";
inline constexpr const char* kJacobiNotConverged = "System %s not converget, aborting ...";
inline constexpr const char* kGeneralNotConverged = "System %s not convergent";
inline constexpr const char* kRootsNotConverged = "System %s isn't convergent";
inline constexpr const char* kAllCoefficientsZero = "System %s has all coeficients = 0";
// Layer and shell polynomials that have no roots to seek: a constant (one vertex),
// or a highest power whose coefficient is 0 (a property summing to 0).
inline constexpr const char* kConstantPolynomial = "System %s has a constant polynomial, no roots";
inline constexpr const char* kNoLeadingCoefficient =
    "System %s has a zero coefficient of the highest power, no roots";
// The headings of an eigensystem: a symmetric matrix's, then a general matrix's.
inline constexpr const char* kSymmetricEigenvaluesHeading = "- Eigen values are -";
inline constexpr const char* kRealEigenvaluesHeading = "-REAL EIGENVALUES ARE-";
inline constexpr const char* kImaginaryEigenvaluesHeading = "-IMAGINARY EIGENVALUES ARE-";
inline constexpr const char* kEigenvectorsHeading = "-EIGEN VECTORS ARE-";
// In place of an eigenvector: the eigenvalue's real and imaginary parts, or its value.
inline constexpr const char* kNoRealEigenvector = "No real eigenvector for %-10.4f %+.4fi";
inline constexpr const char* kNoEigenvector = "Can't calculate eigenvectors for %-10.4f";

// Molecules read under names already loaded: their work files now hold the new ones.
inline constexpr const char* kMoleculeReplaced = "Loaded already, now replaced by the one read last: %s";
// Asked before a run would open more windows than the screen can list.
inline constexpr const char* kManyWindowsQuestion =
    "Basic matrices of %d molecules open a window for each.\n\n"
    "Yes: print them all into one window, No: a window for each molecule, Cancel: stop.";
// The caption of that one window.
inline constexpr const char* kAllMoleculesCaption = "BasicMatrices.M";

// What the progress bar says while a command runs.
inline constexpr const char* kReadingFile = "Reading %s, %d of %d files";
inline constexpr const char* kBuildingMatrix = "%s matrix of %s, %d of %d molecules";

// The line under each W matrix.
inline constexpr const char* kDiagonalSumLine = "Diagonal elements sum = ";
// What the walk options found in WorkDir: no molecule loaded, or the matrices saved
// for every molecule.
inline constexpr const char* kMoleculesInWorkDir = "Working directory is %s, %d molecules loaded";
inline constexpr const char* kMatricesFound = "%d matrices found in %s";

// The index table: a molecule whose work file could not be read.
inline constexpr const char* kIndexWorkFileUnreadable =
    "%s: every index left empty: its work file could not be read";
// The index table's matrix file and plot: a missing number is left out, never made up.
inline constexpr const char* kIndexRowsLeftOut = "%s left out of %s: an index of it could not be computed";
inline constexpr const char* kNoCompleteIndexRow = "No molecule has every index: %s was not written";
inline constexpr const char* kPlotLeftOut = "Left out, an index could not be computed: %s";
// A plot's caption: the index upward, then the index across.
inline constexpr const char* kPlotCaption = "%s against %s";
// A molecule of a batch (the command-line tool's or the Python module's) that ran out
// of the time the batch allowed it.
inline constexpr const char* kMoleculeTimedOut = "molecule %s took longer than %s s and was skipped";

// Outside programs: the viewer, and the tools of the status bar.
// The first line of the message shown when no viewer is found; the rest says where
// to find HyperChem and which settings entry names it.
inline constexpr const char* kHyperChemRequired =
    "HyperChem version 6.0 or higher required\r\n"
    "See http://www.hyper.com for more information, or name a viewer as %s= in the section [%s] of %s";
// The tool's role, then the programs looked for.
inline constexpr const char* kToolNotInstalled = "%s not installed (looked for %s)";

} // namespace grafida::workspace_messages
