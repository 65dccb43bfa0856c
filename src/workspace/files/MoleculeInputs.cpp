/*
 * Turns each path given to a batch into molecule inputs. Expand settles the path's display name
 * and format, and makes a private copy when the bytes are on standard input or gzip-compressed. It
 * then appends one input for a .HIN file, or scans the file and appends one input per record. An
 * input made from a copy holds a shared pointer to it, so the copy stays open while any input
 * needs it. The expander keeps the lowercased names it has handed out in taken_ across calls, and
 * calls PrepareRecordReading at most once. ReadMoleculeInput later reads an input back from its
 * file or copy and passes the molecule through ThroughWorkFileText.
 */
#include "workspace/files/MoleculeInputs.h"

#include "molecule/Messages.h"
#include "numeric/CollectingReporter.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"
#include "workspace/Messages.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace grafida {

namespace {

// Only ASCII A to Z are folded, so "Benzene" and "BENZENE" share a key while other bytes compare
// as they are; taken_ holds these keys, not the names themselves.
std::string NameKey(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The name that stands for standard input in molecule names and messages.
constexpr const char* kStandardInputName = "stdin";
// What is looked at to tell standard input's format.
constexpr std::size_t kHeadLooked = 64 << 10;

// Only a path that does not exist (ENOENT), or that has a non-folder in its middle (ENOTDIR),
// counts as missing; a stat that fails for any other reason is not reported here as missing.
bool Missing(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// A read interrupted by a signal (EINTR) is retried instead of ending the copy; any other error
// returns -1 to CopyInput. Detect expands the data only when it begins as gzip does.
std::shared_ptr<const InputCopy> CopyOfStandardInput(std::string& reason) {
    return CopyInput(
        [](char* buffer, std::size_t size) -> long long {
            while (true) {
                const ssize_t read = ::read(STDIN_FILENO, buffer, size);
                if (read >= 0 || errno != EINTR)
                    return read;
            }
        },
        Compression::Detect, reason);
}

// The lambda captures in by reference, which holds because CopyInput has finished with it before
// in goes out of scope. An open failure sets reason, with NotAFile telling a folder or other
// non-file apart from a file that cannot be opened.
std::shared_ptr<const InputCopy> CopyOfGzipFile(const std::string& path, std::string& reason) {
    InputFile in(path);
    if (in.Status() != ReadStatus::Ok) {
        reason = in.NotAFile() ? workspace_messages::kInputNotAFile : workspace_messages::kInputNotOpened;
        return nullptr;
    }
    return CopyInput([&](char* buffer, std::size_t size) { return in.Read(buffer, size); }, Compression::Gzip,
                     reason);
}

} // namespace

bool MoleculeFileExpander::Expand(const std::string& path, std::vector<MoleculeInput>& inputs,
                                  std::vector<std::string>& messages) {
    CollectingReporter reporter(messages);
    const ReporterScope scope(reporter);
    std::string source = path;
    // A format given for every file wins over whatever the name or the content would tell.
    std::optional<MoleculeFormat> format = options_.format;
    std::shared_ptr<const InputCopy> copy;
    std::string reason;
    if (options_.dashIsStandardInput && path == "-") {
        source = kStandardInputName;
        // Standard input can be read only once, so a second "-" in one expander's batch is refused
        // before anything is read.
        if (standardInputTaken_) {
            ShowError(workspace_messages::kMoleculeFileRefused, source,
                      workspace_messages::kStandardInputTwice);
            return false;
        }
        standardInputTaken_ = true;
        // A failed copy leaves copy null with reason set, which is reported below; the format is
        // only looked for when the copy exists.
        copy = CopyOfStandardInput(reason);
        if (copy && !format)
            format = MoleculeFormatOfText(copy->Head(kHeadLooked));
        if (copy && !format) {
            ShowError(workspace_messages::kFormatOfContentUnknown, source);
            return false;
        }
    } else {
        const bool gzip = IsGzipName(path);
        if (!format)
            format = MoleculeFormatOfFile(gzip ? std::string_view(path).substr(0, path.size() - 3) : path);
        // The format is settled before this check so that a missing .hin file gets its own
        // message.
        if (Missing(path)) {
            ShowError(format == MoleculeFormat::Hin ? workspace_messages::kHinFileMissing
                                                    : workspace_messages::kMoleculeFileMissing,
                      path);
            return false;
        }
        if (!format) {
            ShowError(workspace_messages::kFormatOfNameUnknown, path);
            return false;
        }
        if (gzip)
            copy = CopyOfGzipFile(path, reason);
    }
    // copy is also null, with reason empty, for an ordinary uncompressed file, which is read in
    // place.
    if (!copy && !reason.empty()) {
        ShowError(workspace_messages::kMoleculeFileRefused, source, reason);
        return false;
    }
    // Every later read goes to file, which is the copy's path for standard input or a gzip file,
    // while source keeps the name the user gave.
    const std::string file = copy ? copy->Path() : path;
    // A .HIN file is a single input. Its name is marked as taken but is not itself made unique,
    // unlike record names.
    if (*format == MoleculeFormat::Hin) {
        const std::string name = MoleculeNameOfFile(source);
        taken_.insert(NameKey(name));
        inputs.push_back({file, *format, std::nullopt, name, source, source, copy});
        return true;
    }
    const size_t before = inputs.size();
    const size_t said = messages.size();
    // Each name is checked against taken_ and added to it at once, so later records of the same
    // file see it. Labels read like "stdin record 3".
    bool read = ScanMoleculeRecords(file, *format, [&](const MoleculeRecord& record, std::string_view) {
        const std::string name =
            UniqueMoleculeName(RecordMoleculeName(record, source, *format),
                               [&](std::string_view n) { return taken_.contains(NameKey(n)); });
        taken_.insert(NameKey(name));
        inputs.push_back(
            {file, *format, record, name, source + " record " + std::to_string(record.number), source, copy});
        return true;
    });
    // The reader names the file it read; the user knows the input by its own name.
    for (size_t i = said; copy && i < messages.size(); ++i)
        if (const size_t at = messages[i].find(file); at != std::string::npos)
            messages[i].replace(at, file.size(), source);
    // A file that read without error but held no record also fails, after its own message.
    if (read && inputs.size() == before) {
        ReportEmptyMoleculeFile(source);
        read = false;
    }
    // Record reading is prepared only once per expander, and only after some file's records were
    // read.
    if (read && !recordsPrepared_) {
        PrepareRecordReading();
        recordsPrepared_ = true;
    }
    return read;
}

// On success the properties come from read, the molecule before the round trip, and replace
// whatever the round trip gave.
std::optional<TMolecula> ThroughWorkFileText(const TMolecula& read, bool keepProperties) {
    auto molecule = read.ThroughWorkText();
    if (molecule && keepProperties)
        molecule->Properties = read.Properties;
    return molecule;
}

std::optional<TMolecula> ReadMoleculeInput(const MoleculeInput& input, const MoleculeReadOptions& options,
                                           bool keepProperties) {
    // A source left empty falls back to file, the path actually read.
    const std::string& source = input.source.empty() ? input.file : input.source;
    if (!input.record) {
        TMolecula read;
        if (!input.copy && !read.LoadFromHIN(input.file))
            return std::nullopt;
        // A copy is read under the name the user gave, which names the molecule.
        if (input.copy && !read.LoadFromHINText(ReadWholeFile(input.file).bytes, source))
            return std::nullopt;
        return ThroughWorkFileText(read, keepProperties);
    }
    // When a record marked tooLarge yields no text, it still goes on to ReadMoleculeRecord with
    // empty text. Any other read failure ends here with nothing.
    const auto text = ReadRecordText(input.file, *input.record);
    if (!text && !input.record->tooLarge)
        return std::nullopt;
    const auto read = ReadMoleculeRecord(text.value_or(std::string()), input.format, *input.record, source,
                                         input.name, options);
    if (!read)
        return std::nullopt;
    return ThroughWorkFileText(*read, keepProperties);
}

// The seconds are written with %g, so 30 shows as "30" and 2.5 as "2.5".
std::string TimedOutNote(const std::string& molecule, double seconds) {
    return FormatMessage(workspace_messages::kMoleculeTimedOut, molecule, FormatC("%g", seconds));
}

} // namespace grafida
