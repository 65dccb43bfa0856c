// grafida-cli matrices: the matrices of each molecule as matrix text (the basic ones,
// or those --only names from the matrix table).
#include "cli/Commands.h"
#include "cli/Interruption.h"
#include "cli/MoleculeJobs.h"
#include "cli/StandardOutput.h"
#include "indices/MatrixTable.h"
#include "numeric/MatrixText.h"
#include "numeric/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace grafida::cli {

namespace {

// The matrices --only names, in the order of the matrix table (every basic one
// without --only); the derived ones are built with their default options.
std::vector<const MatrixKind*> ParseSelection(const std::optional<std::string>& only) {
    // The flags are indexed like MatrixKinds(). The output therefore follows table order whatever
    // the order of --only, and a repeated code is printed once.
    std::vector<bool> chosen(MatrixKinds().size(), false);
    if (!only) {
        // Without --only, every kind that maps to a basic matrix is chosen. Derived kinds are left
        // out.
        for (size_t k = 0; k < chosen.size(); ++k)
            chosen[k] = MatrixKinds()[k].basic.has_value();
    } else {
        std::size_t start = 0;
        while (start <= only->size()) {
            const std::size_t comma = std::min(only->find(',', start), only->size());
            const std::string code = only->substr(start, comma - start);
            const MatrixKind* kind = FindMatrixKind(code);
            if (!kind)
                throw UsageError("--only takes a comma list of " + MatrixCodeList(false) + ", not '" + code +
                                 "'");
            // FindMatrixKind's result is treated as an element of MatrixKinds(), so its offset
            // from data() is the flag index.
            chosen[static_cast<size_t>(kind - MatrixKinds().data())] = true;
            start = comma + 1;
        }
    }
    std::vector<const MatrixKind*> kinds;
    for (size_t k = 0; k < chosen.size(); ++k)
        if (chosen[k])
            kinds.push_back(&MatrixKinds()[k]);
    return kinds;
}

// Every line gets the end, the last one too, so the matrices of one molecule follow each other
// without a missing break.
std::string JoinLines(const std::vector<std::string>& lines, const char* end) {
    std::string text;
    for (const auto& line : lines)
        text.append(line).append(end);
    return text;
}

} // namespace

int RunMatrices(const std::vector<std::string>& words) {
    const Arguments arguments(words, With(kBatchValued, {"--only", "--width", "--decimals"}),
                              With(kBatchFlags, {"--formatted"}));
    std::vector<const MatrixKind*> kinds = ParseSelection(arguments.Value("--only"));
    // Without the options, the width is 4 and the decimals are 2.
    const auto width = static_cast<std::uint8_t>(arguments.Integer("--width", 4, 0, 255));
    const auto decimals = static_cast<std::uint8_t>(arguments.Integer("--decimals", 2, 0, 255));
    const bool formatted = arguments.Has("--formatted");
    const BatchOptions batch = ReadBatchOptions(arguments);
    // --no-3d removes the 3D distance kind before the selection is built, so it is neither
    // computed nor printed.
    if (batch.no3d)
        std::erase_if(kinds, [](const MatrixKind* kind) { return kind->basic == BasicMatrix::Distance3D; });
    // This marks the basic matrices for one CalcBasicMatrices call per molecule. Derived kinds are
    // built one by one in the task.
    BasicMatrixSelection selection{};
    for (const MatrixKind* kind : kinds)
        if (kind->basic)
            selection[static_cast<size_t>(*kind->basic)] = true;
    const std::vector<std::string>& files = arguments.Operands();
    if (files.empty())
        throw UsageError("matrices needs at least one molecule file");

    const auto& out = batch.out;
    // The error from create_directories is not checked. Whether the path is a folder afterwards
    // decides the usage error, so an existing folder passes.
    if (out) {
        std::error_code error;
        std::filesystem::create_directories(*out, error);
        if (!std::filesystem::is_directory(*out))
            throw UsageError("--out " + *out + " is not a folder that can be created");
    }
    int failed = 0;
    const std::vector<MoleculeInput> inputs = ExpandMoleculeFiles(files, batch.sources, failed);
    const MoleculeReadOptions read{.embed3D = batch.embed3D};
    const auto isD3D = [](const MatrixKind* kind) { return kind->basic == BasicMatrix::Distance3D; };
    // This note is printed once, before the run, and only when SMILES without 3D meet a requested
    // D3D.
    if (SmilesLack3D(inputs, batch) && std::any_of(kinds.begin(), kinds.end(), isD3D))
        NoteSmilesLack3D("their D3D matrices are left out");
    // Files in --out get CRLF line ends and standard output gets LF.
    const char* lineEnd = out ? "\r\n" : "\n";
    auto task = [&](const MoleculeInput& input, std::string& output) {
        const auto molecule = ReadMolecule(input, read);
        if (!molecule)
            return false;
        // A SMILES read without --embed-3d has no coordinates. Its D3D is neither computed nor
        // printed, and that does not count as a failure.
        const bool lacks3D = input.format == MoleculeFormat::Smiles && !batch.embed3D;
        BasicMatrixSelection chosen = selection;
        if (lacks3D)
            chosen[static_cast<size_t>(BasicMatrix::Distance3D)] = false;
        BasicMatrixResults results = CalcBasicMatrices(*molecule, chosen);
        StringListTarget text;
        bool ok = true;
        for (const MatrixKind* kind : kinds) {
            if (lacks3D && isD3D(kind))
                continue;
            // built owns a derived matrix while matrix points into it, so the pointer stays valid
            // through printing.
            std::optional<TFLOATARRAY> built;
            const TFLOATARRAY* matrix = nullptr;
            if (kind->basic) {
                matrix = results[static_cast<size_t>(*kind->basic)].get();
            } else {
                built = kind->build(*molecule, {});
                matrix = built ? &*built : nullptr;
            }
            // A matrix that could not be made marks the molecule as failed. The remaining kinds
            // are still printed into the output.
            if (!matrix) {
                ok = false;
                continue;
            }
            if (formatted)
                PrintFormatted(*matrix, text, width, decimals);
            else
                PrintPlain(*matrix, text, width, decimals);
        }
        output = JoinLines(text.lines, lineEnd);
        return ok;
    };
    bool skipped = false;
    // Two inputs of one molecule name would write the same output file.
    const std::vector<MoleculeInput> runnable = out ? FirstOfEachName(inputs, skipped) : inputs;
    // This status covers expansion failures and skipped duplicates. It is computed before the run
    // and outweighs the run's own status at the end.
    const int status = failed || skipped ? 1 : 0;
    const int runStatus =
        RunMoleculeTasks(runnable, batch, task, [&](std::size_t index, const std::string& text) {
            if (!out) {
                WriteOutput(text);
                return true;
            }
            const std::string target = *out + "/" + runnable[index].name + ".M";
            if (WriteFileAtomically(target, text, Links::Replace))
                return true;
            // A write given up for a stop request prints nothing here. RunMoleculeTasks prints the
            // stop message and ends the process.
            if (PendingInterruption())
                return false;
            std::fprintf(stderr, "grafida-cli: %s: cannot write %s\n", runnable[index].label.c_str(),
                         target.c_str());
            return false;
        });
    return status ? status : runStatus;
}

} // namespace grafida::cli
