// The exact DE, CjDe and CFDe of one large graph, with their times and weighted sums:
//   path_sums GRAPH   (flake7 ... tree2000, as in paths_bench)
// prints "GRAPH n DE-seconds Cluj-seconds sum(DE) sum(CjDe) sum(CFDe)", the seconds of
// processor time (the machine is shared: wall time depends on the others). A weighted sum
// gives every cell its own weight, so two engines whose sums agree agree cell for cell
// but for a vanishing chance. bench/frontier builds this program on this tree and on
// an earlier one and compares both, graph by graph.
#include "graphs/GraphFamilies.h"
#include "topology/Cluj.h"
#include "topology/Detour.h"
#include "topology/Distance.h"

#include <ctime>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace grafida;

TFLOATARRAY Graph(const std::string& name) {
    static const std::map<std::string, std::function<TFLOATARRAY()>> makers = {
        {"flake7", [] { return graphs::HexagonalFlake(2); }},
        {"flake19", [] { return graphs::HexagonalFlake(3); }},
        {"flake37", [] { return graphs::HexagonalFlake(4); }},
        {"C60",
         [] {
             return graphs::FullereneFromSpiral("C60", 60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32});
         }},
        {"C80", [] { return graphs::ChamferedDodecahedron(); }},
        {"zigzag8x8", [] { return graphs::ZigzagTube(8, 8); }},
        {"zigzag10x8", [] { return graphs::ZigzagTube(10, 8); }},
        {"zigzag10x10", [] { return graphs::ZigzagTube(10, 10); }},
        {"armchair8x8", [] { return graphs::ArmchairTube(8, 8); }},
        {"armchair10x10", [] { return graphs::ArmchairTube(10, 10); }},
        {"cubic40", [] { return graphs::RandomCubic(40, 1); }},
        {"cubic60", [] { return graphs::RandomCubic(60, 1); }},
        {"cubic80", [] { return graphs::RandomCubic(80, 1); }},
        {"cubic100", [] { return graphs::RandomCubic(100, 1); }},
        {"tree2000", [] { return graphs::RandomTree(2000, 7); }},
    };
    return makers.at(name)();
}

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
    const TFLOATARRAY a = Graph(argv[1]);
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
