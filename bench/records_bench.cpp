// Reading drug-like SMILES (bench/data/drug-like.smi) with and without the 3D
// embedding, against computing grafida-cli's descriptor row of the same molecules:
// how much of a batch over SMILES the embedding takes.

#include "indices/IndexTable.h"
#include "molecule/ElementData.h"
#include "molecule/MoleculeFiles.h"
#include "numeric/Reporter.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace grafida;

// Built from the compile-time data folder at static initialisation.
const std::string kSmiles = std::string(GRAFIDA_BENCH_DATA_DIR) + "/drug-like.smi";

// A record's place in the file and its text held in memory, so the timed loops read no file.
struct Record {
    MoleculeRecord place;
    std::string text;
};

// The first 100 records of the file: enough for a steady figure per molecule.
const std::vector<Record>& Records() {
    // Filled once. The scan stops after 100 records, and every record is kept, whether or not it
    // parses.
    static const std::vector<Record> records = [] {
        std::vector<Record> read;
        ScanMoleculeRecords(kSmiles, MoleculeFormat::Smiles,
                            [&](const MoleculeRecord& record, std::string_view text) {
                                // The text is copied into a string the Record owns.
                                read.push_back({record, std::string(text)});
                                return read.size() < 100;
                            });
        return read;
    }();
    return records;
}

// The shared body of both read benchmarks: embed is the only thing that differs between them. The
// element data folder is set before the loop, so setting it is not timed.
void ReadAll(benchmark::State& state, bool embed) {
    SetElementDataDir(GRAFIDA_DATA_DIR);
    for (auto _ : state)
        for (const Record& record : Records())
            benchmark::DoNotOptimize(ReadMoleculeRecord(record.text, MoleculeFormat::Smiles, record.place,
                                                        kSmiles, "m", {.embed3D = embed}));
    // One item per record, including records that fail to read.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Records().size()));
}

void BM_ReadSmilesWithout3D(benchmark::State& state) {
    ReadAll(state, false);
}
BENCHMARK(BM_ReadSmilesWithout3D)->Unit(benchmark::kMillisecond);

void BM_ReadSmilesEmbedded(benchmark::State& state) {
    ReadAll(state, true);
}
BENCHMARK(BM_ReadSmilesEmbedded)->Unit(benchmark::kMillisecond);

// The molecules are read before the loop with the default read options, and records that fail are
// dropped. The loop times only CalcIndexRow, so the items are the molecules kept.
void BM_DescriptorRows(benchmark::State& state) {
    SetElementDataDir(GRAFIDA_DATA_DIR);
    std::vector<TMolecula> molecules;
    for (const Record& record : Records())
        if (auto molecule =
                ReadMoleculeRecord(record.text, MoleculeFormat::Smiles, record.place, kSmiles, "m", {}))
            molecules.push_back(std::move(*molecule));
    for (auto _ : state)
        for (const TMolecula& molecule : molecules)
            benchmark::DoNotOptimize(CalcIndexRow(molecule, IndexRequest{}));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(molecules.size()));
}
BENCHMARK(BM_DescriptorRows)->Unit(benchmark::kMillisecond);

} // namespace
