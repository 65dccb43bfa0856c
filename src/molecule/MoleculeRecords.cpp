// Finding the records of a molecule file, naming them and turning each into a
// molecule. The chemistry of a record is RDKit's (RecordParser.cpp); this file only
// knows where records begin and end.

#include "molecule/ElementData.h"
#include "molecule/Messages.h"
#include "molecule/MoleculeFiles.h"
#include "molecule/RecordChecks.h"
#include "molecule/RecordParser.h"
#include "molecule/TextFields.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "numeric/TextFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

namespace grafida {

namespace {

using molecule_messages::kCannotReadRecord;
using molecule_messages::kNoRecord;
constexpr const char* kCannotReadFile = molecule_messages::kCannotReadMoleculeFile;

// Names longer than this would make work and matrix file names too long to create.
constexpr size_t kLongestName = 100;

// Only A to Z change, so the bytes of UTF-8 characters pass through untouched.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Strips any run of trailing CR and LF, so "\r\n", a lone "\r" and "\n" all go.
std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

// FNV-1a over the bytes; hash carries on from the bytes before them.
constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325ull;
// The default start lets one pass over a whole text give the same value as chaining line by line
// from kChecksumStart; ReadRecordText depends on this when it compares reread bytes with the
// scanner's checksum.
std::uint64_t RecordChecksum(std::string_view bytes, std::uint64_t hash = kChecksumStart) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        // Unsigned arithmetic wraps modulo 2^64, which the hash relies on.
        hash *= 0x100000001b3ull;
    }
    return hash;
}

bool IsBlankLine(std::string_view line) {
    return TrimBlanks(WithoutLineEnd(line)).empty();
}

// Cuts the record structure out of a stream of lines: each format says where a
// record begins and ends; the scanner keeps the record's text unless it grows too
// large, and always its place in the file.
class RecordScanner {
public:
    // onRecord is held by reference, so the callback must outlive the scanner; largest is the byte
    // limit above which a record's text is no longer kept.
    RecordScanner(MoleculeFormat format, std::uint64_t largest,
                  const std::function<bool(const MoleculeRecord&, std::string_view)>& onRecord)
        : format_(format), largest_(largest), onRecord_(onRecord) {}

    // Turns true once the callback returns false; every later line is ignored.
    bool Stopped() const { return stopped_; }

    // line holds the line's bytes with its end, cut when the line is longer than a
    // record may be; length is its full length in the file; number counts the
    // file's lines from 1.
    void Line(std::string_view line, std::uint64_t offset, std::uint64_t length, std::int64_t number) {
        if (stopped_)
            return;
        // Begin copies this number into the record, so it must be set before any Begin below.
        lineNumber_ = number;
        switch (format_) {
        // The whole file is one record: it opens at the first line and closes only in EndOfFile.
        case MoleculeFormat::Hin:
            if (!open_)
                Begin(offset, {});
            Append(line, length);
            break;
        // A record's first line is its title; a "$$$$" line closes it, and the next line opens
        // another. A record with no "$$$$" is closed by EndOfFile.
        case MoleculeFormat::Sdf:
        case MoleculeFormat::Mol:
            if (!open_)
                Begin(offset, TrimBlanks(WithoutLineEnd(line)));
            Append(line, length);
            if (TrimBlanks(WithoutLineEnd(line)) == "$$$$")
                Finish();
            break;
        case MoleculeFormat::Mol2:
            // Each header line closes the record before it and opens a new one; the title comes
            // from the line after the header.
            if (WithoutLineEnd(line).starts_with("@<TRIPOS>MOLECULE")) {
                if (open_)
                    Finish();
                Begin(offset, {});
                titleNext_ = true;
                Append(line, length);
                break;
            }
            // Lines before the first header belong to no record.
            if (!open_)
                break;
            // The line after the header is taken as the title even when it is blank.
            if (titleNext_) {
                record_.title = TrimBlanks(WithoutLineEnd(line));
                titleNext_ = false;
            }
            Append(line, length);
            break;
        case MoleculeFormat::Smiles:
            SmilesLine(line, offset, length);
            break;
        }
    }

