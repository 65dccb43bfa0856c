// grafida-cli indices: one CSV row of indices per molecule, through the index table
// the program's Indices command uses, so both write the same columns and numbers.
#include "cli/Commands.h"
#include "cli/IndexRowText.h"
#include "cli/Interruption.h"
#include "cli/MoleculeJobs.h"
#include "cli/StandardOutput.h"
#include "indices/IndexCatalogue.h"
#include "indices/IndexTable.h"
#include "indices/Messages.h"
#include "numeric/Error.h"
#include "numeric/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace grafida::cli {

namespace {

// Splits on commas, trims spaces at both ends of each name, and drops empty names. The <=
// condition lets the text after the last comma be read, so " a, ,b," gives {"a","b"}. An empty or
// all-comma list gives no names, and RunIndices rejects that.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos)
            end = list.size();
        std::string name = list.substr(start, end - start);
        while (!name.empty() && name.front() == ' ')
            name.erase(0, 1);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        if (!name.empty())
            names.push_back(name);
        start = end + 1;
    }
    return names;
}

// The task's output: the row's line, then one line per note.
std::string RowAndNotes(const std::vector<IndexColumn>& columns, const IndexRow& row, RowForm form) {
    // Each line ends with "\n". The accept callback in RunIndices relies on this to split the row
    // from the notes.
    std::string output = IndexRowText(columns, row.cells, form) + "\n";
    for (const std::string& note : row.notes)
        output += note + "\n";
    return output;
}

// A cell left empty because 3D distances were not computed for its molecule, asked
// or not: the run says that once, not once per molecule. The worker leaves out such
// notes and puts this line in their place.
constexpr std::string_view kWithout3DLine = "\x01without 3D";

// A note matches when it ends with the text that follows the "%s" just before "left empty" in
// either message. Whatever text was substituted for %s therefore does not affect the match.
bool IsWithout3DNote(std::string_view note) {
    for (const std::string_view message :
         {indices_messages::kIndexNo3D, indices_messages::kIndexNoCoordinates})
        if (note.ends_with(message.substr(message.find("%s left empty") + 2)))
            return true;
    return false;
}

// --output FILE: standard output goes to a temporary file beside FILE, which takes
// FILE's place once the run is complete; a run that is stopped or cannot write
// leaves FILE as it was.
class OutputFile {
public:
    // dup2 points standard output at the temporary file. Every later WriteOutput or printf,
    // including the header, then lands there until Commit.
    explicit OutputFile(const std::string& path) : path_(path), write_(path, Links::Replace) {
        if (write_.Descriptor() < 0 || ::dup2(write_.Descriptor(), STDOUT_FILENO) < 0)
            throw UsageError("--output " + path + " cannot be written");
        RemoveWhenInterrupted(write_.TemporaryPath());
        NameOutput(path);
    }
    // A failed Commit raises OutputFailed. The temporary file then does not take FILE's place.
    void Commit() {
        if (!write_.Commit())
            throw OutputFailed("cannot write " + path_);
    }

private:
    std::string path_;
    AtomicFileWrite write_;
};

// --list: name, family, definition and reference of every entry a pattern selects,
// tab-separated under a header line.
int ListIndices(const std::vector<std::string>& patterns) {
    // With no patterns, a single empty pattern is used. Entries are kept in first-found order, and
    // an entry matched by several overlapping patterns is listed once.
    std::vector<const CatalogueEntry*> entries;
    for (const std::string& pattern : patterns.empty() ? std::vector<std::string>{""} : patterns)
        for (const CatalogueEntry* entry : FindCatalogueEntries(pattern))
            if (std::find(entries.begin(), entries.end(), entry) == entries.end())
                entries.push_back(entry);
    if (entries.empty())
        throw UsageError("no index matches " + patterns.front() +
                         " (grafida-cli indices --list shows them all)");
    std::printf("name\tfamily\tdefinition\treference\n");
    for (const CatalogueEntry* entry : entries) {
        const IndexColumn& column = entry->column;
        std::string definition = column.description;
        // An entry that cannot be computed shows the reason it is unavailable instead of its
        // description.
        if (!entry->unavailable.empty())
            definition = "not available: " + entry->unavailable;
        std::printf("%s\t%s\t%s\t%s\n", column.name.c_str(), column.family.c_str(), definition.c_str(),
                    column.reference.c_str());
    }
    return 0;
}

} // namespace

