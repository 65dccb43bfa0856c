#include "workspace/files/FileOpening.h"

#include "molecule/Messages.h"
#include "molecule/Molecula.h"
#include "molecule/MoleculeFiles.h"
#include "numeric/CollectingReporter.h"
#include "numeric/MatrixText.h"
#include "numeric/Messages.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "workspace/Messages.h"
#include "workspace/files/TextDocuments.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>

namespace grafida {

namespace fs = std::filesystem;

namespace {

std::string UpperExtension(const std::string& path) {
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

// A FIFO or device would block or never end, a huge file would fill the memory.
// Files of records are read a record at a time, so their size does not matter.
bool IsReadableInput(const std::string& path, bool streamed = false) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           (streamed || static_cast<std::uintmax_t>(info.st_size) <= kMaxInputFileBytes);
}

// The window with every message of a file's bad records: "<file>-unread.txt".
std::string UnreadRecordsCaption(const std::string& path) {
    return fs::path(path).filename().string() + "-unread.txt";
}

void LoadMolecules(Workspace& workspace, const std::vector<std::string>& paths, const MoleculeReading& read,
                   const ShowDetails& showDetails) {
    // Every file is read before any name is listed, so a cancelled load lists nothing.
    std::vector<std::string> loaded;
    std::vector<std::string> replaced;
    std::vector<std::pair<std::string, std::string>> sources; // name, file read from
    const ShowDetails details =
        showDetails ? showDetails : [](const std::string&, const std::vector<std::string>&) {};
    read(
        paths, workspace.molecules,
        [&](TMolecula&& molecule) {
            // A name listed already (a record reader names its molecules apart, a HIN
            // file is named by its molecule) keeps its spelling, and its work file now
            // holds this molecule; the user hears of it.
            std::string listedAs;
            if (const int at = workspace.molecules.IndexOf(molecule.Name()); at >= 0)
                listedAs = workspace.molecules.Name(at);
            else if (const auto held = std::find_if(
                         loaded.begin(), loaded.end(),
                         [&](const std::string& name) { return SameMoleculeName(name, molecule.Name()); });
                     held != loaded.end())
                listedAs = *held;
            if (!listedAs.empty())
                molecule.SetName(listedAs);
            if (!molecule.SaveToFile(workspace.WorkFilePath(molecule.Name())))
                return;
            sources.emplace_back(molecule.Name(), molecule.SourceFile());
            if (listedAs.empty())
                loaded.push_back(molecule.Name());
            else if (std::find(replaced.begin(), replaced.end(), listedAs) == replaced.end())
                replaced.push_back(listedAs);
        },
        details);
    for (auto& [name, source] : sources)
        workspace.moleculeSources[name] = std::move(source);
    for (auto& name : loaded)
        workspace.molecules.Append(std::move(name));
    if (!replaced.empty()) {
        std::string names;
        for (const std::string& name : replaced)
            names += (names.empty() ? "" : ", ") + name;
        ShowNote(workspace_messages::kMoleculeReplaced, names);
    }
}

void LoadMatrixFiles(Workspace& workspace, const std::vector<std::string>& paths, LoadOrigin origin) {
    const int before = workspace.matrices.Count();
    for (const auto& path : paths) {
        if (!IsReadableInput(path)) {
            ShowError(numeric_messages::kCannotReadMatrix, path);
            continue;
        }
        // The store refuses a taken name as the reader's own list would.
        TContainer read;
        LoadMatrices(path, read);
        for (int i = 0; i < read.Count(); ++i) {
            auto matrix = std::make_unique<TFLOATARRAY>();
            matrix->Assign(*read.ItemAs<TFLOATARRAY>(i));
            workspace.matrices.Add(std::move(matrix));
        }
    }
    if (origin == LoadOrigin::Open)
        ShowInformation(workspace_messages::kMatricesLoaded, workspace.matrices.Count() - before);
}

} // namespace

void ReadMoleculeFiles(const std::vector<std::string>& paths, MoleculeList listed,
                       const std::function<void(TMolecula&&)>& onMolecule, const ShowDetails& onDetails) {
    // Names given here count as taken at once, whatever onMolecule does with them.
    const auto taken = [&listed](std::string_view name) { return listed.IndexOf(name) >= 0; };
    std::string source; // the file being read
    const auto deliver = [&](TMolecula&& molecule) {
        molecule.SetSourceFile(source);
        listed.Append(molecule.Name());
        onMolecule(std::move(molecule));
    };
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        source = path;
        DescribeProgress(FormatMessage(workspace_messages::kReadingFile, FileNameOf(path),
                                       static_cast<int>(i + 1), static_cast<int>(paths.size())));
        const bool hin = MoleculeFormatOfFile(path) == MoleculeFormat::Hin;
        if (!IsReadableInput(path, !hin)) {
            ShowError(hin ? molecule_messages::kCannotReadHin : molecule_messages::kCannotReadMoleculeFile,
                      path);
            continue;
        }
        if (hin) {
            TMolecula molecule;
            if (molecule.LoadFromHIN(path))
                deliver(std::move(molecule));
            continue;
        }
        // Each record is a molecule of its own, under a name no other molecule has.
        // Thousands of bad records must not mean thousands of boxes.
        std::vector<std::string> messages;
        CollectingReporter collector(messages);
        MoleculeFileSummary summary;
        {
            ReporterScope collect(collector);
            summary = ReadMoleculeFile(path, {}, taken, deliver);
        }
        if (messages.size() <= 1) {
            for (const std::string& text : messages)
                CurrentReporter().Error(text);
            continue;
        }
        const std::string caption = UnreadRecordsCaption(path);
        ShowError(workspace_messages::kUnreadRecordsSummary, summary.failed, summary.loaded + summary.failed,
                  path, messages.front(), caption);
        onDetails(caption, messages);
    }
}