    // An open record that holds only blank lines is dropped. For example, a blank line after the
    // last "$$$$" opens a record, but hasContent_ stays false, so no callback follows.
    void EndOfFile() {
        if (open_ && !stopped_ && hasContent_)
            Finish();
    }

private:
    // One record per line; "#" starts a comment, and a first line whose first field
    // is "SMILES" is a column header.
    void SmilesLine(std::string_view line, std::uint64_t offset, std::uint64_t length) {
        // Blank and comment lines use no record number, because Begin is never reached for them.
        const std::string_view content = TrimBlanks(WithoutLineEnd(line));
        if (content.empty() || content.front() == '#')
            return;
        const auto fields = SplitFields(content);
        // Only the first content line can be a header; headerSeen_ is set either way, so a later
        // "SMILES" line is read as a record.
        const bool first = next_ == 1 && !headerSeen_;
        headerSeen_ = true;
        if (first && LowerAscii(fields.front()) == "smiles")
            return;
        // The second field is the title: "CCO ethanol" gives a record titled "ethanol".
        Begin(offset, fields.size() > 1 ? fields[1] : std::string_view{});
        Append(line, length);
        Finish();
    }

    // Record numbers count from 1 through the file; record_.line is the file line where the record
    // starts.
    void Begin(std::uint64_t offset, std::string_view title) {
        open_ = true;
        hasContent_ = false;
        titleNext_ = false;
        record_ = MoleculeRecord{};
        record_.number = next_++;
        record_.offset = offset;
        record_.line = lineNumber_;
        record_.title = title;
        record_.checksum = kChecksumStart;
        text_.clear();
    }

    // The length adds the line's full length even when the line was cut, so offset plus length
    // still spans the record's bytes in the file.
    void Append(std::string_view line, std::uint64_t length) {
        record_.length += length;
        hasContent_ = hasContent_ || !IsBlankLine(line);
        if (record_.tooLarge)
            return;
        // The check follows the addition, so a record of exactly largest_ bytes is kept. With
        // largest_ 100, lines of 60 and 50 bytes give 110 and the record becomes tooLarge.
        if (record_.length > largest_) {
            record_.tooLarge = true;
            // Swapping with an empty string releases the buffer, which clear() would keep. The
            // checksum also stops here, and ReadRecordText refuses tooLarge records.
            std::string().swap(text_);
            return;
        }
        text_.append(line);
        record_.checksum = RecordChecksum(line, record_.checksum);
    }

    // A tooLarge record reaches the callback with empty text; a false return stops the scan.
    void Finish() {
        open_ = false;
        if (!onRecord_(record_, record_.tooLarge ? std::string_view{} : std::string_view(text_)))
            stopped_ = true;
        text_.clear();
    }

    // The fields below carry state from one Line call to the next: next_ is the number the next
    // record gets, lineNumber_ the current file line, and open_ whether a record is being
    // gathered.
    MoleculeFormat format_;
    std::uint64_t largest_;
    const std::function<bool(const MoleculeRecord&, std::string_view)>& onRecord_;
    MoleculeRecord record_;
    std::string text_;
    std::int64_t next_ = 1;
    std::int64_t lineNumber_ = 1;
    bool open_ = false;
    bool hasContent_ = false;
    bool titleNext_ = false;
    bool headerSeen_ = false;
    bool stopped_ = false;
};

// strchr also matches the terminating NUL, so c == 0 is excluded explicitly.
bool IsNameCharacter(unsigned char c) {
    if (c >= 0x80) // part of a UTF-8 letter
        return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::strchr("-+()[]{},=#@!&'~^", c) != nullptr && c != '\0';
}

} // namespace

// Only '/' separates directories. The extension after the last dot is matched in lower case, so
// "A.SDF" is Sdf, "x.mol2" is Mol2, and a name without a dot gives nothing.
std::optional<MoleculeFormat> MoleculeFormatOfFile(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    static const std::map<std::string, MoleculeFormat> formats = {
        {".hin", MoleculeFormat::Hin},      {".sdf", MoleculeFormat::Sdf},   {".sd", MoleculeFormat::Sdf},
        {".mol", MoleculeFormat::Mol},      {".mol2", MoleculeFormat::Mol2}, {".smi", MoleculeFormat::Smiles},
        {".smiles", MoleculeFormat::Smiles}};
    const auto found = formats.find(LowerAscii(file.substr(dot)));
    if (found == formats.end())
        return std::nullopt;
    return found->second;
}

