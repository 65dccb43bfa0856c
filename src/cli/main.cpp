// grafida-cli: GRAFIDA's computations for batch work, without a display.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// The usage line of the full help; the help of one command in CommandHelp builds its own usage
// line with the command's name in it.
constexpr const char* kUsageLine = "Usage: grafida-cli COMMAND [OPTIONS] FILE...\n";

// Each command section starts with two spaces and ends with a newline, so GeneralHelp and
// CommandHelp can join the sections directly.
constexpr const char* kMatricesHelp =
    R"(  matrices [--only CODES] [--width W] [--decimals D] [--formatted] [--out DIR] FILE...
      The basic matrices of each molecule (AD, CON, DI, D3D, DE, CjDi, CjDe,
      CFDi, CFDe), or the matrices --only names (a comma list of codes: these,
      the derived ones with their default options and those of the eigenvalue
      indices; a wrong code lists them all) as matrix text, to
      standard output or, with --out, to DIR/<molecule>.M. Width and decimals
      default to 4 and 2; --formatted adds the row, column and total sums.
)";

constexpr const char* kEigenHelp =
    R"(  eigen [--width W] [--decimals D] [--iterations N] [--error E] [--formatted] FILE.M [NAME...]
      Eigenvalues and eigenvectors of the named matrices of an .M file (all
      square ones by default), as the Eigenvalues command prints them.
)";

constexpr const char* kIndicesHelp =
    R"(  indices [--indices LIST] [--format csv|tsv|json] [--output FILE] FILE...
      One row per molecule: vertices, edges, Randic index, Wiener index,
      half sums of the combinatorial distance, detour, combinatorial detour and
      3D distance matrices, the Cluj indices IP and IE, and the extreme
      eigenvalues of the adjacency matrix.
      --indices LIST  these columns instead (comma-separated, after molecule,
                 vertices and edges): column names or the names chemists use
                 for them (hyper-Wiener, first Zagreb...), family names
                 (chi, spectral), wildcards (SpMax_*), groups (ad_poly) or
                 all; any case. An index that cannot be computed for a
                 molecule leaves its cell empty and says why on standard error.
      --format csv   comma-separated with a header line (the default);
               tsv   tab-separated with a header line;
               json  JSON lines: one object per molecule, column names as
                     keys, numbers as numbers, an empty cell as null.
      --output FILE  the table into FILE (also --out), which is replaced only
                 once the run is complete; a stopped run leaves it as it was.
  indices --list [PATTERN...]
      The index names with family, definition and reference (those PATTERN
      selects: a name, alias, family or wildcard).
)";

constexpr const char* kDepictHelp =
    R"(  depict [--out DIR] [--format svg|png] FILE...
      One drawing per molecule, DIR/<molecule>.svg (DIR defaults to the current
      folder): the hydrogen-depleted graph with every atom numbered as the rows
      of its matrices, heteroatoms with their symbol.
      --format png  DIR/<molecule>.png instead: the same drawing on white, two
                 pixels per SVG unit (default: svg).
)";

// Opens with a newline so it stands apart from the command section placed before it.
constexpr const char* kBatchHelp = R"(
Options of matrices, indices and depict:
  --jobs N       molecules computed in parallel (default: the number of cores)
  --timeout S    skip a molecule that takes longer than S seconds
  --quiet        no progress bar (it is drawn only when standard error is a terminal)
  --format F     read every FILE as F: hin, sdf, mol, mol2 or smi, whatever its
                 name. These values differ from the output formats (csv, tsv,
                 json; svg, png), so --format may be given twice, once of each.
  --out, --output  the same option: where the output goes
  --embed-3d     give SMILES 3D coordinates (RDKit's ETKDG, fixed seed); slow.
                 Without it SMILES have none, their 3D distances (D3D, the
                 distance3d column) are left out, and the run says so once.
  --no-3d        no 3D distances for any molecule, without a note

Molecule files: .hin (one molecule), .sdf or .sd, .mol, .mol2, .smi and .smiles
(one molecule per record; a record that cannot be read is named and counts as a
failed input), each also gzip-compressed (NAME.sdf.gz). A name of any other
extension is refused unless --format is given. - reads standard input (once),
whose format is told from its content (HIN, SDF/MOL, MOL2; SMILES only with
--format smi); gzip data there are expanded too.
)";

constexpr const char* kHelpHelp = R"(
  help [COMMAND], --help  this text, or the help of one command
  --version      the program's version
)";

