// grafida-cli: GRAFIDA's computations for batch work, without a display.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* kUsage = R"(Usage: grafida-cli COMMAND [OPTIONS] FILE...

Commands:
  matrices [--only CODES] [--width W] [--decimals D] [--formatted] [--out DIR] FILE...
      The basic matrices of each molecule (AD, CON, DI, D3D, DE, CjDi, CjDe,
      CFDi, CFDe), or the matrices --only names (a comma list of codes: these,
      the derived ones with their default options and those of the eigenvalue
      indices; a wrong code lists them all) as matrix text, to
      standard output or, with --out, to DIR/<molecule>.M. Width and decimals
      default to 4 and 2; --formatted adds the row, column and total sums.
  eigen [--width W] [--decimals D] [--iterations N] [--error E] [--formatted] FILE.M [NAME...]
      Eigenvalues and eigenvectors of the named matrices of an .M file (all
      square ones by default), as the Eigenvalues command prints them.
  indices [--indices LIST] FILE...
      One CSV row per molecule: vertices, edges, Randic index, Wiener index,
      half sums of the combinatorial distance, detour, combinatorial detour and
      3D distance matrices, the Cluj indices IP and IE, and the extreme
      eigenvalues of the adjacency matrix.
      --indices LIST  these columns instead (comma-separated, after molecule,
                 vertices and edges): column names or the names chemists use
                 for them (hyper-Wiener, first Zagreb...), family names
                 (chi, spectral), wildcards (SpMax_*), groups (ad_poly) or
                 all; any case. An index that cannot be computed for a
                 molecule leaves its cell empty and says why on standard error.
  indices --list [PATTERN...]
      The index names with family, definition and reference (those PATTERN
      selects: a name, alias, family or wildcard).
  depict [--out DIR] [--format svg|png] FILE...
      One drawing per molecule, DIR/<molecule>.svg (DIR defaults to the current
      folder): the hydrogen-depleted graph with every atom numbered as the rows
      of its matrices, heteroatoms with their symbol.
      --format png  DIR/<molecule>.png instead: the same drawing on white, two
                 pixels per SVG unit (default: svg).

Options of matrices, indices and depict:
  --jobs N       molecules computed in parallel (default: the number of cores)
  --timeout S    skip a molecule that takes longer than S seconds
  --quiet        no progress bar (it is drawn only when standard error is a terminal)
  --no-3d        no 3D embedding of SMILES and no 3D distances (D3D left out,
                 the distance3d column left empty)

Molecule files: .hin (one molecule), .sdf, .mol, .mol2, .smi and .smiles (one
molecule per record; a record that cannot be read is named and counts as a
failed input). Any other file is read as .hin.

  --help         this text
  --version      the program's version

Exit status: 0 all went well, 1 some input failed (named on standard error; the
others are still processed) or the output could not be written, 2 usage error.
SIGINT (Ctrl+C) or SIGTERM stops a run between two molecules, leaving whole rows
and whole files, and ends the program by that signal.
)";

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = words.front();
    words.erase(words.begin());
    try {
        if (command == "--help" || command == "-h" || command == "help") {
            grafida::cli::WriteOutput(kUsage);
            return 0;
        }
        if (command == "--version") {
            grafida::cli::WriteOutput(std::string("grafida-cli ") + GRAFIDA_VERSION + "\n");
            return 0;
        }
        for (const auto& word : words)
            if (word == "--help" || word == "-h") {
                grafida::cli::WriteOutput(kUsage);
                return 0;
            }
        if (command == "matrices")
            return grafida::cli::RunMatrices(words);
        if (command == "eigen")
            return grafida::cli::RunEigen(words);
        if (command == "indices")
            return grafida::cli::RunIndices(words);
        if (command == "depict")
            return grafida::cli::RunDepict(words);
        throw grafida::cli::UsageError("unknown command '" + command + "'");
    } catch (const grafida::cli::UsageError& error) {
        std::fprintf(stderr, "grafida-cli: %s\nTry 'grafida-cli --help'.\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grafida-cli: %s\n", error.what());
        return 1;
    }
}
