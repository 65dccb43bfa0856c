/*
 * Holds one run's shared state and resolves file paths against two folders: the run's private
 * folder for work files and property files written during the run, and the user's WorkDir for the
 * rest. Start and Close bracket a run. LoadSettings replaces the settings wholesale and resets a
 * WorkDir that is not an existing folder.
 */
#include "workspace/stores/Workspace.h"

#include "workspace/stores/WorkFiles.h"

#include <filesystem>

namespace grafida {

Workspace::Workspace(std::string appDir) : Workspace(SettingsLocation::ForProgram(std::move(appDir))) {}

Workspace::Workspace(SettingsLocation location, const std::string& runFolderBase)
    : location_(std::move(location)), runFolder_(runFolderBase) {
    // WorkDir starts at the program folder, so paths resolve even before LoadSettings has run.
    settings.WorkDir = location_.appDir;
}

std::string Workspace::WorkFilePath(std::string_view name) const {
    return MoleculeWorkFilePath(runFolder_.Path(), name);
}

std::string Workspace::PropertyFilePath(std::string_view name) const {
    std::string own = RunPropertyFilePath(name);
    std::error_code error;
    // The error_code overload does not throw, so an unreadable path counts as absent and the
    // lookup falls through to the user's file in WorkDir.
    if (std::filesystem::exists(own, error))
        return own;
    return MoleculePropertyFilePath(settings.WorkDir, name);
}

std::string Workspace::RunPropertyFilePath(std::string_view name) const {
    return MoleculePropertyFilePath(runFolder_.Path(), name);
}

void Workspace::LoadSettings() {
    settings = grafida::LoadSettings(location_);
    std::error_code error;
    if (!std::filesystem::is_directory(settings.WorkDir, error))
        settings.WorkDir = location_.appDir;
}

bool Workspace::SaveSettings() const {
    return grafida::SaveSettings(settings, location_);
}

void Workspace::Start() {
    molecules.Clear();
    matrices.Clear();
    LoadSettings();
}

bool Workspace::Close() {
    // Saving comes first, while the settings are intact; its result is only reported, so the
    // stores are cleared and the folder removed either way.
    const bool saved = SaveSettings();
    molecules.Clear();
    matrices.Clear();
    runFolder_.Remove();
    return saved;
}

} // namespace grafida
