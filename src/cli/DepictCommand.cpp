// grafida-cli depict: one numbered drawing per molecule, as SVG or PNG files.
#include "cli/Commands.h"
#include "cli/MoleculeJobs.h"
#include "cli/PngRaster.h"
#include "depiction/Drawing.h"
#include "depiction/SvgWriter.h"
#include "numeric/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace grafida::cli {
namespace {

// PNG pixels per SVG unit: sharp enough to print and to zoom into.
constexpr double kPngScale = 2;

} // namespace

int RunDepict(const std::vector<std::string>& words) {
    const Arguments arguments(words, kBatchValued, kBatchFlags);
    const BatchOptions batch = ReadBatchOptions(arguments, {"svg", "png"});
    const std::string format = batch.outputFormat.value_or("svg");
    const bool png = format == "png";
    const std::vector<std::string>& files = arguments.Operands();
    if (files.empty())
        throw UsageError("depict needs at least one molecule file");
    const std::string out = batch.out.value_or(".");
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (!std::filesystem::is_directory(out))
        throw UsageError("--out " + out + " is not a folder that can be created");

    int failed = 0;
    const std::vector<MoleculeInput> inputs = ExpandMoleculeFiles(files, batch.sources, failed);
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
            const std::string target = out + "/" + runnable[index].name + "." + format;
            // PNG is drawn here, in this process, from the SVG the worker made; a picture
            // that cannot be drawn leaves no file behind.
            std::optional<std::string> picture;
            if (png) {
                picture = RenderSvgToPng(svg, kPngScale);
                if (!picture) {
                    std::fprintf(stderr, "grafida-cli: %s: cannot draw the PNG picture\n",
                                 runnable[index].label.c_str());
                    return false;
                }
            }
            if (WriteFileAtomically(target, picture ? *picture : svg))
                return true;
            std::fprintf(stderr, "grafida-cli: %s: cannot write %s\n", runnable[index].label.c_str(),
                         target.c_str());
            return false;
        });
    return failed || skipped ? 1 : runStatus;
}

} // namespace grafida::cli
