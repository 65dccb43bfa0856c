#include "workspace/commands/MoleculeCommands.h"

#include "molecule/Messages.h"
#include "molecule/PropertyFile.h"
#include "molecule/VertexProperties.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"
#include "topology/BasicMatrices.h"
#include "topology/Messages.h"
#include "workspace/Messages.h"
#include "workspace/commands/CommandSupport.h"
#include "workspace/stores/PendingMatrices.h"
#include "workspace/stores/Workspace.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace grafida {

namespace {

// Which molecule of the run is being worked on, for the bar's text.
struct RunPosition {
    int number = 0; // 1-based
    int count = 0;
};

bool Chosen(const BasicMatricesChoices& choices, BasicMatrix matrix) {
    return std::find(choices.matrices.begin(), choices.matrices.end(), matrix) != choices.matrices.end();
}

// Builds, prints and (with Keep) keeps the chosen matrices of one molecule; false
// when the command is to end.
bool BasicMatricesOfMolecule(const TMolecula& molecule, Workspace& workspace,
                             const BasicMatricesChoices& choices, PendingMatrices& pending,
                             TextTarget& window, BasicMatricesResult& result, const RunPosition& progress) {
    const std::string prefix = molecule.Name() + "_";
    for (int k = 0; k < kBasicMatrixCount; ++k) {
        const auto which = static_cast<BasicMatrix>(k);
        if (!Chosen(choices, which))
            continue;
        DescribeProgress(FormatMessage(workspace_messages::kBuildingMatrix,
                                       BasicMatrixItems()[static_cast<size_t>(k)], molecule.Name(),
                                       progress.number, progress.count));
        // Looked up for each matrix: an earlier one of this run may have been kept.
        const TFLOATARRAY* adjacency = pending.Find(prefix + "AD");
        const TFLOATARRAY* distance = pending.Find(prefix + "DI");
        if (!HasBasicInputs(which, adjacency, distance))
            return false;
        std::unique_ptr<TFLOATARRAY> matrix = CalcBasicMatrix(which, molecule, adjacency, distance);
        if (!matrix)
            continue; // the builder has said why; nothing to print or keep
        PrintBySettings(*matrix, workspace.settings, window);
        result.printed.push_back(matrix->Name());
        if (choices.keep)
            pending.Keep(std::move(*matrix));
    }
    return true;
}

// Files a command writes, restored as they were unless the command completes: a
// cancelled run leaves nothing of its own behind.
class FileRollback {
public:
    FileRollback() = default;
    FileRollback(const FileRollback&) = delete;
    FileRollback& operator=(const FileRollback&) = delete;
    ~FileRollback() {
        for (auto it = before_.rbegin(); it != before_.rend(); ++it) {
            std::error_code error;
            if (it->second)
                WriteFileAtomically(it->first, *it->second);
            else
                std::filesystem::remove(it->first, error);
        }
    }
    // Call before path is written for the first time.
    void Remember(const std::string& path) {
        FileContent content = ReadWholeFile(path);
        before_.emplace_back(path, content.status == ReadStatus::Ok ? std::optional(std::move(content.bytes))
                                                                    : std::nullopt);
    }
    void Commit() { before_.clear(); }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> before_;
};

} // namespace

BasicMatricesResult RunBasicMatrices(Workspace& workspace, const BasicMatricesChoices& choices,
                                     TextWindows& windows, int windowsAtMost) {
    BasicMatricesResult result;
    // A copy: the names must not change under the loop.
    const std::vector<std::string> molecules = workspace.molecules.Names();
    const int count = static_cast<int>(molecules.size());
    // More windows than the screen can list are of no use to anyone: the user may
    // have them all in one.
    TextTarget* shared = nullptr;
    if (windowsAtMost > 0 && count > windowsAtMost) {
        switch (CurrentReporter().Ask(FormatMessage(workspace_messages::kManyWindowsQuestion, count),
                                      Question::YesNoCancel)) {
        case Answer::Yes:
            shared = &windows.Open(workspace_messages::kAllMoleculesCaption);
            break;
        case Answer::No:
            break;
        default:
            result.cancelled = true;
            return result;
        }
    }
    PendingMatrices pending(workspace.matrices);
    // One bar for the whole run, a step per molecule; the matrices' own bars only
    // let the window breathe.
    ProgressGuard bar(static_cast<std::int64_t>(molecules.size()));
    int number = 0;
    for (const std::string& name : molecules) {
        const RunPosition position{++number, count};
        TextTarget& window = shared ? *shared : windows.Open(name + ".M");
        TMolecula molecule;
        if (!molecule.LoadFromFile(workspace.WorkFilePath(name))) {
            // The shared window holds the molecules before this one.
            if (!shared)
                windows.Discard(window);
            result.failed = true;
            break;
        }
        // Results are named after the molecule as the store holds it.
        molecule.SetName(name);
        if (!BasicMatricesOfMolecule(molecule, workspace, choices, pending, window, result, position)) {
            result.failed = true;
            break;
        }
        bar.Step();
    }
    result.kept = pending.Commit();
    return result;
}

CommandResult RunProperties(Workspace& workspace, const PropertiesChoices& choices) {
    CommandResult result;
    result.discardWindow = true; // the command prints nothing
    PendingMatrices pending(workspace.matrices);
    FileRollback written;
    // A failure ends the run but keeps what the molecules before it gave; only a
    // cancelled run (an exception) undoes its files.
    const auto fail = [&](const char* calculation) {
        if (calculation)
            ShowError(molecule_messages::kErrorCalculating, calculation);
        result.failed = true;
        result.kept = pending.Commit();
        written.Commit();
        return result;
    };
    const std::vector<std::string> molecules = workspace.molecules.Names();
    for (const std::string& name : molecules) {
        TMolecula molecule;
        if (!molecule.LoadFromFile(workspace.WorkFilePath(name)))
            return fail(nullptr);
        molecule.SetName(name);
        if (choices.sgi && !CalcSGI(molecule))
            return fail("SGI");
        if (choices.charges) {
            const TFLOATARRAY* distance = workspace.matrices.Find(name + "_DI");
            if (!distance) {
                ShowError(topology_messages::kNeeds, "charges", "distance matrix");
                return fail(nullptr);
            }
            TFLOATARRAY charges(distance->Rows(), distance->Cols());
            if (!CalcCharges(molecule, *distance, charges))
                return fail("charges");
            pending.Keep(std::move(charges));
        }
        if (choices.groupMass && !CalcGroupMass(molecule))
            return fail("Group mass");
        const std::string path = workspace.RunPropertyFilePath(name);
        written.Remember(path);
        if (!SaveProperties(molecule.Properties, path, workspace.settings.Width, workspace.settings.Decimals))
            return fail(nullptr);
    }
    result.kept = pending.Commit();
    written.Commit();
    return result;
}

} // namespace grafida
