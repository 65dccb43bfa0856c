#include "topology/Distance.h"

#include "molecule/Messages.h"
#include "numeric/Progress.h"
#include "numeric/Reporter.h"
#include "topology/Messages.h"
#include "topology/ResultMatrices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace grafida {

std::unique_ptr<TFLOATARRAY> CalcDistance(const TFLOATARRAY* adjacency) {
    if (!adjacency || !adjacency->IsSquare()) {
        ShowError(molecule_messages::kErrorCalculating, "distance");
        return nullptr;
    }
    const int n = static_cast<int>(adjacency->Rows());
    auto distance = TryNewMatrix(n, n);
    if (!distance) {
        ShowError(topology_messages::kNotEnoughMemory);
        return nullptr;
    }

    // Neighbour lists: one breadth-first search per vertex replaces the repeated
    // relaxation over the whole matrix.
    std::vector<int> start(static_cast<size_t>(n) + 1, 0);
    std::vector<int> heads;
    for (int v = 0; v < n; ++v) {
        const double* row = adjacency->RowData(v + 1);
        for (int w = 0; w < n; ++w)
            if (w != v && row[w] != 0.0)
                heads.push_back(w);
        start[static_cast<size_t>(v) + 1] = static_cast<int>(heads.size());
    }

    ProgressGuard progress(100);
    int shown = 0;
    std::vector<int> hops(static_cast<size_t>(n));
    std::vector<int> queue(static_cast<size_t>(n));
    const int* const first = start.data();
    const int* const head = heads.data();
    for (int s = 0; s < n; ++s) {
        int* const steps = hops.data();
        std::fill(steps, steps + n, n);
        steps[s] = 0;
        int* const pending = queue.data();
        pending[0] = s;
        int tail = 1;
        for (int k = 0; k < tail; ++k) {
            const int v = pending[k];
            const int next = steps[v] + 1;
            for (int e = first[v]; e < first[v + 1]; ++e) {
                const int w = head[e];
                if (steps[w] == n) {
                    steps[w] = next;
                    pending[tail++] = w;
                }
            }
        }
        double* row = distance->RowData(s + 1);
        for (int j = 0; j < n; ++j)
            row[j] = steps[j];
        const int percent = static_cast<int>(std::lround((s + 1) * 100.0 / n));
        for (; shown < percent; ++shown)
            progress.Step();
    }
    distance->SetName(MoleculePrefix(adjacency->Name()) + "DI");
    return distance;
}

} // namespace grafida
