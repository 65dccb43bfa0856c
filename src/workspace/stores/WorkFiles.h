#pragma once
// The molecule work files: <folder>/<name>.TOP, one per loaded molecule, in the
// folder of the running program (Workspace::WorkFolder).

#include <string>
#include <string_view>

namespace grafida {

inline constexpr std::string_view kWorkFileExtension = ".TOP";
inline constexpr std::string_view kPropertyFileExtension = ".prp";

// The work file of the molecule named name in folder workDir.
std::string MoleculeWorkFilePath(std::string_view workDir, std::string_view name);

// The vertex property file of the molecule named name in folder workDir; unlike
// the work files, property files stay when the program ends.
std::string MoleculePropertyFilePath(std::string_view workDir, std::string_view name);

} // namespace grafida
