/*
 * Computes one index-table row per source on worker threads through RunTasks, then assembles the
 * rows in input order on the calling thread. Each task writes only its own slot of a preallocated
 * row vector. It either computes straight from a molecule already in memory or reads the input
 * first. The assembly loop then gives each row a name that is unique regardless of letter case,
 * keeps the cells after the name column, and collects reader messages and row notes; a failed or
 * timed-out task instead gets an error.
 */
#include "MoleculeIndices.h"

#include "MoleculeSources.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace grafida::python {

namespace {

// The label for messages: an unread input's own label, or an in-memory molecule's name.
std::string LabelOf(const IndexSource& source) {
    if (const auto* input = std::get_if<MoleculeInput>(&source))
        return input->label;
    return std::get<const TMolecula*>(source)->Name();
}

// Case-folded key for name uniqueness; bytes pass through unsigned char so std::tolower never
// receives a negative value.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

RowIdentity IdentityOf(const IndexSource& source) {
    // An unread input takes its title and record number from its record when it has one; without a
    // record the title is its name and the record number is 1.
    if (const auto* input = std::get_if<MoleculeInput>(&source))
        return {input->name, input->record ? input->record->title : input->name, input->file,
                input->record ? input->record->number : 1};
    const TMolecula& molecule = *std::get<const TMolecula*>(source);
    return {molecule.Name(), molecule.Title(), molecule.SourceFile(), molecule.RecordNumber()};
}

IndexBatch CalcIndexBatch(const std::vector<IndexSource>& sources, const IndexRequest& request,
                          const MoleculeReadOptions& read, int jobs, std::optional<double> timeoutSeconds,
                          const DoneCounter& onDone) {
    IndexBatch batch;
    batch.columns = IndexColumns(request);
    // Preallocated so each task writes only rows[index] and no slot is shared between threads.
    std::vector<IndexRow> rows(sources.size());
    const auto outcomes = RunTasks(
        sources.size(), jobs, timeoutSeconds,
        [&](std::size_t index) {
            const IndexSource& source = sources[index];
            if (const auto* molecule = std::get_if<const TMolecula*>(&source)) {
                rows[index] = CalcIndexRow(**molecule, request);
                return true;
            }
            const auto molecule = ReadInput(std::get<MoleculeInput>(source), read, Keep::WorkFile);
            // A failed read leaves rows[index] default-constructed; the assembly loop then uses
            // the outcome's messages as the row's error.
            if (!molecule)
                return false;
            rows[index] = CalcIndexRow(*molecule, request);
            return true;
        },
        onDone);
    batch.rows.reserve(sources.size());
    // Names are unique in a table, as in the program's molecule list (letter case
    // aside): molecules handed over in memory may share one.
    std::set<std::string> taken;
    const auto isTaken = [&](std::string_view name) { return taken.contains(Lowered(name)); };
    // Names are settled in input order: if two sources are both called ethanol, the first keeps it
    // and the second gets whatever UniqueMoleculeName returns once isTaken rejects ethanol.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const TaskOutcome& outcome = outcomes[i];
        IndexRowOutcome row{IdentityOf(sources[i]), LabelOf(sources[i]), {}, {}};
        row.identity.molecule = UniqueMoleculeName(row.identity.molecule, isTaken);
        // Inserted after naming, so every later row sees this name as taken.
        taken.insert(Lowered(row.identity.molecule));
        // A failed row keeps no cells; its error is a time-limit note (0 seconds when no limit was
        // given) or the joined reader messages.
        if (outcome.ok) {
            for (const std::string& message : outcome.messages)
                batch.notes.push_back(row.label + ": " + message);
            // The first cell is the molecule's name, already in the identity.
            row.cells.assign(std::make_move_iterator(rows[i].cells.begin() + 1),
                             std::make_move_iterator(rows[i].cells.end()));
            // Row notes follow that row's reader messages, keeping notes in row order.
            batch.notes.insert(batch.notes.end(), rows[i].notes.begin(), rows[i].notes.end());
        } else {
            // The reader's messages name the record already; a time limit names the molecule.
            row.error = outcome.timedOut ? TimedOutNote(row.identity.molecule, timeoutSeconds.value_or(0))
                                         : JoinedMessages(outcome.messages);
        }
        batch.rows.push_back(std::move(row));
    }
    return batch;
}

} // namespace grafida::python