// Order matters: a "@<TRIPOS>" line gives Mol2 at once; a molfile counts line (fourth line holding
// V2000 or V3000) or a "$$$$" gives Sdf at once; a "mol" or "atom" first field gives Hin only if
// nothing else is found. Mol and Smiles are never returned.
std::optional<MoleculeFormat> MoleculeFormatOfText(std::string_view head) {
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    // Enough lines to pass a HIN file's comments and header, few enough to stay quick.
    constexpr size_t kLinesLooked = 200;
    const auto lines = SplitLines(head);
    bool hin = false;
    for (size_t i = 0; i < std::min(lines.size(), kLinesLooked); ++i) {
        const std::string_view line = lines[i];
        if (line.starts_with("@<TRIPOS>"))
            return MoleculeFormat::Mol2;
        if ((i == 3 && (line.find("V2000") != std::string_view::npos ||
                        line.find("V3000") != std::string_view::npos)) ||
            TrimBlanks(line) == "$$$$")
            return MoleculeFormat::Sdf;
        const auto fields = SplitFields(line);
        hin = hin || (!fields.empty() && (fields.front() == "mol" || fields.front() == "atom"));
    }
    if (hin)
        return MoleculeFormat::Hin;
    return std::nullopt;
}

// These names round-trip through MoleculeFormatNamed; the final empty string is reached only for a
// value outside the enumeration.
const char* MoleculeFormatName(MoleculeFormat format) {
    switch (format) {
    case MoleculeFormat::Hin:
        return "hin";
    case MoleculeFormat::Sdf:
        return "sdf";
    case MoleculeFormat::Mol:
        return "mol";
    case MoleculeFormat::Mol2:
        return "mol2";
    case MoleculeFormat::Smiles:
        return "smi";
    }
    return "";
}

// Case-insensitive; "sd" and "smiles" are accepted besides the names MoleculeFormatName gives.
std::optional<MoleculeFormat> MoleculeFormatNamed(std::string_view name) {
    const std::string lower = LowerAscii(name);
    if (lower == "sd")
        return MoleculeFormat::Sdf;
    if (lower == "smiles")
        return MoleculeFormat::Smiles;
    for (const MoleculeFormat format : {MoleculeFormat::Hin, MoleculeFormat::Sdf, MoleculeFormat::Mol,
                                        MoleculeFormat::Mol2, MoleculeFormat::Smiles})
        if (lower == MoleculeFormatName(format))
            return format;
    return std::nullopt;
}

bool IsMoleculeFile(std::string_view path) {
    return MoleculeFormatOfFile(path).has_value();
}

// Reads the file in 64 KiB chunks, builds lines and feeds each to a RecordScanner. It returns
// false when the file cannot be opened or read or looks like UTF-16, and true otherwise, even when
// the callback stops the scan early.
bool ScanMoleculeRecords(const std::string& path, MoleculeFormat format,
                         const std::function<bool(const MoleculeRecord&, std::string_view text)>& onRecord,
                         std::uint64_t largestRecord) {
    InputFile in(path);
    if (in.Status() != ReadStatus::Ok) {
        if (in.NotAFile())
            ShowError(molecule_messages::kMoleculeFileNotAFile, path);
        else
            ShowError(kCannotReadFile, path);
        return false;
    }
    RecordScanner scanner(format, largestRecord, onRecord);
    std::vector<char> chunk(1 << 16);
    std::string line;
    std::uint64_t lineStart = 0;
    std::uint64_t lineLength = 0;
    std::int64_t lineNumber = 1;
    // A line is kept only as far as a record may reach: a file without line ends
    // must not be held whole.
    const auto keep = [&](const char* bytes, size_t count) {
        lineLength += count;
        // At most largestRecord + 1 bytes of a line are kept, while lineLength counts all of it.
        // With largestRecord 10, a 25-byte line keeps 11 bytes and reports length 25.
        const std::uint64_t room = largestRecord + 1 > line.size() ? largestRecord + 1 - line.size() : 0;
        line.append(bytes, static_cast<size_t>(std::min<std::uint64_t>(room, count)));
    };
    // lineStart moves by the full length, so offsets stay exact file positions even after a cut
    // line.
    const auto endLine = [&] {
        scanner.Line(line, lineStart, lineLength, lineNumber++);
        lineStart += lineLength;
        lineLength = 0;
        line.clear();
    };
    // A line ends at LF, CR LF or a lone CR; a CR that ends a chunk waits for the
    // next byte.
    bool crPending = false;
    bool first = true;
    bool failed = false;
    // A negative read is a failure and zero is end of file; both leave the loop.
    while (!scanner.Stopped()) {
        const long long read = in.Read(chunk.data(), chunk.size());
        if (read < 0)
            failed = true;
        if (read <= 0)
            break;
        const auto got = static_cast<size_t>(read);
        size_t at = 0;
        // Only the first chunk is checked for UTF-16 and for a byte-order mark.
        if (first) {
            first = false;
            if (LooksLikeUtf16(std::string_view(chunk.data(), got))) {
                ShowError(molecule_messages::kMoleculeFileUtf16, path);
                return false;
            }
            // A UTF-8 byte-order mark belongs to no record.
            if (std::string_view(chunk.data(), got).starts_with("\xEF\xBB\xBF"))
                lineStart = at = 3;
        }
        while (at < got && !scanner.Stopped()) {
            // The previous chunk ended with CR; an LF at the start of this one belongs to the same
            // line end.
            if (crPending) {
                crPending = false;
                if (chunk[at] == '\n')
                    keep(chunk.data() + at++, 1);
                endLine();
                continue;
            }
            const char* begin = chunk.data() + at;
            const char* end = chunk.data() + got;
            const char* stop = std::find_if(begin, end, [](char c) { return c == '\n' || c == '\r'; });
            // No line end in the rest of the chunk: the line carries on into the next chunk.
            if (stop == end) {
                keep(begin, got - at);
                break;
            }
            keep(begin, static_cast<size_t>(stop - begin) + 1);
            at = static_cast<size_t>(stop - chunk.data()) + 1;
            // A CR that is the chunk's last byte cannot be checked for a following LF yet.
            if (*stop == '\r' && at == got) {
                crPending = true;
                break;
            }
            // The CR and the LF are in one chunk: the LF is taken into the same line.
            if (*stop == '\r' && chunk[at] == '\n')
                keep(chunk.data() + at++, 1);
            endLine();
        }
    }
    if (failed) {
        ShowError(kCannotReadFile, path);
        return false;
    }
    // A last line without a line end is still delivered, as is one whose CR ended the file while
    // crPending was set.
    if (lineLength > 0)
        endLine();
    scanner.EndOfFile();
    return true;
}

