/*
 * Lists the names of matrices the walk dialogs work with: the fixed base names, the options block
 * that writes the three chosen lists between begin and end lines, and the names of single matrices
 * read from saved .M files. CommonSavedMatrixNames reads each loaded molecule's .M file in the
 * work directory through SingleMatrixNames. It keeps only the names found in all of them and
 * reports how many there are.
 */
#include "workspace/commands/WalkOptions.h"

#include "numeric/Reporter.h"
#include "numeric/TextFile.h"
#include "workspace/Messages.h"
#include "workspace/stores/Workspace.h"

#include <algorithm>
#include <cctype>

namespace grafida {

namespace {

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Each char goes through unsigned char so that tolower never sees a negative value.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Two names are equal when neither precedes the other, so names differing only in letter case
    // count as the same.
    return !LessIgnoringCase(a, b) && !LessIgnoringCase(b, a);
}

} // namespace

const std::vector<std::string>& WalkBaseMatrixNames() {
    static const std::vector<std::string> names = {"AD",   "CON",  "DI",   "D3D", "DE",
                                                   "CjDi", "CjDe", "CFDi", "CFDe"};
    return names;
}

std::vector<std::string> WalkOptionsBlock(const std::vector<std::string>& m1,
                                          const std::vector<std::string>& m2,
                                          const std::vector<std::string>& m3) {
    // With m1 = {"AD"}, m2 = {"DI"} and m3 empty, the block is the begin line, AD, ",", DI, ",",
    // then the end line. Both commas are written even for empty lists, so the three lists stay
    // apart.
    std::vector<std::string> block = {"begin walk matrices"};
    block.insert(block.end(), m1.begin(), m1.end());
    block.emplace_back(",");
    block.insert(block.end(), m2.begin(), m2.end());
    block.emplace_back(",");
    block.insert(block.end(), m3.begin(), m3.end());
    block.emplace_back("end walk matrices");
    return block;
}

std::vector<std::string> SingleMatrixNames(std::string_view text) {
    const auto lines = SplitLines(text);
    std::vector<std::string> names;
    // The loop stops one line short: a "$Single" on the last line has no name line after it.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].find("$Single") == std::string_view::npos)
            continue;
        const std::string_view next = lines[i + 1];
        const size_t underscore = next.find('_');
        // The name is what follows the first underscore of the next line ("benzene_CjDi" gives
        // "CjDi", which is then dropped as a base name); a line without an underscore is taken
        // whole.
        std::string name(underscore == std::string_view::npos ? next : next.substr(underscore + 1));
        const auto& basic = WalkBaseMatrixNames();
        if (std::find(basic.begin(), basic.end(), name) == basic.end())
            names.push_back(std::move(name));
    }
    std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
    // stable_sort keeps names that compare equal in the order found, so unique keeps the first
    // spelling of each.
    names.erase(std::unique(names.begin(), names.end(), SameIgnoringCase), names.end());
    return names;
}

std::vector<std::string> CommonSavedMatrixNames(const Workspace& workspace) {
    const std::string& dir = workspace.WorkDir();
    if (workspace.molecules.Empty()) {
        ShowInformation(workspace_messages::kMoleculesInWorkDir, dir, 0);
        return {};
    }
    std::vector<std::string> common;
    for (int i = 0; i < workspace.molecules.Count(); ++i) {
        const FileContent file = ReadWholeFile(dir + "/" + workspace.molecules.Name(i) + ".M");
        // A single molecule without a saved file leaves no common name.
        if (file.status == ReadStatus::Missing) {
            common.clear();
            break;
        }
        const auto names = SingleMatrixNames(file.bytes);
        if (i == 0) {
            common = names;
        } else {
            // Later molecules can only remove names, and this comparison is exact in letter case.
            std::erase_if(common, [&](const std::string& name) {
                return std::find(names.begin(), names.end(), name) == names.end();
            });
        }
        if (common.empty())
            break;
    }
    ShowInformation(workspace_messages::kMatricesFound, static_cast<int>(common.size()), dir);
    return common;
}

} // namespace grafida
