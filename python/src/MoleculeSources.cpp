/*
 * Turns file paths into one input per molecule, and turns such inputs, single SMILES strings and
 * in-memory MOL blocks into molecules. A FileExpander wraps one MoleculeFileExpander, and each
 * ExpandFiles overload uses a single FileExpander for all its paths. The two Expand overloads
 * differ only in how a failed file is handled: one throws, the other records warnings. SMILES and
 * MOL text first goes through ReadMoleculeRecord and then ThroughWorkFileText. The reader then
 * stamps the source and title on the molecule, and any failed step gives std::nullopt.
 */
#include "MoleculeSources.h"

#include "Errors.h"
#include "TaskThreads.h"
#include "numeric/Reporter.h"

#include <cmath>
#include <iterator>

namespace grafida::python {

std::vector<MoleculeInput> FileExpander::Expand(const std::string& path) {
    std::vector<MoleculeInput> inputs;
    std::vector<std::string> messages;
    // The reader's messages become the Failure's text, one per line. With no messages the text is
    // "failed".
    if (!expander_.Expand(path, inputs, messages))
        throw Failure(JoinedMessages(messages));
    return inputs;
}

std::vector<MoleculeInput> FileExpander::Expand(const std::string& path, std::vector<std::string>& warnings) {
    std::vector<MoleculeInput> inputs;
    std::vector<std::string> messages;
    const bool read = expander_.Expand(path, inputs, messages);
    // Every message is passed on with its path, even when the file was read. On a failed read, any
    // inputs gathered so far are thrown away so that the caller sees none.
    for (const std::string& message : messages)
        warnings.push_back(path + ": " + message);
    if (!read)
        inputs.clear();
    return inputs;
}

std::vector<MoleculeInput> ExpandFiles(const std::vector<std::string>& paths) {
    // One expander serves all paths, so names stay unique across files. The first path that fails
    // throws, and the inputs of earlier paths are lost with it.
    FileExpander expander;
    std::vector<MoleculeInput> inputs;
    for (const std::string& path : paths) {
        auto more = expander.Expand(path);
        std::move(more.begin(), more.end(), std::back_inserter(inputs));
    }
    return inputs;
}

std::vector<MoleculeInput> ExpandFiles(const std::vector<std::string>& paths,
                                       std::vector<std::string>& warnings) {
    FileExpander expander;
    std::vector<MoleculeInput> inputs;
    for (const std::string& path : paths) {
        auto more = expander.Expand(path, warnings);
        std::move(more.begin(), more.end(), std::back_inserter(inputs));
    }
    return inputs;
}

std::optional<TMolecula> ReadInput(const MoleculeInput& input, const MoleculeReadOptions& options,
                                   Keep keep) {
    // Keep only decides whether the reader keeps atom properties. Identity is set only on a
    // molecule that was read.
    auto molecule = ReadMoleculeInput(input, options, keep == Keep::Properties);
    if (molecule)
        SetIdentity(*molecule, input);
    return molecule;
}

void SetIdentity(TMolecula& molecule, const MoleculeInput& input) {
    molecule.SetSourceFile(input.file);
    // A record's own title and number win. An input without a record takes its name and counts as
    // record 1.
    molecule.SetTitle(input.record ? input.record->title : input.name);
    molecule.SetRecordNumber(input.record ? input.record->number : 1);
}

std::optional<TMolecula> ReadSmiles(const std::string& smiles, const std::string& name,
                                    const MoleculeReadOptions& options, Keep keep) {
    MoleculeRecord record;
    record.number = 1;
    record.length = smiles.size();
    // For "CCO ethanol", blank is 3 and the title starts at 4, giving "ethanol". For "CCO", blank
    // is npos and the title stays empty.
    const std::size_t blank = smiles.find_first_of(" \t");
    if (blank != std::string::npos) {
        const std::size_t title = smiles.find_first_not_of(" \t", blank);
        if (title != std::string::npos)
            record.title = smiles.substr(title);
    }
    const std::string source = "SMILES";
    // Unnamed and untitled, the molecule is named after its SMILES.
    std::string chosen =
        MoleculeNameOfTitle(!name.empty()           ? std::string_view(name)
                            : !record.title.empty() ? std::string_view(record.title)
                                                    : std::string_view(smiles).substr(0, blank));
    // An empty result falls back to "smiles", so the record is never read without a name.
    if (chosen.empty())
        chosen = "smiles";
    const auto read = ReadMoleculeRecord(smiles, MoleculeFormat::Smiles, record, source, chosen, options);
    if (!read)
        return std::nullopt;
    auto molecule = ThroughWorkFileText(*read, keep == Keep::Properties);
    if (molecule) {
        molecule->SetSourceFile(kSmilesSource);
        // The title is the given name or the text's title, and may be empty. It never falls back
        // to the SMILES, unlike the name.
        molecule->SetTitle(!name.empty() ? name : record.title);
    }
    return molecule;
}

std::optional<TMolecula> ReadMolBlock(const std::string& block, const std::string& name,
                                      const std::string& title, const std::string& source, bool coordinates,
                                      const MoleculeReadOptions& options) {
    MoleculeRecord record;
    record.number = 1;
    record.length = block.size();
    record.title = title;
    std::string chosen = MoleculeNameOfTitle(!name.empty() ? name : title);
    if (chosen.empty())
        chosen = source;
    const auto read = ReadMoleculeRecord(block, MoleculeFormat::Mol, record, source, chosen, options);
    if (!read)
        return std::nullopt;
    // This always passes true, so a MOL block keeps its atom properties whatever the caller wants.
    auto molecule = ThroughWorkFileText(*read, true);
    if (!molecule)
        return std::nullopt;
    // Every atom's x, y and z are overwritten with NaN, whatever the block held.
    if (!coordinates)
        for (int i = 0; i < molecule->VertexCount(); ++i)
            molecule->Atoms[i].SetCoords(std::nan(""), std::nan(""), std::nan(""));
    molecule->SetSourceFile(source);
    molecule->SetTitle(!name.empty() ? name : title);
    return molecule;
}

} // namespace grafida::python
