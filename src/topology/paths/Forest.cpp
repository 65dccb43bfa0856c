#include "topology/paths/Forest.h"

namespace grafida::paths {

std::optional<Forest> Forest::Of(const PathGraph& graph) {
    if (!graph.IsSymmetric())
        return std::nullopt;
    const int n = graph.Size();
    Forest forest(graph);
    forest.component_.assign(static_cast<size_t>(n), -1);
    forest.parent_.assign(static_cast<size_t>(n), -1);
    forest.below_.assign(static_cast<size_t>(n), 1);
    // A graph is a forest when every component of c vertices has c - 1 edges.
    long arcs = 0;
    for (int v = 0; v < n; ++v)
        arcs += static_cast<long>(graph.Out(v).size());
    int components = 0;
    std::vector<int>& queue = forest.queue_;
    for (int root = 0; root < n; ++root) {
        if (forest.component_[static_cast<size_t>(root)] >= 0)
            continue;
        forest.component_[static_cast<size_t>(root)] = components;
        queue.assign(1, root);
        for (size_t head = 0; head < queue.size(); ++head)
            for (int w : graph.Out(queue[head]))
                if (forest.component_[static_cast<size_t>(w)] < 0) {
                    forest.component_[static_cast<size_t>(w)] = components;
                    forest.parent_[static_cast<size_t>(w)] = queue[head];
                    queue.push_back(w);
                }
        // Sizes of the subtrees below each vertex, the tree hanging from root.
        for (size_t k = queue.size(); k-- > 1;)
            forest.below_[static_cast<size_t>(forest.parent_[static_cast<size_t>(queue[k])])] +=
                forest.below_[static_cast<size_t>(queue[k])];
        forest.componentSize_.push_back(static_cast<int>(queue.size()));
        ++components;
    }
    if (arcs != 2L * (n - components))
        return std::nullopt;
    forest.firstStep_.assign(static_cast<size_t>(n), -1);
    return forest;
}

void Forest::FromVertex(int from, std::vector<int>& distance, std::vector<int>& branch) {
    const size_t n = component_.size();
    distance.assign(n, -1);
    branch.assign(n, -1);
    int* const steps = distance.data();
    int* const first = firstStep_.data();
    const int* const parent = parent_.data();
    const int* const below = below_.data();
    const int treeSize = componentSize_[static_cast<size_t>(component_[static_cast<size_t>(from)])];
    // Breadth-first from `from`: each vertex remembers the neighbour of from that
    // leads to it. Cutting the edge from -> w leaves joined to from everything but
    // w's side: the subtree below w, or, when w is from's parent, all but from's subtree.
    steps[from] = 0;
    branch[static_cast<size_t>(from)] = treeSize;
    queue_.resize(static_cast<size_t>(treeSize));
    int* const queue = queue_.data();
    int tail = 0;
    for (int w : graph_->Out(from)) {
        steps[w] = 1;
        first[w] = w;
        queue[tail++] = w;
    }
    for (int head = 0; head < tail; ++head) {
        const int v = queue[head];
        const int next = steps[v] + 1;
        const int step = first[v];
        for (int w : graph_->Out(v))
            if (steps[w] < 0) {
                steps[w] = next;
                first[w] = step;
                queue[tail++] = w;
            }
    }
    int* const branchAt = branch.data();
    for (int k = 0; k < tail; ++k) {
        const int v = queue[k];
        const int w = first[v];
        const int beyond = w == parent[from] ? treeSize - below[from] : below[w];
        branchAt[v] = treeSize - beyond;
    }
}

} // namespace grafida::paths
