#pragma once
// Where the module's molecules come from: files of every format the program reads,
// expanded into one input per molecule exactly as grafida-cli does (same names, same
// reading through the work file's text), and single SMILES.

#include "molecule/Molecula.h"
#include "molecule/MoleculeFiles.h"
#include "workspace/files/MoleculeInputs.h"

#include <optional>
#include <string>
#include <vector>

namespace grafida::python {

// The molecules of files, in order; record names made unique across all files one
// expander was given, as grafida-cli makes them unique within a run.
class FileExpander {
public:
    // Raises Failure with the reader's message for a file of records that cannot be
    // read or holds no molecule.
    std::vector<MoleculeInput> Expand(const std::string& path);
    // The same, but such a file is named in warnings ("PATH: message") and gives
    // no molecule, as grafida-cli names a failed input and goes on.
    std::vector<MoleculeInput> Expand(const std::string& path, std::vector<std::string>& warnings);

private:
    MoleculeFileExpander expander_;
};

std::vector<MoleculeInput> ExpandFiles(const std::vector<std::string>& paths);
// The same, naming the files that give no molecule in warnings instead of raising.
std::vector<MoleculeInput> ExpandFiles(const std::vector<std::string>& paths,
                                       std::vector<std::string>& warnings);

// What a molecule keeps of its reading.
enum class Keep {
    // Only what the work file holds: the molecule grafida-cli computes with.
    WorkFile,
    // The atom properties too ("atomic mass"), which the program keeps in a
    // property file beside the work file.
    Properties,
};

// What a molecule's source is when it comes from no file.
inline constexpr const char* kSmilesSource = "smiles";
inline constexpr const char* kRdkitSource = "rdkit";

// One input read as grafida-cli reads it (through the work file's text), knowing
// its file, its record's title and number; nothing after reporting why.
std::optional<TMolecula> ReadInput(const MoleculeInput& input, const MoleculeReadOptions& options, Keep keep);

// The file, title and record number of an input, on its molecule.
void SetIdentity(TMolecula& molecule, const MoleculeInput& input);

// The molecule of one SMILES, named name, else by the title after a blank, else
// after the SMILES itself (its title: name, else the text's title); nothing after
// reporting why.
std::optional<TMolecula> ReadSmiles(const std::string& smiles, const std::string& name,
                                    const MoleculeReadOptions& options, Keep keep);

// The molecule of a MOL block handed over in memory (an RDKit molecule's), named
// name, else after title, else after source. Without coordinates the block's
// zeros stand for none, and the molecule gets NaN as a SMILES without embedding
// does. Keeps its atom properties.
std::optional<TMolecula> ReadMolBlock(const std::string& block, const std::string& name,
                                      const std::string& title, const std::string& source, bool coordinates,
                                      const MoleculeReadOptions& options);

} // namespace grafida::python
