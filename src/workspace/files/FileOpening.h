#pragma once
// Opening molecule files (.HIN, and .sdf, .mol, .mol2, .smi, .smiles with one
// molecule per record) and matrix (.M) files into the stores, from the Open
// dialog, a drop on the main window or the program's command line.

#include "molecule/Molecula.h"
#include "workspace/stores/Workspace.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace grafida {

enum class FileKind { Molecules, Matrices, Mixed };
enum class LoadOrigin { Open, Drop };

// Files larger than this are refused with the reader's message before a byte is
// read: no .HIN or matrix file comes near it, and reading it whole would only
// exhaust memory. Files of records are read a record at a time and have no limit.
inline constexpr std::uintmax_t kMaxInputFileBytes = std::uintmax_t{256} << 20;

// Molecules when every file is a molecule file of any format (IsMoleculeFile),
// Matrices when every extension is ".M" (letter case ignored), else (and for no
// files) Mixed.
FileKind ClassifyFiles(const std::vector<std::string>& paths);

// Reads the files into the stores. Molecules: each file is read and written to
// its work file; the molecules that made it are listed, in order, unless listed
// already (a .HIN file's molecule keeps its name; each record of another file gets
// a name no listed molecule has, and a bad record is named and skipped). Matrices: every matrix read is kept
// unless its name is taken; on Open
// "%d matrices loaded" tells how many were added. Mixed: the message, nothing read.
// A file that is no regular file or is too large gets its reader's message and is
// skipped; the others are still read.
// Shows a long report in a text window of its own: the caption and the lines.
using ShowDetails = std::function<void(const std::string& caption, const std::vector<std::string>& lines)>;

// How molecule files are read: ReadMoleculeFiles, or something that runs it elsewhere
// (another thread) and calls onMolecule and onDetails here; it returns once the
// reading is over.
using MoleculeReading =
    std::function<void(const std::vector<std::string>& paths, const MoleculeList& listed,
                       const std::function<void(TMolecula&&)>& onMolecule, const ShowDetails& onDetails)>;

// showDetails (when given) shows the messages of a file with many bad records.
FileKind LoadFiles(Workspace& workspace, const std::vector<std::string>& paths, LoadOrigin origin,
                   const MoleculeReading& read = {}, const ShowDetails& showDetails = {});

// Reads every molecule of the files in order, passing each to onMolecule under a name
// that neither listed nor an earlier molecule of this reading holds. Unreadable files
// and records get their reader's messages and are skipped; a file with more than one
// bad record gets one summary message instead, and all its messages go to onDetails.
// It touches no store (listed is its own copy), so it may run on another thread
// while the program goes on.
void ReadMoleculeFiles(const std::vector<std::string>& paths, MoleculeList listed,
                       const std::function<void(TMolecula&&)>& onMolecule, const ShowDetails& onDetails);

// With ClearPrevious both stores are emptied.
void PrepareOpen(Workspace& workspace);
// The Open command once the dialog gave paths: with ClearPrevious both stores are
// emptied, WorkDir becomes the first file's folder, then LoadFiles; a mixed choice
// also empties the molecule list. No paths (a cancelled dialog) changes nothing.
FileKind OpenFiles(Workspace& workspace, const std::vector<std::string>& paths,
                   const MoleculeReading& read = {}, const ShowDetails& showDetails = {});
// A drop (or the command line): only existing files are kept, folders and missing
// paths dropped silently; with ClearPrevious both stores are emptied; then, if a
// file is left, WorkDir becomes its folder and LoadFiles runs. False when no file was left.
bool DropFiles(Workspace& workspace, const std::vector<std::string>& paths, const MoleculeReading& read = {},
               const ShowDetails& showDetails = {});

// Files named on the program's command line: as a drop, except that a path naming no
// file gets its reader's message (the user typed it and expects to hear about it).
bool OpenCommandLineFiles(Workspace& workspace, const std::vector<std::string>& paths,
                          const MoleculeReading& read = {}, const ShowDetails& showDetails = {});

// The folder of path, without a trailing separator.
std::string FolderOfFile(const std::string& path);

} // namespace grafida
