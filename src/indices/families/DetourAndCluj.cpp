// Sums over the detour matrix and the IP/IE sums of the four Cluj matrices, built by
// the topology layer's exact builders and kept with the graph.

#include "indices/families/Families.h"
#include "topology/ClujIndices.h"

namespace grafida::families {

// Three columns read from the graph's detour matrix. A disconnected graph gets an all-empty row
// before the matrix is even requested.
DescriptorFamily DetourIndices() {
    const std::string f = "detour indices";
    const std::string reference =
        "Trinajstic, Nikolic, Lucic, Amic & Mihalic, J. Chem. Inf. Comput. Sci. 37 (1997) 631";
    return {f,
            {MakeColumn(f, "detour", "detour index", "half the sum of the detour matrix", reference,
                        {"DetourIndex"}),
             MakeColumn(f, "comb_detour", "hyper-detour index", "sum over pairs of detour(detour + 1)/2",
                        reference),
             MakeColumn(f, "DetourHarary", "detour Harary index", "sum over pairs of 1/detour",
                        "Ivanciuc & Balaban, MATCH 30 (1994) 141")},
            [](const MoleculeGraph& graph) {
                if (!graph.IsConnected())
                    return EmptyRow(3, graph.DisconnectedNote());
                // The matrix is held by the graph and returned as a pointer. A null pointer means
                // it could not be built, so the row is left empty rather than computed.
                const TFLOATARRAY* built = graph.DetourMatrix();
                if (!built)
                    return EmptyRow(3, "the detour matrix could not be built");
                const TFLOATARRAY& detour = *built;
                const int n = graph.AtomCount();
                double sum = 0, hyper = 0, harary = 0;
                // The matrix is read with indices 1..n, and only pairs with i < j are summed, so
                // each unordered pair counts once; that is why the detour index equals half the
                // full matrix sum. For example, three atoms with every detour 2 give sum 6,
                // hyper-detour 3*(2*3/2) = 9 and Harary 1.5.
                for (int i = 1; i <= n; ++i)
                    for (int j = i + 1; j <= n; ++j) {
                        const double length = detour.Get(i, j);
                        sum += length;
                        hyper += length * (length + 1) / 2;
                        harary += 1 / length;
                    }
                return std::vector<DescriptorCell>{DescriptorCell::Of(sum), DescriptorCell::Of(hyper),
                                                   DescriptorCell::Of(harary)};
            }};
}

// Eight columns: IP then IE for each of the four Cluj matrices, in the order distance whole,
// distance fragmental, detour whole, detour fragmental. The row loop below visits the matrices in
// that same order.
DescriptorFamily ClujIndices() {
    const std::string f = "Cluj indices";
    const std::string reference = "Diudea, J. Chem. Inf. Comput. Sci. 37 (1997) 300";
    std::vector<DescriptorColumn> columns;
    const char* matrices[][2] = {{"CjDi", "Cluj distance"},
                                 {"CFDi", "fragmental Cluj distance"},
                                 {"CjDe", "Cluj detour"},
                                 {"CFDe", "fragmental Cluj detour"}};
    for (const auto& [code, label] : matrices) {
        columns.push_back(MakeColumn(f, std::string("IP_") + code,
                                     std::string("IP of the ") + label + " matrix",
                                     "sum over all pairs of M_ij M_ji", reference));
        columns.push_back(MakeColumn(f, std::string("IE_") + code,
                                     std::string("IE of the ") + label + " matrix",
                                     "sum over bonds of M_ij M_ji", reference));
    }
    return {f, std::move(columns), [](const MoleculeGraph& graph) {
                // A disconnected graph gets all eight cells empty before either set of matrices is
                // requested.
                if (!graph.IsConnected())
                    return EmptyRow(8, graph.DisconnectedNote());
                const ClujMatrices& distance = graph.ClujDistanceMatrices();
                const ClujMatrices& longest = graph.ClujDetourMatrices();
                std::vector<DescriptorCell> row;
                // As the column definitions state, IP sums M_ij M_ji over all pairs and IE only
                // over bonds, which is why CalcIE also takes the adjacency matrix. Each result is
                // tested on its own, so a failure empties only its own cell.
                for (const TFLOATARRAY* matrix : {distance.whole.get(), distance.fragmental.get(),
                                                  longest.whole.get(), longest.fragmental.get()}) {
                    const auto ip = CalcIP(matrix);
                    const auto ie = CalcIE(&graph.AdjacencyMatrix(), matrix);
                    // The value is converted to double for the cell.
                    row.push_back(ip ? DescriptorCell::Of(static_cast<double>(ip->Value()))
                                     : DescriptorCell::Empty("the matrix could not be built"));
                    row.push_back(ie ? DescriptorCell::Of(static_cast<double>(ie->Value()))
                                     : DescriptorCell::Empty("the matrix could not be built"));
                }
                return row;
            }};
}

} // namespace grafida::families
