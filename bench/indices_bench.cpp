// The scalar descriptor families over the drug-like SMILES of bench/data: every
// family on a fresh graph per molecule (so shared quantities are computed within the
// figure), and each family alone after the graph's shared quantities exist.

#include "indices/Descriptors.h"
#include "molecule/ElementData.h"
#include "molecule/MoleculeFiles.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using namespace grafida;

// Built once, on the first call, and shared by both benchmarks. The element data folder is set
// before any record is read, and only records that read as molecules are kept.
const std::vector<TMolecula>& Molecules() {
    static const std::vector<TMolecula> molecules = [] {
        SetElementDataDir(GRAFIDA_DATA_DIR);
        const std::string path = std::string(GRAFIDA_BENCH_DATA_DIR) + "/drug-like.smi";
        std::vector<TMolecula> read;
        ScanMoleculeRecords(path, MoleculeFormat::Smiles,
                            [&](const MoleculeRecord& record, std::string_view text) {
                                if (auto molecule = ReadMoleculeRecord(text, MoleculeFormat::Smiles, record,
                                                                       path, "m", {.embed3D = false}))
                                    read.push_back(std::move(*molecule));
                                // The callback's result tells the scan whether to go on. It turns
                                // false once 200 molecules are kept, so records that fail to read
                                // do not count toward the 200.
                                return read.size() < 200;
                            });
        return read;
    }();
    return molecules;
}

void BM_AllScalarFamilies(benchmark::State& state) {
    for (auto _ : state)
        for (const TMolecula& molecule : Molecules()) {
            // A fresh graph for each molecule inside the timed loop, so whatever the families
            // share is computed anew and counted in this figure.
            const MoleculeGraph graph(molecule);
            for (const DescriptorFamily& family : ScalarFamilies())
                benchmark::DoNotOptimize(family.compute(graph));
        }
    // The items are molecules: 5 iterations over 200 molecules report 1000, so the rate is per
    // molecule.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Molecules().size()));
}
BENCHMARK(BM_AllScalarFamilies)->Unit(benchmark::kMillisecond);

void BM_OneFamily(benchmark::State& state) {
    // range(0) picks one family by its position in ScalarFamilies(); the DenseRange below runs
    // every position once.
    const DescriptorFamily& family = ScalarFamilies()[static_cast<size_t>(state.range(0))];
    state.SetLabel(family.name);
    std::vector<MoleculeGraph> graphs;
    // Before timing, every family is computed once on each graph, so the graph's shared quantities
    // already exist and the loop below times this family alone.
    for (const TMolecula& molecule : Molecules()) {
        graphs.emplace_back(molecule);
        for (const DescriptorFamily& each : ScalarFamilies())
            each.compute(graphs.back());
    }
    for (auto _ : state)
        for (const MoleculeGraph& graph : graphs)
            benchmark::DoNotOptimize(family.compute(graph));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(graphs.size()));
}
// One instance per family, indices 0 to size - 1.
BENCHMARK(BM_OneFamily)
    ->DenseRange(0, static_cast<int>(ScalarFamilies().size()) - 1)
    ->Unit(benchmark::kMillisecond);

} // namespace
