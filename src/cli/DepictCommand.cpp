// grafida-cli depict: one numbered drawing per molecule, as SVG files.
#include "cli/Commands.h"
#include "cli/MoleculeJobs.h"
#include "depiction/Drawing.h"
#include "depiction/SvgWriter.h"
#include "numeric/TextFile.h"

#include <cstdio>
#include <filesystem>

namespace grafida::cli {

int RunDepict(const std::vector<std::string>& words) {
    const Arguments arguments(words, {"--out", "--format", "--jobs", "--timeout"}, {"--quiet"});
    const std::string format = arguments.Value("--format").value_or("svg");
    // PNG needs a painter; the program and Python's drawing tools make it from the SVG.
    if (format != "svg")
        throw UsageError(
            "--format takes svg (PNG pictures are saved from the program's molecule view), not '" + format +
            "'");
    const std::vector<std::string>& files = arguments.Operands();
    if (files.empty())
        throw UsageError("depict needs at least one molecule file");
    const std::string out = arguments.Value("--out").value_or(".");
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (!std::filesystem::is_directory(out))
        throw UsageError("--out " + out + " is not a folder that can be created");
    const BatchOptions batch = ReadBatchOptions(arguments);

    int failed = 0;
    const std::vector<MoleculeInput> inputs = ExpandMoleculeFiles(files, failed);
    bool skipped = false;
    const std::vector<MoleculeInput> runnable = FirstOfEachName(inputs, skipped);
    // The drawing needs no 3D positions: SMILES are not embedded.
    const MoleculeReadOptions read{.embed3D = false};
    auto task = [&](const MoleculeInput& input, std::string& output) {
        const auto molecule = ReadMolecule(input, read);
        if (!molecule)
            return false;
        output = DrawingToSvg(MakeDrawing(*molecule));
        return true;
    };
    const int runStatus =
        RunMoleculeTasks(runnable, batch, task, [&](std::size_t index, const std::string& svg) {
            const std::string target = out + "/" + runnable[index].name + ".svg";
            if (WriteFileAtomically(target, svg))
                return true;
            std::fprintf(stderr, "grafida-cli: %s: cannot write %s\n", runnable[index].label.c_str(),
                         target.c_str());
            return false;
        });
    return failed || skipped ? 1 : runStatus;
}

} // namespace grafida::cli
