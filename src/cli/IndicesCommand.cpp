// grafida-cli indices: one CSV row of indices per molecule, through the index table
// the program's Indices command uses, so both write the same columns and numbers.
#include "cli/Commands.h"
#include "cli/MoleculeJobs.h"
#include "cli/StandardOutput.h"
#include "indices/IndexCatalogue.h"
#include "indices/IndexTable.h"
#include "numeric/Error.h"

#include <algorithm>
#include <cstdio>

namespace grafida::cli {

namespace {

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

// The task's output: the CSV line, then one line per note.
std::string RowAndNotes(const IndexRow& row) {
    std::string output = IndexCsvLine(row.cells) + "\n";
    for (const std::string& note : row.notes)
        output += note + "\n";
    return output;
}

// --list: name, family, definition and reference of every entry a pattern selects,
// tab-separated under a header line.
int ListIndices(const std::vector<std::string>& patterns) {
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
        if (!entry->unavailable.empty())
            definition = "not available: " + entry->unavailable;
        std::printf("%s\t%s\t%s\t%s\n", column.name.c_str(), column.family.c_str(), definition.c_str(),
                    column.reference.c_str());
    }
    return 0;
}

} // namespace

int RunIndices(const std::vector<std::string>& words) {
    const Arguments arguments(words, {"--jobs", "--timeout", "--indices"},
                              {"--quiet", "--no-3d", "--list", "--markdown"});
    if (arguments.Has("--list") && arguments.Has("--markdown")) {
        std::fputs(CatalogueMarkdown().c_str(), stdout);
        return 0;
    }
    if (arguments.Has("--list"))
        return ListIndices(arguments.Operands());
    const BatchOptions batch = ReadBatchOptions(arguments);
    const std::vector<std::string>& files = arguments.Operands();

    IndexRequest request;
    request.with3D = !batch.no3d;
    if (const auto list = arguments.Value("--indices")) {
        request.names = SplitList(*list);
        if (request.names.empty())
            throw UsageError("--indices needs at least one index name");
    }
    std::vector<IndexColumn> columns;
    try {
        columns = IndexColumns(request);
    } catch (const GrafidaError& error) {
        throw UsageError(std::string(error.what()) + " (grafida-cli indices --list shows the index names)");
    }
    if (files.empty())
        throw UsageError("indices needs at least one molecule file");

    WriteOutput(IndexCsvHeader(columns) + "\n");

    int failed = 0;
    const std::vector<MoleculeInput> inputs = ExpandMoleculeFiles(files, failed);
    const MoleculeReadOptions read{.embed3D = !batch.no3d};
    const int status = RunMoleculeTasks(
        inputs, batch,
        [&](const MoleculeInput& input, std::string& output) {
            const auto molecule = ReadMolecule(input, read);
            if (!molecule)
                return false;
            output = RowAndNotes(CalcIndexRow(*molecule, request));
            return true;
        },
        [](std::size_t, const std::string& output) {
            const size_t rowEnd = output.find('\n') + 1;
            WriteOutput(std::string_view(output).substr(0, rowEnd));
            size_t start = rowEnd;
            while (start < output.size()) {
                const size_t end = output.find('\n', start);
                std::fprintf(stderr, "grafida-cli: %s\n", output.substr(start, end - start).c_str());
                start = end + 1;
            }
            return true;
        });
    return failed ? 1 : status;
}

} // namespace grafida::cli
