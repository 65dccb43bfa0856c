#pragma once
// What the molecule subcommands share: reading a molecule the way the program does
// (molecule file → work file → molecule, the work file kept in memory), and running
// one task per molecule with jobs, time limit, progress and error reporting. A .HIN
// file is one molecule; an SDF, MOL2 or SMILES file one molecule per record.

#include "cli/Arguments.h"
#include "molecule/Molecula.h"
#include "molecule/MoleculeFiles.h"
#include "workspace/files/MoleculeInputs.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace grafida::cli {

// The molecules of files, in order ("-" is standard input). A file that cannot be
// read has been named on stderr and counts in failed.
std::vector<MoleculeInput> ExpandMoleculeFiles(const std::vector<std::string>& files,
                                               const MoleculeSourceOptions& sources, int& failed);

// Reads one input and takes it through its work file's text and back, as the
// program does before every command (same text, same reader, coordinates come back
// with the file's digits), without a disk; the failing step has said why.
std::optional<TMolecula> ReadMolecule(const MoleculeInput& input, const MoleculeReadOptions& options = {});
std::optional<TMolecula> ReadMolecule(const std::string& hinFile);
// The same for a .HIN file through a work file written into workDir, as the program
// does it on disk.
std::optional<TMolecula> ReadMolecule(const std::string& hinFile, const std::string& workDir);

// The options every molecule subcommand takes.
struct BatchOptions {
    int jobs = 1;
    std::optional<double> timeoutSeconds;
    bool quiet = false;
    // --embed-3d: SMILES are given 3D coordinates; without it they have none.
    bool embed3D = false;
    // --no-3d: no 3D distances are computed, for any molecule.
    bool no3d = false;
    // --format with a molecule file format, and "-" for standard input.
    MoleculeSourceOptions sources{.dashIsStandardInput = true};
    // --format with one of the subcommand's output formats.
    std::optional<std::string> outputFormat;
    // --out or --output.
    std::optional<std::string> out;
};
// One --format option takes both kinds of format by value, since the molecule files'
// (hin, sdf, mol, mol2, smi) and the output's (outputFormats) share no value; each kind
// may be given once.
BatchOptions ReadBatchOptions(const Arguments& arguments, const std::vector<std::string>& outputFormats = {});

// The options of ReadBatchOptions, to add to a subcommand's own.
inline const std::set<std::string> kBatchValued = {"--jobs", "--timeout", "--format", "--out", "--output"};
inline const std::set<std::string> kBatchFlags = {"--quiet", "--embed-3d", "--no-3d"};
std::set<std::string> With(std::set<std::string> options, const std::set<std::string>& more);

// True when a SMILES input goes without the 3D coordinates the run would use: the
// run then says so once, rather than once per molecule.
bool SmilesLack3D(const std::vector<MoleculeInput>& inputs, const BatchOptions& options);
void NoteSmilesLack3D(const char* what);

// Work for one input: fills output (printed or written by the caller) and says
// whether it succeeded; its messages are collected through the reporter.
using MoleculeTask = std::function<bool(const MoleculeInput& input, std::string& output)>;

// The inputs whose molecule names are new, in order: each output file is named after
// its molecule, so a second input of one name is named on stderr and skipped.
// failed becomes true when one was skipped.
std::vector<MoleculeInput> FirstOfEachName(const std::vector<MoleculeInput>& inputs, bool& failed);

// Runs task over inputs; calls accept(index, output) in input order for each success.
// Failures are named on stderr with their messages. Returns the exit status (0 or 1).
int RunMoleculeTasks(const std::vector<MoleculeInput>& inputs, const BatchOptions& options,
                     const MoleculeTask& task,
                     const std::function<bool(std::size_t index, const std::string& output)>& accept);

} // namespace grafida::cli
