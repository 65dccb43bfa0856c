// grafida-cli eigen: the Eigenvalues command's text for matrices of an .M file.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "numeric/Contained.h"
#include "numeric/MatrixText.h"
#include "numeric/Reporter.h"
#include "workspace/commands/EigenvaluesCommand.h"
#include "workspace/settings/Settings.h"

#include <cstdio>

namespace grafida::cli {

namespace {

// Counts and prints the messages of the core on stderr.
class StderrReporter final : public Reporter {
public:
    // Prints the message and counts it. RunEigen's exit status depends on this count, and the "no
    // square matrix" check only runs while the count is still zero, so a failed load is not
    // reported twice.
    void Error(const std::string& text) override {
        std::fprintf(stderr, "grafida-cli: %s\n", text.c_str());
        ++errors;
    }
    // Informative notes are printed but not counted, so they never turn the exit status into 1.
    void Inform(const std::string& text) override { std::fprintf(stderr, "grafida-cli: %s\n", text.c_str()); }
    // A command-line run cannot stop to ask, so every question gets a refusal: a yes/no question
    // gets No and any other kind gets Cancel.
    Answer Ask(const std::string&, Question kind) override {
        return kind == Question::YesNo ? Answer::No : Answer::Cancel;
    }
    // The number of Error calls so far. It is read after loading and again at the end.
    int errors = 0;
};

} // namespace

// The option values overlay the defaults of a fresh Settings. Each option is read with bounds that
// match its field, so the narrowing casts below stay inside the field's range.
int RunEigen(const std::vector<std::string>& words) {
    const Arguments arguments(words, {"--width", "--decimals", "--iterations", "--error"}, {"--formatted"});
    Settings settings;
    settings.Width = static_cast<std::uint8_t>(arguments.Integer("--width", settings.Width, 0, 255));
    settings.Decimals = static_cast<std::uint8_t>(arguments.Integer("--decimals", settings.Decimals, 0, 255));
    settings.Iterations =
        static_cast<std::int32_t>(arguments.Integer("--iterations", settings.Iterations, 0, INT32_MAX));
    settings.Error = arguments.Number("--error", settings.Error, 0, 1);
    settings.FormattedDisplay = arguments.Has("--formatted");
    const auto& operands = arguments.Operands();
    if (operands.empty())
        throw UsageError("eigen needs an .M file");
    const std::string& file = operands.front();

    // While the scope lives, the core's messages go to this reporter. That includes messages
    // raised while loading and printing, so they add to the exit status.
    StderrReporter reporter;
    ReporterScope scope(reporter);
    TContainer matrices;
    // A negative result from LoadMatrices means no file was read. The run ends at once with status
    // 1 and prints nothing on stdout.
    if (LoadMatrices(file, matrices) < 0) {
        std::fprintf(stderr, "grafida-cli: %s: no such file\n", file.c_str());
        return 1;
    }
    std::vector<const TFLOATARRAY*> chosen;
    // With only the file given, every square matrix in it is solved. With names given, only those
    // matrices are solved.
    if (operands.size() == 1) {
        for (int i = 0; i < matrices.Count(); ++i)
            if (const auto* matrix = matrices.ItemAs<TFLOATARRAY>(i); matrix && matrix->IsSquare())
                chosen.push_back(matrix);
        // Silence would read as success: a file with nothing to solve is a failure.
        if (chosen.empty() && reporter.errors == 0)
            reporter.Error(file + ": no square matrix in the file");
    } else {
        // A name with no matching matrix is reported and counted. The matrices that were found are
        // still printed.
        for (std::size_t k = 1; k < operands.size(); ++k) {
            if (const auto* matrix = matrices.Find<TFLOATARRAY>(operands[k]))
                chosen.push_back(matrix);
            else
                reporter.Error(file + ": no matrix named " + operands[k]);
        }
    }
    // Each matrix's result is gathered as separate lines and joined with "\n". It is then written
    // as one block, so its lines cannot interleave with other output.
    for (const TFLOATARRAY* matrix : chosen) {
        StringListTarget text;
        PrintEigenvalues(*matrix, settings, text);
        std::string lines;
        for (const auto& line : text.lines)
            lines.append(line).append("\n");
        WriteOutput(lines);
    }
    // Any counted error makes the status 1, even when some matrices were printed.
    return reporter.errors ? 1 : 0;
}

} // namespace grafida::cli
