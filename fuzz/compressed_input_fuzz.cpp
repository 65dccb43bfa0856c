// gzip files and standard input over any bytes: the expanded copy, the format told
// from the content, and the molecules a batch would find in them. Every input the
// expander hands out must be readable, or say why it is not.

#include "FuzzSupport.h"
#include "molecule/ElementData.h"
#include "molecule/MoleculeFiles.h"
#include "workspace/files/MoleculeInputs.h"

#include <algorithm>
#include <cstdlib>

using namespace grafida;

namespace {
// Reading every record of a large expanded file would make each run slow.
constexpr std::size_t kInputsRead = 4;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::KeepQuiet();
    SetElementDataDir(GRAFIDA_DATA_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::TextOf(data, size);
    MoleculeFormatOfText(bytes);
    std::string reason;
    std::string_view rest = bytes;
    // Handed over in pieces of a few bytes, as a pipe may hand them.
    const auto copy = CopyInput(
        [&](char* buffer, std::size_t room) -> long long {
            const std::size_t count = std::min({room, rest.size(), std::size_t{7}});
            rest.copy(buffer, count);
            rest.remove_prefix(count);
            return static_cast<long long>(count);
        },
        Compression::Detect, reason);
    if (!copy && reason.empty())
        std::abort(); // a refusal always says why
    if (copy)
        MoleculeFormatOfText(copy->Head(1 << 16));

    for (const char* name : {"fuzz.sdf.gz", "fuzz.smi.gz", "fuzz.hin.gz"}) {
        const std::string path = fuzz::WriteScratchFile(name, bytes);
        MoleculeFileExpander expander;
        std::vector<MoleculeInput> inputs;
        std::vector<std::string> messages;
        if (!expander.Expand(path, inputs, messages) && messages.empty())
            std::abort();
        for (std::size_t k = 0; k < inputs.size() && k < kInputsRead; ++k)
            ReadMoleculeInput(inputs[k], MoleculeReadOptions{.embed3D = false});
    }
    return 0;
}