constexpr const char* kExitHelp = R"(
Exit status: 0 all went well, 1 some input failed (named on standard error; the
others are still processed) or the output could not be written, 2 usage error.
SIGINT (Ctrl+C) or SIGTERM stops a run between two molecules, leaving whole rows
and whole files, and ends the program by that signal.
)";

// Every compressed input and standard input is held open as a private copy for the
// whole run: a run over many .gz files may need more descriptors than the usual
// soft limit of 1024.
void AllowAllDescriptors() {
    // Zero-initialised, then filled by getrlimit before it is read.
    rlimit limit{};
    // Only the soft limit is raised, and only up to the hard limit. If getrlimit fails or the soft
    // limit already equals the hard one, nothing changes. The result of setrlimit is not checked,
    // so the run goes on under the old limit if it fails.
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// The full help: usage, every command section, the options shared by the batch commands, help and
// version, then the exit status.
std::string GeneralHelp() {
    return std::string(kUsageLine) + "\nCommands:\n" + kMatricesHelp + kEigenHelp + kIndicesHelp +
           kDepictHelp + kBatchHelp + kHelpHelp + kExitHelp;
}

// The help of one command; nothing for a word that is no command.
std::optional<std::string> CommandHelp(const std::string& command) {
    // Used by the three batch commands; eigen builds its own usage line because it takes one .M
    // file and matrix names.
    const std::string usage = "Usage: grafida-cli " + command + " [OPTIONS] FILE...\n\n";
    if (command == "matrices")
        return usage + kMatricesHelp + kBatchHelp + kExitHelp;
    if (command == "indices")
        return usage + kIndicesHelp + kBatchHelp + kExitHelp;
    if (command == "depict")
        return usage + kDepictHelp + kBatchHelp + kExitHelp;
    // kBatchHelp is left out here, since its heading names only matrices, indices and depict.
    if (command == "eigen")
        return "Usage: grafida-cli eigen [OPTIONS] FILE.M [NAME...]\n\n" + std::string(kEigenHelp) +
               kExitHelp;
    // Callers decide what nothing means: the help command turns it into a usage error, while a
    // --help among an unknown command's words falls through to the unknown-command error.
    return std::nullopt;
}

} // namespace

// Dispatches on the first word. Help and version return 0; the commands return their own status; a
// UsageError gives 2 and any other std::exception gives 1.
int main(int argc, char** argv) {
    // argv[0], the program name, is skipped.
    std::vector<std::string> words(argv + 1, argv + argc);
    // A bare call counts as a usage error, so the help goes to standard error with status 2. An
    // explicit --help goes through WriteOutput and returns 0.
    if (words.empty()) {
        std::fputs(GeneralHelp().c_str(), stderr);
        return 2;
    }
    // Done before any command runs, so every input it opens gets the raised limit.
    AllowAllDescriptors();
    // Copied, because the erase below removes this word from words.
    const std::string command = words.front();
    words.erase(words.begin());
    try {
        // "help" with nothing after it is the same as --help.
        if (command == "--help" || command == "-h" || (command == "help" && words.empty())) {
            grafida::cli::WriteOutput(GeneralHelp());
            return 0;
        }
        if (command == "help") {
            // words is not empty here, because the empty case returned above.
            const auto help = CommandHelp(words.front());
            // A second word is an error even when the first names a command. The message quotes
            // the last word: "help indices extra" names 'extra', and "help foo" names 'foo'.
            if (!help || words.size() > 1)
                throw grafida::cli::UsageError("help takes one of matrices, eigen, indices, depict, not '" +
                                               words.back() + "'");
            grafida::cli::WriteOutput(*help);
            return 0;
        }
        if (command == "--version") {
            grafida::cli::WriteOutput(std::string("grafida-cli ") + GRAFIDA_VERSION + "\n");
            return 0;
        }
        // A --help or -h anywhere before "--" shows the command's help instead of running it.
        // Words after "--" are not scanned and are left to the command.
        for (const auto& word : words) {
            if (word == "--")
                break;
            if (word == "--help" || word == "-h") {
                const auto help = CommandHelp(command);
                // Breaking out lets the unknown-command throw below report the command itself,
                // with status 2.
                if (!help)
                    break; // an unknown command is the error
                grafida::cli::WriteOutput(*help);
                return 0;
            }
        }
        // Each command receives the words after its name, and its return value becomes the exit
        // status.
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
