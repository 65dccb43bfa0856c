#pragma once
// The large graphs of the path benchmarks by name: benzenoid flakes of 7, 19 and 37
// rings, the fullerenes C60, C70 and C80, zigzag and armchair nanotube segments of 64
// to 100 atoms, random cubic graphs of 40 to 100 vertices and a 2000-vertex tree.

#include "graphs/GraphFamilies.h"

#include <functional>
#include <map>
#include <string>

namespace grafida::bench {

inline const std::map<std::string, std::function<TFLOATARRAY()>>& LargeGraphMakers() {
    static const std::map<std::string, std::function<TFLOATARRAY()>> makers = {
        {"flake7", [] { return graphs::HexagonalFlake(2); }},
        {"flake19", [] { return graphs::HexagonalFlake(3); }},
        {"flake37", [] { return graphs::HexagonalFlake(4); }},
        {"C60",
         [] {
             return graphs::FullereneFromSpiral("C60", 60, {1, 7, 9, 11, 13, 15, 18, 20, 22, 24, 26, 32});
         }},
        {"C70",
         [] {
             return graphs::FullereneFromSpiral("C70", 70, {1, 7, 9, 11, 13, 15, 27, 29, 31, 33, 35, 37});
         }},
        {"C80", [] { return graphs::ChamferedDodecahedron(); }},
        {"zigzag8x8", [] { return graphs::ZigzagTube(8, 8); }},
        {"zigzag10x8", [] { return graphs::ZigzagTube(10, 8); }},
        {"zigzag10x10", [] { return graphs::ZigzagTube(10, 10); }},
        {"armchair8x8", [] { return graphs::ArmchairTube(8, 8); }},
        {"armchair10x8", [] { return graphs::ArmchairTube(10, 8); }},
        {"armchair10x10", [] { return graphs::ArmchairTube(10, 10); }},
        {"cubic40", [] { return graphs::RandomCubic(40, 1); }},
        {"cubic60", [] { return graphs::RandomCubic(60, 1); }},
        {"cubic80", [] { return graphs::RandomCubic(80, 1); }},
        {"cubic100", [] { return graphs::RandomCubic(100, 1); }},
        {"tree2000", [] { return graphs::RandomTree(2000, 7); }},
    };
    return makers;
}

} // namespace grafida::bench