FileKind ClassifyFiles(const std::vector<std::string>& paths) {
    if (paths.empty())
        return FileKind::Mixed;
    // Molecule files of every format mix freely; matrix files only with each other.
    if (std::all_of(paths.begin(), paths.end(), [](const std::string& path) { return IsMoleculeFile(path); }))
        return FileKind::Molecules;
    if (std::all_of(paths.begin(), paths.end(),
                    [](const std::string& path) { return UpperExtension(path) == ".M"; }))
        return FileKind::Matrices;
    return FileKind::Mixed;
}

FileKind LoadFiles(Workspace& workspace, const std::vector<std::string>& paths, LoadOrigin origin,
                   const MoleculeReading& read, const ShowDetails& showDetails) {
    const FileKind kind = ClassifyFiles(paths);
    switch (kind) {
    case FileKind::Molecules:
        LoadMolecules(workspace, paths, read ? read : MoleculeReading(ReadMoleculeFiles), showDetails);
        break;
    case FileKind::Matrices:
        LoadMatrixFiles(workspace, paths, origin);
        break;
    case FileKind::Mixed:
        ShowInformation(workspace_messages::kMixedFiles);
        break;
    }
    return kind;
}

void PrepareOpen(Workspace& workspace) {
    if (workspace.settings.ClearPrevious) {
        workspace.molecules.Clear();
        workspace.matrices.Clear();
    }
}

FileKind OpenFiles(Workspace& workspace, const std::vector<std::string>& paths, const MoleculeReading& read,
                   const ShowDetails& showDetails) {
    // Only files about to load replace what is stored: a cancelled dialog keeps it all.
    if (paths.empty())
        return FileKind::Mixed;
    PrepareOpen(workspace);
    workspace.settings.WorkDir = FolderOfFile(paths.front());
    const FileKind kind = LoadFiles(workspace, paths, LoadOrigin::Open, read, showDetails);
    if (kind == FileKind::Mixed)
        workspace.molecules.Clear();
    return kind;
}

bool DropFiles(Workspace& workspace, const std::vector<std::string>& paths, const MoleculeReading& read,
               const ShowDetails& showDetails) {
    std::vector<std::string> files;
    for (const auto& path : paths) {
        std::error_code error;
        if (fs::exists(path, error) && !fs::is_directory(path, error))
            files.push_back(path);
    }
    PrepareOpen(workspace);
    if (files.empty())
        return false;
    workspace.settings.WorkDir = FolderOfFile(files.front());
    LoadFiles(workspace, files, LoadOrigin::Drop, read, showDetails);
    return true;
}

bool OpenCommandLineFiles(Workspace& workspace, const std::vector<std::string>& paths,
                          const MoleculeReading& read, const ShowDetails& showDetails) {
    for (const auto& path : paths) {
        std::error_code error;
        if (fs::is_regular_file(path, error))
            continue;
        if (UpperExtension(path) == ".M")
            ShowError(numeric_messages::kCannotReadMatrix, path);
        else if (MoleculeFormatOfFile(path) == MoleculeFormat::Hin)
            ShowError(molecule_messages::kCannotReadHin, path);
        else
            ShowError(molecule_messages::kCannotReadMoleculeFile, path);
    }
    return DropFiles(workspace, paths, read, showDetails);
}

std::string FolderOfFile(const std::string& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error)
        absolute = path;
    std::string folder = absolute.parent_path().string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace grafida
