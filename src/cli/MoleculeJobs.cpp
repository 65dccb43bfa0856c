/*
 * Shared batch machinery for the molecule commands. It expands file operands into inputs, reads
 * molecules, parses the common options, and keeps the first input of each molecule name.
 * RunMoleculeTasks runs a task per input through RunTasks, with the core's messages collected per
 * molecule and a progress line on a terminal. Each successful output goes to the command's accept
 * callback, and a stop request ends the process by its signal. Commands call ReadBatchOptions,
 * then ExpandMoleculeFiles, optionally FirstOfEachName, then RunMoleculeTasks.
 */
#include "cli/MoleculeJobs.h"

#include "cli/Interruption.h"
#include "cli/ParallelRunner.h"
#include "cli/TerminalProgress.h"
#include "numeric/CollectingReporter.h"
#include "numeric/NumberText.h"
#include "numeric/Reporter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>

namespace grafida::cli {

std::vector<MoleculeInput> ExpandMoleculeFiles(const std::vector<std::string>& files,
                                               const MoleculeSourceOptions& sources, int& failed) {
    // Standard input can be consumed only once, so a second "-" is a usage error when dash means
    // standard input.
    if (sources.dashIsStandardInput && std::count(files.begin(), files.end(), "-") > 1)
        throw UsageError("standard input (-) can be read only once");
    std::vector<MoleculeInput> inputs;
    MoleculeFileExpander expander(sources);
    for (const std::string& file : files) {
        std::vector<std::string> messages;
        // Messages are printed with the operand's name in front. A false return counts the file as
        // failed, and the remaining operands are still expanded.
        const bool read = expander.Expand(file, inputs, messages);
        for (const auto& message : messages)
            std::fprintf(stderr, "grafida-cli: %s: %s\n", file.c_str(), message.c_str());
        if (!read)
            ++failed;
    }
    return inputs;
}

std::optional<TMolecula> ReadMolecule(const MoleculeInput& input, const MoleculeReadOptions& options) {
    return ReadMoleculeInput(input, options);
}

// The molecule is loaded from HIN, saved as workDir/<name>.TOP, and loaded again from that file,
// so the result is the molecule as read back from its saved form. Two molecules with one name
// write the same work file.
std::optional<TMolecula> ReadMolecule(const std::string& hinFile, const std::string& workDir) {
    TMolecula read;
    if (!read.LoadFromHIN(hinFile))
        return std::nullopt;
    const std::string workFile = workDir + "/" + read.Name() + ".TOP";
    if (!read.SaveToFile(workFile))
        return std::nullopt;
    TMolecula molecule;
    if (!molecule.LoadFromFile(workFile))
        return std::nullopt;
    return molecule;
}

std::optional<TMolecula> ReadMolecule(const std::string& hinFile) {
    return ReadMoleculeInput(MoleculeInput{.file = hinFile});
}

// options is taken by value, so the caller's set is not changed.
std::set<std::string> With(std::set<std::string> options, const std::set<std::string>& more) {
    options.insert(more.begin(), more.end());
    return options;
}

BatchOptions ReadBatchOptions(const Arguments& arguments, const std::vector<std::string>& outputFormats) {
    BatchOptions options;
    // Each --format value is either an output format from outputFormats or a molecule file format.
    // Repeating the same value is accepted, but two different values of one kind are rejected:
    // "--format csv --format tsv" is a usage error.
    for (const std::string& value : arguments.Values("--format")) {
        const bool output =
            std::find(outputFormats.begin(), outputFormats.end(), value) != outputFormats.end();
        const auto input = MoleculeFormatNamed(value);
        if (!output && !input) {
            std::string outputs;
            for (const std::string& format : outputFormats)
                outputs += (outputs.empty() ? "" : ", ") + format;
            throw UsageError("--format takes hin, sdf, mol, mol2 or smi for the molecule files" +
                             (outputs.empty() ? std::string() : " and " + outputs + " for the output") +
                             ", not '" + value + "'");
        }
        if ((output && options.outputFormat && *options.outputFormat != value) ||
            (input && options.sources.format && *options.sources.format != *input))
            throw UsageError("--format is given two " + std::string(output ? "output" : "molecule file") +
                             " formats");
        if (output)
            options.outputFormat = value;
        else
            options.sources.format = input;
    }
    // --out and --output are one option: both may appear only with the same value, and --output is
    // used when it is present.
    if (arguments.Has("--out") && arguments.Has("--output") &&
        arguments.Value("--out") != arguments.Value("--output"))
        throw UsageError("--out and --output are one option, given two values");
    options.out = arguments.Has("--output") ? arguments.Value("--output") : arguments.Value("--out");
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0, in which case the default becomes 1 job. The value must
    // lie between 1 and 1024.
    options.jobs = static_cast<int>(arguments.Integer("--jobs", cores ? cores : 1, 1, 1024));
    if (arguments.Has("--timeout"))
        options.timeoutSeconds = arguments.Number("--timeout", 0, 0.001, 1e7);
    options.quiet = arguments.Has("--quiet");
    options.embed3D = arguments.Has("--embed-3d");
    options.no3d = arguments.Has("--no-3d");
    if (options.embed3D && options.no3d)
        throw UsageError("--embed-3d and --no-3d ask for opposite things");
    return options;
}

// True only when a SMILES input is present and neither --embed-3d nor --no-3d was given, which is
// when the note about missing 3D applies.
bool SmilesLack3D(const std::vector<MoleculeInput>& inputs, const BatchOptions& options) {
    return !options.embed3D && !options.no3d &&
           std::any_of(inputs.begin(), inputs.end(),
                       [](const MoleculeInput& input) { return input.format == MoleculeFormat::Smiles; });
}

void NoteSmilesLack3D(const char* what) {
    std::fprintf(stderr, "grafida-cli: SMILES have no 3D coordinates without --embed-3d: %s\n", what);
}

// Inputs keep their order. A later input with a name already seen is reported against the first
// one's label and dropped, and failed is set.
std::vector<MoleculeInput> FirstOfEachName(const std::vector<MoleculeInput>& inputs, bool& failed) {
    std::map<std::string, std::size_t> firstOfName;
    std::vector<MoleculeInput> kept;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto [first, isNew] = firstOfName.emplace(inputs[i].name, i);
        if (isNew) {
            kept.push_back(inputs[i]);
            continue;
        }
        std::fprintf(stderr, "grafida-cli: %s: molecule %s was already read from %s; skipped\n",
                     inputs[i].label.c_str(), inputs[i].name.c_str(), inputs[first->second].label.c_str());
        failed = true;
    }
    return kept;
}

