// The exact DE, CjDe and CFDe of one large graph, with their times and weighted sums:
//   path_sums GRAPH   (flake7 ... tree2000, as in paths_bench)
// prints "GRAPH n DE-seconds Cluj-seconds sum(DE) sum(CjDe) sum(CFDe)", the seconds of
// processor time (the machine is shared: wall time depends on the others). A weighted sum
// gives every cell its own weight, so two engines whose sums agree agree cell for cell
// but for a vanishing chance. bench/frontier builds this program on this tree and on
// an earlier one and compares both, graph by graph.
#include "LargeGraphs.h"
#include "topology/Cluj.h"
#include "topology/Detour.h"
#include "topology/Distance.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

using namespace grafida;

// Sum of weight(i, j) * cell(i, j), the weight a fixed pseudo-random number of the cell.
double WeightedSum(const TFLOATARRAY& matrix) {
    double sum = 0;
    for (std::uint32_t i = 1; i <= matrix.Rows(); ++i)
        for (std::uint32_t j = 1; j <= matrix.Cols(); ++j)
            sum += static_cast<double>((i * 7919u + j * 104729u) % 1009u + 1) * matrix.Get(i, j);
    return sum;
}

double Seconds(std::clock_t since) {
    return static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: path_sums GRAPH\n");
        return 2;
    }
    const auto& makers = bench::LargeGraphMakers();
    if (makers.find(argv[1]) == makers.end()) {
        std::fprintf(stderr, "path_sums: no graph %s\n", argv[1]);
        return 2;
    }
    const TFLOATARRAY a = makers.at(argv[1])();
    const auto distance = CalcDistance(&a);
    std::clock_t started = std::clock();
    const auto detour = CalcDetour(&a);
    const double detourSeconds = Seconds(started);
    started = std::clock();
    const ClujMatrices cluj = CalcClujDetourMatrices(&a, distance.get(), detour.get(), true, true);
    const double clujSeconds = Seconds(started);
    std::printf("%s %u %.2f %.2f %.0f %.0f %.0f\n", argv[1], a.Rows(), detourSeconds, clujSeconds,
                WeightedSum(*detour), WeightedSum(*cluj.whole), WeightedSum(*cluj.fragmental));
    return 0;
}
