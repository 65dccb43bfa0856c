/*
 * Builds the paths of a molecule's work and property files by joining folder, name and extension,
 * adding a "/" only when the folder does not already end in one.
 */
#include "workspace/stores/WorkFiles.h"

namespace grafida {

namespace {

std::string FileInFolder(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string path(folder);
    // "/w/" and "X" give "/w/X.TOP"; an empty folder also gets the slash, so "" and "X" give
    // "/X.TOP".
    if (path.empty() || path.back() != '/')
        path += '/';
    path.append(name).append(extension);
    return path;
}

} // namespace

std::string MoleculeWorkFilePath(std::string_view workDir, std::string_view name) {
    return FileInFolder(workDir, name, kWorkFileExtension);
}

std::string MoleculePropertyFilePath(std::string_view workDir, std::string_view name) {
    return FileInFolder(workDir, name, kPropertyFileExtension);
}

} // namespace grafida
