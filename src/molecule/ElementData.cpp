/*
 * Finds the folder that holds the element data files and looks values up in them. The folder is
 * the one stored by SetElementDataDir in a function-local static. When none is stored, it is the
 * running executable's folder or ../share/grafida, whichever holds either file first. MassOf and
 * ElectronegativityOf each call Load, which reads the whole file from that folder again, and then
 * ValueOf, which scans the text line by line for the symbol. A file that cannot be read shows a
 * message and gives no value.
 */
#include "molecule/ElementData.h"

#include "molecule/Messages.h"
#include "molecule/TextFields.h"
#include "numeric/NumberText.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"

#include <filesystem>
#include <system_error>

namespace grafida {

namespace {

// Empty until SetElementDataDir stores a folder; an empty string means none is set.
std::string& ChosenDataDir() {
    static std::string folder;
    return folder;
}

std::string ExecutableDir() {
    std::error_code error;
    // Reads the /proc/self/exe link; on failure the current folder "." is used instead.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return ".";
    return executable.parent_path().string();
}

const char* FileNameOf(ElementDataKind kind) {
    return kind == ElementDataKind::Mass ? "MASS.DAT" : "ELNEG.DAT";
}

// Either file is enough. The error_code overloads do not throw, and a failed check counts as
// absent.
bool HoldsElementData(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / FileNameOf(ElementDataKind::Mass), error) ||
           std::filesystem::is_regular_file(folder / FileNameOf(ElementDataKind::Electronegativity), error);
}

const char* MissingMessageOf(ElementDataKind kind) {
    return kind == ElementDataKind::Mass ? molecule_messages::kMassFileMissing
                                         : molecule_messages::kChargesFileMissing;
}

std::string WithoutBlanks(std::string_view symbol) {
    std::string bare;
    for (const char c : symbol)
        if (!IsBlank(c))
            bare += c;
    return bare;
}

} // namespace

std::string ElementDataDirOf(const std::string& executableFolder) {
    const std::filesystem::path beside(executableFolder);
    if (HoldsElementData(beside))
        return executableFolder;
    // The parent of the executable's folder, which for an installed bin/ is the prefix, with
    // share/grafida under it.
    const auto shared = beside.parent_path() / "share" / "grafida";
    return HoldsElementData(shared) ? shared.string() : executableFolder;
}

std::string ElementDataDir() {
    const std::string& chosen = ChosenDataDir();
    return chosen.empty() ? ElementDataDirOf(ExecutableDir()) : chosen;
}

void SetElementDataDir(std::string folder) {
    ChosenDataDir() = std::move(folder);
}

std::optional<ElementDataFile> ElementDataFile::Load(ElementDataKind kind) {
    // The path is rebuilt on every Load, so a folder set later takes effect on the next read.
    const auto path = (std::filesystem::path(ElementDataDir()) / FileNameOf(kind)).string();
    const FileContent content = ReadWholeFile(path);
    if (content.status != ReadStatus::Ok) {
        // A missing table fails the one reading or calculation, never the program:
        // open windows may hold unsaved work.
        ShowInformation(MissingMessageOf(kind));
        return std::nullopt;
    }
    return ElementDataFile(kind, content.bytes);
}

ElementDataFile::ElementDataFile(ElementDataKind kind, std::string_view text) : kind_(kind), text_(text) {}

double ElementDataFile::ValueOf(std::string_view symbol) const {
    std::string key = WithoutBlanks(symbol);
    // Mass keys get a trailing blank, so the symbol C does not match a line that starts with Cl;
    // electronegativity keys get none.
    if (kind_ == ElementDataKind::Mass)
        key += ' ';
    const std::string_view text = text_;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        const std::string_view line = text.substr(start, end - start);
        // A match may lie anywhere in the line, and the first matching line wins.
        if (line.find(key) != std::string_view::npos) {
            // The value is the trimmed text after the line's first blank; a line with no blank, or
            // an unparsable value, gives -1.
            const size_t blank = line.find(' ');
            if (blank == std::string_view::npos)
                return -1.0;
            return ParseNumber(TrimBlanks(line.substr(blank + 1))).value_or(-1.0);
        }
        if (end == text.size())
            break;
        // CR LF counts as one break: in "A 1\r\nB 2" the next line starts two bytes past the CR.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return -1.0;
}

// Each call loads and scans the whole file again.
std::optional<double> MassOf(std::string_view symbol) {
    const auto table = ElementDataFile::Load(ElementDataKind::Mass);
    if (!table)
        return std::nullopt;
    return table->ValueOf(symbol);
}

std::optional<double> ElectronegativityOf(std::string_view symbol) {
    const auto table = ElementDataFile::Load(ElementDataKind::Electronegativity);
    if (!table)
        return std::nullopt;
    return table->ValueOf(symbol);
}

} // namespace grafida
