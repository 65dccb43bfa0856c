// The exact detour and Cluj detour matrices of large polycyclic graphs: benzenoid
// flakes of 7, 19 and 37 rings, the fullerenes C60, C70 and C80, zigzag and armchair
// nanotube segments of 60 to 100 atoms, random cubic graphs of 60, 80 and 100
// vertices, and a 2000-vertex tree. One iteration each (a search takes seconds): read
// the CPU column, the machine is shared. bench/compare-paths runs the same program
// built on an earlier engine beside this one.
#include "LargeGraphs.h"
#include "topology/Cluj.h"
#include "topology/Detour.h"
#include "topology/Distance.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

using namespace grafida;

const TFLOATARRAY& Graph(const std::string& name) {
    static std::map<std::string, TFLOATARRAY> made;
    auto found = made.find(name);
    if (found == made.end())
        found = made.emplace(name, bench::LargeGraphMakers().at(name)()).first;
    return found->second;
}

void BM_Detour(benchmark::State& state, const std::string& name) {
    const TFLOATARRAY& a = Graph(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcDetour(&a));
}

// CjDe and CFDe from one walk over the longest paths, the detour matrix given.
void BM_ClujDetour(benchmark::State& state, const std::string& name) {
    const TFLOATARRAY& a = Graph(name);
    const auto distance = CalcDistance(&a);
    const auto detour = CalcDetour(&a);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcClujDetourMatrices(&a, distance.get(), detour.get(), true, true));
}

// CjDi and CFDi, for the tree: with DE, CjDe and CFDe these are the path matrices of
// the nine basic matrices.
void BM_ClujDistance(benchmark::State& state, const std::string& name) {
    const TFLOATARRAY& a = Graph(name);
    const auto distance = CalcDistance(&a);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcClujDistanceMatrices(&a, distance.get(), true, true));
}

#define GRAFIDA_PATHS(name)                                                                                  \
    BENCHMARK_CAPTURE(BM_Detour, name, #name)->Unit(benchmark::kSecond)->Iterations(1);                      \
    BENCHMARK_CAPTURE(BM_ClujDetour, name, #name)->Unit(benchmark::kSecond)->Iterations(1)

GRAFIDA_PATHS(flake7);
GRAFIDA_PATHS(flake19);
GRAFIDA_PATHS(flake37);
GRAFIDA_PATHS(C60);
GRAFIDA_PATHS(C70);
GRAFIDA_PATHS(C80);
GRAFIDA_PATHS(zigzag8x8);
GRAFIDA_PATHS(zigzag10x8);
GRAFIDA_PATHS(zigzag10x10);
GRAFIDA_PATHS(armchair8x8);
GRAFIDA_PATHS(armchair10x8);
GRAFIDA_PATHS(armchair10x10);
GRAFIDA_PATHS(cubic60);
GRAFIDA_PATHS(cubic80);
GRAFIDA_PATHS(cubic100);
GRAFIDA_PATHS(tree2000);
BENCHMARK_CAPTURE(BM_ClujDistance, tree2000, "tree2000")->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