// --list with --markdown prints the catalogue as Markdown. --list alone prints the tab-separated
// list. Only without --list are molecules read.
int RunIndices(const std::vector<std::string>& words) {
    const Arguments arguments(words, With(kBatchValued, {"--indices"}),
                              With(kBatchFlags, {"--list", "--markdown"}));
    if (arguments.Has("--list") && arguments.Has("--markdown")) {
        std::fputs(CatalogueMarkdown().c_str(), stdout);
        return 0;
    }
    if (arguments.Has("--list"))
        return ListIndices(arguments.Operands());
    const BatchOptions batch = ReadBatchOptions(arguments, {"csv", "tsv", "json"});
    const RowForm form = RowFormNamed(batch.outputFormat.value_or("csv"));
    const std::vector<std::string>& files = arguments.Operands();

    IndexRequest request;
    // --no-3d turns 3D off for every molecule. Otherwise it is turned off per molecule inside the
    // task.
    request.with3D = !batch.no3d;
    if (const auto list = arguments.Value("--indices")) {
        request.names = SplitList(*list);
        if (request.names.empty())
            throw UsageError("--indices needs at least one index name");
    }
    std::vector<IndexColumn> columns;
    // An error while resolving the requested names becomes a usage error (status 2), with a hint
    // added that points to --list.
    try {
        columns = IndexColumns(request);
    } catch (const GrafidaError& error) {
        throw UsageError(std::string(error.what()) + " (grafida-cli indices --list shows the index names)");
    }
    if (files.empty())
        throw UsageError("indices needs at least one molecule file");

    // The output file is set up before the header is written, so the header goes to the temporary
    // file as well.
    std::unique_ptr<OutputFile> output;
    if (batch.out)
        output = std::make_unique<OutputFile>(*batch.out);
    if (const std::string header = IndexHeaderText(columns, form); !header.empty())
        WriteOutput(header + "\n");

    int failed = 0;
    const std::vector<MoleculeInput> inputs = ExpandMoleculeFiles(files, batch.sources, failed);
    const MoleculeReadOptions read{.embed3D = batch.embed3D};
    // This is decided once over all inputs, so the note about SMILES without 3D is printed at most
    // once per run.
    const bool smilesLack3D = SmilesLack3D(inputs, batch);
    bool noted3D = false;
    const int status = RunMoleculeTasks(
        inputs, batch,
        [&](const MoleculeInput& input, std::string& text) {
            const auto molecule = ReadMolecule(input, read);
            if (!molecule)
                return false;
            IndexRequest asked = request;
            // A SMILES input has no coordinates unless --embed-3d is given, so 3D is turned off
            // for that molecule alone.
            asked.with3D = request.with3D && (input.format != MoleculeFormat::Smiles || batch.embed3D);
            IndexRow row = CalcIndexRow(*molecule, asked);
            // erase_if returns how many notes it removed. If the row had, for example, two "left
            // empty" notes, they become one marker line, and the reader below turns that marker
            // into a single note per run.
            if (!asked.with3D && std::erase_if(row.notes, IsWithout3DNote))
                row.notes.emplace_back(kWithout3DLine);
            text = RowAndNotes(columns, row, form);
            return true;
        },
        [&](std::size_t, const std::string& text) {
            // The row is the text up to the first "\n" and is written to stdout. The lines after
            // it are notes and go to stderr.
            const size_t rowEnd = text.find('\n') + 1;
            WriteOutput(std::string_view(text).substr(0, rowEnd));
            size_t start = rowEnd;
            while (start < text.size()) {
                const size_t end = text.find('\n', start);
                const std::string note = text.substr(start, end - start);
                start = end + 1;
                if (note == kWithout3DLine) {
                    // The marker is reported only when SMILES lack 3D. When --no-3d was asked, the
                    // empty columns are expected and nothing is said. noted3D is set either way,
                    // so later markers are dropped.
                    if (smilesLack3D && !noted3D)
                        NoteSmilesLack3D("their 3D columns are left empty");
                    noted3D = true;
                    continue;
                }
                std::fprintf(stderr, "grafida-cli: %s\n", note.c_str());
            }
            return true;
        });
    // This is reached only when the run finished. A stopped run ends the process inside
    // RunMoleculeTasks, so FILE keeps its old content.
    if (output)
        output->Commit();
    // A molecule file that could not be expanded makes the status 1, whatever the rows did.
    return failed ? 1 : status;
}

} // namespace grafida::cli