// The record is reread by offset and length, and its bytes are hashed from kChecksumStart; only
// identical bytes match the checksum the scanner chained line by line, so a short read or a
// mismatch is reported as a changed file.
std::optional<std::string> ReadRecordText(const std::string& path, const MoleculeRecord& record) {
    if (record.tooLarge)
        return std::nullopt;
    InputFile in(path);
    if (in.Status() != ReadStatus::Ok) {
        ShowError(in.NotAFile() ? molecule_messages::kMoleculeFileNotAFile : kCannotReadFile, path);
        return std::nullopt;
    }
    std::string text;
    if (!in.ReadAt(record.offset, record.length, text) || RecordChecksum(text) != record.checksum) {
        ShowError(molecule_messages::kMoleculeFileChanged, path);
        return std::nullopt;
    }
    return text;
}

// Each disallowed byte becomes '-': "aspirin (form I)" gives "aspirin-(form-I)". Other UTF-8
// characters are kept whole, and the result is then passed to CutUtf8 with kLongestName.
std::string MoleculeNameOfTitle(std::string_view title) {
    std::string name;
    const std::string_view trimmed = TrimBlanks(title);
    for (size_t i = 0; i < trimmed.size(); ++i) {
        const auto c = static_cast<unsigned char>(trimmed[i]);
        // U+0080 to U+009F, the control characters of UTF-8's second row.
        if (c == 0xC2 && i + 1 < trimmed.size() && static_cast<unsigned char>(trimmed[i + 1]) < 0xA0 &&
            static_cast<unsigned char>(trimmed[i + 1]) >= 0x80) {
            // The two bytes of one control character become a single '-'.
            name += '-';
            ++i;
            continue;
        }
        name += IsNameCharacter(c) ? static_cast<char>(c) : '-';
    }
    CutUtf8(name, kLongestName);
    return name;
}

// The record's title is used first; without one, the name comes from the file's name.
std::string RecordMoleculeName(const MoleculeRecord& record, const std::string& path, MoleculeFormat format) {
    std::string name = MoleculeNameOfTitle(record.title);
    if (!name.empty())
        return name;
    name = MoleculeNameOfTitle(MoleculeNameOfFile(path));
    // The first record of a MOL file takes the file's name alone.
    if (format == MoleculeFormat::Mol && record.number == 1 && !name.empty())
        return name;
    // Other untitled records get their number: from a file name giving "x", record 3 becomes
    // "x-3", or "molecule-3" when no usable name comes from the file.
    return (name.empty() ? std::string("molecule") : name) + "-" + std::to_string(record.number);
}

// Suffixes start at 2: with "x" taken, "x-2" is tried, then "x-3". The loop ends only when taken
// returns false.
std::string UniqueMoleculeName(const std::string& name, const std::function<bool(std::string_view)>& taken) {
    if (!taken(name))
        return name;
    for (std::int64_t k = 2;; ++k) {
        std::string candidate = name + "-" + std::to_string(k);
        if (!taken(candidate))
            return candidate;
    }
}