int RunMoleculeTasks(const std::vector<MoleculeInput>& inputs, const BatchOptions& options,
                     const MoleculeTask& task,
                     const std::function<bool(std::size_t index, const std::string& output)>& accept) {
    // The progress line is shown only when stderr is a terminal and --quiet is absent.
    TerminalProgress progress(inputs.size(), !options.quiet && StderrIsTerminal());
    int status = 0;
    std::size_t delivered = 0;

    RunOptions run;
    run.jobs = options.jobs;
    if (options.timeoutSeconds)
        run.timeout = std::chrono::milliseconds(static_cast<long long>(*options.timeoutSeconds * 1000));
    run.onFinished = [&] { progress.Advance(); };
    run.onResult = [&](std::size_t index, const TaskResult& result) {
        const std::string& file = inputs[index].label;
        // The progress line is cleared before any message, so stderr text does not mix with it.
        if (!result.ok || !result.messages.empty())
            progress.Clear();
        for (const auto& message : result.messages)
            std::fprintf(stderr, "grafida-cli: %s: %s\n", file.c_str(), message.c_str());
        if (result.timedOut) {
            std::fprintf(stderr, "grafida-cli: %s: %s\n", file.c_str(),
                         TimedOutNote(inputs[index].name, *options.timeoutSeconds).c_str());
        }
        // A failure that carries neither messages nor a timeout still gets a "failed" line, so no
        // failed molecule goes unreported.
        if (!result.ok) {
            if (!result.timedOut && result.messages.empty())
                std::fprintf(stderr, "grafida-cli: %s: failed\n", file.c_str());
            status = 1;
        } else if (!accept(index, result.output)) {
            status = 1;
            // A file write given up for a stop request is not done.
            if (PendingInterruption())
                return;
        }
        delivered = index + 1;
    };
    run.stopRequested = [] { return PendingInterruption() != 0; };
    // The handlers are in place only for the duration of RunTasks. The previous actions come back
    // when this function returns.
    const InterruptionScope interruption;
    const bool complete = RunTasks(
        inputs.size(),
        [&](std::size_t index, std::string& output, std::vector<std::string>& messages) {
            // The core's messages raised during this task are collected into the task's list.
            // onResult prints them with the input's label.
            CollectingReporter reporter(messages);
            ReporterScope scope(reporter);
            return task(inputs[index], output);
        },
        run);
    // When the run is incomplete, the pending signal is reported with the count of molecules
    // delivered, and the process ends by that signal. This call does not return.
    if (!complete) {
        const int signal = PendingInterruption();
        progress.Clear();
        std::fprintf(stderr,
                     "grafida-cli: stopped by %s after %zu of %zu molecules; what was written is whole\n",
                     InterruptionName(signal), delivered, inputs.size());
        EndByInterruption(signal);
    }
    return status;
}

} // namespace grafida::cli
