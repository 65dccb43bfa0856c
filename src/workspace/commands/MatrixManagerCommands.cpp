/*
 * Carries out the matrix manager's actions on the workspace's matrix list: display, delete, save,
 * copy, transpose, invert, eigenvalues, characteristic polynomial, scalar arithmetic and
 * reordering. Most actions walk the ticked names in order, look each one up with Find and skip
 * names no longer present. Operations that can throw GrafidaError run inside Reported, which shows
 * the message through the current reporter and makes the action stop. Transform actions build a
 * new TFLOATARRAY from the stored one, change the copy and add it to the list. DeleteMatrices also
 * prunes molecules that lost their last matrix.
 */
#include "workspace/commands/MatrixManagerCommands.h"

#include "numeric/Algebra.h"
#include "numeric/GeneralEigen.h"
#include "numeric/MatrixText.h"
#include "numeric/NumberText.h"
#include "numeric/Polynomial.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "numeric/SymmetricEigen.h"
#include "topology/ClujIndices.h"
#include "workspace/Messages.h"
#include "workspace/commands/CommandSupport.h"
#include "workspace/files/TextDocuments.h"
#include "workspace/stores/Workspace.h"

#include <algorithm>
#include <array>
#include <set>

namespace grafida {

namespace {

// "-0.00" says a value is negative that rounds to zero: it is printed as "0.00".
std::string WithoutNegativeZero(std::string text) {
    // Only a leading minus followed by zeros and points alone is removed: "-0.00" becomes "0.00"
    // and "-0.01" keeps its sign. The text must be unpadded, which holds because
    // PrintMatrixEigenvalues formats with width 0.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}
// A name the copy command never accepts, whatever the list holds.
inline constexpr const char* kReservedName = "new_name";

// A Cluj matrix: the first of its Cluj codes found in the name ends the name.
bool IsClujMatrix(const std::string& name) {
    // Each code is five characters, so the name qualifies only when the earliest code found ends
    // exactly at the end of the name. "X_CjDi" qualifies. "X_CjDi_2" does not, and neither does
    // "X_CjDe_CjDi", because its earlier _CjDe does not end the name.
    static constexpr std::array codes = {"_CjDi", "_CjDe", "_CFDi", "_CFDe"};
    size_t first = std::string::npos;
    for (const char* code : codes)
        first = std::min(first, name.find(code));
    return first != std::string::npos && first + 5 == name.size();
}

std::string IndexLine(const TGLOBV& index, const Settings& settings) {
    // The index value is cast to double, so it is printed with the same width and decimals as the
    // matrices.
    return index.Name() + " = " +
           FormatFixed(static_cast<double>(index.Value()), settings.Width, settings.Decimals);
}

// Runs one matrix operation; an error it raises is shown and ends the command.
template <class Operation> bool Reported(Operation operation) {
    // Only GrafidaError is caught, and any other exception reaches the caller. True means only
    // that the operation returned normally, not that its own status code was good.
    try {
        operation();
        return true;
    } catch (const GrafidaError& error) {
        CurrentReporter().Error(error.what());
        return false;
    }
}

// Whether a stored matrix belongs to the molecule: its name starts with the
// molecule's name (any letter case, as molecule names compare) and "_".
bool BelongsTo(const std::string& matrixName, const std::string& molecule) {
    // The size test ensures there is a character after the prefix, so the index is in range.
    // Molecule "BENZ" matches "BENZ_AD" but neither "BENZ" nor "BENZENE_AD".
    return matrixName.size() > molecule.size() && matrixName[molecule.size()] == '_' &&
           SameMoleculeName(std::string_view(matrixName).substr(0, molecule.size()), molecule);
}

bool HasStoredMatrix(const MatrixList& matrices, const std::string& molecule) {
    for (int i = 0; i < matrices.Count(); ++i)
        if (BelongsTo(matrices.Item(i).Name(), molecule))
            return true;
    return false;
}

} // namespace

std::vector<std::string> MatrixManagerEntries(const Workspace& workspace) {
    std::vector<std::string> entries;
    for (int i = 0; i < workspace.matrices.Count(); ++i)
        entries.push_back(workspace.matrices.Item(i).Name());
    // The select-all entry is added only when at least two matrices exist, and always after all of
    // their names.
    if (entries.size() >= 2)
        entries.emplace_back(workspace_messages::kSelectAll);
    return entries;
}

CommandResult DisplayMatrices(Workspace& workspace, const std::vector<std::string>& ticked,
                              TextTarget& target) {
    const Settings& settings = workspace.settings;
    CommandResult result;
    int shown = 0;
    for (const std::string& name : ticked) {
        const TFLOATARRAY* matrix = workspace.matrices.Find(name);
        // A missing name asks OK/Cancel: Cancel ends the loop and OK moves on to the next name.
        if (!matrix) {
            if (CurrentReporter().Ask(FormatMessage(workspace_messages::kMatrixNotFound, name),
                                      Question::OkCancel) != Answer::Ok)
                break;
            continue;
        }
        ++shown;
        PrintBySettings(*matrix, settings, target);
        result.printed.push_back(name);
        // For a Cluj matrix the IP index line follows the matrix. The IE index also needs the
        // molecule's adjacency matrix, named as the prefix up to the first underscore plus "AD".
        if (IsClujMatrix(name)) {
            if (const auto ip = CalcIP(matrix))
                target.AddLine(IndexLine(*ip, settings));
            // "BENZ_CjDi" gives the prefix "BENZ_". IsClujMatrix has ensured an underscore, so
            // find does not return npos here.
            const std::string prefix = name.substr(0, name.find('_') + 1);
            const TFLOATARRAY* adjacency = workspace.matrices.Find(prefix + "AD");
            if (!adjacency) {
                const std::string molecule = prefix.substr(0, prefix.size() - 1);
                // Yes goes on to the next name without the IE line and without setting the caption
                // for this matrix. No ends the loop.
                if (CurrentReporter().Ask(FormatMessage(workspace_messages::kAdjacencyMissing, molecule),
                                          Question::YesNo) == Answer::Yes)
                    continue;
                break;
            }
            if (const auto ie = CalcIE(adjacency, matrix)) {
                target.AddLine(IndexLine(*ie, settings));
                target.AddLine("");
            }
        }
        result.caption = name + ".M";
    }
    // More than one displayed matrix leaves the window untitled, and none discards it.
    if (shown > 1)
        result.caption.clear();
    result.discardWindow = shown == 0;
    return result;
}

int DeleteMatrices(Workspace& workspace, const std::vector<std::string>& ticked) {
    // Only a molecule that loses its last stored matrix here leaves the list: one
    // loaded but not yet worked on is still wanted.
    std::vector<bool> hadMatrices;
    for (const std::string& molecule : workspace.molecules.Names())
        hadMatrices.push_back(HasStoredMatrix(workspace.matrices, molecule));
    const int before = workspace.matrices.Count();
    for (const std::string& name : ticked)
        workspace.matrices.RemoveByName(name);
    // The loop runs backwards so that Delete(i) cannot shift indices still to be visited.
    for (int i = workspace.molecules.Count() - 1; i >= 0; --i)
        if (hadMatrices[static_cast<size_t>(i)] &&
            !HasStoredMatrix(workspace.matrices, workspace.molecules.Name(i)))
            workspace.molecules.Delete(i);
    // The count comes from the list size, so ticked names that were absent are not counted.
    const int deleted = before - workspace.matrices.Count();
    ShowNote(workspace_messages::kMatricesDeleted, deleted);
    return deleted;
}

int SaveMatrices(const Workspace& workspace, const std::vector<std::string>& ticked,
                 const ChooseSavePath& choose) {
    int written = 0;
    for (const std::string& name : ticked) {
        const TFLOATARRAY* matrix = workspace.matrices.Find(name);
        if (!matrix)
            continue;
        // A name read from a file may hold "/" or "..": it must not pick the folder.
        std::string path = DirectSavePath(workspace.WorkDir(), name + ".M");
        // An empty path means DirectSavePath refused the name. The user is then offered a path
        // built with PlainFileName, and declining skips this matrix.
        if (path.empty()) {
            const auto chosen = choose(workspace.WorkDir() + "/" + PlainFileName(name) + ".M");
            if (!chosen)
                continue;
            path = *chosen;
        }
        // A write failure is reported and the loop continues. The final note gives only the number
        // of files written.
        if (SaveToFile(*matrix, path, workspace.settings.Width, workspace.settings.Decimals))
            ++written;
        else
            ShowError(workspace_messages::kCannotWriteFile, path);
    }
    ShowNote(workspace_messages::kMatricesSaved, written);
    return written;
}

void CopyMatrices(Workspace& workspace, const std::vector<std::string>& ticked,
                  const std::vector<std::string>& entries, const AskText& ask) {
    for (const std::string& name : ticked) {
        const TFLOATARRAY* matrix = workspace.matrices.Find(name);
        if (!matrix)
            continue;
        const auto answer =
            ask(workspace_messages::kNewNameCaption, workspace_messages::kNewNamePrompt, name);
        if (!answer)
            continue;
        // The new name is refused when it equals kReservedName or matches any entry by
        // SameMoleculeName. entries is the caller's list and is not refreshed here, so a name
        // given to an earlier copy in this same call is not checked against it.
        const bool taken = *answer == kReservedName ||
                           std::any_of(entries.begin(), entries.end(), [&](const std::string& entry) {
                               return SameMoleculeName(entry, *answer);
                           });
        if (taken) {
            ShowInformation(workspace_messages::kNameExists, *answer);
            continue;
        }
        auto copy = std::make_unique<TFLOATARRAY>(*matrix);
        copy->SetName(*answer);
        workspace.matrices.Add(std::move(copy));
    }
}

bool TransposeMatrices(Workspace& workspace, const std::vector<std::string>& ticked) {
    for (const std::string& name : ticked) {
        const TFLOATARRAY* matrix = workspace.matrices.Find(name);
        if (!matrix)
            continue;
        auto copy = std::make_unique<TFLOATARRAY>(*matrix);
        // An error stops the remaining names and returns false, and transposed copies added before
        // it stay in the list.
        if (!Reported([&] { Transpose(*copy); }))
            return false;
        workspace.matrices.Add(std::move(copy));
    }
    return true;
}

void InvertMatrices(Workspace& workspace, const std::vector<std::string>& ticked) {
    for (const std::string& name : ticked) {
        const TFLOATARRAY* matrix = workspace.matrices.Find(name);
        if (!matrix)
            continue;
        auto copy = std::make_unique<TFLOATARRAY>(*matrix);
        // code holds Invert's own status, which Reported does not look at.
        int code = kSolved;
        if (!Reported([&] { code = Invert(*copy); }))
            return;
        // For a singular matrix, Yes continues with the next name and any other answer ends the
        // command. The copy is dropped either way.
        if (code != kSolved) {
            if (CurrentReporter().Ask(FormatMessage(workspace_messages::kSingularQuestion, name),
                                      Question::YesNo) != Answer::Yes)
                return;
            continue;
        }
        workspace.matrices.Add(std::move(copy));
    }
}

int PrintMatrixEigenvalues(const Workspace& workspace, const std::vector<std::string>& ticked,
                           TextWindows& windows) {
    const Settings& settings = workspace.settings;
    int count = 0;
    for (const std::string& name : ticked) {
        const TFLOATARRAY* matrix = workspace.matrices.Find(name);
        // Non-symmetric matrices are skipped silently and not counted.
        if (!matrix || !matrix->IsSymmetric())
            continue;
        TFLOATARRAY copy(*matrix);
        TFLOATVEC values;
        const int n = static_cast<int>(copy.Rows());
        // An error ends the loop, and matrices already shown keep their windows and their count.
        if (!Reported([&] { JacobiEigenvalues(copy, values, n); }))
            break;
        TextTarget& window = windows.Open(name + workspace_messages::kEigenvaluesCaptionEnd);
        window.AddLine(name);
        window.AddLine(workspace_messages::kEigenvaluesHeading);
        // Right-aligned to the widest, so that a minus sign does not push its row out.
        std::vector<std::string> texts;
        size_t widest = 0;
        for (int i = 1; i <= static_cast<int>(values.Count()); ++i) {
            texts.push_back(WithoutNegativeZero(FormatFixed(values.Get(i), 0, settings.Decimals)));
            // Width 0 leaves each text unpadded, and widest is at least settings.Width. With Width
            // 8, "12.50" and "-3.25" are both right-aligned in 8 columns.
            widest = std::max({widest, texts.back().size(), static_cast<size_t>(settings.Width)});
        }
        // Row numbers are right-aligned to the digit count of the total: with 12 values, "1" gets
        // one leading space.
        const size_t numberWidth = std::to_string(texts.size()).size();
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            window.AddLine(std::string(numberWidth - number.size(), ' ') + number + " " +
                           std::string(widest - texts[i].size(), ' ') + texts[i]);
        }
        ++count;
    }
    ShowInformation(workspace_messages::kEigenvaluesComputed, count);
    return count;
}

bool PrintCharacteristicPolynomials(const Workspace& workspace, const std::vector<std::string>& ticked,
                                    TextTarget& target) {
    const Settings& settings = workspace.settings;
    for (const std::string& name : ticked) {
        const TFLOATARRAY* matrix = workspace.matrices.Find(name);
        if (!matrix)
            continue;
        TFLOATARRAY copy(*matrix);
        const int n = static_cast<int>(copy.Rows());
        TFLOATVEC real(n);
        TFLOATVEC imaginary(n);
        TFLOATVEC coefficients;
        bool solved = false;
        // An exception ends the command, and so does a failed solve or a nonzero result from
        // CharPolyFromRoots. Both of those are reported with the not-convergent message, after any
        // polynomials already printed.
        if (!Reported([&] {
                // Only the real parts make the polynomial, as the command always did.
                solved = GeneralEigenvalues(copy, 1, n, real, imaginary) == kSolved &&
                         CharPolyFromRoots(real, coefficients) == 0;
            }))
            return false;
        if (!solved) {
            ShowError(workspace_messages::kGeneralNotConverged, name);
            return false;
        }
        target.AddLine(FormatMessage(workspace_messages::kPolynomialHeading, name));
        target.AddLine(coefficients.ToText(settings.Width, settings.Decimals));
    }
    return true;
}

bool ApplyScalar(Workspace& workspace, ScalarOperation operation, const std::vector<std::string>& ticked,
                 const AskText& ask) {
    // lastText carries the previous answer into the next prompt as its default. An answer that
    // does not parse is still remembered.
    std::string lastText;
    for (const std::string& name : ticked) {
        const TFLOATARRAY* matrix = workspace.matrices.Find(name);
        if (!matrix)
            continue;
        const auto answer =
            ask(workspace_messages::kNumberCaption, workspace_messages::kNumberPrompt, lastText);
        if (!answer)
            continue;
        lastText = *answer;
        const auto number = ParseNumber(*answer);
        if (!number) {
            ShowInformation(workspace_messages::kNotANumber, *answer);
            continue;
        }
        // The number is rounded through float before use, so 0.1 becomes 0.100000001490116....
        const double value = static_cast<float>(*number);
        auto copy = std::make_unique<TFLOATARRAY>(*matrix);
        // An error in any operation returns false, and results added for earlier names stay in the
        // list.
        const bool done = Reported([&] {
            switch (operation) {
            case ScalarOperation::Multiply:
                MulScalar(*copy, value);
                break;
            case ScalarOperation::Add:
                AddScalar(*copy, value);
                break;
            case ScalarOperation::Subtract:
                SubScalar(*copy, value);
                break;
            case ScalarOperation::Divide:
                DivScalar(*copy, value);
                break;
            }
        });
        if (!done)
            return false;
        workspace.matrices.Add(std::move(copy));
    }
    return true;
}

bool ReorderMatrix(Workspace& workspace, int from, int dropRow) {
    const int count = workspace.matrices.Count();
    if (from < 0 || from >= count)
        return false;
    // A drop row outside the list moves the matrix to the end: with 5 matrices, dropRow -1 or 7
    // gives to = 4. A from outside the list is refused.
    const int to = dropRow < 0 || dropRow >= count ? count - 1 : dropRow;
    workspace.matrices.Move(from, to);
    return true;
}

} // namespace grafida
