// Molecular distance-edge vectors: for carbon, oxygen and nitrogen atoms of given
// heavy-atom degrees, the number of such pairs over the geometric mean of their distances.

#include "indices/families/Families.h"

#include <cmath>

namespace grafida::families {

namespace {

// One element's block: its code for names, its atomic number, and the highest heavy-atom degree
// for which columns are made.
struct Vector {
    const char* code; // C, O, N
    int element;
    int highestDegree;
};
// Carbon up to degree 4 gives 10 degree pairs (11..44), oxygen up to 2 gives 3, and nitrogen up to
// 3 gives 6, for 19 columns in all.
constexpr Vector kVectors[] = {{"C", 6, 4}, {"O", 8, 2}, {"N", 7, 3}};

} // namespace

DescriptorFamily DistanceEdgeVectors() {
    const std::string f = "molecular distance-edge vectors";
    std::vector<DescriptorColumn> columns;
    // Each entry mirrors one column, by position: the element and the unordered degree pair a <=
    // b.
    struct Entry {
        int element, a, b;
    };
    std::vector<Entry> entries;
    for (const Vector& vector : kVectors)
        for (int a = 1; a <= vector.highestDegree; ++a)
            for (int b = a; b <= vector.highestDegree; ++b) {
                const std::string digits = std::to_string(a) + std::to_string(b);
                columns.push_back(MakeColumn(f, std::string("MDE") + vector.code + "_" + digits,
                                             std::string("distance-edge vector, ") + vector.code +
                                                 " of degrees " + std::to_string(a) + " and " +
                                                 std::to_string(b),
                                             "number of such pairs / geometric mean of their distances",
                                             "Liu, Cao & Li, J. Chem. Inf. Comput. Sci. 38 (1998) 387",
                                             {std::string("MDE") + vector.code + "-" + digits}));
                entries.push_back({vector.element, a, b});
            }
    // entries is captured by value, and the row pushes one cell per entry. A disconnected graph
    // gets a row with every cell empty.
    return {f, std::move(columns), [entries](const MoleculeGraph& graph) {
                if (!graph.IsConnected())
                    return EmptyRow(entries.size(), graph.DisconnectedNote());
                const DistanceTable& d = graph.Distances();
                const int n = graph.AtomCount();
                std::vector<DescriptorCell> row;
                row.reserve(entries.size());
                for (const Entry& entry : entries) {
                    std::int64_t count = 0;
                    double logSum = 0;
                    // Each unordered pair i < j of atoms of the element is tested once. The degree
                    // test accepts either order, so for a = 1, b = 2 a pair with degrees (2,1)
                    // counts too.
                    for (int i = 0; i < n; ++i) {
                        if (graph.AtomicNumber(i) != entry.element)
                            continue;
                        for (int j = i + 1; j < n; ++j) {
                            if (graph.AtomicNumber(j) != entry.element)
                                continue;
                            const int di = graph.Degree(i), dj = graph.Degree(j);
                            if ((di == entry.a && dj == entry.b) || (di == entry.b && dj == entry.a)) {
                                ++count;
                                // Summing logs instead of multiplying distances avoids a product
                                // that grows with every pair; exp of the mean log is the geometric
                                // mean. For example, two pairs at distances 2 and 8 have geometric
                                // mean exp((ln2 + ln8)/2) = 4, giving the value 2/4 = 0.5.
                                logSum += std::log(static_cast<double>(d(i, j)));
                            }
                        }
                    }
                    // With no matching pair the cell is left empty rather than set to 0.
                    if (count == 0)
                        row.push_back(DescriptorCell::Empty("no pair of such atoms"));
                    else
                        row.push_back(DescriptorCell::Of(static_cast<double>(count) /
                                                         std::exp(logSum / static_cast<double>(count))));
                }
                return row;
            }};
}

} // namespace grafida::families