// Parses one record's text, names the molecule and adds an "atomic mass" property. Every failure
// returns nothing; parse failures also show an error with the record number and the file.
std::optional<TMolecula> ReadMoleculeRecord(std::string_view text, MoleculeFormat format,
                                            const MoleculeRecord& record, const std::string& path,
                                            const std::string& name, const MoleculeReadOptions& options) {
    const auto fail = [&](const std::string& reason) {
        ShowError(kCannotReadRecord, static_cast<int>(record.number), path, reason);
        return std::nullopt;
    };
    // The limit is shown in MiB, from kLargestRecordBytes shifted right by 20.
    if (record.tooLarge)
        return fail(
            FormatMessage(molecule_messages::kRecordTooLarge, static_cast<int>(kLargestRecordBytes >> 20)));
    // record.line is passed so that messages can name lines of the file.
    ParsedRecord parsed = ParseRecord(text, format, options.embed3D, record.line);
    if (!parsed.molecule)
        return fail(parsed.reason);
    // If the mass table cannot be loaded, nothing is returned without a record message.
    const auto masses = ElementDataFile::Load(ElementDataKind::Mass);
    if (!masses)
        return std::nullopt;
    TMolecula molecule = std::move(*parsed.molecule);
    molecule.SetName(name);
    TAtomProperty atomicMass{"atomic mass", {}};
    // One mass per atom, in atom order; the symbol is trimmed before lookup.
    for (const TAtom& atom : molecule.Atoms)
        atomicMass.Values.push_back(masses->ValueOf(TrimBlanks(atom.Element().Symbol)));
    molecule.Properties.Add(std::move(atomicMass));
    return molecule;
}

void ReportEmptyMoleculeFile(const std::string& path) {
    ShowError(kNoRecord, path);
}

void PrepareRecordReading() {
    WarmUpRecordParser();
}

// HIN files are loaded whole by LoadFromHIN as one molecule and get no name from
// UniqueMoleculeName; other formats go through ScanMoleculeRecords, one molecule per record.
MoleculeFileSummary ReadMoleculeFile(const std::string& path, const MoleculeReadOptions& options,
                                     const std::function<bool(std::string_view)>& taken,
                                     const std::function<void(TMolecula&&)>& onMolecule) {
    MoleculeFileSummary summary;
    const auto format = MoleculeFormatOfFile(path);
    if (!format) {
        ShowError(kCannotReadFile, path);
        return summary;
    }
    if (*format == MoleculeFormat::Hin) {
        TMolecula molecule;
        summary.opened = true;
        if (molecule.LoadFromHIN(path)) {
            ++summary.loaded;
            onMolecule(std::move(molecule));
        } else {
            ++summary.failed;
        }
        return summary;
    }
    // The bar follows the bytes read, since the number of records is unknown.
    constexpr std::uint64_t kBytesPerStep = 64 << 10;
    // The error_code form of file_size does not throw; a size that cannot be read gives a one-step
    // bar.
    std::error_code noSize;
    const std::uintmax_t size = std::filesystem::file_size(path, noSize);
    // One step per 64 KiB plus one: a 200 KiB file gets 3 + 1 = 4 steps.
    ProgressGuard progress(noSize ? 1 : static_cast<std::int64_t>(size / kBytesPerStep) + 1);
    std::uint64_t stepped = 0;
    int records = 0;
    summary.opened =
        ScanMoleculeRecords(path, *format, [&](const MoleculeRecord& record, std::string_view text) {
            ++records;
            CheckCancelled();
            // Each record's name is made unique against taken before parsing, so the error for a
            // failed record and the loaded molecule use the same name.
            const std::string name = UniqueMoleculeName(RecordMoleculeName(record, path, *format), taken);
            auto molecule = ReadMoleculeRecord(text, *format, record, path, name, options);
            if (molecule) {
                ++summary.loaded;
                onMolecule(std::move(*molecule));
            } else {
                ++summary.failed;
            }
            // Steps are issued as each record's end passes a 64 KiB boundary, so the bar follows
            // file position, not record count.
            for (; stepped < (record.offset + record.length) / kBytesPerStep; ++stepped)
                progress.Step();
            // Returning true keeps the scan going after a failed record.
            return true;
        });
    // An opened file with no records is reported; failure to open was already reported by the
    // scan.
    if (summary.opened && records == 0)
        ReportEmptyMoleculeFile(path);
    return summary;
}

} // namespace grafida
